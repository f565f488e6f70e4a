// The GB18030 engine: the one- and two-byte sequences of a double-byte
// table, and the four-byte forms
//
//   81..FE 30..39 81..FE 30..39
//
// numbered in order from 0 (81 30 81 30); runs of consecutive numbers map
// to runs of consecutive code points.  Each byte is checked as it comes:
// a prefix is accepted only when some run holds a number it can still
// become.  A rejection ends before any byte after the first that begins
// a sequence of its own; as the digits 30..39 are characters, a rejected
// four-byte prefix is its first byte alone (81 36 81 41 reads as a bad
// 81, '6' and 81 41).
#ifndef RUNEIO_SRC_ENGINES_GB18030_H
#define RUNEIO_SRC_ENGINES_GB18030_H

#include "dbcs.h"

namespace runeio {

// Four-byte numbers linear..linear + count - 1 are code points first..
struct gbrun {
	uint32_t linear, first, count;
};

struct gb18030_table {
	dbcs_table two;
	const gbrun *bylinear;  // the runs in order of linear
	const gbrun *byrune;    // the same runs in order of first
	size_t nruns;
};

constexpr size_t GB_FOUR = 4;
constexpr unsigned char GB_LEAD_LO = 0x81, GB_LEAD_HI = 0xFE;    // bytes 1 and 3
constexpr unsigned char GB_DIGIT_LO = 0x30, GB_DIGIT_HI = 0x39;  // bytes 2 and 4

constexpr bool gbbyte(size_t i, unsigned char b)
{
	return i % 2 == 0 ? b >= GB_LEAD_LO && b <= GB_LEAD_HI
	                  : b >= GB_DIGIT_LO && b <= GB_DIGIT_HI;
}

constexpr uint32_t gbradix(size_t i)
{
	return i % 2 == 0 ? GB_LEAD_HI - GB_LEAD_LO + 1U : GB_DIGIT_HI - GB_DIGIT_LO + 1U;
}

constexpr unsigned char gbbase(size_t i) { return i % 2 == 0 ? GB_LEAD_LO : GB_DIGIT_LO; }

// The index of the first of the n runs, in order of the member start, that
// ends after x: n when none does.
inline size_t gbsearch(const gbrun *runs, size_t n, uint32_t gbrun::*start, uint32_t x)
{
	size_t a = 0, b = n;
	while (a < b) {
		size_t m = a + (b - a) / 2;
		if (runs[m].*start + runs[m].count <= x)
			a = m + 1;
		else
			b = m;
	}
	return a;
}

// Whether one of the n runs, in order of the member start, holds x: hint
// (a copy of the run that held the last, or all zeros) is tried first,
// and becomes the run that holds it.
inline bool gbholding(const gbrun *runs, size_t n, uint32_t gbrun::*start, uint32_t x, gbrun &hint)
{
	if (x - hint.*start < hint.count)
		return true;
	size_t a = gbsearch(runs, n, start, x);
	if (a == n || runs[a].*start > x)
		return false;
	hint = runs[a];
	return true;
}

// The first run that ends after number lo, when it starts by hi; else null.
inline const gbrun *gbfind(const gb18030_table &t, uint32_t lo, uint32_t hi)
{
	size_t a = gbsearch(t.bylinear, t.nruns, &gbrun::linear, lo);
	return a < t.nruns && t.bylinear[a].linear <= hi ? &t.bylinear[a] : nullptr;
}

// The number of four-byte forms that share the first i bytes.
constexpr uint32_t gbspan(size_t i)
{
	uint32_t span = 1;
	for (; i < GB_FOUR; i++)
		span *= gbradix(i);
	return span;
}

// Whether some sequence begins with byte b.
inline bool gb_begins(const gb18030_table &t, unsigned char b)
{
	if (dbcs_begins(t.two, b))
		return true;
	if (!gbbyte(0, b))
		return false;
	uint32_t first = static_cast<uint32_t>(b - gbbase(0)) * gbspan(1);
	return gbfind(t, first, first + gbspan(1) - 1) != nullptr;
}

inline rune gb_four(const gb18030_table &t, const unsigned char *s, size_t n, size_t *len)
{
	auto begins = [&t](unsigned char b) { return gb_begins(t, b); };
	uint32_t linear = 0;
	const gbrun *w = nullptr;
	for (size_t i = 0; i < GB_FOUR; i++) {
		if (i == n)
			return reject(0, len);
		uint32_t span = gbspan(i + 1);
		size_t k = i > 0 ? i : 1;  // a rejection consumes one byte at least
		if (!gbbyte(i, s[i]))
			return rejectbefore(s, k, begins, len);
		linear = linear * gbradix(i) + static_cast<uint32_t>(s[i] - gbbase(i));
		w = gbfind(t, linear * span, linear * span + span - 1);
		if (w == nullptr)
			return rejectbefore(s, k, begins, len);
	}
	return accept(static_cast<rune>(w->first + (linear - w->linear)), GB_FOUR, len);
}

// A byte with a code point of its own never leads a four-byte form.
template <const auto &T> rune gb18030_first(const unsigned char *s, size_t n, size_t *len)
{
	uint16_t c = T.two.single[s[0]];
	if (c != NOCHAR)  // most text
		return accept(c, 1, len);
	if (n >= 2 && gbbyte(1, s[1]))
		return gb_four(T, s, n, len);
	return dbcs_lookup(T.two, s, n, len);
}

// The four-byte form of number linear, packed.
constexpr uint32_t gb_pack(uint32_t linear)
{
	uint32_t packed = 0;
	for (size_t i = GB_FOUR; i > 0; i--) {
		packed |= (gbbase(i - 1) + linear % gbradix(i - 1)) << 8 * (GB_FOUR - i);
		linear /= gbradix(i - 1);
	}
	return packed;
}

// The four-byte form of r, packed, or 0, by the runs with hint tried
// first (gbholding); out of line, so that the pairs' loop stays lean.
[[gnu::noinline]] inline uint32_t gb_packfour(const gb18030_table &t, rune r, gbrun &hint)
{
	auto u = static_cast<uint32_t>(r);
	if (r < 0 || !gbholding(t.byrune, t.nruns, &gbrun::first, u, hint))
		return 0;
	return gb_pack(hint.linear + (u - hint.first));
}

// The sequence of r, packed, or 0: its pair, else its four-byte form.
inline uint32_t gb_packed(const gb18030_table &t, rune r, gbrun &hint)
{
	uint16_t two = lookup(t.two.encode, r);
	return two != 0 ? two : gb_packfour(t, r, hint);
}

template <const auto &T>
int gb18030_encode(rune r, unsigned char *s, size_t size, unsigned char **end)
{
	gbrun none{};
	return putpacked(gb_packed(T, r, none), s, size, end);
}

// Whether the four bytes at s are in the ranges of a four-byte form; sets
// *linear to its number.
inline bool gb_number(const unsigned char *s, uint32_t *linear)
{
	uint32_t x = 0;
	for (size_t i = 0; i < GB_FOUR; i++) {
		if (!gbbyte(i, s[i]))
			return false;
		x = x * gbradix(i) + static_cast<uint32_t>(s[i] - gbbase(i));
	}
	*linear = x;
	return true;
}

// The step of the run decoders, which keep the run of the last four-byte
// form as the hint of the next: a form whose number a run holds is
// accepted whole, as gb18030_first accepts it byte by byte.
template <const auto &T> auto gb18030_step(gbrun &hint)
{
	return [&hint](const unsigned char *p, size_t m, size_t *len) {
		uint16_t c = T.two.single[p[0]];
		if (c != NOCHAR)
			return accept(c, 1, len);
		if (m < 2 || !gbbyte(1, p[1]))
			return dbcs_lookup(T.two, p, m, len);
		uint32_t linear = 0;
		if (m < GB_FOUR || !gb_number(p, &linear) ||
		    !gbholding(T.bylinear, T.nruns, &gbrun::linear, linear, hint))
			return reject(0, len);
		return accept(static_cast<rune>(hint.first + (linear - hint.linear)), GB_FOUR, len);
	};
}

template <const auto &T>
size_t gb18030_decoderun(rune *d, size_t room, const unsigned char *s, size_t n, size_t *used)
{
	gbrun hint{};
	return decodesteps(gb18030_step<T>(hint), T.two.single, d, room, s, n, used);
}

template <const auto &T>
kernels::transcoded gb18030_decodeutf8(unsigned char *d, size_t room, const unsigned char *s,
                                       size_t n, size_t, size_t)
{
	gbrun hint{};
	return decodestepsutf8<asciiof(T.two.single)>(gb18030_step<T>(hint), T.two.single, d, room,
	                                              s, n);
}

template <const auto &T>
size_t gb18030_encoderun(unsigned char *d, size_t room, const rune *s, size_t n, size_t *used)
{
	gbrun hint{};
	auto step = [&hint](rune r, unsigned char *p, size_t size, unsigned char **end) {
		return putpacked(gb_packed(T, r, hint), p, size, end);
	};
	return encodesteps(step, GB_FOUR, d, room, s, n, used);
}

// The four-byte form of r, packed, or 0, with no hint.
[[gnu::noinline]] inline uint32_t gb_packfour(const gb18030_table &t, rune r)
{
	gbrun none{};
	return gb_packfour(t, r, none);
}

template <const auto &T> encoded gb18030_put(rune r)
{
	uint16_t two = lookup(T.two.encode, r);
	return two != 0 ? packedbytes(two) : packedbytes(gb_packfour(T, r));
}

template <const auto &T>
constexpr runcodecs gb18030_runs = {gb18030_first<T>,  gb18030_decoderun<T>,
                                    gb18030_encode<T>, gb18030_encoderun<T>,
                                    gb18030_put<T>,    gb18030_decodeutf8<T>};

}  // namespace runeio

#endif
