// runeconv's block loop against its plain twin, the per-result loop: the
// same output, messages, counts, problems and outcome, in every mode and
// policy, on text with bad bytes and unencodable characters, with blocks
// cut at every size.
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "runeconv.h"
#include "support.h"

namespace {

using namespace runeconv;

struct outcomeof {
	outcome how;
	std::string out, err;
	counts c;
	unsigned long long problems;
	bool operator==(const outcomeof &o) const
	{
		return how == o.how && out == o.out && err == o.err && c.lines == o.c.lines &&
		       c.runes == o.c.runes && c.bytes == o.c.bytes && c.invalid == o.c.invalid &&
		       c.unencodable == o.c.unencodable && problems == o.problems;
	}
};

std::ostream &operator<<(std::ostream &os, const outcomeof &r)
{
	return os << "outcome " << static_cast<int>(r.how) << ", " << r.c.lines << " lines, "
	          << r.c.runes << " runes, " << r.c.bytes << " bytes, " << r.c.invalid
	          << " invalid, " << r.c.unencodable << " unencodable, " << r.problems
	          << " problems\nout: " << testing::PrintToString(r.out)
	          << "\nerr: " << testing::PrintToString(r.err);
}

using loop = outcome (*)(run &, FILE *, const char *);

// Runs one input through the loop as runeconv's main does, begin to finish.
outcomeof runon(loop l, options o, const std::string &input)
{
	char *text = nullptr, *msgs = nullptr;
	size_t len = 0, msglen = 0;
	FILE *out = open_memstream(&text, &len);
	FILE *err = open_memstream(&msgs, &msglen);
	FILE *in = fmemopen(const_cast<char *>(input.data()), input.size(), "r");
	if (out == nullptr || err == nullptr || in == nullptr)
		throw std::runtime_error("memory streams");
	o.files = {"t"};
	run rn(o, out, err);
	outcomeof r{};
	r.how = begin(rn) ? l(rn, in, "t") : outcome::write_error;
	if (!finish(rn))
		r.how = outcome::write_error;
	r.c = rn.file;
	r.problems = rn.problems;
	std::fclose(in);
	std::fclose(out);
	std::fclose(err);
	r.out.assign(text, len);
	r.err.assign(msgs, msglen);
	std::free(text);
	std::free(msgs);
	return r;
}

// A string literal with its NULs, without the terminating one.
template <size_t N> std::string raw(const char (&s)[N]) { return {s, N - 1}; }

struct conversion {
	const char *from, *to;
	std::string input;
};

// Lines of clean text with, between them, every kind of problem: bad
// bytes, a sequence cut short, characters TO cannot encode, and the end
// of the input inside a sequence.
const conversion conversions[] = {
	{"UTF-8", "UTF-8",
         "plain ASCII line\nd\xC3\xA9j\xC3\xA0 \xE2\x82\xAC \xF0\x9F\x98\x80\n\xFF\xC3("
         "\xE2\x82\n\xED\xA0\x80 tail\xF0\x9F\x98"},
	{"UTF-8", "ISO-8859-1", "caf\xC3\xA9 \xE2\x82\xAC\n\xFF\xE6\x97\xA5 end\n\xC3"},
	{"ISO-8859-1", "UTF-8", "caf\xE9 \xFF\n\x80\x9F\n"},
	// Bytes read alone, some bad, some that TO lacks.
	{"CP1252", "ISO-8859-1", "caf\xE9 \x80\x81\n\x9D\x8A\x8A end\n\x81"},
	{"ISO-8859-5", "CP1252", "\xB6\xB6 ab\n\xFD\n"},
	{"ISO-8859-1", "UTF-16", "\xE9t\xE9\n"},
	// Runes TO writes as one byte, others it writes as none.
	{"UTF-8", "CP1252", "\xE2\x82\xAC caf\xC3\xA9 \xD0\x96\xD0\x96\n\xF0\x9F\x98\x80\xC3"},
	{"EUC-JP", "UTF-8", "ab\xC6\xFC\xCB\xDC\n\x8E\xB1\xFF\xA1\n\x8F\xB0\xA1 \xC6"},
	{"SHIFT_JIS", "ISO-8859-1", "ab\x93\xFA\x96\x7B\n\xB1\x80\xA0 \x81"},
	{"UTF-16LE", "UTF-8", raw("a\0\n\0\xE9\0=\xD8\0\xDE\0\xD8z\0\x0A")},
	{"UTF-8", "UTF-16LE", "a\xC3\xA9\n\xF0\x9F\x98\x80\xFF"},
	{"UTF-16", "UTF-8", raw("\xFE\xFF\0a\0\n\xD8\0\0b")},
	{"UTF-16", "UTF-16", raw("\xFF\xFEz\0\n\0\xD8\0b\0")},
	{"UTF-8", "UTF-16", "\xFF\xFE\xE2\x82\xAC\nplain text\n"},
	// Runes alike in their low bits (U+0041, U+1041, U+2041), and one
        // rune read from two sequences (CP932's two codes of U+2170), in turn:
        // a dump line kept for one is not another's.
	{"UTF-8", "UTF-8",
         "A\xE1\x81\x81"
         "A\xE2\x81\x81\xE1\x81\x81"
         "A\n"},
	{"CP932", "UTF-8", "\xFA\x40\xEE\xEF\xFA\x40 \xEE\xEF\n"},
	{"UTF-8", "UTF-16", "\xFF"},
	// Letters and marks read as one rune, letters held back or written as two bytes.
	{"CP1258", "VISCII", "Vi\xEA\xF2t A\xCC\xCC\n\x81 A\x81\xEC Vi\xEA"},
	{"UTF-8", "CP1258", "Vi\xE1\xBB\x87t \xD0\x96\n\xC3"},
	{"CP1255", "UTF-8", "\xF9\xCC\xD1 \xF9\xD1\xCC\n\xF9"},
	{"BIG5-HKSCS", "BIG5-HKSCS", "\x88\x62\x88\x66x\x88\x64\n\xFF\x88"},
	{"UTF-8", "BIG5-HKSCS", "\xC3\x8A\xCC\x84 \xC3\x8A\xD0\x96 \xC3\x8A"},
	{"SHIFT_JISX0213", "EUC-JISX0213", "\x82\xF5\x82\xA9\n\x86\x63\xFF\x82"},
};

options optionsfor(const conversion &c, const mode &m, const policy &p)
{
	options o;
	o.from = findbomrunelocale(c.from, &o.fromother);
	if (o.from == nullptr)
		o.from = findrunelocale(c.from);
	o.to = findbomrunelocale(c.to, nullptr);
	o.bom = o.to != nullptr;  // a TO like UTF-16: its mark first
	if (o.to == nullptr)
		o.to = findrunelocale(c.to);
	o.act = &m;
	o.invalid = p.forinvalid ? &p : findpolicy("replace");
	o.unencodable = &p;
	o.replacement = encodable(o.to, 0xFFFD) ? 0xFFFD : '?';
	o.maxerrors = 3;
	return o;
}

TEST(Blocks, ReadAsTheResultsReadOneByOne)
{
	for (const conversion &c : conversions) {
		if (!runeio::test::runs(c.from) || !runeio::test::runs(c.to))
			continue;
		for (const mode &m : modes)
			for (const policy &p : policies)
				for (bool perbyte : {false, true}) {
					options o = optionsfor(c, m, p);
					ASSERT_NE(o.from, nullptr) << c.from;
					ASSERT_NE(o.to, nullptr) << c.to;
					o.perbyte = perbyte;
					outcomeof want = runon(runfile_byresult, o, c.input);
					if (o.from->stateful != nullptr) {
						// The twin's stream calls read one rune a
						// sequence: the loop in one block instead.
						o.block = c.input.size() + 1;
						want = runon(runfile, o, c.input);
					}
					for (size_t block = 1; block <= c.input.size() + 1;
					     block++) {
						o.block = block;
						ASSERT_EQ(runon(runfile, o, c.input), want)
							<< c.from << " to " << c.to << ", "
							<< m.name << ", " << p.name
							<< (perbyte ? ", per byte" : "")
							<< ", blocks of " << block;
					}
				}
	}
}

// A pair of codesets a test, so that they spread over the processors
// CTest has.
struct pair {
	const char *from, *to;
};
const pair longpairs[] = {{"UTF-8", "UTF-8"},         {"UTF-8", "ISO-8859-1"},
                          {"UTF-8", "UTF-16BE"},      {"UTF-8", "UTF-16LE"},
                          {"UTF-8", "UTF-32LE"},      {"UTF-8", "EUC-JP"},
                          {"ISO-8859-1", "UTF-16BE"}, {"CP1252", "UTF-8"}};

class LongRuns : public ::testing::TestWithParam<pair> {};

std::string pairname(const ::testing::TestParamInfo<pair> &p)
{
	return runeio::test::testname(std::string(p.param.from) + " to " + p.param.to);
}

INSTANTIATE_TEST_SUITE_P(Blocks, LongRuns, ::testing::ValuesIn(longpairs), pairname);

// Longer than a block, than a chunk of runes and than the text held
// before a write: with a problem now and then, clean throughout, filling
// the text held to the brim, and changing script every word with bad
// bytes and cut sequences between them, under a policy that writes each
// problem its own way and one that writes the same for all.
TEST_P(LongRuns, ReadAsTheResultsReadOneByOne)
{
	const auto [from, to] = GetParam();
	if (!runeio::test::runs(from) || !runeio::test::runs(to))
		GTEST_SKIP() << from << " or " << to << " is not built in";
	std::string spotted, clean;
	for (int i = 0; i < 3000; i++)
		spotted += i % 97 == 0 ? "\xFF" : i % 13 == 0 ? "\xE6\x97\xA5\n" : "ab\xC3\xA9 ";
	for (int i = 0; i < 20000; i++)
		for (int k = i % 7 == 0 ? i % 5 + 1 : 0; k >= 0; k--)
			clean += k == 0 ? "plain words\n" : "\xE6\x97\xA5";
	// In UTF-16, ASCII that fills the held text to its last 8 bytes, four
	// letters that fill those, then more ASCII.
	std::string brim = std::string(32764, 'a') + "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9" +
	                   std::string(100, 'b');
	std::string changing;
	const char *words[] = {"ab ",
	                       "\xD0\x96\xD0\xB6 ",
	                       "\xE6\x97\xA5\xE6\x9C\xAC",
	                       "\xF0\x9F\x98\x80 ",
	                       "caf\xC3\xA9\n",
	                       "\xFF",
	                       "\xE6\x97 "};
	for (int i = 0; i < 12000; i++)
		changing += words[i % 97 == 0 ? 5 : i % 89 == 0 ? 6 : (i * 7 + i / 5) % 5];
	for (const std::string &text : {spotted, clean, brim, changing})
		for (const mode &m : modes)
			for (const char *policy : {"escape", "replace"}) {
				options o = optionsfor({from, to, text}, m, *findpolicy(policy));
				o.maxerrors = 0;
				outcomeof want = runon(runfile_byresult, o, text);
				for (size_t block : {size_t{100}, size_t{4096}, size_t{65536}}) {
					o.block = block;
					EXPECT_EQ(runon(runfile, o, text), want)
						<< from << " to " << to << ", " << m.name << ", "
						<< policy << ", " << block;
				}
			}
}

}  // namespace
