// UTF-8's well-formed byte-sequence table, as the codec and the
// validation kernels both read it.
//
//   1 byte   0xxxxxxx
//   2 bytes  110xxxxx 10xxxxxx
//   3 bytes  1110xxxx 10xxxxxx 10xxxxxx
//   4 bytes  11110xxx 10xxxxxx 10xxxxxx 10xxxxxx
#ifndef RUNEIO_SRC_KERNELS_UTF8TABLE_H
#define RUNEIO_SRC_KERNELS_UTF8TABLE_H

#include <cstddef>
#include <cstdint>

namespace runeio::utf8 {

constexpr size_t MAX = 4;                  // the longest sequence
constexpr unsigned char TAIL_LO = 0x80;    // 10000000
constexpr unsigned char TAIL_HI = 0xBF;    // 10111111
constexpr unsigned char TAIL_MASK = 0x3F;  // 00111111
constexpr unsigned TAIL_BITS = 6;
constexpr unsigned BYTE_BITS = 8;
constexpr size_t BYTES = 1U << BYTE_BITS;
constexpr unsigned char BYTE_MIN = 0x00, BYTE_MAX = 0xFF;

// One row of the well-formed table: the lead bytes it covers, the range of the second
// byte, and the length.  Every byte after the second is TAIL_LO..TAIL_HI.
struct wellformed {
	unsigned char lead_lo, lead_hi;
	unsigned char second_lo, second_hi;
	size_t len;
};

constexpr wellformed table[] = {
	// lead        second       len     code points
	{0x00, 0x7F, 0x00, 0x00, 1},  // U+0000..U+007F
	{0xC2, 0xDF, 0x80, 0xBF, 2},  // U+0080..U+07FF
	{0xE0, 0xE0, 0xA0, 0xBF, 3},  // U+0800..U+0FFF
	{0xE1, 0xEC, 0x80, 0xBF, 3},  // U+1000..U+CFFF
	{0xED, 0xED, 0x80, 0x9F, 3},  // U+D000..U+D7FF
	{0xEE, 0xEF, 0x80, 0xBF, 3},  // U+E000..U+FFFF
	{0xF0, 0xF0, 0x90, 0xBF, 4},  // U+10000..U+3FFFF
	{0xF1, 0xF3, 0x80, 0xBF, 4},  // U+40000..U+FFFFF
	{0xF4, 0xF4, 0x80, 0x8F, 4},  // U+100000..U+10FFFF
};

// The number of value bits a lead byte carries: 7 alone, else 7 - len.
constexpr size_t leadbits(size_t len) { return len == 1 ? 7 : 7 - len; }

// Each lead byte's row: its length (0: no sequence begins with the
// byte), its value bits and the range of its second byte (any byte after
// a character of one byte), in one word.
struct lead {
	unsigned char length, mask, second_lo, second_hi;
};

struct leadtable {
	lead of[BYTES];
};

constexpr leadtable makeleads()
{
	leadtable t{};
	for (const wellformed &w : table)
		for (unsigned b = w.lead_lo; b <= w.lead_hi; b++) {
			bool alone = w.len == 1;
			t.of[b] = {static_cast<unsigned char>(w.len),
			           static_cast<unsigned char>((1U << leadbits(w.len)) - 1),
			           alone ? BYTE_MIN : w.second_lo, alone ? BYTE_MAX : w.second_hi};
		}
	return t;
}

constexpr leadtable leads = makeleads();

constexpr bool tail(unsigned char b) { return (b & ~TAIL_MASK) == TAIL_LO; }

// The length of the well-formed sequence at s, of the n bytes there
// (1 <= n), or 0 when the bytes there are no whole sequence.
inline size_t sequencelength(const unsigned char *s, size_t n)
{
	const lead &w = leads.of[s[0]];
	size_t len = w.length;
	if (len <= 1 || len > n)
		return len <= n ? len : 0;
	if (s[1] < w.second_lo || s[1] > w.second_hi)
		return 0;
	for (size_t i = 2; i < len; i++)
		if (!tail(s[i]))
			return 0;
	return len;
}

// The value of the well-formed sequence at s, of the n bytes there
// (1 <= n), its length in *len; *len 0 when the bytes there are no whole
// sequence.  sequencelength and value in one pass.
inline uint32_t decode(const unsigned char *s, size_t n, size_t *len)
{
	const lead &w = leads.of[s[0]];
	size_t want = w.length;
	*len = 0;
	if (want == 0 || want > n)
		return 0;
	auto v = static_cast<uint32_t>(s[0] & w.mask);
	if (want > 1 && (s[1] < w.second_lo || s[1] > w.second_hi))
		return 0;
	for (size_t i = 1; i < want; i++) {
		if (!tail(s[i]))
			return 0;
		v = v << TAIL_BITS | static_cast<uint32_t>(s[i] & TAIL_MASK);
	}
	*len = want;
	return v;
}

// The value of the well-formed sequence of len bytes at s.
inline uint32_t value(const unsigned char *s, size_t len)
{
	auto v = static_cast<uint32_t>(s[0] & leads.of[s[0]].mask);
	for (size_t i = 1; i < len; i++)
		v = v << TAIL_BITS | static_cast<uint32_t>(s[i] & TAIL_MASK);
	return v;
}

// The largest value a sequence of len bytes holds.
constexpr int32_t lastvalue(size_t len)
{
	return (int32_t{1} << (leadbits(len) + TAIL_BITS * (len - 1))) - 1;
}

// The lead byte's fixed high bits: 110, 1110, 11110 (none for len 1).
constexpr unsigned char leadmark(size_t len)
{
	return static_cast<unsigned char>(len == 1 ? 0 : 0xFFU << (BYTE_BITS - len));
}

constexpr int32_t SURROGATE_MIN = 0xD800;
constexpr int32_t SURROGATE_MAX = 0xDFFF;
constexpr int32_t SCALAR_MAX = 0x10FFFF;

// The length of v's encoding, or 0 for a value that is not a Unicode
// scalar value (negative, a surrogate, above U+10FFFF).
constexpr size_t encodedlength(int32_t v)
{
	if (v >= 0 && v <= lastvalue(1))  // most text
		return 1;
	if (v < 0 || v > SCALAR_MAX || (v >= SURROGATE_MIN && v <= SURROGATE_MAX))
		return 0;
	if (v <= lastvalue(2))
		return 2;
	return v <= lastvalue(3) ? 3 : MAX;
}

// Writes at s the len bytes of v's encoding, len its encodedlength.
inline void store(int32_t v, size_t len, unsigned char *s)
{
	auto u = static_cast<uint32_t>(v);
	if (len == 1) {
		s[0] = static_cast<unsigned char>(u);
		return;
	}
	for (size_t i = len - 1; i > 0; i--) {
		s[i] = static_cast<unsigned char>(TAIL_LO | (u & TAIL_MASK));
		u >>= TAIL_BITS;
	}
	s[0] = static_cast<unsigned char>(leadmark(len) | u);
}

}  // namespace runeio::utf8

#endif
