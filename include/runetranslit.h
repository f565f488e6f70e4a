/*
 * runetranslit.h - writing a rune that an encoding lacks as the C
 * library's transliteration writes it.
 *
 * A transliteration table gives, for each rune that has one, its
 * candidate replacements in the order iconv tries them.  The library
 * builds one in (glibc's C.UTF-8 locale's) and reads the one of the C
 * library's locale in force where the C library keeps one a program can
 * read (glibc's, which iconv's //TRANSLIT consults).
 */
#ifndef RUNETRANSLIT_H
#define RUNETRANSLIT_H

#include <stddef.h>
#include <stdint.h>

#include "frune.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The most runes in one replacement that translitrune writes. */
#define RUNE_TRANSLIT_MAX_RUNES 8

/* The most bytes translitrune writes for one rune. */
#define RUNE_TRANSLIT_MAX (RUNE_TRANSLIT_MAX_RUNES * RUNE_MAX_BYTES)

/*
 * A transliteration table, laid out as glibc keeps a locale's: count
 * sources, each a string of runes ended by 0 at from + fromat[i], in
 * ascending order as strings; the replacements of source i at
 * to + toat[i], each a string ended by 0, in the order they are tried,
 * the list ended by an empty string after the first (which may itself be
 * empty: the rune is then dropped).  missing is the locale's
 * default_missing, nmissing runes written where no replacement is
 * encodable; nmissing is 0 where the locale has none.
 */
typedef struct runetranslit {
	size_t count;
	const uint32_t *fromat;
	const uint32_t *from;
	const uint32_t *toat;
	const uint32_t *to;
	const uint32_t *missing;
	size_t nmissing;
} runetranslit;

/*
 * The table built in: glibc's for its C.UTF-8 locale, read when the
 * library's tables are generated, with "?" as default_missing.
 */
RUNEIO_API extern const runetranslit builtintranslit;

/*
 * Sets *t to the table of the C library's LC_CTYPE locale in force in
 * the calling thread (setlocale, or uselocale), the one iconv's
 * //TRANSLIT consults there.  Its pointers are the C library's, valid
 * while that locale is: until it is changed or freed.  Returns 0; or -1,
 * leaving *t as it was, where the C library shows no table (any but
 * glibc), or shows one with translit_ignore ranges, which
 * translitrunewith does not follow.  Keeps no state and allocates
 * nothing; read it once, not for each rune.
 */
RUNEIO_API int localetranslit(runetranslit *t);

/*
 * Writes r at s, which holds size bytes, in the encoding of rl as iconv
 * -t CODESET//TRANSLIT writes it in the locale whose table t is: r itself
 * when rl encodes it; else nothing for a tag character (U+E0000 to
 * U+E007F), which glibc's converters drop whatever the locale says; else
 * the first of r's replacements in t whose every rune rl encodes ("EUR"
 * for U+20AC in ASCII, "ss" for U+00DF; "ue" for U+00FC in de_DE.UTF-8's
 * table); else t's missing runes ("?").  A replacement may be empty: a
 * combining mark (U+0301) and U+FEFF are dropped.  Sources of more than
 * one rune are never matched, and replacements of more than
 * RUNE_TRANSLIT_MAX_RUNES runes never chosen.
 *
 * Returns the number of bytes written, 0 for an empty replacement, or -1,
 * writing nothing, when r is not a Unicode scalar value, when rl encodes
 * neither r, nor a replacement, nor t's missing runes (or t has none),
 * when the bytes do not fit in size (RUNE_TRANSLIT_MAX always holds
 * them), or when rl has a stateful codec (rl->stateful) whose bytes for
 * a rune depend on what was written before (one that only joins
 * sequences, rl->stateful->joins, does not).  Keeps no state.
 */
RUNEIO_API int translitrunewith(rune r, const runelocale *rl, const runetranslit *t,
                                unsigned char *s, size_t size);

/* translitrunewith with the table built in: as iconv writes under LC_ALL=C.UTF-8. */
RUNEIO_API int translitrune(rune r, const runelocale *rl, unsigned char *s, size_t size);

#ifdef __cplusplus
}
#endif

#endif /* RUNETRANSLIT_H */
