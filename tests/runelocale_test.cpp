// The locale system: the initial record and the names that choose one.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "converter.h"

namespace runeio::test {
namespace {

// Sets or unsets an environment variable for the life of the guard.
class envvar {
public:
	envvar(const char *name, const char *value) : name_(name)
	{
		if (const char *old = std::getenv(name))
			saved_ = old;
		if (value != nullptr)
			setenv(name, value, 1);
		else
			unsetenv(name);
	}
	envvar(const envvar &) = delete;
	envvar &operator=(const envvar &) = delete;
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
		{"UTF", nullptr},
		{"en_US", "ISO-8859-1"},
		{"en_US.ISO-8859-1", "ISO-8859-1"},
		{"ja_JP.eucJP", "EUC-JP"},
		{"ja_JP.klingon", nullptr},
		{"en_US.", nullptr},
	};
	for (const auto &t : cases) {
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
	uselocale keep(_CurrentRuneLocale);
	const runelocale *utf8 = setrunelocale("en_US.UTF-8");
	ASSERT_NE(utf8, nullptr);
	EXPECT_EQ(_CurrentRuneLocale, utf8);
	EXPECT_EQ(setrunelocale("klingon"), nullptr);
	EXPECT_EQ(_CurrentRuneLocale, utf8);
	EXPECT_EQ(setrunelocale("C"), findrunelocale("POSIX"));
	EXPECT_EQ(_CurrentRuneLocale, findrunelocale("C"));
}

// findrunelocale("") and runelocalename, which names the variable read.
TEST(Runelocale, EmptyNameTakesTheEnvironmentsOrder)
{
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
		envvar a("LC_ALL", t.lc_all), b("LC_CTYPE", t.lc_ctype), c("LANG", t.lang);
		const runelocale *rl = findrunelocale("");
		if (t.codeset == nullptr)
			EXPECT_EQ(rl, nullptr);
		else
			EXPECT_STREQ(rl != nullptr ? rl->codeset : "(unknown)", t.codeset);
		const char *var = "(not set)";
		const char *name = runelocalename(&var);
		EXPECT_STREQ(var != nullptr ? var : "(none)", t.var != nullptr ? t.var : "(none)");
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
	EXPECT_NE(std::find(names.begin(), names.end(), "UTF-8"), names.end());
	for (const auto &n : names)
		EXPECT_STREQ(findrunelocale(n.c_str())->codeset, n.c_str());
}

TEST(Runelocale, KnowsCodesetAliasesAndLocaleDefaults)
{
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
		const runelocale *rl = findrunelocale(t.name);
		EXPECT_STREQ(rl != nullptr ? rl->codeset : "(unknown)", t.codeset) << t.name;
	}
}

TEST(Runelocale, RefusalsSayWhy)
{
	std::string longname(300, 'A');
	struct {
		const char *name;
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
		EXPECT_EQ(findrunelocale((*rl)->codeset), *rl) << (*rl)->codeset;
		const char *const *aliases = runealiases(*rl);
		ASSERT_NE(aliases, nullptr) << (*rl)->codeset;
		for (; *aliases != nullptr; aliases++)
			EXPECT_EQ(findrunelocale(*aliases), *rl) << *aliases;
	}
	runelocale own = *runelocales[0];
	EXPECT_EQ(runealiases(&own), nullptr);
	EXPECT_EQ(runealiases(nullptr), nullptr);
}

TEST(Runelocale, ByteOrderMarkNamesChooseBetweenTheFixedOrders)
{
	struct {
		const char *name;
		bytes a_nomark;  // "A" in little-endian order
	} cases[] = {{"UTF-16", "A\0"_b}, {"utf-32", "A\0\0\0"_b}};
	for (const auto &t : cases) {
		const runelocale *other = nullptr;
		const runelocale *rl = findbomrunelocale(t.name, &other);
		ASSERT_TRUE(rl != nullptr && other != nullptr) << t.name;
		EXPECT_NE(rl, other);
		// The mark each writes differs, and is U+FEFF read back in its order.
		unsigned char mark[RUNE_MAX_BYTES], othermark[RUNE_MAX_BYTES];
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
		EXPECT_EQ(d.v == converter::MAPPED ? d.r : RUNE_BAD, mine) << t.name;
	}
	errno = 0;
	EXPECT_EQ(findbomrunelocale("UTF-16LE", nullptr), nullptr);
	EXPECT_EQ(errno, ENOENT);
	EXPECT_EQ(findbomrunelocale(nullptr, nullptr), nullptr);
}

// The README's table of codesets lists every record with its aliases.
TEST(Runelocale, ReadmeListsEveryRecordAndItsAliases)
{
	std::ifstream readme(RUNEIO_README);
	ASSERT_TRUE(readme) << RUNEIO_README;
	std::map<std::string, std::string> rows;
	for (std::string line; std::getline(readme, line);)
		if (line.rfind("| `", 0) == 0) {
			size_t end = line.find('`', 3);
			rows[line.substr(3, end - 3)] = line;
		}
	for (const runelocale *const *rl = runelocales; *rl != nullptr; rl++) {
		auto row = rows.find((*rl)->codeset);
		ASSERT_NE(row, rows.end()) << (*rl)->codeset;
		for (const char *const *a = runealiases(*rl); *a != nullptr; a++)
			EXPECT_NE(row->second.find(std::string("`") + *a + "`"), std::string::npos)
				<< *a;
	}
}

}  // namespace
}  // namespace runeio::test
