// runeconv's loop on what the built-in records cannot show: a record that
// decodes two sequences to one rune and decodes a rune it cannot encode,
// and streams that fail on reading or writing.
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "runeconv.h"
#include "support.h"

namespace {

using namespace runeconv;

// "TWO": 'A' and 'B' both decode to U+0041, whose encoding is 'A'; 'C'
// decodes to U+0100, which has none; bytes from 0x80 are bad; the rest is
// ASCII.
rune two_decode(const unsigned char *s, size_t n, const unsigned char **end)
{
	if (n == 1 && s[0] < 0x80)
		return s[0] == 'B' ? 'A' : s[0] == 'C' ? 0x100 : s[0];
	*end = s + 1;
	return RUNE_BAD;
}

int two_encode(rune r, unsigned char *s, size_t size, unsigned char **end)
{
	int n = r >= 0 && r < 0x80 && r != 'B' && r != 'C' && size >= 1 ? 1 : 0;
	if (n == 1)
		s[0] = static_cast<unsigned char>(r);
	if (end != nullptr)
		*end = s + n;
	return n;
}

const runelocale two = {"TWO",   two_decode, two_encode, RUNE_BAD, nullptr,
                        nullptr, 0,          nullptr,    nullptr};

struct result {
	outcome how;
	std::string out;
	counts c;
	unsigned long long problems;
};

result runon(const char *modename, const std::string &input, FILE *in = nullptr,
             FILE *out = nullptr)
{
	options o;
	o.from = o.to = &two;
	o.invalid = o.unencodable = findpolicy("replace");
	o.replacement = '?';
	for (const mode &m : modes)
		if (std::strcmp(m.name, modename) == 0)
			o.act = &m;
	o.files.push_back("t");
	char *text = nullptr;
	size_t len = 0;
	FILE *mem = open_memstream(&text, &len);
	FILE *src =
		in != nullptr ? in : fmemopen(const_cast<char *>(input.data()), input.size(), "r");
	run rn(o, out != nullptr ? out : mem, stderr);
	result r{};
	r.how = begin(rn) ? runfile(rn, src, "t") : outcome::write_error;
	if (in == nullptr)
		std::fclose(src);
	std::fclose(mem);
	r.out.assign(text, len);
	std::free(text);
	r.c = rn.file;
	r.problems = rn.problems;
	return r;
}

TEST(Runfile, DumpShowsTheBytesReadNotAReencoding)
{
	result r = runon("dump", "AB");
	EXPECT_EQ(r.how, outcome::done);
	EXPECT_EQ(r.out, "         0  41                 U+0041  A\n"
	                 "         1  42                 U+0041  A\n");
	EXPECT_EQ(r.c.bytes, 2u);
}

TEST(Runfile, ARuneTheSameRecordCannotEncodeIsReportedInEveryMode)
{
	result conv = runon("convert", "ABC\x80");
	EXPECT_EQ(conv.out, "AA??");
	EXPECT_EQ(conv.c.unencodable, 1u);
	EXPECT_EQ(conv.c.invalid, 1u);

	result check = runon("check", "ABC\x80");
	EXPECT_EQ(check.out, "t:1:3: U+0100 cannot be encoded in TWO (byte offset 2)\n"
	                     "t:1:4: invalid byte 0x80 (byte offset 3)\n");
	result dump = runon("dump", "C");
	EXPECT_EQ(dump.out, "         0  43                 U+0100  unencodable in TWO\n");
	result count = runon("count", "ABC\x80");
	EXPECT_EQ(count.out, "         0          3          4          1          1 t\n");
	for (const result *r : {&conv, &check, &dump, &count})
		EXPECT_EQ(r->how, outcome::done);
}

// The kept answers grow with the runes asked about: whatever the order,
// each is the encoder's, also past the end of what was kept before and
// for values no record encodes.
TEST(Encodings, AnswerAsTheEncoderInAnyOrder)
{
	const rune probes[] = {0x10FFFF, 'A',      0xFF,       0x100,  0x20AC, 0x3042, 0x1F600, -1,
	                       RUNE_BAD, 0x110000, 0x7FFFFFFF, 0xD800, 0xFFFD, 0x80,   0};
	for (const char *name : {"ISO-8859-1", "SHIFT_JIS", "UTF-8"}) {
		if (!runeio::test::runs(name))
			continue;
		const runelocale *rl = findrunelocale(name);
		ASSERT_NE(rl, nullptr) << name;
		for (bool reversed : {false, true}) {
			encodings e(rl);
			for (size_t i = 0; i < std::size(probes); i++) {
				rune r = probes[reversed ? std::size(probes) - 1 - i : i];
				EXPECT_EQ(e.can(r), encodable(rl, r))
					<< name << " U+" << std::hex << r;
				EXPECT_EQ(e.can(r), encodable(rl, r))
					<< name << " again, U+" << std::hex << r;
			}
		}
	}
}

// A stream whose device gives "AB" and then fails, or refuses every write.
ssize_t failing_read(void *cookie, char *buf, size_t size)
{
	auto *left = static_cast<int *>(cookie);
	if (*left == 0 || size < 2) {
		errno = EIO;
		return -1;
	}
	*left = 0;
	std::memcpy(buf, "AB", 2);
	return 2;
}

ssize_t failing_write(void *, const char *, size_t)
{
	errno = ENOSPC;
	return -1;
}

TEST(Runfile, AReadErrorIsAnOutcomeAndCountsNoLine)
{
	int left = 1;
	FILE *in = fopencookie(&left, "r", {failing_read, nullptr, nullptr, nullptr});
	ASSERT_NE(in, nullptr);
	result r = runon("count", "", in);
	std::fclose(in);
	EXPECT_EQ(r.how, outcome::read_error);
	EXPECT_EQ(r.out, "");
	EXPECT_EQ(r.c.bytes, 2u);
}

TEST(Runfile, AFailedWriteOfAReportIsAWriteError)
{
	for (const char *m : {"check", "dump", "convert"}) {
		FILE *out = fopencookie(nullptr, "w", {nullptr, failing_write, nullptr, nullptr});
		ASSERT_NE(out, nullptr);
		std::setvbuf(out, nullptr, _IONBF, 0);
		result r = runon(m, "AC\x80", nullptr, out);
		std::fclose(out);
		EXPECT_EQ(r.how, outcome::write_error) << m;
	}
}

}  // namespace
