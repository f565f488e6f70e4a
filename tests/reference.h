// A plain reference for strict UTF-8, by value rather than by byte ranges,
// to check the table-driven codec against.
#ifndef RUNEIO_TESTS_REFERENCE_H
#define RUNEIO_TESTS_REFERENCE_H

#include <cstddef>

#include "frune.h"

namespace runeio::test {

// The length of the well-formed sequence at s (of avail bytes), with its
// value in *value, or 0 when none starts there.
inline size_t wellformed(const unsigned char *s, size_t avail, rune *value)
{
	static constexpr unsigned char leadmask[] = {0, 0x80, 0xE0, 0xF0, 0xF8};
	static constexpr unsigned char leadbits[] = {0, 0x00, 0xC0, 0xE0, 0xF0};
	static constexpr rune least[] = {0, 0, 0x80, 0x800, 0x10000};
	for (size_t len = 1; len <= 4 && len <= avail; len++) {
		if ((s[0] & leadmask[len]) != leadbits[len])
			continue;
		rune v = s[0] & ~leadmask[len] & 0xFF;
		size_t i = 1;
		for (; i < len && (s[i] & 0xC0) == 0x80; i++)
			v = v << 6 | (s[i] & 0x3F);
		if (i < len || v < least[len] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF))
			return 0;
		*value = v;
		return len;
	}
	return 0;
}

// Whether the k bytes at s begin some well-formed sequence: filled up with
// the lowest or the highest continuation byte, one of them is well formed.
inline bool validprefix(const unsigned char *s, size_t k)
{
	static constexpr unsigned char fills[] = {0x80, 0xBF};
	for (size_t len = k; len <= 4; len++)
		for (unsigned char fill : fills) {
			unsigned char buf[4];
			for (size_t i = 0; i < len; i++)
				buf[i] = i < k ? s[i] : fill;
			rune v = 0;
			if (wellformed(buf, len, &v) == len)
				return true;
		}
	return false;
}

}  // namespace runeio::test

#endif
