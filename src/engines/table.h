// What the table-driven engines share: the decoding row of a lead byte,
// the encoding map from code points to byte sequences, and the packed
// form in which an encoding map holds a sequence.
#ifndef RUNEIO_SRC_ENGINES_TABLE_H
#define RUNEIO_SRC_ENGINES_TABLE_H

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "../kernels/utf8table.h"
#include "runelocale.h"
#include "runs.h"

namespace runeio {

// A code point no one-byte table entry holds (U+FFFF is a noncharacter
// that no converter maps).
constexpr uint16_t NOCHAR = 0xFFFF;

// The bytes that may follow a lead byte, lo..hi, and where their cells
// start in the table's cells; a cell of 0 is an unmapped sequence (no
// sequence longer than one byte decodes to U+0000).  lo > hi: none.
struct row {
	unsigned char lo, hi;
	uint32_t base;
};

constexpr size_t ROWS = 256;  // a table's rows, one per byte

// The cell of byte b in row w, or 0.
template <typename Cell> constexpr Cell cell(const row &w, const Cell *cells, unsigned char b)
{
	return b >= w.lo && b <= w.hi ? cells[w.base + static_cast<uint32_t>(b - w.lo)] : 0;
}

// A cell holds a code point of the Basic Multilingual Plane itself, and
// one above it as WIDE + i, the index i of its place in the table's wide
// code points: no sequence decodes to a surrogate.
constexpr uint16_t WIDE = 0xD800;
constexpr uint16_t WIDE_END = 0xE000;

constexpr rune widen(uint16_t c, const uint32_t *wide)
{
	return c >= WIDE && c < WIDE_END ? static_cast<rune>(wide[c - WIDE]) : c;
}

// Whether any sequence continues after a byte whose row is w.
constexpr bool leads(const row &w) { return w.lo <= w.hi; }

// The engines decode by the one-call protocol (decodefirst): each sets
// *len and returns through one of these two.

// Sets *len to k and returns RUNE_BAD: a rejected prefix of k bytes, or
// with k == 0 a proper prefix of all the bytes offered.
inline rune reject(size_t k, size_t *len)
{
	*len = k;
	return RUNE_BAD;
}

// Sets *len to k and returns r, the rune of the first k bytes.
inline rune accept(rune r, size_t k, size_t *len)
{
	*len = k;
	return r;
}

// The rejected prefix of the k bytes at s, stopped before the first byte
// after s[0] that begins a sequence (begins(b): some sequence begins with
// byte b), so that reading resumes there: a rejected prefix spans only
// bytes that no sequence begins with.
template <typename Begins>
rune rejectbefore(const unsigned char *s, size_t k, Begins begins, size_t *len)
{
	size_t i = 1;
	while (i < k && !begins(s[i]))
		i++;
	return reject(i, len);
}

using firstfn = rune (*)(const unsigned char *s, size_t n, size_t *len);

// The byte-at-a-time decoder (decoderune) of a one-call decoder: the rune
// when the n bytes are exactly its sequence, else RUNE_BAD with *end past
// the rejected prefix, at s for a proper prefix, and past the rune when
// more bytes follow a whole one.  Never inlined, so that a caller's own
// fast path needs no frame.
template <firstfn First>
[[gnu::noinline]] rune decodeby(const unsigned char *s, size_t n, const unsigned char **end)
{
	size_t len = 0;
	rune r = First(s, n, &len);
	if (r != RUNE_BAD && len == n)
		return r;
	*end = s + len;
	return RUNE_BAD;
}

// The runes of the bytes at s that a table of one-byte code points holds
// (NOCHAR: none), most at most: the runs of one-byte sequences.
inline size_t decodesingles(const uint16_t *single, rune *d, size_t most, const unsigned char *s)
{
	size_t i = 0;
	for (uint16_t c = 0; i < most && (c = single[s[i]]) != NOCHAR; i++)
		d[i] = c;
	return i;
}

// The run decoder (runs.h) made of a one-call decoder, step, which
// rejects with RUNE_BAD: its runes one after another, step inlined, up to
// the first sequence it rejects or finds cut by the end.  With single
// not null, step reads each byte that single holds as that code point,
// alone, and the run of such bytes after one is taken in one loop.
template <typename Step>
size_t decodesteps(Step step, const uint16_t *single, rune *d, size_t room, const unsigned char *s,
                   size_t n, size_t *used)
{
	size_t k = 0;
	size_t i = 0;
	while (k < room && i < n) {
		size_t len = 0;
		rune r = step(s + i, n - i, &len);
		if (r == RUNE_BAD)
			break;
		d[k++] = r;
		i += len;
		if (len == 1 && single != nullptr) {
			size_t j = decodesingles(single, d + k, std::min(room - k, n - i), s + i);
			k += j;
			i += j;
		}
	}
	*used = i;
	return k;
}

// decodesteps of First, which reads the bytes single holds first (null:
// none).
template <firstfn First>
size_t decodeeach(const uint16_t *single, rune *d, size_t room, const unsigned char *s, size_t n,
                  size_t *used)
{
	auto step = [](const unsigned char *p, size_t m, size_t *len) { return First(p, m, len); };
	return decodesteps(step, single, d, room, s, n, used);
}

// UTF-8 of v past U+007F: 110xxxxx 10xxxxxx; 1110xxxx 10xxxxxx 10xxxxxx;
// 11110xxx and three 10xxxxxx.  Returns the bytes stored at p, 0 for a
// surrogate or a value past U+10FFFF, which have none.
inline size_t utf8_putlong(uint32_t v, unsigned char *p)
{
	if (v < 0x800) {
		p[0] = static_cast<unsigned char>(0xC0 | v >> 6);
		p[1] = static_cast<unsigned char>(0x80 | (v & 0x3F));
		return 2;
	}
	if (v < 0x10000 && (v < 0xD800 || v > 0xDFFF)) {
		p[0] = static_cast<unsigned char>(0xE0 | v >> 12);
		p[1] = static_cast<unsigned char>(0x80 | (v >> 6 & 0x3F));
		p[2] = static_cast<unsigned char>(0x80 | (v & 0x3F));
		return 3;
	}
	if (v >= 0x10000 && v <= RUNE_UNICODE_MAX) {
		p[0] = static_cast<unsigned char>(0xF0 | v >> 18);
		p[1] = static_cast<unsigned char>(0x80 | (v >> 12 & 0x3F));
		p[2] = static_cast<unsigned char>(0x80 | (v >> 6 & 0x3F));
		p[3] = static_cast<unsigned char>(0x80 | (v & 0x3F));
		return 4;
	}
	return 0;
}

// UTF-8 of r at p: the bytes stored, 0 for a value that has none.
inline size_t pututf8(rune r, unsigned char *p)
{
	auto v = static_cast<uint32_t>(r);
	if (v < kernels::ASCII_END) {
		p[0] = static_cast<unsigned char>(v);
		return 1;
	}
	return utf8_putlong(v, p);
}

// How a table of one-byte code points reads ASCII: each byte as itself
// but the few (at most OTHERS) in other; copies is false when there are
// more.  Shift_JIS reads 5C and 7E as YEN SIGN and OVERLINE.
constexpr size_t OTHERS = 2;
struct asciireading {
	bool copies;
	size_t n;
	unsigned char other[OTHERS];
};

constexpr asciireading asciiof(const uint16_t *single)
{
	asciireading a{true, 0, {}};
	for (uint32_t b = 0; b < kernels::ASCII_END; b++) {
		if (single[b] == b)
			continue;
		if (a.n == OTHERS)
			return {false, 0, {}};
		a.other[a.n++] = static_cast<unsigned char>(b);
	}
	return a;
}

// The longest UTF-8 of a one-byte code point, which is of the Basic
// Multilingual Plane.
constexpr size_t SINGLE_LONGEST = 3;

// decodesingles writing UTF-8 as far as the room holds the longest of
// each, and, where ASCII is copied, only up to a run of ASCII, which the
// caller copies.
template <asciireading Ascii>
kernels::transcoded singlesutf8(const uint16_t *single, unsigned char *d, size_t room,
                                const unsigned char *s, size_t n)
{
	size_t most = std::min(n, room / SINGLE_LONGEST);
	size_t i = 0;
	size_t k = 0;
	for (uint16_t c = 0; i < most && !(Ascii.copies && kernels::asciirun(s, i, n)) &&
	                     (c = single[s[i]]) != NOCHAR;
	     i++)
		k += pututf8(c, d + k);
	return {i, k};
}

// The bytes of ASCII scanned at a time where some are read as other
// characters: each is sought only as far as the run scanned.
constexpr size_t ASCII_SCAN = 512;

// The run of ASCII at s, of the n bytes there, up to a byte read as
// another character, copied to d as far as room.
template <asciireading Ascii>
kernels::transcoded copyascii(unsigned char *d, size_t room, const unsigned char *s, size_t n)
{
	size_t most = std::min(n, room);
	size_t run = kernels::ascii_prefix(s, Ascii.n > 0 ? std::min(most, ASCII_SCAN) : most);
	for (size_t j = 0; j < Ascii.n; j++)
		if (const void *p = std::memchr(s, Ascii.other[j], run); p != nullptr)
			run = static_cast<size_t>(static_cast<const unsigned char *>(p) - s);
	std::memcpy(d, s, run);
	return {run, run};
}

// decodesteps' twin that writes UTF-8 (runs.h), step inlined, single as
// there; where the table reads ASCII as itself (Ascii) each run of it is
// copied whole.
template <asciireading Ascii, typename Step>
kernels::transcoded decodestepsutf8(Step step, const uint16_t *single, unsigned char *d,
                                    size_t room, const unsigned char *s, size_t n)
{
	size_t k = 0;
	size_t i = 0;
	while (i < n && room - k >= utf8::MAX) {
		kernels::transcoded t{0, 0};
		if (Ascii.copies && kernels::asciirun(s, i, n))
			t = copyascii<Ascii>(d + k, room - k, s + i, n - i);
		if (t.read == 0) {
			size_t len = 0;
			rune r = step(s + i, n - i, &len);
			size_t out = r != RUNE_BAD ? pututf8(r, d + k) : 0;
			if (out == 0)
				break;
			i += len;
			k += out;
			if (len == 1 && single != nullptr)
				t = singlesutf8<Ascii>(single, d + k, room - k, s + i, n - i);
		}
		i += t.read;
		k += t.written;
	}
	return {i, k};
}

// decodestepsutf8 of First, as decodeeach is decodesteps of it.
template <firstfn First, asciireading Ascii>
kernels::transcoded decodeeachutf8(const uint16_t *single, unsigned char *d, size_t room,
                                   const unsigned char *s, size_t n)
{
	auto step = [](const unsigned char *p, size_t m, size_t *len) { return First(p, m, len); };
	return decodestepsutf8<Ascii>(step, single, d, room, s, n);
}

// The run encoder (runs.h) made of an encoder, step, that writes at most
// longest bytes, none for a rune it cannot encode: its sequences one after
// another, step inlined, while the room holds the longest.
template <typename Step>
size_t encodesteps(Step step, size_t longest, unsigned char *d, size_t room, const rune *s,
                   size_t n, size_t *used)
{
	size_t at = 0;
	size_t i = 0;
	for (; i < n && room - at >= longest; i++) {
		int len = step(s[i], d + at, longest, nullptr);
		if (len <= 0)
			break;
		at += static_cast<size_t>(len);
	}
	*used = at;
	return i;
}

template <encodefn Encode, size_t Longest>
size_t encodeeach(unsigned char *d, size_t room, const rune *s, size_t n, size_t *used)
{
	auto step = [](rune r, unsigned char *p, size_t size, unsigned char **end) {
		return Encode(r, p, size, end);
	};
	return encodesteps(step, Longest, d, room, s, n, used);
}

// A sequence packed into one number, most significant byte first:
//   0x100 | b                  one byte b (so that byte 0 is not 0)
//   0xLLTT                     two bytes, lead LL >= 0x80
//   0xSSLLTT, 0xSSPPLLTT       three and four bytes
// and 0 for none.
constexpr unsigned PACKED_BYTE = 0x100;

template <typename Cell> constexpr size_t packedlen(Cell v)
{
	if (v < 2 * PACKED_BYTE)
		return v == 0 ? 0 : 1;
	if (v <= 0xFFFF)
		return 2;
	return v <= 0xFFFFFF ? 3 : 4;
}

// Writes the packed sequence v into s, which holds size bytes, and sets
// *end past it: the common tail of every table-driven encoder.
template <typename Cell> int putpacked(Cell v, unsigned char *s, size_t size, unsigned char **end)
{
	size_t len = packedlen(v);
	if (len > size)
		len = 0;
	auto x = static_cast<uint32_t>(v);
	for (size_t i = len; i > 0; i--, x >>= 8)
		s[i - 1] = static_cast<unsigned char>(x);
	if (end != nullptr)
		*end = s + len;
	return static_cast<int>(len);
}

// The packed sequence v as an encodestep answers it.
template <typename Cell> constexpr encoded packedbytes(Cell v)
{
	auto len = static_cast<uint32_t>(packedlen(v));
	if (len == 0)
		return {0, 0};
	// The first byte at the top, then in memory order.
	uint32_t x = static_cast<uint32_t>(v) << (8 * (4 - len));
	if constexpr (std::endian::native == std::endian::little)
		x = __builtin_bswap32(x);
	return {x, len};
}

// Code points to packed sequences, by blocks of BLOCK code points: the
// block of code point r is blocks[r >> BLOCK_BITS] (0, the first block of
// cells, is all zeros).  Blocks past nblocks are empty.
constexpr unsigned BLOCK_BITS = 5;
constexpr uint32_t BLOCK = 1U << BLOCK_BITS;

template <typename Cell> struct encodemap {
	const uint16_t *blocks;
	size_t nblocks;
	const Cell *cells;
};

// The longest sequence a map's cells hold.
template <typename Cell> constexpr size_t packedmost(const encodemap<Cell> &)
{
	return sizeof(Cell);
}

// Where code point u stands in the cells, its block at place p.
constexpr size_t cellat(uint16_t p, uint32_t u)
{
	return size_t{p} << BLOCK_BITS | (u & (BLOCK - 1));
}

template <typename Cell> constexpr Cell lookup(const encodemap<Cell> &m, rune r)
{
	if (r < 0 || static_cast<uint32_t>(r) >> BLOCK_BITS >= m.nblocks)
		return 0;
	auto u = static_cast<uint32_t>(r);
	return m.cells[cellat(m.blocks[u >> BLOCK_BITS], u)];
}

}  // namespace runeio

#endif
