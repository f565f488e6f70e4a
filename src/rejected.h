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

// What the byte-at-a-time protocol read: r, the rune (ok) or the record's
// badrune; n, the bytes read; prefix, the rune's length or the rejected
// prefix, or 0 when the source ended inside a sequence that more bytes
// could complete (at RUNE_MAX_BYTES the sequence is given up: all n).
struct offered {
	rune r;
	bool ok;
	size_t n;
	size_t prefix;
};

// The byte-at-a-time protocol over a byte source: the record's decoderune
// offered buf[0..1), buf[0..2), ... until they form a rune, are rejected,
// or RUNE_MAX_BYTES or the source's end are reached; more(k) makes buf[k]
// readable, or answers false at the end.  rec() gives the record, read
// afresh after each call (a decoder may make another record current).
template <class Record, class More>
[[gnu::always_inline]] inline offered offerbytes(Record rec, const unsigned char *buf, More more)
{
	size_t n = 0;

	while (n < RUNE_MAX_BYTES && more(n)) {
		n++;
		const unsigned char *end =
			nullptr;  // a decoder that forgets to set it has rejected
		rune r = rec()->decoderune(buf, n, &end);
		if (r != rec()->badrune)
			return {r, true, n, n};
		if (end != buf)
			return {r, false, n, rejected(buf, n, end)};
	}
	return {rec()->badrune, false, n, n == RUNE_MAX_BYTES ? n : 0};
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
