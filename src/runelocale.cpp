// The locale system: the current record and the names that choose one.
#include <cstdlib>
#include <cstring>

#include "codecs.h"

const runelocale *_CurrentRuneLocale = &runeio::c_locale;

const runelocale *const runelocales[] = {&runeio::c_locale, &runeio::utf8_locale, nullptr};

namespace {

struct codesetname {
	const char *name;
	const runelocale *locale;
};

// Codeset names, matched in any case.
constexpr codesetname codesets[] = {
	{"UTF-8", &runeio::utf8_locale},
	{"UTF8", &runeio::utf8_locale},
};

char foldcase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether the n bytes at s spell name, in any case.
bool samefold(const char *s, size_t n, const char *name)
{
	size_t i = 0;
	for (; i < n && name[i] != '\0'; i++)
		if (foldcase(s[i]) != foldcase(name[i]))
			return false;
	return i == n && name[i] == '\0';
}

// The LC_CTYPE locale name the environment gives, as setlocale sees it.
const char *environmentname()
{
	static const char *const vars[] = {"LC_ALL", "LC_CTYPE", "LANG"};
	for (const char *var : vars) {
		const char *v = std::getenv(var);
		if (v != nullptr && *v != '\0')
			return v;
	}
	return "C";
}

}  // namespace

extern "C" const runelocale *findrunelocale(const char *name)
{
	if (name == nullptr)
		return nullptr;
	if (*name == '\0')
		name = environmentname();
	if (std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0)
		return &runeio::c_locale;
	// language_TERRITORY.CODESET@modifier, or a bare codeset
	const char *codeset = std::strchr(name, '.');
	codeset = codeset != nullptr ? codeset + 1 : name;
	size_t n = std::strcspn(codeset, "@");
	for (const auto &c : codesets)
		if (samefold(codeset, n, c.name))
			return c.locale;
	return nullptr;
}

extern "C" const runelocale *setrunelocale(const char *name)
{
	const runelocale *rl = findrunelocale(name);
	if (rl != nullptr)
		_CurrentRuneLocale = rl;
	return rl;
}
