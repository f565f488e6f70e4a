// The names that choose a record: codeset names and aliases in their key
// form, locale names, and the environment's locale.
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "registry.h"
#include "runebuf.h"

namespace {

using runeio::codesetname;
using runeio::namekind;

// The longest key a name may have; no codeset name comes near it.
constexpr size_t KEY_MAX = 63;

// A name's key: upper case, without '-', '_' and '.', which are not
// significant in a codeset name.  False when it would not fit.
bool namekey(const char *s, size_t n, char key[KEY_MAX + 1])
{
	size_t k = 0;
	for (size_t i = 0; i < n; i++) {
		char c = s[i];
		if (c == '-' || c == '_' || c == '.')
			continue;
		if (k == KEY_MAX)
			return false;
		key[k++] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
	}
	key[k] = '\0';
	return true;
}

// The codeset name spelt by the n bytes at s, or null.
const codesetname *findcodeset(const char *s, size_t n)
{
	char key[KEY_MAX + 1];
	if (!namekey(s, n, key))
		return nullptr;
	size_t lo = 0, hi = runeio::ncodesetnames;
	while (lo < hi) {
		size_t mid = lo + (hi - lo) / 2;
		int cmp = std::strcmp(key, runeio::codesetnames[mid].key);
		if (cmp == 0)
			return &runeio::codesetnames[mid];
		if (cmp < 0)
			hi = mid;
		else
			lo = mid + 1;
	}
	return nullptr;
}

// The record of a locale name without a codeset, or null.
const runelocale *findlocale(const char *name)
{
	size_t lo = 0, hi = runeio::nlocalenames;
	while (lo < hi) {
		size_t mid = lo + (hi - lo) / 2;
		int cmp = std::strcmp(name, runeio::localenames[mid].name);
		if (cmp == 0)
			return runeio::localenames[mid].rl;
		if (cmp < 0)
			hi = mid;
		else
			lo = mid + 1;
	}
	return nullptr;
}

// The codeset name a whole name or its codeset part spells, or null.
const codesetname *codesetof(const char *name)
{
	const codesetname *c = findcodeset(name, std::strlen(name));
	if (c != nullptr)
		return c;
	// language_TERRITORY.CODESET@modifier
	const char *codeset = std::strchr(name, '.');
	if (codeset == nullptr)
		return nullptr;
	codeset++;
	return findcodeset(codeset, std::strcspn(codeset, "@"));
}

}  // namespace

extern "C" const runelocale *findrunelocale(const char *name)
{
	if (name == nullptr) {
		errno = ENOENT;
		return nullptr;
	}
	if (*name == '\0')
		name = runelocalename(nullptr);
	const codesetname *c = codesetof(name);
	if (c != nullptr && c->kind == namekind::record)
		return c->rl;
	if (c != nullptr) {
		errno = ENOTSUP;
		return nullptr;
	}
	const runelocale *rl = findlocale(name);
	if (rl == nullptr)
		errno = ENOENT;
	return rl;
}

extern "C" const runelocale *findrunecodec(const char *name)
{
	if (name != nullptr && *name == '\0')
		name = runelocalename(nullptr);
	const codesetname *c = name != nullptr ? codesetof(name) : nullptr;
	if (c == nullptr || c->kind == namekind::record)
		return findrunelocale(name);
	if (c->codec == nullptr)
		errno = ENOTSUP;
	return c->codec;
}

extern "C" const char *runelocalename(const char **var)
{
	static const char *const vars[] = {"LC_ALL", "LC_CTYPE", "LANG"};
	for (const char *v : vars) {
		const char *name = std::getenv(v);
		if (name != nullptr && *name != '\0') {
			if (var != nullptr)
				*var = v;
			return name;
		}
	}
	if (var != nullptr)
		*var = nullptr;
	return "C";
}

extern "C" const runelocale *findbomrunelocale(const char *name, const runelocale **other)
{
	const codesetname *c = name != nullptr ? codesetof(name) : nullptr;
	if (c == nullptr || c->kind != namekind::bom) {
		errno = ENOENT;
		return nullptr;
	}
	if (c->rl == nullptr) {  // its records are not built in
		errno = ENOTSUP;
		return nullptr;
	}
	if (other != nullptr)
		*other = c->other;
	return c->rl;
}

extern "C" const char *const *runealiases(const runelocale *rl)
{
	for (size_t i = 0; i < runeio::nrecordaliases; i++)
		if (runeio::recordaliases[i].rl == rl)
			return runeio::recordaliases[i].aliases;
	return nullptr;
}
