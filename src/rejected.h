// How the byte-at-a-time protocol counts a rejection, for the stream calls
// and the buffer calls alike.
#ifndef RUNEIO_SRC_REJECTED_H
#define RUNEIO_SRC_REJECTED_H

#include <cstddef>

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

}  // namespace runeio

#endif
