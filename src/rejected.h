// How the byte-at-a-time protocol counts a rejection, and what a read
// reports, for the stream calls and the buffer calls alike.
#ifndef RUNEIO_SRC_REJECTED_H
#define RUNEIO_SRC_REJECTED_H

#include <cstddef>

#include "runelocale.h"

namespace runeio {

// The rejected prefix of the n bytes at buf that a decoder answered with
// badrune and end: all n when it still asked for more (end == buf), up to
// end when end lies within them, and the first byte alone when it lies
// elsewhere (a decoder that broke its contract).
inline size_t rejected(const unsigned char *buf, size_t n, const unsigned char *end)
{
	if (end == buf)
		return n;
	if (end > buf && end <= buf + n)
		return static_cast<size_t>(end - buf);
	return 1;
}

// Fills *rd, unless rd is null, with what a read consumed: len bytes, and
// the prefix bytes at s that it examined (the rune's, or the rejected
// prefix).
inline void report(runeread *rd, const unsigned char *s, size_t prefix, size_t len)
{
	if (rd == nullptr)
		return;
	for (size_t i = 0; i < prefix && i < RUNE_MAX_BYTES; i++)
		rd->bytes[i] = s[i];
	rd->len = len;
	rd->prefix = prefix;
}

}  // namespace runeio

#endif
