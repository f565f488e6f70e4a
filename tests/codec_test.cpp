// The built-in codecs, called directly as the module calls them.
#include <random>

#include "decoding.h"
#include "reference.h"

namespace runeio::test {
namespace {

// GoogleTest takes ownership of the environment. The pointer exists only so that its initializer
// registers it before main runs the tests.
[[maybe_unused]] ::testing::Environment *const needs_utf8 =
	::testing::AddGlobalTestEnvironment(new runeio::test::throughout("UTF-8"));

// Looked up by the tests, which the environment above skips without it.
const runelocale &utf8() { return *findrunelocale("UTF-8"); }
const runelocale &c = *findrunelocale("C");

struct decodecase {
	const char *row;
	bytes input;
	// The rune, then the end: -1 for a whole rune, 0 for a prefix that more bytes could complete,
	// otherwise the count of bytes rejected. EF BF C0 ends at 2, since EF BF could still have led
	// to a rune.
	answer want;
};

// The rows of the well-formed byte-sequence table, with the first byte
// that breaks each one.  A rejection's end is past the maximal subpart.
const decodecase decodecases[] = {
	{"00..7F", "\x00"_b, {0, -1}},
	{"00..7F", "\x7F"_b, {0x7F, -1}},
	{"80..BF never lead", "\x80"_b, {B, 1}},
	{"C0, C1 never lead", "\xC1"_b, {B, 1}},
	{"F5..FF never lead", "\xF5"_b, {B, 1}},
	{"C2..DF", "\xC2"_b, {B, 0}},
	{"C2..DF 80..BF", "\xDF\xBF"_b, {0x7FF, -1}},
	{"C2..DF then not 80..BF", "\xC2\x7F"_b, {B, 1}},
	{"E0 A0..BF", "\xE0\xA0"_b, {B, 0}},
	{"E0 then below A0", "\xE0\x9F"_b, {B, 1}},
	{"E0 A0..BF 80..BF", "\xE0\xBF\xBF"_b, {0xFFF, -1}},
	{"E1..EC 80..BF 80..BF", "\xE1\x80\x80"_b, {0x1000, -1}},
	{"E1..EC then not 80..BF", "\xEC\xC0"_b, {B, 1}},
	{"ED 80..9F 80..BF", "\xED\x9F\xBF"_b, {0xD7FF, -1}},
	{"ED then above 9F", "\xED\xA0"_b, {B, 1}},
	{"EE..EF 80..BF 80..BF", "\xEE\x80\x80"_b, {0xE000, -1}},
	{"EE..EF, third byte bad", "\xEF\xBF\xC0"_b, {B, 2}},
	{"F0 90..BF", "\xF0\x90\x80"_b, {B, 0}},
	{"F0 then below 90", "\xF0\x8F"_b, {B, 1}},
	{"F0 90..BF 80..BF 80..BF", "\xF0\x90\x80\x80"_b, {0x10000, -1}},
	{"F1..F3 80..BF 80..BF 80..BF", "\xF3\xBF\xBF\xBF"_b, {0xFFFFF, -1}},
	{"F1..F3, fourth byte bad", "\xF1\x80\x80\x7F"_b, {B, 3}},
	{"F4 80..8F 80..BF 80..BF", "\xF4\x8F\xBF\xBF"_b, {0x10FFFF, -1}},
	{"F4 then above 8F", "\xF4\x90"_b, {B, 1}},
	{"more bytes than the rune", "a\x80"_b, {B, 1}},
	{"more bytes than a 2-byte rune", "\xC3\xA9\x80"_b, {B, 2}},
};

TEST(Utf8Decoder, FollowsTheWellFormedTable)
{
	for (const auto &t : decodecases)
		EXPECT_EQ(decode(utf8(), t.input), t.want) << t.row;
}

// What the reference says the decoder must answer for s.
answer expected(const bytes &s)
{
	// s must hold at least one byte, or s.size() - 1 below wraps around.
	rune v = 0;
	if (wellformed(s.data(), s.size(), &v) == s.size())
		return {v, -1};
	if (validprefix(s.data(), s.size()))
		return {B, 0};
	// Past the maximal subpart: the longest valid prefix, or the first byte.
	size_t k = s.size() - 1;
	// Shortens from the end until a valid prefix is left: F1 80 80 7F stops at k = 3, while C2 7F
	// starts at k = 1 and never enters the loop.
	while (k > 1 && !validprefix(s.data(), k))
		k--;
	// k is 0 only for a one-byte offer, and a rejection still has to cover that byte, or a reader
	// stepping by it would not advance.
	return {B, static_cast<ptrdiff_t>(k > 0 ? k : 1)};
}

// Covers all one-byte and two-byte offers exhaustively, then samples longer ones, which are too
// many to enumerate. The fixed seed keeps the offers the same from run to run.
TEST(Utf8Decoder, AgreesWithThePlainReference)
{
	bytes s;
	for (unsigned a = 0; a < 256; a++) {
		s.assign(1, static_cast<unsigned char>(a));
		ASSERT_EQ(decode(utf8(), s), expected(s)) << a;
		for (unsigned b = 0; b < 256; b++) {
			s.assign({static_cast<unsigned char>(a), static_cast<unsigned char>(b)});
			ASSERT_EQ(decode(utf8(), s), expected(s)) << a << " " << b;
		}
	}
	// Longer offers, drawn mostly from lead and continuation bytes.
	std::mt19937 gen(7);
	// Of the 88 values in 70..C7, 64 are continuation bytes, so many offers get past their second
	// byte, while the values on either side still break some.
	std::uniform_int_distribution<unsigned> byte(0, 255), tail(0x70, 0xC7),
		n(3, RUNE_MAX_BYTES);
	for (int trial = 0; trial < 300000; trial++) {
		s.assign(1, static_cast<unsigned char>(byte(gen)));
		// The length is drawn once, in the loop's initializer, and counts the lead byte already in
		// s.
		for (size_t k = n(gen); s.size() < k;)
			s.push_back(static_cast<unsigned char>(tail(gen)));
		ASSERT_EQ(decode(utf8(), s), expected(s)) << ::testing::PrintToString(s);
	}
}

// Every scalar value, a plane a test, so that the sweep spreads over the
// processors CTest has.
class Utf8Plane : public ::testing::TestWithParam<rune> {};

// Range leaves out its end, so the + 1 brings in the last plane: 0x10FFFF >> 16 is 0x10, giving
// planes 0 to 16.
INSTANTIATE_TEST_SUITE_P(Planes, Utf8Plane,
                         ::testing::Range(rune{0}, (RUNE_UNICODE_MAX >> 16) + 1));

TEST_P(Utf8Plane, ProperPrefixesOfEveryScalarValueAreIncomplete)
{
	const rune first = GetParam() << 16, last = first | 0xFFFF;
	for (rune r = first; r <= last; r++) {
		unsigned char buf[RUNE_MAX_BYTES];
		int n = utf8().encoderune(r, buf, sizeof buf, nullptr);
		// Surrogates, D800..DFFF in plane 0, have no encoding to cut short.
		if (n == 0)
			continue;
		auto len = static_cast<size_t>(n);
		// A one-byte encoding has no proper prefix, so this loop is skipped for ASCII.
		for (size_t k = 1; k < len; k++)
			ASSERT_EQ(decode(utf8(), bytes(buf, k)), (answer{B, 0})) << r;
		ASSERT_EQ(decode(utf8(), bytes(buf, len)), (answer{r, -1})) << r;
	}
}

TEST(Utf8Encoder, EncodesScalarValuesAndNothingElse)
{
	struct {
		rune r;
		bytes want;
	} cases[] = {
		{0, "\0"_b},
		{0x7F, "\x7F"_b},
		{0x80, "\xC2\x80"_b},
		{0x7FF, "\xDF\xBF"_b},
		{0x800, "\xE0\xA0\x80"_b},
		{0xD7FF, "\xED\x9F\xBF"_b},
		{0xD800, ""_b},
		{0xDFFF, ""_b},
		{0xE000, "\xEE\x80\x80"_b},
		{0xFFFD, "\xEF\xBF\xBD"_b},
		{0x10000, "\xF0\x90\x80\x80"_b},
		{RUNE_UNICODE_MAX, "\xF4\x8F\xBF\xBF"_b},
		{RUNE_UNICODE_MAX + 1, ""_b},
		{-1, ""_b},
		{RUNE_BAD, ""_b},
		{INT32_MAX, ""_b},
		{INT32_MIN, ""_b},
	};
	for (const auto &t : cases) {
		// The filler shows whether a refused rune left the buffer alone.
		unsigned char buf[RUNE_MAX_BYTES] = {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
		unsigned char *end = nullptr;
		int n = utf8().encoderune(t.r, buf, sizeof buf, &end);
		EXPECT_EQ(bytes(buf, static_cast<size_t>(n)), t.want) << t.r;
		// The end is set on refusal too: with n == 0 it must equal buf.
		EXPECT_EQ(end, buf + n);
		if (n == 0) {
			EXPECT_EQ(buf[0], 0xAA) << "nothing written for " << t.r;
		}
	}
}

TEST(Utf8Encoder, NeverWritesAPartialSequence)
{
	// One rune for each encoded length, 1 to 4 bytes, each tried at every size too small for it.
	for (rune r : {0x41, 0xE9, 0x20AC, 0x1F600}) {
		unsigned char full[RUNE_MAX_BYTES];
		auto len = static_cast<size_t>(utf8().encoderune(r, full, sizeof full, nullptr));
		for (size_t size = 0; size < len; size++) {
			unsigned char buf[RUNE_MAX_BYTES] = {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
			EXPECT_EQ(utf8().encoderune(r, buf, size, nullptr), 0)
				<< r << " in " << size;
			// Compares the whole buffer, so a write past the offered size shows as well.
			EXPECT_EQ(bytes(buf, sizeof buf), bytes(sizeof buf, 0xAA));
		}
	}
}

TEST(CCodec, EveryByteIsItsOwnRuneAndBack)
{
	for (int b = 0; b <= 0xFF; b++) {
		bytes one(1, static_cast<unsigned char>(b));
		EXPECT_EQ(decode(c, one), (answer{b, -1}));
		unsigned char buf[RUNE_MAX_BYTES];
		ASSERT_EQ(c.encoderune(b, buf, sizeof buf, nullptr), 1);
		EXPECT_EQ(buf[0], b);
	}
	unsigned char buf[RUNE_MAX_BYTES];
	for (rune r : {-1, 0x100, 0x20AC, RUNE_BAD})
		EXPECT_EQ(c.encoderune(r, buf, sizeof buf, nullptr), 0) << r;
	// 'a' has an encoding here, so only the lack of room can make this 0.
	EXPECT_EQ(c.encoderune('a', buf, 0, nullptr), 0);
	// One byte already makes a rune, so the offer is rejected just past the first.
	EXPECT_EQ(decode(c, "ab"_b), (answer{B, 1}));
}

}  // namespace
}  // namespace runeio::test
