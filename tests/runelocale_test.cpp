// The locale system: the initial record and the names that choose one.
#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "converter.h"
#include "runebuf.h"

namespace runeio::test {
namespace {

// Sets or unsets an environment variable for the life of the guard.
class envvar {
public:
	// Keeps the caller's name pointer, so the string must outlive the guard; the tests pass
	// literals. A null value unsets the variable, while "" sets it to empty, two states that the
	// environment test needs apart.
	envvar(const char *name, const char *value) : name_(name)
	{
		// The old value is copied before the change, because setenv or unsetenv may invalidate the
		// string getenv returned.
		if (const char *old = std::getenv(name))
			saved_ = old;
		if (value != nullptr)
			setenv(name, value, 1);
		else
			unsetenv(name);
	}
	envvar(const envvar &) = delete;
	envvar &operator=(const envvar &) = delete;
	// Puts back what the constructor found. A variable that was unset is unset again rather than
	// left empty, which is why saved_ is an optional and not a plain string.
	~envvar()
	{
		if (saved_)
			setenv(name_, saved_->c_str(), 1);
		else
			unsetenv(name_);
	}

private:
	const char *name_;
	std::optional<std::string> saved_;
};

TEST(Runelocale, StartsAsC)
{
	// No test before this one changes it for good: every change is undone.
	ASSERT_NE(_CurrentRuneLocale, nullptr);
	EXPECT_STREQ(_CurrentRuneLocale->codeset, "C");
}

TEST(Runelocale, KnowsItsNames)
{
	// Codeset names match in any case, "C" and "POSIX" only as written: "Utf8" finds UTF-8, but
	// "c" finds nothing. "en_US" falls back to the locale's default codeset, while "en_US.", with
	// a dot and nothing after it, is unknown.
	struct {
		const char *name;
		const char *codeset;  // nullptr: unknown
	} cases[] = {
		{"C", "C"},
		{"POSIX", "C"},
		{"UTF-8", "UTF-8"},
		{"utf-8", "UTF-8"},
		{"utf8", "UTF-8"},
		{"UTF8", "UTF-8"},
		{"Utf8", "UTF-8"},
		{"C.UTF-8", "UTF-8"},
		{"en_US.UTF-8", "UTF-8"},
		{"de_DE.utf8@euro", "UTF-8"},
		{"sr_RS.UTF-8@latin", "UTF-8"},
		{"c", nullptr},
		{"posix", nullptr},
		{"UTF-16", nullptr},
		{"UTF-8x", nullptr},
		{"UTF-9", nullptr},
		// names from the converter, the web and Python, and a locale alias
		{"ISO_8859-1:1987", "ISO-8859-1"},
		{"UCS-4", "UTF-32BE"},
		{"CSWINDOWS31J", "CP932"},
		{"IBM-943", "IBM943"},
		{"x-mac-roman", "MACINTOSH"},
		{"ks_c_5601-1987", "EUC-KR"},
		{"latin1", "ISO-8859-1"},
		{"cp65001", "UTF-8"},
		{"macroman", "MACINTOSH"},
		{"german", "ISO-8859-1"},
		{"japanese.sjis", "SHIFT_JIS"},
		{"en_US", "ISO-8859-1"},
		{"en_US.ISO-8859-1", "ISO-8859-1"},
		{"ja_JP.eucJP", "EUC-JP"},
		{"ja_JP.klingon", nullptr},
		{"en_US.", nullptr},
	};
	for (const auto &t : cases) {
		// A row whose codeset does not run in this build is passed over; rows that expect nullptr
		// are checked in every build.
		if (t.codeset != nullptr && !runs(t.codeset))
			continue;
		const runelocale *rl = findrunelocale(t.name);
		if (t.codeset == nullptr)
			EXPECT_EQ(rl, nullptr) << t.name;
		else
			EXPECT_STREQ(rl != nullptr ? rl->codeset : "(unknown)", t.codeset)
				<< t.name;
	}
	EXPECT_EQ(findrunelocale(nullptr), nullptr);
}

TEST(Runelocale, SetMakesCurrentAndUnknownChangesNothing)
{
	SKIP_UNLESS_BUILT("UTF-8");
	// Holds the record that was current on entry, so that the changes below do not reach the tests
	// that follow.
	uselocale keep(_CurrentRuneLocale);
	const runelocale *utf8 = setrunelocale("en_US.UTF-8");
	ASSERT_NE(utf8, nullptr);
	EXPECT_EQ(_CurrentRuneLocale, utf8);
	EXPECT_EQ(setrunelocale("klingon"), nullptr);
	EXPECT_EQ(_CurrentRuneLocale, utf8);
	// Compares addresses: "C" and "POSIX" must give the same record, not two with equal contents.
	EXPECT_EQ(setrunelocale("C"), findrunelocale("POSIX"));
	EXPECT_EQ(_CurrentRuneLocale, findrunelocale("C"));
}

// findrunelocale("") and runelocalename, which names the variable read.
TEST(Runelocale, EmptyNameTakesTheEnvironmentsOrder)
{
	// LC_ALL goes before LC_CTYPE, and LC_CTYPE before LANG; an empty value counts as unset. With
	// "", "POSIX" and "C.UTF-8", LC_ALL is passed over, LC_CTYPE decides and LANG is not used, so
	// the codeset is "C". With nothing set the name is "C" and no variable is named.
	struct {
		const char *lc_all, *lc_ctype, *lang;
		const char *var;  // the variable runelocalename names
		const char *codeset;
	} cases[] = {
		{nullptr, nullptr, nullptr, nullptr, "C"},
		{"", "", "", nullptr, "C"},
		{nullptr, nullptr, "en_US.UTF-8", "LANG", "UTF-8"},
		{nullptr, "C.UTF-8", "C", "LC_CTYPE", "UTF-8"},
		{"", "POSIX", "C.UTF-8", "LC_CTYPE", "C"},
		{"C", "C.UTF-8", "C.UTF-8", "LC_ALL", "C"},
		{"de_DE.utf8", "C", "C", "LC_ALL", "UTF-8"},
		{"en_US.ISO-8859-1", nullptr, nullptr, "LC_ALL", "ISO-8859-1"},
		{"en_US.NO-SUCH-CODESET", nullptr, nullptr, "LC_ALL", nullptr},
	};
	for (const auto &t : cases) {
		if (t.codeset != nullptr && !runs(t.codeset))
			continue;
		// The guards live for one pass of the loop, so each row starts from the environment the
		// test was run in.
		envvar a("LC_ALL", t.lc_all), b("LC_CTYPE", t.lc_ctype), c("LANG", t.lang);
		const runelocale *rl = findrunelocale("");
		if (t.codeset == nullptr)
			EXPECT_EQ(rl, nullptr);
		else
			EXPECT_STREQ(rl != nullptr ? rl->codeset : "(unknown)", t.codeset);
		// Starts as a text that no row expects, so a call that leaves var alone is told from one
		// that stores nullptr.
		const char *var = "(not set)";
		const char *name = runelocalename(&var);
		EXPECT_STREQ(var != nullptr ? var : "(none)", t.var != nullptr ? t.var : "(none)");
		// The name is the variable's value as it stands, even when no record has it: the row with
		// NO-SUCH-CODESET finds no record but still gets its name back.
		EXPECT_STREQ(name, t.var != nullptr ? std::getenv(t.var) : "C");
		EXPECT_STREQ(runelocalename(nullptr), name);
	}
}

TEST(Runelocale, ListsTheBuiltInRecords)
{
	std::vector<std::string> names;
	for (const runelocale *const *rl = runelocales; *rl != nullptr; rl++)
		names.emplace_back((*rl)->codeset);
	ASSERT_FALSE(names.empty());
	EXPECT_EQ(names.front(), "C");
	for (const auto &n : names)
		EXPECT_STREQ(findrunelocale(n.c_str())->codeset, n.c_str());
	// Exactly the stateless codesets the build chose.
	const char *codeset = nullptr;
	// A negative answer marks the end of the list. Otherwise 1 means that the build has the
	// codeset, and other values that it is known but left out.
	for (size_t i = 0; codesetat(i, &codeset) >= 0; i++) {
		int b = codesetat(i, &codeset);
		// Cleared on each pass, since an ENOTSUP left by an earlier codeset would send a plain
		// failure into the stateful branch below.
		errno = 0;
		const runelocale *rl = findrunelocale(codeset);
		bool listed = std::find(names.begin(), names.end(), codeset) != names.end();
		if (rl == nullptr && errno == ENOTSUP) {  // stateful: a codec, or a mark's records
			bool bom = findbomrunelocale(codeset, nullptr) != nullptr;
			// A stateful codeset that was built must be reachable in one of two ways, by its
			// mark's records or by a codec. One left out must have no mark's records.
			EXPECT_TRUE(b == 1 ? bom || findrunecodec(codeset) != nullptr : !bom)
				<< codeset;
		} else {
			// Two equalities in one: the codeset is listed exactly when it was built, and found
			// exactly when it is listed.
			EXPECT_TRUE(listed == (b == 1) && (rl != nullptr) == listed) << codeset;
		}
	}
}

TEST(Runelocale, KnowsCodesetAliasesAndLocaleDefaults)
{
	// A modifier after a codeset changes nothing: "ja_JP.SJIS@mod" is still SHIFT_JIS. Without a
	// codeset it can choose the default, as "de_DE@euro" gives ISO-8859-15.
	struct {
		const char *name;
		const char *codeset;
	} cases[] = {
		// aliases, as users and systems write them
		{"eucJP", "EUC-JP"},
		{"ujis", "EUC-JP"},
		{"SJIS", "SHIFT_JIS"},
		{"Shift_JIS", "SHIFT_JIS"},
		{"Windows-31J", "CP932"},
		{"UHC", "CP949"},
		{"EUC-CN", "GB2312"},
		{"Big5", "BIG5"},
		{"big5hkscs", "BIG5-HKSCS"},
		{"latin1", "ISO-8859-1"},
		{"windows-1252", "CP1252"},
		{"iso88591", "ISO-8859-1"},
		{"ISO_8859-15", "ISO-8859-15"},
		{"koi8r", "KOI8-R"},
		{"utf16le", "UTF-16LE"},
		{"UTF-32BE", "UTF-32BE"},
		{"gb18030", "GB18030"},
		{"cp866", "CP866"},
		// the C library's name for ASCII has a dot: the whole name is tried first
		{"ANSI_X3.4-1968", "ASCII"},
		{"US-ASCII", "ASCII"},
		{"C.ANSI_X3.4-1968", "ASCII"},
		// locale names with a codeset
		{"ja_JP.eucJP", "EUC-JP"},
		{"ja_JP.SJIS@mod", "SHIFT_JIS"},
		{"zh_CN.GB18030", "GB18030"},
		{"ru_RU.KOI8-R", "KOI8-R"},
		{"en_US.ISO-8859-1", "ISO-8859-1"},
		// locale names without one: the C library's default codeset
		{"ja_JP", "EUC-JP"},
		{"zh_CN", "GB2312"},
		{"zh_TW", "BIG5"},
		{"ko_KR", "EUC-KR"},
		{"en_US", "ISO-8859-1"},
		{"ru_RU", "ISO-8859-5"},
		{"th_TH", "TIS-620"},
		{"de_DE@euro", "ISO-8859-15"},
		{"zh_HK", "BIG5-HKSCS"},
	};
	for (const auto &t : cases) {
		if (!runs(t.codeset))
			continue;
		const runelocale *rl = findrunelocale(t.name);
		EXPECT_STREQ(rl != nullptr ? rl->codeset : "(unknown)", t.codeset) << t.name;
	}
}

TEST(Runelocale, RefusalsSayWhy)
{
	// Far longer than any real name, to show that length alone gives the ordinary ENOENT. It is
	// declared before the table because a row keeps its c_str() pointer.
	std::string longname(300, 'A');
	struct {
		const char *name;
		// ENOTSUP is for an encoding that is known but stateful, ENOENT for a name that means
		// nothing here. The codeset part decides for a locale name too, so "ja_JP.ISO-2022-JP"
		// gives ENOTSUP.
		int error;
	} cases[] = {
		{"ISO-2022-JP", ENOTSUP}, {"iso2022kr", ENOTSUP},    {"ISO-2022-CN-EXT", ENOTSUP},
		{"HZ", ENOTSUP},          {"UTF-7", ENOTSUP},        {"ja_JP.ISO-2022-JP", ENOTSUP},
		{"UTF-16", ENOTSUP},      {"utf32", ENOTSUP},        {"en_US.UTF-16", ENOTSUP},
		{"klingon", ENOENT},      {"ja_JP.klingon", ENOENT}, {"c", ENOENT},
		{"EUC JP", ENOENT},       {"xx_XX", ENOENT},         {longname.c_str(), ENOENT},
		{nullptr, ENOENT},
	};
	uselocale keep(_CurrentRuneLocale);
	for (const auto &t : cases) {
		const char *shown = t.name != nullptr ? t.name : "(null)";
		errno = 0;
		EXPECT_EQ(findrunelocale(t.name), nullptr) << shown;
		EXPECT_EQ(errno, t.error) << shown;
		// Cleared again, or the value left by findrunelocale would hide a setrunelocale that sets
		// none.
		errno = 0;
		EXPECT_EQ(setrunelocale(t.name), nullptr) << shown;
		EXPECT_EQ(errno, t.error) << shown;
		EXPECT_EQ(_CurrentRuneLocale, keep.saved()) << shown;
	}
}

TEST(Runelocale, EveryRecordIsFoundByEachOfItsNames)
{
	std::set<std::string> seen;
	for (const runelocale *const *rl = runelocales; *rl != nullptr; rl++) {
		EXPECT_TRUE(seen.insert((*rl)->codeset).second) << (*rl)->codeset;
		// Compares addresses, so an alias claimed by two records fails for one of them, whichever
		// the lookup prefers.
		EXPECT_EQ(findrunelocale((*rl)->codeset), *rl) << (*rl)->codeset;
		const char *const *aliases = runealiases(*rl);
		// A record without aliases must give an empty list, not nullptr; other tests walk the
		// result without checking it.
		ASSERT_NE(aliases, nullptr) << (*rl)->codeset;
		for (; *aliases != nullptr; aliases++)
			EXPECT_EQ(findrunelocale(*aliases), *rl) << *aliases;
	}
	// The copy's members equal the record's, yet it has no aliases: runealiases goes by the
	// record's address, not by its codeset.
	runelocale own = *runelocales[0];
	EXPECT_EQ(runealiases(&own), nullptr);
	EXPECT_EQ(runealiases(nullptr), nullptr);
}

TEST(Runelocale, ByteOrderMarkNamesChooseBetweenTheFixedOrders)
{
	struct {
		const char *name, *little, *big;
		// The bytes read differently in each order. 41 00 is U+0041 in little-endian order and
		// U+4100 in big-endian order; 41 00 00 00 is U+0041 or 0x41000000, which is past U+10FFFF
		// and so no character.
		bytes a_nomark;  // "A" in little-endian order
	} cases[] = {{"UTF-16", "UTF-16LE", "UTF-16BE", "A\0"_b},
	             {"utf-32", "UTF-32LE", "UTF-32BE", "A\0\0\0"_b}};
	for (const auto &t : cases) {
		const runelocale *other = nullptr;
		errno = 0;
		const runelocale *rl = findbomrunelocale(t.name, &other);
		if (!runs(t.little) || !runs(t.big)) {  // known, refused as stateful names are
			EXPECT_TRUE(rl == nullptr && errno == ENOTSUP) << t.name;
			continue;
		}
		ASSERT_TRUE(rl != nullptr && other != nullptr) << t.name;
		EXPECT_NE(rl, other);
		// The C library's converter reads a text without a mark in the
		// machine's order.
		EXPECT_EQ(rl, findrunelocale(std::endian::native == std::endian::big ? t.big
		                                                                     : t.little))
			<< t.name;
		// The mark each writes differs, and is U+FEFF read back in its order.
		unsigned char mark[RUNE_MAX_BYTES], othermark[RUNE_MAX_BYTES];
		// In UTF-16 the mark is FF FE in little-endian order and FE FF in big-endian order: equal
		// lengths, different bytes.
		int n = rl->encoderune(0xFEFF, mark, sizeof mark, nullptr);
		int m = other->encoderune(0xFEFF, othermark, sizeof othermark, nullptr);
		ASSERT_EQ(n, m);
		EXPECT_NE(bytes(mark, static_cast<size_t>(n)),
		          bytes(othermark, static_cast<size_t>(m)));
		// Without a mark, the converter reads the order rl reads.
		converter conv(UNICODE_NAME, t.name);
		if (!conv.ok())
			GTEST_SKIP() << "the host's iconv has no converter for " << t.name;
		converter::decoded d = conv.decode(t.a_nomark);
		const unsigned char *end = nullptr;
		rune mine = rl->decoderune(t.a_nomark.data(), t.a_nomark.size(), &end);
		// The converter gives a verdict beside its rune, so an answer other than MAPPED is turned
		// into RUNE_BAD before the two are compared.
		EXPECT_EQ(d.v == converter::MAPPED ? d.r : RUNE_BAD, mine) << t.name;
	}
	// A name that already fixes the order is no byte order mark name, so it is refused with
	// ENOENT, not with the ENOTSUP of a stateful encoding.
	errno = 0;
	EXPECT_EQ(findbomrunelocale("UTF-16LE", nullptr), nullptr);
	EXPECT_EQ(errno, ENOENT);
	EXPECT_EQ(findbomrunelocale(nullptr, nullptr), nullptr);
}

// Every name the host's converter lists is a record's name, or a known
// encoding's that no stateless record reads (ENOTSUP).
TEST(Runelocale, KnowsEveryNameTheConverterLists)
{
	// The command runs through a shell, so a missing iconv does not make popen fail; it shows as a
	// non-zero status from pclose.
	FILE *list = popen("iconv -l 2>/dev/null", "r");
	ASSERT_NE(list, nullptr);
	std::string text;
	for (int c; (c = std::fgetc(list)) != EOF;)
		text += static_cast<char>(c);
	if (pclose(list) != 0 || text.empty())
		GTEST_SKIP() << "the host has no iconv -l";
	if (!everycodesetbuilt())
		GTEST_SKIP() << "the build leaves codesets out, whose names it does not know";
	size_t names = 0;
	for (size_t at = 0; (at = text.find_first_not_of(", \n", at)) != std::string::npos;) {
		// For the last name end may be npos; substr then takes the rest of the text, and the next
		// search from npos ends the loop.
		size_t end = text.find_first_of(", \n", at);
		std::string name = text.substr(at, end - at);
		at = end;
		// Strips only the slashes at the end: "UTF-8//" becomes "UTF-8", while "ISO-10646/UCS2/"
		// keeps its inner slash.
		name.erase(name.find_last_not_of('/') + 1);
		errno = 0;
		const runelocale *rl = findrunelocale(name.c_str());
		EXPECT_TRUE(rl != nullptr || errno == ENOTSUP) << name;
		names++;
	}
	// A floor on the count, so that output split wrongly into a few names cannot pass.
	EXPECT_GT(names, 1000U);
}

// The names the C library gives the machine's byte order name the record
// of that order, which lists them, and WCHAR_T reads wchar_t.
TEST(Runelocale, MachineOrderNamesFollowTheMachine)
{
	const bool big = std::endian::native == std::endian::big;
	const struct {
		const char *name, *little, *big;
	} cases[] = {{"WCHAR_T", "UTF-32LE", "UTF-32BE"},
	             {"UCS-2", "UCS-2LE", "UCS-2BE"},
	             {"ISO-10646/UCS2", "UCS-2LE", "UCS-2BE"},
	             {"OSF00010100", "UCS-2LE", "UCS-2BE"}};
	for (const auto &t : cases) {
		if (!runs(big ? t.big : t.little))
			continue;
		const runelocale *rl = findrunelocale(t.name);
		ASSERT_EQ(rl, findrunelocale(big ? t.big : t.little)) << t.name;
		// May be nullptr when the build leaves out the other order; the loop below then checks
		// only the machine's own record.
		const runelocale *other = findrunelocale(big ? t.little : t.big);
		for (const runelocale *r : {rl, other}) {
			if (r == nullptr)
				continue;
			bool listed = false;
			for (const char *const *a = runealiases(r); *a != nullptr; a++)
				listed = listed || std::string(*a) == t.name;
			// The name must be among the aliases of the machine's order and absent from those of
			// the other, or one name would claim two records.
			EXPECT_EQ(listed, r == rl)
				<< t.name << " among the names of " << r->codeset;
		}
	}
	if (!runs(big ? "UTF-32BE" : "UTF-32LE"))
		GTEST_SKIP() << "the build leaves out the UTF-32 of the machine's order";
	// Copying the object gives its bytes in the machine's order, 00 F6 01 00 on a little-endian
	// machine, which the record found for WCHAR_T must read back as U+1F600.
	wchar_t w = L'\x1F600';
	unsigned char b[sizeof w];
	std::memcpy(b, &w, sizeof w);
	const unsigned char *end = nullptr;
	EXPECT_EQ(findrunelocale("WCHAR_T")->decoderune(b, sizeof b, &end), 0x1F600);
}

// An alias that the host's converter knows is a name of the converter
// the record was generated from: the two read every one-byte offer, and
// the two-byte offers of the first lead bytes, alike.
TEST(Runelocale, EveryAliasTheConverterKnowsNamesTheRecordsConverter)
{
	size_t checked = 0;
	for (const runelocale *const *rl = runelocales; *rl != nullptr; rl++) {
		const char *name = convertername(*rl);
		if (name == nullptr)
			continue;
		converter own(UNICODE_NAME, name);
		for (const char *const *a = runealiases(*rl); *a != nullptr; a++) {
			// An alias the host does not know is passed over, as the names iconv accepts differ
			// between systems.
			converter other(UNICODE_NAME, *a);
			if (!other.ok())
				continue;
			size_t leads = 0;
			for (unsigned b = 0; b < 256; b++) {
				bytes one(1, static_cast<unsigned char>(b));
				// Both converters get the same bytes, and verdict and rune must both agree, so a
				// byte that is incomplete in one and invalid in the other is caught.
				converter::decoded d = own.decode(one), e = other.decode(one);
				ASSERT_TRUE(d.v == e.v && d.r == e.r)
					<< *a << " and " << name << ": " << b;
				if (d.v != converter::INCOMPLETE || leads++ == 4)
					continue;
				for (unsigned t = 0; t < 256; t++) {
					bytes two{one[0], static_cast<unsigned char>(t)};
					d = own.decode(two), e = other.decode(two);
					ASSERT_TRUE(d.v == e.v && d.r == e.r)
						<< *a << " and " << name;
				}
			}
			checked++;
		}
	}
	// With nothing compared the test would pass without proof, so it is reported as skipped.
	if (checked == 0)
		GTEST_SKIP() << "the host's iconv knows none of the aliases";
}

// The table of codesets (doc/codesets.md) lists every record with its aliases.
TEST(Runelocale, ReadmeListsEveryRecordAndItsAliases)
{
	std::ifstream readme(RUNEIO_CODESETS_DOC);
	ASSERT_TRUE(readme) << RUNEIO_CODESETS_DOC;
	// Table rows by codeset, the text between the first pair of backticks. In a row starting "|
	// `CP932`" the name begins at 3 and the closing backtick is at 8, so five characters are
	// taken.
	std::map<std::string, std::string> rows;
	for (std::string line; std::getline(readme, line);)
		if (line.rfind("| `", 0) == 0) {
			size_t end = line.find('`', 3);
			rows[line.substr(3, end - 3)] = line;
		}
	for (const runelocale *const *rl = runelocales; *rl != nullptr; rl++) {
		auto row = rows.find((*rl)->codeset);
		ASSERT_NE(row, rows.end()) << (*rl)->codeset;
		// The alias is searched for with its backticks, so that "latin1" is not satisfied by a
		// longer name such as "latin10".
		for (const char *const *a = runealiases(*rl); *a != nullptr; a++)
			EXPECT_NE(row->second.find(std::string("`") + *a + "`"), std::string::npos)
				<< *a;
	}
}

}  // namespace
}  // namespace runeio::test
