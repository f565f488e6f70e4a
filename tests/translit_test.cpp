// translitrune against the C library's iconv //TRANSLIT in the C.UTF-8
// locale, whose table it holds, for every scalar value; and its answers
// where iconv has none to compare.
#include <algorithm>
#include <clocale>
#include <memory>
#include <string>

#include "converter.h"
#include "runetranslit.h"

namespace runeio::test {
namespace {

constexpr rune SURROGATE_FIRST = 0xD800;
constexpr rune SURROGATE_LAST = 0xDFFF;

std::string written(rune r, const runelocale *rl)
{
	unsigned char out[RUNE_TRANSLIT_MAX];
	int n = translitrune(r, rl, out, sizeof out);
	return n < 0 ? std::string("(none)")
	             : std::string(reinterpret_cast<char *>(out), static_cast<size_t>(n));
}

// A record whose encoder is the host's converter for a codeset, as the
// C library's transliteration meets it.
converter *hostencoder;

int hostencode(rune r, unsigned char *s, size_t size, unsigned char **end)
{
	auto b = hostencoder->encode(r);
	if (!b || b->empty() || b->size() > size)
		return 0;
	std::copy(b->begin(), b->end(), s);
	if (end != nullptr)
		*end = s + b->size();
	return static_cast<int>(b->size());
}

rune rejectall(const unsigned char *s, size_t, const unsigned char **end)
{
	*end = s + 1;
	return RUNE_BAD;
}

const runelocale hostrecord = {"host",  rejectall, hostencode, RUNE_BAD, nullptr,
                               nullptr, 0,         nullptr,    nullptr};

// The codeset's record, and iconv converting to it with //TRANSLIT and
// without; skips without iconv or the C.UTF-8 locale, whose table iconv
// consults.
class translit : public ::testing::TestWithParam<const char *> {
protected:
	void SetUp() override
	{
		SKIP_UNLESS_BUILT(GetParam());
		rl = findrunelocale(GetParam());
		ASSERT_NE(rl, nullptr);
		const char *name = convertername(rl);
		if (name == nullptr)
			GTEST_SKIP() << "the host's iconv lacks " << GetParam();
		if (std::setlocale(LC_ALL, "C.UTF-8") == nullptr)
			GTEST_SKIP() << "no C.UTF-8 locale, whose transliterations the table holds";
		withtranslit = std::make_unique<converter>(
			(std::string(name) + "//TRANSLIT").c_str(), UNICODE_NAME);
		plain = std::make_unique<converter>(name, UNICODE_NAME);
		ASSERT_TRUE(withtranslit->ok() && plain->ok());
		hostencoder = plain.get();
	}
	void TearDown() override { std::setlocale(LC_ALL, "C"); }

	// Every scalar value written by translitrune under record, as iconv
	// writes it.
	void compare(const runelocale *record)
	{
		size_t differ = 0;
		for (rune r = 0; r <= RUNE_UNICODE_MAX; r++) {
			if (r == SURROGATE_FIRST)
				r = SURROGATE_LAST + 1;
			auto want = withtranslit->encode(r);
			std::string w = want ? std::string(want->begin(), want->end()) : "(none)";
			std::string got = written(r, record);
			if (got != w && differ++ < 10)
				ADD_FAILURE()
					<< "U+" << std::hex << r << ": " << got << ", iconv " << w;
		}
		EXPECT_EQ(differ, 0u);
	}

	const runelocale *rl = nullptr;
	std::unique_ptr<converter> withtranslit, plain;
};

// The table and the order of its candidates, with iconv's own encoder.
TEST_P(translit, asIconvWritesItWithItsEncoder) { compare(&hostrecord); }

// The record itself, which encodes what iconv encodes.
TEST_P(translit, asIconvWritesItWithTheRecord)
{
	for (rune r = 0; r <= RUNE_UNICODE_MAX; r++) {
		if (r == SURROGATE_FIRST)
			r = SURROGATE_LAST + 1;
		unsigned char b[RUNE_MAX_BYTES];
		int n = rl->encoderune(r, b, sizeof b, nullptr);
		// An empty answer: the converter drops the character (a tag).
		auto want = plain->encode(r);
		bool has = want && !want->empty();
		if ((n > 0) != has || (has && bytes(b, static_cast<size_t>(n)) != *want))
			FAIL() << GetParam() << " writes U+" << std::hex << r
			       << " otherwise than iconv";
	}
	compare(rl);
}

INSTANTIATE_TEST_SUITE_P(records, translit,
                         ::testing::Values("ASCII", "ISO-8859-1", "CP1252", "KOI8-R", "SHIFT_JIS"),
                         [](const auto &p) {
				 std::string s = p.param;
				 for (char &c : s)
					 if (!std::isalnum(static_cast<unsigned char>(c)))
						 c = '_';
				 return s;
			 });

TEST(translitrune, edges)
{
	struct {
		rune r;
		const char *codeset;
		const char *want;  // nullptr: -1
		const char *why;
	} cases[] = {
		{'a', "ASCII", "a", "encodable: itself"},
		{0x20AC, "UTF-8", "\xE2\x82\xAC", "encodable in UTF-8: itself"},
		{0xDF, "ASCII", "ss", "a replacement of two runes"},
		{0xB5, "ISO-8859-7", "\xEC", "the first candidate the record encodes (mu)"},
		{0xB5, "ASCII", "u", "a later candidate when the first is not encodable"},
		{0x301, "ASCII", "", "a combining mark: dropped"},
		{0xFEFF, "ASCII", "", "the byte-order mark: dropped"},
		{0x4E2D, "ASCII", "?", "no replacement: the missing mark"},
		{-1, "ASCII", nullptr, "negative"},
		{0xD800, "ASCII", nullptr, "a surrogate"},
		{RUNE_UNICODE_MAX + 1, "ASCII", nullptr, "above U+10FFFF"},
		{RUNE_BAD, "ASCII", nullptr, "badrune"},
	};
	for (const auto &c : cases) {
		if (!runs(c.codeset))
			continue;
		const runelocale *rl = findrunelocale(c.codeset);
		ASSERT_NE(rl, nullptr) << c.why;
		EXPECT_EQ(written(c.r, rl), c.want ? c.want : "(none)") << c.why;
	}
}

TEST(translitrune, refusesAStatefulRecord)
{
	// Its bytes for a rune depend on what came before; the codec itself is
	// never called.
	SKIP_UNLESS_BUILT("ASCII");
	const runelocale *ascii = findrunelocale("ASCII");
	static const runeshift codec{};
	runelocale stateful = *ascii;
	stateful.stateful = &codec;
	unsigned char out[RUNE_TRANSLIT_MAX];
	EXPECT_EQ(translitrune('a', &stateful, out, sizeof out), -1);
	EXPECT_EQ(translitrune(0x20AC, &stateful, out, sizeof out), -1);
}

TEST(translitrune, writesNothingWhenItDoesNotFit)
{
	SKIP_UNLESS_BUILT("ASCII");
	const runelocale *ascii = findrunelocale("ASCII");
	unsigned char out[4] = {'x', 'x', 'x', 'x'};
	EXPECT_EQ(translitrune(0x20AC, ascii, out, 2), -1);
	EXPECT_EQ(std::string(reinterpret_cast<char *>(out), 4), "xxxx");
	EXPECT_EQ(translitrune(0x20AC, ascii, out, 3), 3);
	EXPECT_EQ(translitrune(0x301, ascii, nullptr, 0), 0);
}

}  // namespace
}  // namespace runeio::test
