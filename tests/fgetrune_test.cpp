// fgetrune: how many bytes it reads, what it offers the decoder, what it
// returns and which bytes it leaves on the stream.
#include <random>

#include "reference.h"
#include "scripted.h"

namespace runeio::test {
namespace {

[[maybe_unused]] ::testing::Environment *const needs_utf8 =
	::testing::AddGlobalTestEnvironment(new runeio::test::throughout("UTF-8"));

using S = scripted;
using counts = std::vector<size_t>;

class FgetruneScripted : public ::testing::Test {
protected:
	void SetUp() override { S::reset(); }
	uselocale use_{&scripted_locale};
};

TEST_F(FgetruneScripted, OffersOneTwoThreeBytesFromTheFirst)
{
	S::verdicts = {{S::MORE}, {S::MORE}, {S::RUNE, 0x4242}};
	instream in("abcd"_b);
	EXPECT_EQ(fgetrune(in), 0x4242);
	EXPECT_EQ(S::offered, (std::vector<bytes>{"a"_b, "ab"_b, "abc"_b}));
	EXPECT_EQ(in.rest(), "d"_b);
}

TEST_F(FgetruneScripted, GivesUpAfterSixBytesAndPushesFiveBack)
{
	S::verdicts = {{S::MORE}};
	instream in("\x80\x81\x82\x83\x84\x85\x86\x87"_b);
	EXPECT_EQ(fgetrune(in), S::BAD);
	EXPECT_EQ(S::counts(), (counts{1, 2, 3, 4, 5, 6}));
	EXPECT_EQ(in.rest(), "\x81\x82\x83\x84\x85\x86\x87"_b);
}

TEST_F(FgetruneScripted, RejectionAtKthBytePushesBackBytesTwoToK)
{
	for (size_t k = 1; k <= RUNE_MAX_BYTES; k++) {
		SCOPED_TRACE(k);
		S::reset();
		S::verdicts.assign(k - 1, {S::MORE});
		S::verdicts.push_back({S::REJECT});
		instream in("\xF1\xF2\xF3\xF4\xF5\xF6\xF7"_b);
		EXPECT_EQ(fgetrune(in), S::BAD);
		EXPECT_EQ(S::offered.size(), k);
		EXPECT_EQ(in.rest(), "\xF2\xF3\xF4\xF5\xF6\xF7"_b);
	}
}

TEST_F(FgetruneScripted, EndOfInputInsideASequenceIsARejection)
{
	S::verdicts = {{S::MORE}};
	instream in("xyz"_b);
	EXPECT_EQ(fgetrune(in), S::BAD);
	EXPECT_EQ(S::counts(), (counts{1, 2, 3}));
	// Each later call consumes one of the pushed-back bytes, then EOF.
	EXPECT_EQ(fgetrune(in), S::BAD);
	EXPECT_EQ(fgetrune(in), S::BAD);
	EXPECT_EQ(fgetrune(in), EOF);
	EXPECT_EQ(S::counts(), (counts{1, 2, 3, 1, 2, 1}));
}

TEST_F(FgetruneScripted, EmptyStreamIsEofWithoutADecoderCall)
{
	instream in(""_b);
	EXPECT_EQ(fgetrune(in), EOF);
	EXPECT_TRUE(S::offered.empty());
	EXPECT_TRUE(std::feof(in));
}

// A record whose badrune differs from the scripted one, made current by
// the scripted decoder during its own call.
const runelocale other = {"other", S::decoderune, S::encoderune, -9, nullptr, nullptr,
                          0,       nullptr,       nullptr};

TEST_F(FgetruneScripted, ComparesWithTheBadruneCurrentAfterTheCall)
{
	// The decoder switches to "other" and answers the old badrune: under
	// the new record that is a rune.
	S::verdicts = {{S::RUNE, S::BAD}};
	S::next = &other;
	instream in("ab"_b);
	EXPECT_EQ(fgetrune(in), S::BAD);
	EXPECT_EQ(in.rest(), "b"_b);

	// The decoder switches and rejects: the new record's badrune is returned.
	S::reset();
	_CurrentRuneLocale = &scripted_locale;
	S::verdicts = {{S::MORE}, {S::REJECT}};
	S::next = &other;
	instream in2("ab"_b);
	EXPECT_EQ(fgetrune(in2), -9);
	EXPECT_EQ(in2.rest(), "b"_b);
}

// fgetrune on real streams with the real codecs.
struct readcase {
	const char *what;
	bytes input;
	std::vector<rune> results;  // every result up to EOF
};

std::ostream &operator<<(std::ostream &os, const readcase &c) { return os << c.what; }

constexpr rune B = RUNE_BAD;

const readcase utf8cases[] = {
	{"empty", ""_b, {}},
	{"ASCII", "Az\x7F\0"_b, {'A', 'z', 0x7F, 0}},
	{"two bytes, lowest and highest", "\xC2\x80\xDF\xBF"_b, {0x80, 0x7FF}},
	{"three bytes E0 row", "\xE0\xA0\x80"_b, {0x800}},
	{"three bytes below surrogates", "\xED\x9F\xBF"_b, {0xD7FF}},
	{"three bytes, a real U+FFFD", "\xEF\xBF\xBD"_b, {0xFFFD}},
	{"four bytes F0 row", "\xF0\x90\x80\x80"_b, {0x10000}},
	{"four bytes, highest", "\xF4\x8F\xBF\xBF"_b, {0x10FFFF}},
	{"stray continuation bytes",
         "\x80\xBF"
         "a"_b,
         {B, B, 'a'}},
	{"overlong two bytes (C0, C1)", "\xC0\xAF\xC1\xBF"_b, {B, B, B, B}},
	{"overlong three bytes, E0 80", "\xE0\x80\xAF"_b, {B, B, B}},
	{"overlong four bytes, F0 80", "\xF0\x80\x80\xAF"_b, {B, B, B, B}},
	{"surrogate ED A0", "\xED\xA0\x80"_b, {B, B, B}},
	{"surrogate ED BF BF", "\xED\xBF\xBF"_b, {B, B, B}},
	{"above U+10FFFF, F4 90", "\xF4\x90\x80\x80"_b, {B, B, B, B}},
	{"never a lead: F5..FF", "\xF5\xF8\xFC\xFE\xFF"_b, {B, B, B, B, B}},
	{"truncated two bytes at end", "a\xC3"_b, {'a', B}},
	{"truncated four bytes at end", "\xF0\x9F\x98"_b, {B, B, B}},
	{"cut by an ASCII byte",
         "\xE2\x82"
         "a"_b,
         {B, B, 'a'}},
	{"cut by a new lead byte", "\xF0\x9F\xC3\xA9"_b, {B, B, 0xE9}},
	{"extra continuation after a rune", "\xC3\xA9\x80"_b, {0xE9, B}},
};

class FgetruneUtf8 : public ::testing::TestWithParam<readcase> {
protected:
	uselocale use_{"UTF-8"};
};

TEST_P(FgetruneUtf8, GivesEachResultAndLeavesTheRest)
{
	const readcase &c = GetParam();
	{
		instream in(c.input);
		EXPECT_EQ(readall(in), c.results);
	}
	// One call consumes exactly its rune's bytes, or one byte when bad.
	instream in(c.input);
	rune r = fgetrune(in);
	size_t used = 0;
	if (r >= 0) {
		unsigned char buf[RUNE_MAX_BYTES];
		used = static_cast<size_t>(
			_CurrentRuneLocale->encoderune(r, buf, sizeof buf, nullptr));
	} else if (r == B) {
		used = 1;
	}
	EXPECT_EQ(in.rest(), c.input.substr(used));
}

INSTANTIATE_TEST_SUITE_P(Table, FgetruneUtf8, ::testing::ValuesIn(utf8cases));

TEST_F(FgetruneScripted, PushedBackHighBytesReadAgainWithTheirValues)
{
	S::verdicts = {{S::MORE}, {S::MORE}, {S::MORE}, {S::MORE}, {S::MORE}, {S::REJECT}};
	bytes input;
	for (unsigned b = 0x80; b <= 0xFF; b++)
		input.push_back(static_cast<unsigned char>(b));
	instream in(input);
	EXPECT_EQ(readall(in), std::vector<rune>(input.size(), S::BAD));
	// Each call starts one byte on and sees the bytes pushed back by the
	// call before it, 0xFF included, with their own values.
	size_t call = 0;
	for (size_t i = 0; i < S::offered.size(); i++) {
		if (S::offered[i].size() == 1 && i > 0)
			call++;
		EXPECT_EQ(S::offered[i], input.substr(call, S::offered[i].size())) << i;
	}
	EXPECT_EQ(call + 1, input.size());
}

TEST(Fgetrune, MixesWithGetcOnOneStream)
{
	uselocale use("UTF-8");
	instream in("\xE2\x82\xAC"
	            "a\xF0\x9F\x98\x80\xE2\x82"
	            "b"_b);
	EXPECT_EQ(fgetrune(in), 0x20AC);
	EXPECT_EQ(std::getc(in), 'a');
	EXPECT_EQ(std::getc(in), 0xF0);
	EXPECT_EQ(fgetrune(in), B);  // 9F: a stray continuation byte
	EXPECT_EQ(fgetrune(in), B);  // 98
	EXPECT_EQ(fgetrune(in), B);  // 80
	EXPECT_EQ(fgetrune(in), B);  // E2 82, cut by 'b': E2 consumed
	EXPECT_EQ(std::getc(in), 0x82);
	EXPECT_EQ(fgetrune(in), 'b');
	EXPECT_EQ(fgetrune(in), EOF);
}

TEST(Fgetrune, CReadsEveryByteAsItsOwnRune)
{
	uselocale use("C");
	bytes all;
	std::vector<rune> expect;
	for (int b = 0; b <= 0xFF; b++) {
		all.push_back(static_cast<unsigned char>(b));
		expect.push_back(b);
	}
	instream in(all);
	EXPECT_EQ(readall(in), expect);
}

TEST(Fgetrune, RandomInputMatchesTheReferenceByteForByte)
{
	uselocale use("UTF-8");
	std::mt19937 gen(20261231);
	// Bytes drawn mostly from the interesting places of the table.
	const unsigned char alphabet[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF,
	                                  0xC0, 0xC1, 0xC2, 0xDF, 0xE0, 0xE1, 0xEC, 0xED, 0xEE,
	                                  0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xFF};
	std::uniform_int_distribution<size_t> pick(0, sizeof alphabet - 1);
	std::uniform_int_distribution<size_t> length(0, 64);
	for (int trial = 0; trial < 2000; trial++) {
		bytes input;
		for (size_t n = length(gen); n > 0; n--)
			input.push_back(alphabet[pick(gen)]);
		std::vector<rune> expect;
		for (size_t p = 0; p < input.size();) {
			rune v = 0;
			size_t len = wellformed(input.data() + p, input.size() - p, &v);
			expect.push_back(len > 0 ? v : B);
			p += len > 0 ? len : 1;
		}
		instream in(input);
		std::vector<rune> got;
		long pos = 0;
		for (rune r; (r = fgetrune(in)) != EOF;) {
			got.push_back(r);
			long now = std::ftell(in);
			ASSERT_GT(now, pos) << "every result consumes a byte";
			ASSERT_LE(now - pos, 4);
			pos = now;
		}
		ASSERT_EQ(got, expect) << "trial " << trial;
		EXPECT_EQ(pos, static_cast<long>(input.size()));
	}
}

}  // namespace
}  // namespace runeio::test
