// UTF-32 in a fixed byte order: one 32-bit unit holding a Unicode scalar
// value (U+0000..U+10FFFF but the surrogates).
//
// The unit comes whole: an offer shorter than a unit is a proper prefix,
// and a rejection ends past the unit, so that a caller who steps over the
// rejected prefix stays in step with the units.
#include "unicode.h"

namespace {

using runeio::byteorder;

constexpr size_t UNIT = 4;
constexpr uint32_t SURROGATE_MIN = 0xD800, SURROGATE_MAX = 0xDFFF;
constexpr unsigned BYTE_BITS = 8;

// The weight, in bits, of the i-th byte of a unit.
template <byteorder O> constexpr unsigned shift(size_t i)
{
	return static_cast<unsigned>(O == byteorder::big ? UNIT - 1 - i : i) * BYTE_BITS;
}

constexpr bool scalar(uint32_t v)
{
	return v <= RUNE_UNICODE_MAX && !(v >= SURROGATE_MIN && v <= SURROGATE_MAX);
}

// The value of the unit at s.
template <byteorder O> uint32_t unitvalue(const unsigned char *s)
{
	uint32_t value = 0;
	for (size_t i = 0; i < UNIT; i++)
		value |= uint32_t{s[i]} << shift<O>(i);
	return value;
}

}  // namespace

namespace runeio {

template <byteorder O> rune utf32_first(const unsigned char *s, size_t n, size_t *len)
{
	if (n < UNIT)
		return reject(0, len);
	uint32_t value = unitvalue<O>(s);
	return scalar(value) ? accept(static_cast<rune>(value), UNIT, len) : reject(UNIT, len);
}

template <byteorder O>
size_t utf32_decoderun(rune *d, size_t room, const unsigned char *s, size_t n, size_t *used)
{
	size_t k = 0;
	for (; k < room && n - k * UNIT >= UNIT; k++) {
		uint32_t value = unitvalue<O>(s + k * UNIT);
		if (!scalar(value))
			break;
		d[k] = static_cast<rune>(value);
	}
	*used = k * UNIT;
	return k;
}

template <byteorder O> int utf32_encode(rune r, unsigned char *s, size_t size, unsigned char **end)
{
	size_t len = 0;
	auto u = static_cast<uint32_t>(r);
	if (scalar(u) && size >= UNIT)  // a negative r is far above the largest
		len = UNIT;
	for (size_t i = 0; i < len; i++)
		s[i] = static_cast<unsigned char>(u >> shift<O>(i));
	if (end != nullptr)
		*end = s + len;
	return static_cast<int>(len);
}

template rune utf32_first<byteorder::little>(const unsigned char *, size_t, size_t *);
template rune utf32_first<byteorder::big>(const unsigned char *, size_t, size_t *);
template size_t utf32_decoderun<byteorder::little>(rune *, size_t, const unsigned char *, size_t,
                                                   size_t *);
template size_t utf32_decoderun<byteorder::big>(rune *, size_t, const unsigned char *, size_t,
                                                size_t *);
template int utf32_encode<byteorder::little>(rune, unsigned char *, size_t, unsigned char **);
template int utf32_encode<byteorder::big>(rune, unsigned char *, size_t, unsigned char **);

}  // namespace runeio
