// The EUC engine: the one- and two-byte sequences of a double-byte table,
// and a single shift byte that leads to a longer form: the shift, an
// optional plane byte choosing one of several tables, and a lead and a
// trail byte in the plane's table.
//
//   EUC-JP   8F LL TT       JIS X 0212
//   EUC-TW   8E PP LL TT    CNS 11643 plane PP - 0xA0
//
// Each byte is checked as it comes.  A rejection ends past the longest
// prefix that a mapped sequence extends, but before any byte of it after
// the shift that begins a sequence of its own (EUC-JP 8F A2 A1 0A is
// rejected as 8F alone, and A2 A1 read next).
#ifndef RUNEIO_SRC_ENGINES_EUC_H
#define RUNEIO_SRC_ENGINES_EUC_H

#include "dbcs.h"

namespace runeio {

// Cell is uint16_t, the cells of the double-byte table, or uint32_t, the
// code points themselves, for planes with more above U+FFFF than the wide
// code points can name.
template <typename Cell> struct euc_table {
	dbcs_table two;       // the sequences without the shift
	unsigned char shift;  // the single shift byte
	bool planed;          // whether a plane byte follows the shift
	row planes;           // when planed: plane bytes, planecells[] = plane + 1, or 0
	const uint8_t *planecells;
	const row *shifted;  // ROWS rows per plane, over the lead byte after the shift
	const Cell *cells;   // the code points of the shifted sequences
	encodemap<uint32_t> encode;
};

inline rune cellrune(uint16_t c, const uint32_t *wide) { return widen(c, wide); }
inline rune cellrune(uint32_t c, const uint32_t *) { return static_cast<rune>(c); }

// Whether some sequence begins with byte b.
template <typename Cell> bool euc_begins(const euc_table<Cell> &t, unsigned char b)
{
	return b == t.shift || dbcs_begins(t.two, b);
}

template <typename Cell>
rune euc_shifted(const euc_table<Cell> &t, const unsigned char *s, size_t n, size_t *len)
{
	auto begins = [&t](unsigned char b) { return euc_begins(t, b); };
	const row *rows = t.shifted;
	size_t k = 1;  // the bytes accepted so far
	if (t.planed) {
		if (n == k)
			return reject(0, len);
		uint8_t plane = cell(t.planes, t.planecells, s[k]);
		if (plane == 0)
			return rejectbefore(s, k, begins, len);
		rows += ROWS * (plane - 1U);
		k++;
	}
	if (n == k)
		return reject(0, len);
	const row &w = rows[s[k]];
	if (!leads(w))
		return rejectbefore(s, k, begins, len);
	if (n == ++k)
		return reject(0, len);
	Cell c = cell(w, t.cells, s[k]);
	if (c == 0)
		return rejectbefore(s, k, begins, len);
	return accept(cellrune(c, t.two.wide), k + 1, len);
}

template <const auto &T> rune euc_first(const unsigned char *s, size_t n, size_t *len)
{
	if (s[0] == T.shift)
		return euc_shifted(T, s, n, len);
	return dbcs_lookup(T.two, s, n, len);
}

template <const auto &T> int euc_encode(rune r, unsigned char *s, size_t size, unsigned char **end)
{
	return putpacked(lookup(T.encode, r), s, size, end);
}

// The shift byte has no code point of its own: a byte the one-byte table
// holds is read alone.
template <const auto &T>
size_t euc_decoderun(rune *d, size_t room, const unsigned char *s, size_t n, size_t *used)
{
	return decodeeach<euc_first<T>>(T.two.single, d, room, s, n, used);
}

template <const auto &T>
kernels::transcoded euc_decodeutf8(unsigned char *d, size_t room, const unsigned char *s, size_t n,
                                   size_t, size_t)
{
	return decodeeachutf8<euc_first<T>, asciiof(T.two.single)>(T.two.single, d, room, s, n);
}

template <const auto &T> encoded euc_put(rune r) { return packedbytes(lookup(T.encode, r)); }

template <const auto &T>
constexpr runcodecs euc_runs = {euc_first<T>,  euc_decoderun<T>,
                                euc_encode<T>, encodeeach<euc_encode<T>, packedmost(T.encode)>,
                                euc_put<T>,    euc_decodeutf8<T>};

}  // namespace runeio

#endif
