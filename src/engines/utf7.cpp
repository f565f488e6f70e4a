#include "utf7.h"

#include <cstring>

namespace runeio {
namespace {

// The state:
//   shift[0]  DIRECT, OPENED (the shift character read, no digit yet), RUN
//   shift[1]  the bits left over, shift[2] their value (the low bits)
//   shift[3]  a high surrogate waiting for its low one, or 0
enum : uint32_t { DIRECT, OPENED, RUN };

constexpr unsigned char CLOSE = '-';
constexpr unsigned DIGIT_BITS = 6;
constexpr unsigned UNIT_BITS = 16;
constexpr uint32_t UNIT_MASK = 0xFFFF;
constexpr uint32_t HIGH_MIN = 0xD800, LOW_MIN = 0xDC00, LOW_MAX = 0xDFFF;
constexpr uint32_t SURROGATE_BITS = 10;
constexpr rune PLANE_1 = 0x10000;
constexpr unsigned char PRINTABLE_MIN = 0x20, PRINTABLE_MAX = 0x7E;
constexpr size_t NDIGITS = 64;

const char digits[NDIGITS + 1] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The value of base64 digit b, or -1.
int digit(const utf7_codec &c, unsigned char b)
{
	if (b == c.slash)
		return NDIGITS - 1;
	if (b == '/' || b == '\0')
		return -1;
	const char *p = std::strchr(digits, b);
	return p != nullptr ? static_cast<int>(p - digits) : -1;
}

unsigned char digitbyte(const utf7_codec &c, uint32_t v)
{
	return v == NDIGITS - 1 ? c.slash : static_cast<unsigned char>(digits[v]);
}

bool printable(rune r) { return r >= PRINTABLE_MIN && r <= PRINTABLE_MAX; }

// What the decoder takes as itself.
bool readdirect(const utf7_codec &c, unsigned char b)
{
	if (c.imap)
		return printable(b) && b != c.open;
	return b == '\t' || b == '\n' || b == '\r' ||
	       (printable(b) && b != c.open && b != '\\' && b != '~');
}

// What the encoder writes as itself.
bool writedirect(const utf7_codec &c, rune r)
{
	if (c.imap)
		return printable(r) && r != c.open;
	return (r >= 'A' && r <= 'Z') || (r >= 'a' && r <= 'z') || (r >= '0' && r <= '9') ||
	       (r > 0 && r < PRINTABLE_MAX &&
	        std::strchr("'(),-./:? \t\r\n", static_cast<int>(r)) != nullptr);
}

// Whether a run may end here: fewer than six bits left, all zero, and no
// high surrogate waiting.
bool endsclean(const runestate *st)
{
	return st->shift[1] < DIGIT_BITS && st->shift[2] == 0 && st->shift[3] == 0;
}

rune result(rune r, size_t k, size_t *len)
{
	*len = k;
	return r;
}

// The run ends at s[0], which is no digit: '-' is taken with it.
rune closerun(const utf7_codec &c, const unsigned char *s, size_t *len, runestate *st)
{
	bool opened = st->shift[0] == OPENED;
	bool clean = endsclean(st);
	*st = runestate{};
	if (s[0] == CLOSE)
		return result(!clean ? RUNE_BAD : opened ? c.open : RUNE_NONE, 1, len);
	if (!clean || c.imap)
		return result(RUNE_BAD, 1, len);
	return readdirect(c, s[0]) ? result(s[0], 1, len) : result(RUNE_BAD, 1, len);
}

// The digit s[0] adds six bits; a unit that they complete is a rune, or
// half of one.
rune takedigit(int v, size_t *len, runestate *st)
{
	st->shift[0] = RUN;
	uint32_t bits = st->shift[1] + DIGIT_BITS;
	uint32_t value = st->shift[2] << DIGIT_BITS | static_cast<uint32_t>(v);
	if (bits < UNIT_BITS) {
		st->shift[1] = bits;
		st->shift[2] = value;
		return result(RUNE_NONE, 1, len);
	}
	bits -= UNIT_BITS;
	uint32_t unit = value >> bits;
	st->shift[1] = bits;
	st->shift[2] = value & ((1U << bits) - 1);
	uint32_t high = st->shift[3];
	st->shift[3] = 0;
	if (unit >= HIGH_MIN && unit < LOW_MIN) {
		st->shift[3] = unit;
		return result(high == 0 ? RUNE_NONE : RUNE_BAD, 1, len);
	}
	bool low = unit >= LOW_MIN && unit <= LOW_MAX;
	if (low != (high != 0))
		return result(RUNE_BAD, 1, len);
	if (low)
		return result(PLANE_1 + static_cast<rune>((high - HIGH_MIN) << SURROGATE_BITS |
		                                          (unit - LOW_MIN)),
		              1, len);
	return result(static_cast<rune>(unit), 1, len);
}

}  // namespace

rune utf7_decode(const utf7_codec &c, const unsigned char *s, size_t n, int final, size_t *len,
                 runestate *st)
{
	if (n == 0) {
		bool clean = st->shift[0] == DIRECT || (st->shift[0] == RUN && endsclean(st));
		*st = runestate{};
		return result(clean ? RUNE_NONE : RUNE_BAD, 0, len);
	}
	(void) final;  // every answer takes one byte
	if (st->shift[0] == DIRECT) {
		if (s[0] == c.open) {
			st->shift[0] = OPENED;
			return result(RUNE_NONE, 1, len);
		}
		return result(readdirect(c, s[0]) ? s[0] : RUNE_BAD, 1, len);
	}
	int v = digit(c, s[0]);
	if (v < 0)
		return closerun(c, s, len, st);
	return takedigit(v, len, st);
}

namespace {

// Writes the bits left over, padded with zeros to a digit.
size_t flushbits(const utf7_codec &c, unsigned char *s, size_t at, runestate *st)
{
	uint32_t bits = st->shift[1];
	if (bits > 0)
		s[at++] = digitbyte(c, st->shift[2] << (DIGIT_BITS - bits) & (NDIGITS - 1));
	st->shift[1] = st->shift[2] = 0;
	return at;
}

size_t putunit(const utf7_codec &c, uint32_t unit, unsigned char *s, size_t at, runestate *st)
{
	uint32_t bits = st->shift[1] + UNIT_BITS;
	uint32_t value = st->shift[2] << UNIT_BITS | unit;
	for (; bits >= DIGIT_BITS; bits -= DIGIT_BITS)
		s[at++] = digitbyte(c, value >> (bits - DIGIT_BITS) & (NDIGITS - 1));
	st->shift[1] = bits;
	st->shift[2] = value & ((1U << bits) - 1);
	return at;
}

}  // namespace

int utf7_encode(const utf7_codec &c, rune r, unsigned char *s, size_t, runestate *st)
{
	if (r < 0 || r > RUNE_UNICODE_MAX ||
	    (r >= static_cast<rune>(HIGH_MIN) && r <= static_cast<rune>(LOW_MAX)))
		return 0;
	size_t at = 0;
	bool run = st->shift[0] != DIRECT;
	// The shift character is written as itself and '-' outside a run; in
	// IMAP's form a run is closed for it.
	bool shift = r == c.open && (!run || c.imap);
	if (writedirect(c, r) || shift) {
		if (run) {
			at = flushbits(c, s, at, st);
			if (c.imap || digit(c, static_cast<unsigned char>(r)) >= 0 || r == CLOSE)
				s[at++] = CLOSE;
			st->shift[0] = DIRECT;
		}
		s[at++] = static_cast<unsigned char>(r);
		if (shift)
			s[at++] = CLOSE;
		return static_cast<int>(at);
	}
	if (!run) {
		s[at++] = c.open;
		st->shift[0] = RUN;
	}
	auto u = static_cast<uint32_t>(r);
	if (r >= PLANE_1) {
		u -= PLANE_1;
		at = putunit(c, HIGH_MIN + (u >> SURROGATE_BITS), s, at, st);
		u = LOW_MIN + (u & ((1U << SURROGATE_BITS) - 1));
	}
	at = putunit(c, u & UNIT_MASK, s, at, st);
	return static_cast<int>(at);
}

int utf7_reset(const utf7_codec &c, unsigned char *s, size_t, runestate *st)
{
	size_t at = 0;
	if (st->shift[0] != DIRECT) {
		at = flushbits(c, s, at, st);
		s[at++] = CLOSE;
	}
	*st = runestate{};
	return static_cast<int>(at);
}

}  // namespace runeio
