// translitrune against the C library's iconv //TRANSLIT in the C.UTF-8
// locale, whose table it holds, for every scalar value; translitrunewith
// against it in other locales, with their tables as localetranslit reads
// them; and their answers where iconv has none to compare.
#include <algorithm>
#include <clocale>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "converter.h"
#include "runetranslit.h"

namespace runeio::test {
namespace {

constexpr rune SURROGATE_FIRST = 0xD800;
constexpr rune SURROGATE_LAST = 0xDFFF;

std::string written(rune r, const runelocale *rl, const runetranslit *t = &builtintranslit)
{
	unsigned char out[RUNE_TRANSLIT_MAX];
	int n = translitrunewith(r, rl, t, out, sizeof out);
	return n < 0 ? std::string("(none)")
	             : std::string(reinterpret_cast<char *>(out), static_cast<size_t>(n));
}

// Every scalar value.
const std::vector<rune> &scalars()
{
	static const std::vector<rune> all = [] {
		std::vector<rune> rs;
		for (rune r = 0; r <= RUNE_UNICODE_MAX; r++)
			if (r < SURROGATE_FIRST || r > SURROGATE_LAST)
				rs.push_back(r);
		return rs;
	}();
	return all;
}

// The runes rs written by translitrunewith with rl and t, and by iconv
// (converting to the codeset with //TRANSLIT): how many differ, each of
// the first ten a failure.
size_t differences(converter &iconv, const runelocale *rl, const runetranslit *t,
                   const std::vector<rune> &rs)
{
	size_t differ = 0;
	for (rune r : rs) {
		auto want = iconv.encode(r);
		std::string w = want ? std::string(want->begin(), want->end()) : "(none)";
		std::string got = written(r, rl, t);
		if (got != w && differ++ < 10)
			ADD_FAILURE() << "U+" << std::hex << r << ": " << got << ", iconv " << w;
	}
	return differ;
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
		EXPECT_EQ(differences(*withtranslit, record, &builtintranslit, scalars()), 0u);
	}

	const runelocale *rl = nullptr;
	std::unique_ptr<converter> withtranslit, plain;
};

// The table and the order of its candidates, with iconv's own encoder.
TEST_P(translit, asIconvWritesItWithItsEncoder) { compare(&hostrecord); }

// The record itself, which encodes what iconv encodes.
TEST_P(translit, asIconvWritesItWithTheRecord)
{
	for (rune r : scalars()) {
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

// A test's name from its parameter: its letters and digits, '_' for the
// rest.
template <typename P> std::string nameof(const ::testing::TestParamInfo<P> &p)
{
	std::string s = p.param;
	for (char &c : s)
		if (!std::isalnum(static_cast<unsigned char>(c)))
			c = '_';
	return s;
}

INSTANTIATE_TEST_SUITE_P(records, translit,
                         ::testing::Values("ASCII", "ISO-8859-1", "CP1252", "KOI8-R", "SHIFT_JIS"),
                         nameof<const char *>);

// The locales whose tables differ from C.UTF-8's, which the tests compare
// (tests/translit-locales, which CI generates), and glibc's C locale,
// whose table is its own.
std::vector<std::string> comparedlocales()
{
	std::vector<std::string> names{"C"};
	std::ifstream list(RUNEIO_TRANSLIT_LOCALES);
	for (std::string line; std::getline(list, line);)
		if (!line.empty())
			names.push_back(line);
	return names;
}

// The codesets each locale's table is compared in.
const char *const LOCALE_CODESETS[] = {"ASCII", "ISO-8859-1", "ISO-8859-9", "KOI8-R", "SHIFT_JIS"};

// Every source of the locale's table, and runes with no entry (an
// ideograph, a combining mark, a tag, the last scalar value), written by
// translitrunewith with the table localetranslit reads, as iconv writes
// them there.  Skips a locale that is not generated here.
class localetable : public ::testing::TestWithParam<std::string> {
protected:
	void SetUp() override
	{
		if (std::setlocale(LC_ALL, GetParam().c_str()) == nullptr)
			GTEST_SKIP()
				<< "no " << GetParam() << " locale here (generate it: localedef -i "
				<< GetParam().substr(0, GetParam().find('.')) << " -f UTF-8 "
				<< GetParam() << ")";
		ASSERT_EQ(localetranslit(&table), 0);
	}
	void TearDown() override { std::setlocale(LC_ALL, "C"); }

	// The runes compared: those the table has alone as sources, and some
	// it has not.
	std::vector<rune> runes() const
	{
		std::vector<rune> rs{0x4E2D, 0x301, 0xE0041, RUNE_UNICODE_MAX};
		for (size_t i = 0; i < table.count; i++)
			if (table.from[table.fromat[i] + 1] == 0)
				rs.push_back(static_cast<rune>(table.from[table.fromat[i]]));
		return rs;
	}

	runetranslit table{};
};

TEST_P(localetable, asIconvWritesIt)
{
	const std::vector<rune> rs = runes();
	size_t compared = 0;
	for (const char *codeset : LOCALE_CODESETS) {
		const runelocale *rl = runs(codeset) ? findrunelocale(codeset) : nullptr;
		const char *name = rl != nullptr ? convertername(rl) : nullptr;
		if (name == nullptr)
			continue;
		converter iconv((std::string(name) + "//TRANSLIT").c_str(), UNICODE_NAME);
		ASSERT_TRUE(iconv.ok()) << name;
		SCOPED_TRACE(GetParam() + ", " + codeset);
		EXPECT_EQ(differences(iconv, rl, &table, rs), 0u);
		compared++;
	}
	if (compared == 0)
		GTEST_SKIP() << "none of the codesets compared is built in and in the host's iconv";
}

INSTANTIATE_TEST_SUITE_P(locales, localetable, ::testing::ValuesIn(comparedlocales()),
                         nameof<std::string>);

// A table in runetranslit's layout, from its sources in order, each with
// its replacements.
struct tablefrom {
	std::vector<uint32_t> fromat, from, toat, to, missing;
	runetranslit t{};

	tablefrom(
		std::initializer_list<std::pair<std::u32string, std::vector<std::u32string>>> rows,
		const std::u32string &missingrunes)
	    : missing(missingrunes.begin(), missingrunes.end())
	{
		for (const auto &[source, replacements] : rows) {
			fromat.push_back(static_cast<uint32_t>(from.size()));
			from.insert(from.end(), source.c_str(), source.c_str() + source.size() + 1);
			toat.push_back(static_cast<uint32_t>(to.size()));
			for (const std::u32string &r : replacements)
				to.insert(to.end(), r.c_str(), r.c_str() + r.size() + 1);
			to.push_back(0);
		}
		t = {fromat.size(), fromat.data(),  from.data(),   toat.data(),
		     to.data(),     missing.data(), missing.size()};
	}
};

// A table of its own: the lookup, the order of the replacements and what
// ends their list, and the bounds a table read from elsewhere may test.
TEST(translitrunewith, aTableOfItsOwn)
{
	SKIP_UNLESS_BUILT("ASCII");
	const runelocale *ascii = findrunelocale("ASCII");
	const tablefrom own({{U"\u00e9", {U"\u00e8", U"e'"}},
	                     {U"\u00fc", {U"ue"}},
	                     {U"\u00fc\u0308", {U"x"}},  // never matched
	                     {U"\u0300", {U"", U"y"}},
	                     {U"\u2603", {U"abcdefghi", U"SNOW"}},
	                     {U"\u4e2d", {U"\u4e00"}}},
	                    U"[?]");
	const tablefrom nomissing({{U"\u00e9", {U"e"}}}, U"");
	struct {
		rune r;
		const runetranslit *t;
		const char *want;  // nullptr: -1
		const char *why;
	} cases[] = {
		{0xE9, &own.t, "e'", "the first replacement ASCII encodes"},
		{0xFC, &own.t, "ue", "a source alone, beside a longer one that begins with it"},
		{0x308, &own.t, "[?]", "in no source but a longer one: the missing runes"},
		{0x2603, &own.t, "SNOW",
	         "a replacement too long for RUNE_TRANSLIT_MAX passed over"},
		{0x300, &own.t, "", "an empty first replacement: dropped, the rest not tried"},
		{0x4E2D, &own.t, "[?]", "no replacement encodable: the missing runes"},
		{0x4E2D, &nomissing.t, nullptr, "and a table without missing runes: -1"},
		{0xE0041, &nomissing.t, "", "a tag: dropped, whatever the table"},
		{0x41, &nomissing.t, "A", "encodable: itself"},
	};
	for (const auto &c : cases)
		EXPECT_EQ(written(c.r, ascii, c.t), c.want ? c.want : "(none)") << c.why;
}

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
		{0x141, "CP1258", "L", "a record whose codec only joins letters and marks"},
		{0x141, "BIG5-HKSCS", "L", "a record whose codec only joins two-code-point codes"},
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
