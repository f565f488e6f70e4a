// The encodings whose byte order a byte-order mark chooses: UTF-16,
// UTF-32 and UCS-2 (UNICODE).  A text may begin with U+FEFF in either
// order, which only chooses the order; without it the text is read in the
// default order.  Only the first unit may be a mark: a later U+FEFF is a
// character.  The encoder writes the mark in its own order before the
// first rune.
//
//   shift[0]  0 before the first unit, else the order chosen + 1
#ifndef RUNEIO_SRC_ENGINES_BOM_H
#define RUNEIO_SRC_ENGINES_BOM_H

#include <iterator>

#include "shift.h"
#include "unicode.h"

namespace runeio {

struct bom_codec {
	firstfn decode[2];  // by byteorder
	encodefn encode[2];
	size_t unit;      // the bytes of a unit, and of the mark
	byteorder read;   // the order of a text without a mark
	byteorder write;  // the order the encoder writes
};

constexpr rune BYTE_ORDER_MARK = 0xFEFF;

constexpr uint32_t orderword(byteorder o) { return static_cast<uint32_t>(o) + 1; }
constexpr size_t orderindex(uint32_t w) { return w - 1; }

// The order whose mark the first unit at s is, if it is one.
inline bool ismark(const bom_codec &c, const unsigned char *s, byteorder &o)
{
	for (size_t k = 0; k < std::size(c.decode); k++)
		if (decodeexactly(c.decode[k], s, c.unit) == BYTE_ORDER_MARK) {
			o = static_cast<byteorder>(k);
			return true;
		}
	return false;
}

template <const bom_codec &C>
rune bom_decode(const unsigned char *s, size_t n, int final, size_t *len, runestate *st)
{
	uint32_t order = st->shift[0];
	if (order == 0) {
		if (n < C.unit && final == 0) {
			*len = 0;
			return RUNE_BAD;
		}
		byteorder o = C.read;
		bool mark = n >= C.unit && ismark(C, s, o);
		order = orderword(o);
		if (mark) {
			st->shift[0] = order;
			*len = C.unit;
			return RUNE_NONE;
		}
	}
	if (n == 0) {
		*len = 0;
		return RUNE_NONE;
	}
	rune r = firstrune(C.decode[orderindex(order)], s, n, final, len);
	if (*len != 0)
		st->shift[0] = order;
	return r;
}

template <const bom_codec &C> int bom_encode(rune r, unsigned char *s, size_t size, runestate *st)
{
	encodefn encode = C.encode[static_cast<size_t>(C.write)];
	int mark = 0;
	if (st->shift[0] == 0)
		mark = encode(BYTE_ORDER_MARK, s, size, nullptr);
	int len = encode(r, s + mark, size - static_cast<size_t>(mark), nullptr);
	if (len == 0)
		return 0;
	st->shift[0] = orderword(C.write);
	return mark + len;
}

inline int bom_reset(unsigned char *, size_t, runestate *st)
{
	*st = runestate{};
	return 0;
}

// UCS-2: one 16-bit unit, U+0000..U+FFFF but the surrogates.
constexpr size_t UCS2_UNIT = 2;
constexpr rune UCS2_MAX = 0xFFFF;

template <byteorder O> rune ucs2_first(const unsigned char *s, size_t n, size_t *len)
{
	rune r = utf16_first<O>(s, n, len);
	if (r > UCS2_MAX || (r == RUNE_BAD && *len == 0 && n >= UCS2_UNIT))  // no surrogate pairs
		return reject(UCS2_UNIT, len);
	return r;
}

template <byteorder O> int ucs2_encode(rune r, unsigned char *s, size_t size, unsigned char **end)
{
	if (r > UCS2_MAX) {
		if (end != nullptr)
			*end = s;
		return 0;
	}
	return utf16_encode<O>(r, s, size, end);
}

}  // namespace runeio

#endif
