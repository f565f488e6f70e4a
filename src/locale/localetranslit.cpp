// The transliteration table of the C library's locale in force, where the
// C library shows it: glibc's LC_CTYPE items, read with nl_langinfo
// (RUNEIO_LOCALE_TRANSLIT, decided at configure time).
#include "runetranslit.h"

#if RUNEIO_LOCALE_TRANSLIT
#include <langinfo.h>

#include <cstring>

namespace {

// A word item comes back as the bits of the C library's union of a
// pointer and a word: the word is its first bytes.
size_t word(nl_item item)
{
	const char *p = nl_langinfo(item);
	uint32_t w = 0;
	std::memcpy(&w, static_cast<const void *>(&p), sizeof w);
	return w;
}

const uint32_t *words(nl_item item)
{
	return reinterpret_cast<const uint32_t *>(nl_langinfo(item));
}

}  // namespace

extern "C" int localetranslit(runetranslit *t)
{
	if (word(_NL_CTYPE_TRANSLIT_IGNORE_LEN) != 0)
		return -1;
	t->count = word(_NL_CTYPE_TRANSLIT_TAB_SIZE);
	t->fromat = words(_NL_CTYPE_TRANSLIT_FROM_IDX);
	t->from = words(_NL_CTYPE_TRANSLIT_FROM_TBL);
	t->toat = words(_NL_CTYPE_TRANSLIT_TO_IDX);
	t->to = words(_NL_CTYPE_TRANSLIT_TO_TBL);
	t->nmissing = word(_NL_CTYPE_TRANSLIT_DEFAULT_MISSING_LEN);
	t->missing = words(_NL_CTYPE_TRANSLIT_DEFAULT_MISSING);
	return 0;
}

#else

extern "C" int localetranslit(runetranslit *) { return -1; }

#endif
