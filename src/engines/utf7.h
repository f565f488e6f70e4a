// UTF-7 (RFC 2152) and its IMAP form (RFC 3501): ASCII characters as
// themselves, everything else as the base64 of its UTF-16 units, in runs
// that a shift character opens and '-' (or, in UTF-7, any byte that is no
// base64 digit) closes.
//
//   UTF-7       '+' opens, "+-" is '+'; digits A-Z a-z 0-9 + /.  The
//               encoder writes directly the letters, digits, '(),-./:?,
//               space, tab, CR and LF; the decoder also takes the other
//               printable characters but '\' and '~'.  A run ends with
//               '-' before a digit or '-', else with the next character.
//   UTF-7-IMAP  '&' opens, "&-" is '&'; ',' for '/'.  The printable
//               characters but '&' are written directly, '&' as "&-"
//               after a run too, and every run ends with '-'.
//
// A run ends well when fewer than six bits are left over and they are
// zero, with no high surrogate waiting for its low one; so must the text.
#ifndef RUNEIO_SRC_ENGINES_UTF7_H
#define RUNEIO_SRC_ENGINES_UTF7_H

#include "shift.h"

namespace runeio {

struct utf7_codec {
	unsigned char open;   // the shift character
	unsigned char slash;  // the digit of 63
	bool imap;
};

rune utf7_decode(const utf7_codec &c, const unsigned char *s, size_t n, int final, size_t *len,
                 runestate *st);
int utf7_encode(const utf7_codec &c, rune r, unsigned char *s, size_t size, runestate *st);
int utf7_reset(const utf7_codec &c, unsigned char *s, size_t size, runestate *st);

template <const utf7_codec &C>
rune utf7_decode(const unsigned char *s, size_t n, int final, size_t *len, runestate *st)
{
	return utf7_decode(C, s, n, final, len, st);
}

template <const utf7_codec &C> int utf7_encode(rune r, unsigned char *s, size_t size, runestate *st)
{
	return utf7_encode(C, r, s, size, st);
}

template <const utf7_codec &C> int utf7_reset(unsigned char *s, size_t size, runestate *st)
{
	return utf7_reset(C, s, size, st);
}

}  // namespace runeio

#endif
