// The single-byte engine: each mapped byte is one rune, by a table of 256
// code points; every other byte is rejected alone.
#ifndef RUNEIO_SRC_ENGINES_SBCS_H
#define RUNEIO_SRC_ENGINES_SBCS_H

#include "table.h"

namespace runeio {

// Cell: the packed sequences of the encoder, which may write a letter and
// one or two combining marks for a code point no byte holds.
template <typename Cell> struct sbcs_table {
	const uint16_t *decode;  // [256]: the code point of each byte, or NOCHAR
	encodemap<Cell> encode;
};

template <const auto &T> rune sbcs_first(const unsigned char *s, size_t, size_t *len)
{
	uint16_t c = T.decode[s[0]];
	return c != NOCHAR ? accept(c, 1, len) : reject(1, len);
}

template <const auto &T> int sbcs_encode(rune r, unsigned char *s, size_t size, unsigned char **end)
{
	return putpacked(lookup(T.encode, r), s, size, end);
}

template <const auto &T>
size_t sbcs_decoderun(rune *d, size_t room, const unsigned char *s, size_t n, size_t *used)
{
	*used = decodesingles(T.decode, d, std::min(room, n), s);
	return *used;
}

template <const auto &T>
kernels::transcoded sbcs_decodeutf8(unsigned char *d, size_t room, const unsigned char *s, size_t n,
                                    size_t, size_t)
{
	return decodeeachutf8<sbcs_first<T>, asciiof(T.decode)>(T.decode, d, room, s, n);
}

template <const auto &T>
constexpr runcodecs sbcs_runs = {sbcs_first<T>,  sbcs_decoderun<T>,
                                 sbcs_encode<T>, encodeeach<sbcs_encode<T>, packedmost(T.encode)>,
                                 nullptr,        sbcs_decodeutf8<T>};

// The encoding map of a single-byte record, derived at compile time from
// its decode table and its one-way list: each code point of the table is
// written as its lowest byte, unless the list gives it another cell (a
// packed sequence, or 0 for none).
template <typename Cell> struct oneway {
	uint32_t cp;
	Cell cell;
};

template <typename Cell> struct nooneway {
	static constexpr const oneway<Cell> *begin() { return nullptr; }
	static constexpr const oneway<Cell> *end() { return nullptr; }
};

template <typename Cell> inline constexpr nooneway<Cell> NO_ONEWAY{};

template <typename Cell, size_t N> Cell cellof(const oneway<Cell> (&list)[N]);
template <typename Cell> Cell cellof(const nooneway<Cell> &list);

constexpr size_t DECODE_BYTES = 256;

// N values, which a constexpr function can return (no <array>: it would
// take each table's compilation several times as long).
template <typename T, size_t N> struct fixed {
	T at[N];
	constexpr const T &operator[](size_t i) const { return at[i]; }
};

// Calls f(code point, cell) for the decode table's inverse, highest byte
// first, then for the one-way list: the last call for a code point is its
// cell.
template <typename Cell, typename Table, typename List, typename F>
constexpr void eachcell(const Table &decode, const List &list, F f)
{
	for (size_t b = DECODE_BYTES; b-- > 0;)
		if (decode[b] != NOCHAR)
			f(uint32_t{decode[b]}, static_cast<Cell>(PACKED_BYTE | b));
	for (const auto &w : list)
		f(w.cp, w.cell);
}

template <typename Cell, typename Table, typename List>
constexpr size_t countblocks(const Table &decode, const List &list)
{
	size_t n = 1;
	eachcell<Cell>(decode, list, [&n](uint32_t cp, Cell c) {
		if (c != 0 && (cp >> BLOCK_BITS) >= n)
			n = size_t{cp >> BLOCK_BITS} + 1;
	});
	return n;
}

// Each block's place among the cells: 0 for one no code point is written
// in, else 1 + the number of such blocks before it.
template <typename Cell, size_t N, typename Table, typename List>
constexpr fixed<uint16_t, N> placeblocks(const Table &decode, const List &list)
{
	fixed<uint16_t, N> blocks{};
	eachcell<Cell>(decode, list, [&blocks](uint32_t cp, Cell c) {
		if (c != 0)
			blocks.at[cp >> BLOCK_BITS] = 1;
	});
	uint16_t next = 1;
	for (auto &b : blocks.at)
		if (b != 0)
			b = next++;
	return blocks;
}

template <size_t N> constexpr size_t countcells(const fixed<uint16_t, N> &blocks)
{
	uint16_t last = 0;
	for (uint16_t b : blocks.at)
		last = b > last ? b : last;
	return (size_t{last} + 1) * BLOCK;
}

template <typename Cell, size_t NCELLS, size_t N, typename Table, typename List>
constexpr fixed<Cell, NCELLS> placecells(const fixed<uint16_t, N> &blocks, const Table &decode,
                                         const List &list)
{
	fixed<Cell, NCELLS> cells{};
	eachcell<Cell>(decode, list, [&](uint32_t cp, Cell c) {
		if ((cp >> BLOCK_BITS) < N && blocks.at[cp >> BLOCK_BITS] != 0)
			cells.at[cellat(blocks.at[cp >> BLOCK_BITS], cp)] = c;
	});
	return cells;
}

// Decode: the 256 code points, indexed by byte; List: the one-way list, an
// array of oneway or NO_ONEWAY.
template <const auto &Decode, const auto &List> struct sbcs_derived {
	using Cell = decltype(cellof(List));
	static constexpr size_t nblocks = countblocks<Cell>(Decode, List);
	static constexpr fixed<uint16_t, nblocks> blocks = placeblocks<Cell, nblocks>(Decode, List);
	static constexpr size_t ncells = countcells(blocks);
	static constexpr fixed<Cell, ncells> cells = placecells<Cell, ncells>(blocks, Decode, List);
	static constexpr encodemap<Cell> map()
	{
		return {.blocks = blocks.at, .nblocks = nblocks, .cells = cells.at};
	}
};

}  // namespace runeio

#endif
