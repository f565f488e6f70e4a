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

textcount count_words(const unsigned char *s, size_t n)
{
	size_t i = 0;
	size_t notnewline = 0, tail = 0, words = 0;
	for (; n - i >= WORD; i += WORD, words++) {
		uint64_t w = load(s + i);
		notnewline += static_cast<size_t>(std::popcount(nonzero(w ^ NEWLINES)));
		tail += static_cast<size_t>(std::popcount(tails(w)));
	}
	textcount rest = count_bytes(s + i, n - i);
	return {words * WORD - notnewline + rest.lines, i - tail + rest.chars};
}

size_t valid_prefix_words(const unsigned char *s, size_t n)
{
	return valid_prefix_by_characters<ascii_prefix_words>(s, n);
}

}  // namespace runeio::kernels
