// UTF-32 in a fixed byte order: one 32-bit unit holding a Unicode scalar
// value (U+0000..U+10FFFF but the surrogates).
//
// Each byte is checked as it comes: a prefix is accepted while some scalar
// value begins with it, and a rejection ends past the longest such prefix.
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

// Whether a scalar value has the bytes known of the k first ones: value
// holds them in their places, mask marks those places.
bool extendable(uint32_t value, uint32_t mask)
{
	uint32_t lo = value, hi = value | ~mask;  // the least and most it can become
	if (lo > RUNE_UNICODE_MAX)
		return false;
	if ((mask & 0xFFU) == 0) {  // the low bytes are free: any value in lo..hi
		uint32_t top = hi < RUNE_UNICODE_MAX ? hi : RUNE_UNICODE_MAX;
		return !(lo >= SURROGATE_MIN && top <= SURROGATE_MAX);
	}
	// The low bytes are fixed: lo, or lo plus multiples of the free part.
	return !(lo >= SURROGATE_MIN && lo <= SURROGATE_MAX) || (~mask & 0x00FF0000U) != 0;
}

}  // namespace

namespace runeio {

template <byteorder O>
rune utf32_decode(const unsigned char *s, size_t n, const unsigned char **end)
{
	uint32_t value = 0, mask = 0;
	for (size_t i = 0; i < UNIT; i++) {
		if (i == n) {
			*end = s;
			return RUNE_BAD;
		}
		value |= uint32_t{s[i]} << shift<O>(i);
		mask |= uint32_t{0xFF} << shift<O>(i);
		if (!extendable(value, mask)) {
			*end = s + (i > 0 ? i : 1);
			return RUNE_BAD;
		}
	}
	if (n > UNIT) {
		*end = s + UNIT;
		return RUNE_BAD;
	}
	return static_cast<rune>(value);
}

template <byteorder O> int utf32_encode(rune r, unsigned char *s, size_t size, unsigned char **end)
{
	size_t len = 0;
	auto u = static_cast<uint32_t>(r);
	if (r >= 0 && r <= RUNE_UNICODE_MAX && !(u >= SURROGATE_MIN && u <= SURROGATE_MAX) &&
	    size >= UNIT)
		len = UNIT;
	for (size_t i = 0; i < len; i++)
		s[i] = static_cast<unsigned char>(u >> shift<O>(i));
	if (end != nullptr)
		*end = s + len;
	return static_cast<int>(len);
}

template rune utf32_decode<byteorder::little>(const unsigned char *, size_t,
                                              const unsigned char **);
template rune utf32_decode<byteorder::big>(const unsigned char *, size_t, const unsigned char **);
template int utf32_encode<byteorder::little>(rune, unsigned char *, size_t, unsigned char **);
template int utf32_encode<byteorder::big>(rune, unsigned char *, size_t, unsigned char **);

}  // namespace runeio
