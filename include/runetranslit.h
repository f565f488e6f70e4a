/*
 * runetranslit.h - writing a rune that an encoding lacks as the C
 * library's transliteration writes it.
 *
 * The table is the C library's own (glibc's C.UTF-8 locale, which iconv's
 * //TRANSLIT consults), built into the library: for each rune that has
 * one, its candidate replacements in the order iconv tries them.
 */
#ifndef RUNETRANSLIT_H
#define RUNETRANSLIT_H

#include <stddef.h>

#include "frune.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The most runes in one replacement. */
#define RUNE_TRANSLIT_MAX_RUNES 8

/* The most bytes translitrune writes for one rune. */
#define RUNE_TRANSLIT_MAX (RUNE_TRANSLIT_MAX_RUNES * RUNE_MAX_BYTES)

/*
 * Writes r at s, which holds size bytes, in the encoding of rl as iconv
 * -t CODESET//TRANSLIT writes it under LC_ALL=C.UTF-8: r itself when rl
 * encodes it; else the first of r's replacements whose every rune rl
 * encodes ("EUR" for U+20AC in ASCII, "ss" for U+00DF); else "?", as
 * iconv writes where there is none.  A replacement may be empty: a
 * combining mark (U+0301) and U+FEFF are dropped.
 *
 * Returns the number of bytes written, 0 for an empty replacement, or -1,
 * writing nothing, when r is not a Unicode scalar value, when rl encodes
 * neither r, nor a replacement, nor "?", when the bytes do not fit in
 * size (RUNE_TRANSLIT_MAX always holds them), or when rl has a stateful
 * codec (rl->stateful), whose bytes for a rune depend on what was written
 * before.  Keeps no state.
 */
RUNEIO_API int translitrune(rune r, const runelocale *rl, unsigned char *s, size_t size);

#ifdef __cplusplus
}
#endif

#endif /* RUNETRANSLIT_H */
