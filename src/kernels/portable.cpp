// The portable kernels: eight bytes at a time in a 64-bit word, whichever
// byte order the machine has.
#include <bit>
#include <cstdint>
#include <cstring>

#include "forms.h"

namespace runeio::kernels {
namespace {

constexpr size_t WORD = sizeof(uint64_t);
constexpr uint64_t HIGH = 0x8080808080808080ULL;  // the top bit of each byte
constexpr uint64_t LOW = 0x7F7F7F7F7F7F7F7FULL;   // the other bits of each byte
constexpr uint64_t NEWLINES = 0x0A0A0A0A0A0A0A0AULL;
constexpr unsigned BYTE_BITS = 8;

uint64_t load(const unsigned char *p)
{
	uint64_t w;
	std::memcpy(&w, p, sizeof w);
	return w;
}

// The index in memory of the first byte whose top bit h has (h has top
// bits only, at least one).
size_t firstbyte(uint64_t h)
{
	int bits = std::endian::native == std::endian::little ? std::countr_zero(h)
	                                                      : std::countl_zero(h);
	return static_cast<size_t>(bits) / BYTE_BITS;
}

// The top bit of each byte of w that is not zero.
constexpr uint64_t nonzero(uint64_t w) { return (((w & LOW) + LOW) | w) & HIGH; }

// The top bit of each byte of w that is a continuation byte, 10xxxxxx:
// its top bit set and, shifted up by one within the byte, the next clear.
constexpr uint64_t tails(uint64_t w) { return w & ~(w << 1) & HIGH; }

static_assert(nonzero(0x00FF017F80000000ULL) == 0x0080808080000000ULL);
static_assert(tails(0x80BFC0FF7F000000ULL) == 0x8080000000000000ULL);

}  // namespace

size_t ascii_prefix_words(const unsigned char *s, size_t n)
{
	size_t i = 0;
	for (; n - i >= WORD; i += WORD)
		if (uint64_t h = load(s + i) & HIGH; h != 0)
			return i + firstbyte(h);
	while (i < n && s[i] < ASCII_END)
		i++;
	return i;
}

// The bytes of a word that say 1 or 0 summed: each byte of the result
// the sum of the same byte of every word, less than 256.
size_t bytesum(uint64_t counts)
{
	constexpr uint64_t LOW_BYTES = 0x00FF00FF00FF00FFULL;
	constexpr uint64_t ONES =
		0x0001000100010001ULL;  // adds the four 16-bit fields to the top one
	constexpr unsigned TOP = 48;
	uint64_t pairs = (counts & LOW_BYTES) + (counts >> BYTE_BITS & LOW_BYTES);
	return static_cast<size_t>((pairs * ONES) >> TOP);
}

textcount count_words(const unsigned char *s, size_t n)
{
	constexpr size_t COUNTED = 255;  // words summed in byte counters before one could wrap
	size_t i = 0;
	size_t notnewline = 0, tail = 0;
	while (n - i >= WORD) {
		uint64_t l = 0, t = 0;
		for (size_t w = 0; w < COUNTED && n - i >= WORD; w++, i += WORD) {
			uint64_t v = load(s + i);
			l += nonzero(v ^ NEWLINES) >> (BYTE_BITS - 1);
			t += tails(v) >> (BYTE_BITS - 1);
		}
		notnewline += bytesum(l);
		tail += bytesum(t);
	}
	textcount rest = count_bytes(s + i, n - i);
	return {i - notnewline + rest.lines, i - tail + rest.chars};
}

void widen_words(unsigned char *d, const unsigned char *s, size_t n, size_t width, size_t at)
{
	std::memset(d, 0, n * width);
	for (size_t i = 0; i < n; i++)
		d[i * width + at] = s[i];
}

namespace {

// The bits that no ASCII unit of width bytes (2 or 4), its byte at place
// at, has in the units a word holds: all of each unit's but the low seven
// of that byte, which a word loaded in big-endian order holds at the other
// end of the unit.
uint64_t notascii(size_t width, size_t at)
{
	constexpr uint64_t EACH_2 = 0x0001000100010001ULL, EACH_4 = 0x0000000100000001ULL;
	size_t place = std::endian::native == std::endian::little ? at : width - 1 - at;
	uint64_t unit = ~(uint64_t{ASCII_END - 1} << (place * BYTE_BITS)) &
	                (~uint64_t{0} >> (WORD - width) * BYTE_BITS);
	return unit * (width == 2 ? EACH_2 : EACH_4);
}

// Whether the unit of width bytes at s holds an ASCII byte at place at.
bool asciiunit(const unsigned char *s, size_t width, size_t at)
{
	for (size_t k = 0; k < width; k++)
		if (s[k] >= (k == at ? ASCII_END : 1))
			return false;
	return true;
}

}  // namespace

size_t narrow_words(unsigned char *d, const unsigned char *s, size_t n, size_t width, size_t at)
{
	const uint64_t bad = notascii(width, at);
	const size_t units = WORD / width;
	size_t i = 0;
	for (; n - i >= units && (load(s + i * width) & bad) == 0; i += units)
		for (size_t k = 0; k < units; k++)
			d[i + k] = s[(i + k) * width + at];
	for (; i < n && asciiunit(s + i * width, width, at); i++)
		d[i] = s[i * width + at];
	return i;
}

size_t valid_prefix_words(const unsigned char *s, size_t n)
{
	return valid_prefix_by_characters<ascii_prefix_words>(s, n);
}

}  // namespace runeio::kernels
