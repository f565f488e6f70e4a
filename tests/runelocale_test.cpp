// The locale system: the initial record and the names that choose one.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "support.h"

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

TEST(Runelocale, EmptyNameTakesTheEnvironmentsOrder)
{
	struct {
		const char *lc_all, *lc_ctype, *lang;
		const char *codeset;
	} cases[] = {
		{nullptr, nullptr, nullptr, "C"},
		{"", "", "", "C"},
		{nullptr, nullptr, "en_US.UTF-8", "UTF-8"},
		{nullptr, "C.UTF-8", "C", "UTF-8"},
		{"", "POSIX", "C.UTF-8", "C"},
		{"C", "C.UTF-8", "C.UTF-8", "C"},
		{"de_DE.utf8", "C", "C", "UTF-8"},
		{"en_US.ISO-8859-1", nullptr, nullptr, "ISO-8859-1"},
		{"en_US.NO-SUCH-CODESET", nullptr, nullptr, nullptr},
	};
	for (const auto &t : cases) {
		envvar a("LC_ALL", t.lc_all), b("LC_CTYPE", t.lc_ctype), c("LANG", t.lang);
		const runelocale *rl = findrunelocale("");
		if (t.codeset == nullptr)
			EXPECT_EQ(rl, nullptr);
		else
			EXPECT_STREQ(rl != nullptr ? rl->codeset : "(unknown)", t.codeset);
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

}  // namespace
}  // namespace runeio::test
