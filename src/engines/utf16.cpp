// UTF-16 in a fixed byte order: one 16-bit unit for U+0000..U+FFFF but
// the surrogates, a high surrogate D800..DBFF and a low one DC00..DFFF for
// U+10000..U+10FFFF.  A lone surrogate is bad input.  UCS-2 is its first
// half: one unit for U+0000..U+FFFF but the surrogates, and a surrogate's
// unit is bad input.
//
// Units come whole: an offer shorter than a unit is a proper prefix, and a
// rejection ends on a unit boundary, past the longest run of whole units
// that a well-formed sequence begins with (a lone low surrogate is
// rejected as its unit, a high surrogate not followed by a low one as the
// high surrogate's unit), so that a caller who steps over the rejected
// prefix stays in step with the units.
#include "unicode.h"

namespace {

using runeio::byteorder;

constexpr size_t UNIT = 2;
constexpr size_t PAIR = 2 * UNIT;
constexpr uint32_t HIGH_MIN = 0xD800, LOW_MIN = 0xDC00, LOW_MAX = 0xDFFF;
constexpr uint32_t SURROGATE_BITS = 10;
constexpr uint32_t PLANE_1 = 0x10000;
constexpr unsigned char LOW_LEAD_MIN = LOW_MIN >> 8, LOW_LEAD_MAX = LOW_MAX >> 8;

// Where the more significant byte of a unit is.
template <byteorder O> constexpr size_t high = O == byteorder::big ? 0 : 1;

template <byteorder O> uint32_t unit(const unsigned char *s)
{
	return uint32_t{s[high<O>]} << 8 | s[1 - high<O>];
}

constexpr bool surrogate(uint32_t u) { return u >= HIGH_MIN && u <= LOW_MAX; }
constexpr bool low(uint32_t u) { return u >= LOW_MIN && u <= LOW_MAX; }

// The rune of a high surrogate u and a low one v.
constexpr rune pair(uint32_t u, uint32_t v)
{
	return static_cast<rune>(PLANE_1 + ((u - HIGH_MIN) << SURROGATE_BITS) + (v - LOW_MIN));
}

// Writes unit u at s, its more significant byte at s[hi].
void putunit(uint32_t u, unsigned char *s, size_t hi)
{
	s[hi] = static_cast<unsigned char>(u >> 8);
	s[1 - hi] = static_cast<unsigned char>(u);
}

}  // namespace

namespace runeio {

template <byteorder O> rune utf16_first(const unsigned char *s, size_t n, size_t *len)
{
	if (n < UNIT)
		return reject(0, len);
	uint32_t u = unit<O>(s);
	if (!surrogate(u))
		return accept(static_cast<rune>(u), UNIT, len);
	if (low(u))
		return reject(UNIT, len);
	if (n == UNIT)
		return reject(0, len);
	// The second unit's more significant byte must begin a low surrogate.
	if (high<O> == 0 && (s[UNIT] < LOW_LEAD_MIN || s[UNIT] > LOW_LEAD_MAX))
		return reject(UNIT, len);
	if (n == UNIT + 1)
		return reject(0, len);
	uint32_t v = unit<O>(s + UNIT);
	if (!low(v))
		return reject(UNIT, len);
	return accept(pair(u, v), PAIR, len);
}

template <byteorder O>
size_t utf16_decoderun(rune *d, size_t room, const unsigned char *s, size_t n, size_t *used)
{
	size_t i = 0;
	size_t k = 0;
	for (; k < room && n - i >= UNIT; k++) {
		uint32_t u = unit<O>(s + i);
		if (!surrogate(u)) {
			d[k] = static_cast<rune>(u);
			i += UNIT;
			continue;
		}
		if (low(u) || n - i < PAIR || !low(unit<O>(s + i + UNIT)))
			break;
		d[k] = pair(u, unit<O>(s + i + UNIT));
		i += PAIR;
	}
	*used = i;
	return k;
}

namespace {

// The bytes of r's encoding: a unit, a pair, or 0 for a value that is not
// a Unicode scalar value.
size_t units(rune r)
{
	if (r >= 0 && r < static_cast<rune>(PLANE_1) && !surrogate(static_cast<uint32_t>(r)))
		return UNIT;
	return r >= static_cast<rune>(PLANE_1) && r <= RUNE_UNICODE_MAX ? PAIR : 0;
}

// Writes r's encoding of len bytes (units(r)) at s.
template <byteorder O> void putunits(rune r, size_t len, unsigned char *s)
{
	auto u = static_cast<uint32_t>(r);
	if (len == UNIT) {
		putunit(u, s, high<O>);
	} else if (len == PAIR) {
		u -= PLANE_1;
		putunit(HIGH_MIN + (u >> SURROGATE_BITS), s, high<O>);
		putunit(LOW_MIN + (u & ((1U << SURROGATE_BITS) - 1)), s + UNIT, high<O>);
	}
}

}  // namespace

template <byteorder O> int utf16_encode(rune r, unsigned char *s, size_t size, unsigned char **end)
{
	size_t len = units(r);
	if (len > size)
		len = 0;
	putunits<O>(r, len, s);
	if (end != nullptr)
		*end = s + len;
	return static_cast<int>(len);
}

template <byteorder O>
size_t utf16_encoderun(unsigned char *d, size_t room, const rune *s, size_t n, size_t *used)
{
	size_t i = 0;
	size_t k = 0;
	for (; k < n && room - i >= PAIR; k++) {
		size_t len = units(s[k]);
		if (len == 0)
			break;
		putunits<O>(s[k], len, d + i);
		i += len;
	}
	*used = i;
	return k;
}

template <byteorder O> rune ucs2_first(const unsigned char *s, size_t n, size_t *len)
{
	if (n < UNIT)
		return reject(0, len);
	uint32_t u = unit<O>(s);
	return surrogate(u) ? reject(UNIT, len) : accept(static_cast<rune>(u), UNIT, len);
}

template <byteorder O> int ucs2_encode(rune r, unsigned char *s, size_t size, unsigned char **end)
{
	return r < static_cast<rune>(PLANE_1) ? utf16_encode<O>(r, s, size, end)
	                                      : utf16_encode<O>(-1, s, size, end);
}

template rune ucs2_first<byteorder::little>(const unsigned char *, size_t, size_t *);
template rune ucs2_first<byteorder::big>(const unsigned char *, size_t, size_t *);
template int ucs2_encode<byteorder::little>(rune, unsigned char *, size_t, unsigned char **);
template int ucs2_encode<byteorder::big>(rune, unsigned char *, size_t, unsigned char **);
template rune utf16_first<byteorder::little>(const unsigned char *, size_t, size_t *);
template rune utf16_first<byteorder::big>(const unsigned char *, size_t, size_t *);
template int utf16_encode<byteorder::little>(rune, unsigned char *, size_t, unsigned char **);
template int utf16_encode<byteorder::big>(rune, unsigned char *, size_t, unsigned char **);
template size_t utf16_decoderun<byteorder::little>(rune *, size_t, const unsigned char *, size_t,
                                                   size_t *);
template size_t utf16_decoderun<byteorder::big>(rune *, size_t, const unsigned char *, size_t,
                                                size_t *);
template size_t utf16_encoderun<byteorder::little>(unsigned char *, size_t, const rune *, size_t,
                                                   size_t *);
template size_t utf16_encoderun<byteorder::big>(unsigned char *, size_t, const rune *, size_t,
                                                size_t *);

}  // namespace runeio
