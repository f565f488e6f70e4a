// The EBCDIC code pages that mix single and double bytes: shift-out (SO)
// switches to pairs of bytes, shift-in (SI) back to single bytes.  The
// table is a double-byte one whose single bytes are read after SI and
// whose pairs after SO; the encoder writes each rune in the first form
// the table gives it, shifting as needed, and reset ends with SI.
//
//   carry[0]  1 after SO
#ifndef RUNEIO_SRC_ENGINES_EBCDIC_H
#define RUNEIO_SRC_ENGINES_EBCDIC_H

#include "dbcs.h"
#include "shift.h"

namespace runeio {

constexpr unsigned char EBCDIC_SO = 0x0E, EBCDIC_SI = 0x0F;

inline bool ebcdic_shifted(const runestate *st) { return st->carry[0] != 0; }

template <const dbcs_table &T>
rune ebcdic_decode(const unsigned char *s, size_t n, int final, size_t *len, runestate *st)
{
	if (n == 0)
		return accept(RUNE_NONE, 0, len);  // every state may end a text
	if (s[0] == EBCDIC_SO || s[0] == EBCDIC_SI) {
		st->carry[0] = s[0] == EBCDIC_SO ? 1 : 0;
		return accept(RUNE_NONE, 1, len);
	}
	if (!ebcdic_shifted(st)) {
		uint16_t c = T.single[s[0]];
		return c != NOCHAR ? accept(c, 1, len) : reject(1, len);
	}
	const row &w = T.rows[s[0]];
	if (!leads(w))
		return reject(1, len);
	if (n == 1)
		return reject(final != 0 ? 1 : 0, len);
	uint16_t pair = cell(w, T.cells, s[1]);
	return pair != 0 ? accept(widen(pair, T.wide), DBCS_MAX, len) : reject(1, len);
}

template <const dbcs_table &T> int ebcdic_encode(rune r, unsigned char *s, size_t, runestate *st)
{
	uint16_t v = lookup(T.encode, r);
	size_t n = packedlen(v);
	if (n == 0)
		return 0;
	size_t at = 0;
	bool pair = n == DBCS_MAX;
	if (pair != ebcdic_shifted(st)) {
		s[at++] = pair ? EBCDIC_SO : EBCDIC_SI;
		st->carry[0] = pair ? 1 : 0;
	}
	at += static_cast<size_t>(putpacked(v, s + at, DBCS_MAX, nullptr));
	return static_cast<int>(at);
}

inline int ebcdic_reset(unsigned char *s, size_t, runestate *st)
{
	int n = 0;
	if (ebcdic_shifted(st))
		s[n++] = EBCDIC_SI;
	*st = runestate{};
	return n;
}

}  // namespace runeio

#endif
