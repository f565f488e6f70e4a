// The double-byte engine: a sequence is one byte with a code point of its
// own, or a lead byte and one trail byte from the lead's row.
//
// Rejection points: a byte that is neither mapped nor a lead is rejected
// alone; a lead whose trail is outside its row or whose cell is unmapped
// is rejected alone too, so that the trail byte is read again.
#ifndef RUNEIO_SRC_ENGINES_DBCS_H
#define RUNEIO_SRC_ENGINES_DBCS_H

#include "table.h"

namespace runeio {

struct dbcs_table {
	const uint16_t *single;  // [256]: one-byte code points, or NOCHAR
	const row *rows;         // [256]: the trail bytes of each lead byte
	const uint16_t *cells;   // the code points of the pairs
	const uint32_t *wide;    // the code points above U+FFFF the cells name
	encodemap<uint16_t> encode;
};

constexpr size_t DBCS_MAX = 2;

// Whether some sequence begins with byte b.
inline bool dbcs_begins(const dbcs_table &t, unsigned char b)
{
	return t.single[b] != NOCHAR || leads(t.rows[b]);
}

inline rune dbcs_lookup(const dbcs_table &t, const unsigned char *s, size_t n, size_t *len)
{
	uint16_t c = t.single[s[0]];
	if (c != NOCHAR)  // most text
		return accept(c, 1, len);
	const row &w = t.rows[s[0]];
	if (n == 1)  // a lead: a trail byte could complete it
		return reject(leads(w) ? 0 : 1, len);
	uint16_t pair = cell(w, t.cells, s[1]);  // 0 too in the row of no lead
	if (pair == 0)
		return reject(1, len);
	return accept(widen(pair, t.wide), DBCS_MAX, len);
}

template <const auto &T> rune dbcs_first(const unsigned char *s, size_t n, size_t *len)
{
	return dbcs_lookup(T, s, n, len);
}

template <const auto &T> int dbcs_encode(rune r, unsigned char *s, size_t size, unsigned char **end)
{
	return putpacked(lookup(T.encode, r), s, size, end);
}

template <const auto &T>
size_t dbcs_decoderun(rune *d, size_t room, const unsigned char *s, size_t n, size_t *used)
{
	return decodeeach<dbcs_first<T>>(T.single, d, room, s, n, used);
}

template <const auto &T>
kernels::transcoded dbcs_decodeutf8(unsigned char *d, size_t room, const unsigned char *s, size_t n,
                                    size_t, size_t)
{
	return decodeeachutf8<dbcs_first<T>, asciiof(T.single)>(T.single, d, room, s, n);
}

template <const auto &T> encoded dbcs_put(rune r) { return packedbytes(lookup(T.encode, r)); }

template <const auto &T>
constexpr runcodecs dbcs_runs = {dbcs_first<T>,  dbcs_decoderun<T>,
                                 dbcs_encode<T>, encodeeach<dbcs_encode<T>, DBCS_MAX>,
                                 dbcs_put<T>,    dbcs_decodeutf8<T>};

}  // namespace runeio

#endif
