// The EBCDIC code pages that mix single and double bytes: shift-out (SO)
// switches to pairs of bytes, shift-in (SI) back to single bytes.  The
// table is a double-byte one whose single bytes are read after SI and
// whose pairs after SO; the encoder writes each rune in the first form
// the table gives it, shifting as needed, and reset ends with SI.  The
// joins are the pairs that stand for two code points (sequence.h): read
// as both, and written for them, the first held back until the next is
// known.
//
//   carry[0]  1 after SO
//   carry[2..4]  the joins' (sequence.h's JOIN_CARRY)
#ifndef RUNEIO_SRC_ENGINES_EBCDIC_H
#define RUNEIO_SRC_ENGINES_EBCDIC_H

#include "dbcs.h"
#include "sequence.h"
#include "shift.h"

namespace runeio {

constexpr unsigned char EBCDIC_SO = 0x0E, EBCDIC_SI = 0x0F;

// The joins of a code page that has none.
constexpr seq_codec ebcdic_nojoins = {nullptr, 0, nullptr, 0, nullptr, false};

inline bool ebcdic_shifted(const runestate *st) { return st->carry[0] != 0; }

template <const dbcs_table &T, const seq_codec &J>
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
	rune joined = n >= DBCS_MAX ? joined_decode(J, s, DBCS_MAX, len, st) : RUNE_NONE;
	if (joined != RUNE_NONE)
		return joined;
	const row &w = T.rows[s[0]];
	if (!leads(w))
		return reject(1, len);
	if (n == 1)
		return reject(final != 0 ? 1 : 0, len);
	uint16_t pair = cell(w, T.cells, s[1]);
	return pair != 0 ? accept(widen(pair, T.wide), DBCS_MAX, len) : reject(1, len);
}

// Writes the n bytes b, a single byte or a pair, shifting first as
// needed; returns the bytes written.
inline int ebcdic_put(const unsigned char *b, size_t n, unsigned char *s, runestate *st)
{
	size_t at = 0;
	bool pair = n == DBCS_MAX;
	if (pair != ebcdic_shifted(st)) {
		s[at++] = pair ? EBCDIC_SO : EBCDIC_SI;
		st->carry[0] = pair ? 1 : 0;
	}
	for (size_t i = 0; i < n; i++)
		s[at++] = b[i];
	return static_cast<int>(at);
}

// Writes r alone, or with e not nullptr e's pair; 0 when r has no bytes.
template <const dbcs_table &T>
int ebcdic_write(uint32_t r, const seqentry *e, unsigned char *s, runestate *st)
{
	unsigned char b[DBCS_MAX];
	size_t n = 0;
	if (e != nullptr) {
		for (; n < e->nto && n < DBCS_MAX; n++)
			b[n] = static_cast<unsigned char>(e->to[n]);
	} else {
		uint16_t v = lookup(T.encode, static_cast<rune>(r));
		n = packedlen(v);
		if (n == 0)
			return 0;
		(void)putpacked(v, b, DBCS_MAX, nullptr);
	}
	return ebcdic_put(b, n, s, st);
}

template <const dbcs_table &T, const seq_codec &J>
int ebcdic_encode(rune r, unsigned char *s, size_t, runestate *st)
{
	return joined_encode(J, r, s, st, ebcdic_write<T>);
}

template <const dbcs_table &T> int ebcdic_reset(unsigned char *s, size_t, runestate *st)
{
	int n = 0;
	if (uint32_t held = joined_held(st); held != 0)
		n = ebcdic_write<T>(held, nullptr, s, st);
	if (ebcdic_shifted(st))
		s[n++] = EBCDIC_SI;
	*st = runestate{};
	return n;
}

}  // namespace runeio

#endif
