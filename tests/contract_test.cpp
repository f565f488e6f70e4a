// What every call promises of any record and any stream: a record copied
// from a built-in one and given a codec of its own is read and written
// through that codec in every call, whatever shortcuts the original had;
// a stateful record and a wide-oriented stream are refused, with nothing
// read, written or pushed back.
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cwchar>
#include <random>
#include <string>

#include "runebuf.h"
#include "runeconvert.h"
#include "support.h"

namespace runeio::test {
namespace {

[[maybe_unused]] ::testing::Environment *const needs_utf8 =
	::testing::AddGlobalTestEnvironment(new runeio::test::throughout("UTF-8"));

// A codec no built-in record has: each byte b is the rune 0x1000 + b, so a
// call that takes a shortcut of the original record shows.
constexpr rune OFFSET = 0x1000;

rune offset_decode(const unsigned char *s, size_t n, const unsigned char **end)
{
	*end = s + 1;
	return n == 1 ? OFFSET + s[0] : RUNE_BAD;
}
int offset_encode(rune r, unsigned char *s, size_t size, unsigned char **end)
{
	if (r < OFFSET || r > OFFSET + 0xFF || size < 1)
		return 0;
	s[0] = static_cast<unsigned char>(r - OFFSET);
	if (end != nullptr)
		*end = s + 1;
	return 1;
}

// rl as a program copies it, given the offset codec.
runelocale offset_copy(const runelocale *rl)
{
	runelocale own = *rl;
	own.decoderune = offset_decode;
	own.encoderune = offset_encode;
	return own;
}

const bytes text = "ab\xC3\xA9z"_b;

std::vector<rune> offsets(const bytes &b)
{
	std::vector<rune> out;
	for (unsigned char c : b)
		out.push_back(OFFSET + c);
	return out;
}

rune readcurrent(FILE *f, const runelocale *rl)
{
	uselocale use(rl);
	return fgetrune(f);
}
rune readcurrent_unlocked(FILE *f, const runelocale *rl)
{
	uselocale use(rl);
	return fgetrune_unlocked(f);
}
rune readgiven(FILE *f, const runelocale *rl)
{
	runeread rd;
	return freadrune(&rd, f, rl);
}
rune readgiven_unlocked(FILE *f, const runelocale *rl)
{
	runeread rd;
	return freadrune_unlocked(&rd, f, rl);
}

const struct {
	const char *name;
	rune (*read)(FILE *, const runelocale *);
} readers[] = {{"fgetrune", readcurrent},
               {"fgetrune_unlocked", readcurrent_unlocked},
               {"freadrune", readgiven},
               {"freadrune_unlocked", readgiven_unlocked}};

int putcurrent(rune r, FILE *f, const runelocale *rl)
{
	uselocale use(rl);
	return fputrune(r, f);
}
int putcurrent_unlocked(rune r, FILE *f, const runelocale *rl)
{
	uselocale use(rl);
	return fputrune_unlocked(r, f);
}
int ungetcurrent(rune r, FILE *f, const runelocale *rl)
{
	uselocale use(rl);
	return fungetrune(r, f);
}
int ungetcurrent_unlocked(rune r, FILE *f, const runelocale *rl)
{
	uselocale use(rl);
	return fungetrune_unlocked(r, f);
}

const struct {
	const char *name;
	int (*put)(rune, FILE *, const runelocale *);
} writers[] = {{"fputrune", putcurrent},
               {"fputrune_unlocked", putcurrent_unlocked},
               {"fputrune_l", fputrune_l},
               {"fputrune_l_unlocked", fputrune_l_unlocked}};

const struct {
	const char *name;
	int (*unget)(rune, FILE *, const runelocale *);
} ungetters[] = {{"fungetrune", ungetcurrent},
                 {"fungetrune_unlocked", ungetcurrent_unlocked},
                 {"fungetrune_l", fungetrune_l},
                 {"fungetrune_l_unlocked", fungetrune_l_unlocked}};

// Each byte of the text read as its offset rune, the calls taking turns on
// one buffered stream and on one unbuffered, so that every read after the
// first finds bytes in the buffer.
std::vector<rune> readturns(const runelocale *rl, bool buffered)
{
	instream in(text);
	if (!buffered)
		std::setvbuf(in, nullptr, _IONBF, 0);
	std::vector<rune> got;
	for (size_t i = 0;; i++) {
		rune r = readers[i % std::size(readers)].read(in, rl);
		if (r == EOF)
			break;
		got.push_back(r);
	}
	return got;
}

std::vector<rune> decodespan(const runelocale *rl)
{
	std::vector<rune> out(text.size() + 1);
	rune *d = out.data();
	const unsigned char *s = text.data();
	runestate st{};
	EXPECT_EQ(runedecode(&d, out.data() + out.size(), &s, s + text.size(), RUNE_FINAL, nullptr,
	                     &st, rl),
	          RUNE_OK);
	out.resize(static_cast<size_t>(d - out.data()));
	return out;
}

// The offset runes of the text written by each call in turn, an ASCII rune
// ('a', which the copy cannot encode) among them.
bytes writeturns(const runelocale *rl, bool buffered)
{
	instream file(""_b);
	if (!buffered)
		std::setvbuf(file, nullptr, _IONBF, 0);
	for (const auto &w : writers) {
		EXPECT_EQ(w.put('a', file, rl), 0) << w.name;
		for (rune r : offsets(text))
			EXPECT_EQ(w.put(r, file, rl), 0) << w.name;
	}
	std::rewind(file);
	return file.rest();
}

bytes encodespan(const runelocale *rl)
{
	std::vector<rune> runes = offsets(text);
	bytes out(RUNE_MAX_BYTES * runes.size(), 0);
	unsigned char *d = out.data();
	const rune *s = runes.data();
	runestate st{};
	EXPECT_EQ(runeencode(&d, out.data() + out.size(), &s, s + runes.size(), &st, rl), RUNE_OK);
	out.resize(static_cast<size_t>(d - out.data()));
	return out;
}

// in converted from one record to another by runeconvert, in one span.
bytes convertspan(const bytes &in, const runelocale *from, const runelocale *to)
{
	bytes out(RUNESTATE_MAX_BYTES * (in.size() + 1), 0);
	unsigned char *d = out.data();
	const unsigned char *s = in.data();
	runeconvstate st{};
	runeproblem pb{};
	EXPECT_EQ(runeconvert(&d, out.data() + out.size(), &s, s + in.size(), RUNE_FINAL, &pb, &st,
	                      from, to),
	          RUNE_OK);
	out.resize(static_cast<size_t>(d - out.data()));
	return out;
}

// The offset runes of the text in UTF-16LE, which the copy reads the text
// as, and writes the text from.
bytes offsetsinutf16(const bytes &b)
{
	bytes out;
	for (rune r : offsets(b)) {
		out.push_back(static_cast<unsigned char>(r & 0xFF));
		out.push_back(static_cast<unsigned char>(r >> 8));
	}
	return out;
}

class CopiedRecord : public ::testing::TestWithParam<const runelocale *> {
protected:
	void SetUp() override
	{
		if (GetParam()->stateful != nullptr)
			GTEST_SKIP() << "a stateful record is refused by the stream calls";
	}
};

TEST_P(CopiedRecord, ReadsThroughItsOwnDecoder)
{
	runelocale own = offset_copy(GetParam());
	EXPECT_EQ(readturns(&own, true), offsets(text)) << "buffered";
	EXPECT_EQ(readturns(&own, false), offsets(text)) << "unbuffered";
	EXPECT_EQ(decodespan(&own), offsets(text)) << "runedecode";
	if (runs("UTF-16LE")) {
		EXPECT_EQ(convertspan(text, &own, findrunelocale("UTF-16LE")), offsetsinutf16(text))
			<< "runeconvert";
	}
}

TEST_P(CopiedRecord, WritesThroughItsOwnEncoder)
{
	runelocale own = offset_copy(GetParam());
	bytes want;
	for (size_t i = 0; i < std::size(writers); i++)
		want += text;
	EXPECT_EQ(writeturns(&own, true), want) << "buffered";
	EXPECT_EQ(writeturns(&own, false), want) << "unbuffered";
	EXPECT_EQ(encodespan(&own), text) << "runeencode";
	if (runs("UTF-16LE")) {
		EXPECT_EQ(convertspan(offsetsinutf16(text), findrunelocale("UTF-16LE"), &own), text)
			<< "runeconvert";
	}
	for (const auto &u : ungetters) {
		instream in("z"_b);
		EXPECT_EQ(u.unget('a', in, &own), 0) << u.name;
		EXPECT_EQ(u.unget(OFFSET + 0xE9, in, &own), 0) << u.name;
		EXPECT_EQ(in.rest(), "\xE9z"_b) << u.name;
	}
}

INSTANTIATE_TEST_SUITE_P(Builtins, CopiedRecord, ::testing::ValuesIn(builtins()), recordname);

// A copy that keeps the codec reads and writes as the original.
TEST(CopiedRecord, KeepingTheCodecKeepsTheResults)
{
	const runelocale *utf8 = findrunelocale("UTF-8");
	runelocale same = *utf8;
	const std::vector<rune> runes = {'a', 'b', 0xE9, 'z'};
	EXPECT_EQ(readturns(&same, true), runes);
	EXPECT_EQ(decodespan(&same), runes);
	outstream out;
	for (rune r : runes)
		EXPECT_EQ(fputrune_l(r, out, &same), 0);
	EXPECT_EQ(out.str(), text);
}

// Bytes from the interesting places of UTF-8's table, on a stream whose
// buffer of size bytes cuts sequences (0: the default).
FILE *cutstream(instream &in, size_t size)
{
	if (size > 0)
		std::setvbuf(in, nullptr, _IOFBF, size);
	return in;
}

bytes utf8noise(std::mt19937 &gen)
{
	const unsigned char alphabet[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F,
	                                  0xA0, 0xBF, 0xC0, 0xC2, 0xDF, 0xE0, 0xE1,
	                                  0xED, 0xEF, 0xF0, 0xF4, 0xF5};
	std::uniform_int_distribution<size_t> pick(0, sizeof alphabet - 1);
	std::uniform_int_distribution<size_t> length(0, 40);
	bytes b;
	for (size_t n = length(gen); n > 0; n--)
		b.push_back(alphabet[pick(gen)]);
	return b;
}

// What freadrune reports reading all of in, buffered by size bytes.
std::vector<std::vector<size_t>> readreports(const bytes &in, size_t size, const runelocale *rl)
{
	instream file(in);
	FILE *f = cutstream(file, size);
	std::vector<std::vector<size_t>> out;
	for (;;) {
		runeread rd{};
		rune r = freadrune_unlocked(&rd, f, rl);
		std::vector<size_t> got = {static_cast<size_t>(r), rd.len, rd.prefix};
		got.insert(got.end(), rd.bytes, rd.bytes + rd.prefix);
		out.push_back(got);
		if (r == EOF)
			return out;
	}
}

// The bytes fputrune_l writes of runes, buffered by size bytes.
bytes writebytes(const std::vector<rune> &runes, size_t size, const runelocale *rl)
{
	outstream out;
	if (size > 0)
		std::setvbuf(out, nullptr, _IOFBF, size);
	for (rune r : runes)
		EXPECT_EQ(fputrune_l(r, out, rl), 0);
	return out.str();
}

// The built-in UTF-8 record, read and written inline, against a copy that
// keeps its codec, read and written through its members: byte for byte
// the same, whatever the buffer cuts.
TEST(CopiedRecord, TheBuiltInUtf8RecordReadsAndWritesAsItsCopy)
{
	const runelocale *utf8 = findrunelocale("UTF-8");
	runelocale same = *utf8;
	std::mt19937 gen(20270101);
	const std::vector<rune> runes = {0,        'a',      0x7F,   0x80,     0x7FF,  0x800,
	                                 0xD7FF,   0xD800,   0xDFFF, 0xE000,   0xFFFF, 0x10000,
	                                 0x10FFFF, 0x110000, -1,     RUNE_BAD, 0xE9,   0x4E2D};
	for (size_t size : {size_t{0}, size_t{1}, size_t{2}, size_t{3}, size_t{5}}) {
		SCOPED_TRACE(size);
		for (int trial = 0; trial < 200; trial++) {
			bytes in = utf8noise(gen);
			ASSERT_EQ(readreports(in, size, utf8), readreports(in, size, &same));
		}
		EXPECT_EQ(writebytes(runes, size, utf8), writebytes(runes, size, &same));
	}
}

// The stateful records, which only the buffer calls can read and write:
// every stream call refuses them.
class StatefulRecord : public ::testing::TestWithParam<const runelocale *> {};

TEST_P(StatefulRecord, StreamCallsRefuseItTouchingNothing)
{
	const runelocale *rl = GetParam();
	const bytes input = "a\x1B$B"_b;
	for (const auto &r : readers) {
		SCOPED_TRACE(r.name);
		instream in(input);
		errno = 0;
		EXPECT_EQ(r.read(in, rl), EOF);
		EXPECT_EQ(errno, EINVAL);
		EXPECT_FALSE(std::feof(in));
		EXPECT_EQ(in.rest(), input);
	}
	runeread rd{{1, 2}, 3, 4};
	instream in(input);
	EXPECT_EQ(freadrune(&rd, in, rl), EOF);
	EXPECT_EQ(rd.len, 0U);
	EXPECT_EQ(rd.prefix, 0U);
	for (const auto &w : writers) {
		SCOPED_TRACE(w.name);
		outstream out;
		errno = 0;
		EXPECT_EQ(w.put('a', out, rl), EOF);
		EXPECT_EQ(errno, EINVAL);
		EXPECT_EQ(out.str(), ""_b);
	}
	for (const auto &u : ungetters) {
		SCOPED_TRACE(u.name);
		instream back("z"_b);
		errno = 0;
		EXPECT_EQ(u.unget('a', back, rl), EOF);
		EXPECT_EQ(errno, EINVAL);
		EXPECT_EQ(back.rest(), "z"_b);
	}
}

INSTANTIATE_TEST_SUITE_P(Codecs, StatefulRecord, ::testing::ValuesIn(codecs()), recordname);

// A stream that fwide made wide-oriented, holding L"ab" as UTF-8 bytes
// written below stdio, its first wide character read.
class widestream {
public:
	widestream() : f_(std::tmpfile())
	{
		if (f_ == nullptr || pwrite(fileno(f_), "ab", 2, 0) != 2)
			throw std::runtime_error("tmpfile");
		if (std::fwide(f_, 1) <= 0 || std::fgetwc(f_) != L'a')
			throw std::runtime_error("fwide");
	}
	widestream(const widestream &) = delete;
	widestream &operator=(const widestream &) = delete;
	~widestream() { std::fclose(f_); }
	operator FILE *() const { return f_; }

	// Whether the stream still reads on at L'b' and ends there, and its
	// file holds what it held, nothing written.
	bool untouched() const
	{
		std::clearerr(f_);
		if (std::fgetwc(f_) != L'b' || std::fgetwc(f_) != WEOF)
			return false;
		std::fflush(f_);
		char buf[8] = {};
		return pread(fileno(f_), buf, sizeof buf, 0) == 2 && std::string(buf) == "ab";
	}

private:
	FILE *f_;
};

// The rune calls refuse a wide-oriented stream, whose bytes belong to the
// wide functions: EOF with EINVAL and, where the C library lets a program
// set it (glibc), the error indicator set; nothing read, written or pushed
// back.
TEST(WideStream, EveryCallRefusesItTouchingNothing)
{
	const runelocale *rl = findrunelocale("UTF-8");
	auto refused = [](FILE *f, int result) {
		return result == EOF && errno == EINVAL &&
		       (std::ferror(f) != 0) == RUNEIO_STDIO_GLIBC && std::feof(f) == 0;
	};
	for (const auto &r : readers) {
		widestream f;
		errno = 0;
		EXPECT_TRUE(refused(f, r.read(f, rl))) << r.name;
		EXPECT_TRUE(f.untouched()) << r.name;
	}
	for (const auto &w : writers)
		for (rune c : {rune{'a'}, rune{0x20AC}}) {
			widestream f;
			errno = 0;
			EXPECT_TRUE(refused(f, w.put(c, f, rl))) << w.name << " " << c;
			EXPECT_TRUE(f.untouched()) << w.name << " " << c;
		}
	for (const auto &u : ungetters)
		for (rune c : {rune{'a'}, rune{0x20AC}}) {
			widestream f;
			errno = 0;
			EXPECT_TRUE(refused(f, u.unget(c, f, rl))) << u.name << " " << c;
			EXPECT_TRUE(f.untouched()) << u.name << " " << c;
		}
}

// A wide-oriented stream can hold bytes in its byte buffer that the wide
// functions have not converted yet: in C.UTF-8, those of a character that
// the end of a block cut.  The "C" record would read any byte, so every
// call refuses such a stream whatever its buffer holds.
TEST(WideStream, RefusedWithBytesLeftInItsBuffer)
{
	const char *was = std::setlocale(LC_CTYPE, nullptr);
	const std::string saved = was != nullptr ? was : "C";
	if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr)
		GTEST_SKIP() << "no C.UTF-8 locale for the wide functions";
	const runelocale *c = findrunelocale("C");
	const std::wstring han(3000, L'\x6F22');  // three bytes each in UTF-8
	FILE *f = std::tmpfile();
	ASSERT_NE(f, nullptr);
	std::string utf8;
	for (size_t i = 0; i < han.size(); i++)
		utf8 += "\xE6\xBC\xA2";
	ASSERT_EQ(pwrite(fileno(f), utf8.data(), utf8.size(), 0),
	          static_cast<ssize_t>(utf8.size()));
	ASSERT_GT(std::fwide(f, 1), 0);
	std::wstring got(1, static_cast<wchar_t>(std::fgetwc(f)));
	for (const auto &r : readers) {
		errno = 0;
		EXPECT_EQ(r.read(f, c), EOF) << r.name;
		EXPECT_EQ(errno, EINVAL) << r.name;
		std::clearerr(f);
	}
	for (wint_t w; (w = std::fgetwc(f)) != WEOF;)
		got += static_cast<wchar_t>(w);
	EXPECT_EQ(got, han);
	std::fclose(f);
	std::setlocale(LC_CTYPE, saved.c_str());
}

}  // namespace
}  // namespace runeio::test
