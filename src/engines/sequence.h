// Encodings whose units stand for sequences: a byte for several code
// points, a few bytes together for other code points than their bytes one
// by one, and code points written only once the ones after them are known.
// Two tables of entries, from bytes to code points and from code points to
// bytes, each sorted by its left side; each direction takes the longest
// entry that matches.  A codec with a base record takes, where no entry
// matches, one sequence or code point through the record's own stateless
// members, and its tables hold only what reads or writes otherwise: a
// letter and the combining mark that follows it, read as the precomposed
// letter (CP1258), or a double-byte code that stands for two code points
// (BIG5-HKSCS).
//
// The decoder returns an entry's code points one per call: all but the
// last take no bytes, shift[0] counting those returned.  The encoder holds
// code points back while they begin a longer entry: shift[0..2] hold them,
// carry[0] their number.
#ifndef RUNEIO_SRC_ENGINES_SEQUENCE_H
#define RUNEIO_SRC_ENGINES_SEQUENCE_H

#include "shift.h"

namespace runeio {

constexpr size_t SEQ_MAX = 4;

struct seqentry {
	uint32_t from[SEQ_MAX];
	unsigned char nfrom;
	uint32_t to[SEQ_MAX];
	unsigned char nto;
};
static_assert(sizeof(seqentry) == 40, "gen/generate.py counts the tables' size by it");

struct seq_codec {
	const seqentry *dec;  // bytes to code points
	size_t ndec;
	const seqentry *enc;  // code points to bytes, none longer than SEQ_MAX
	size_t nenc;
	const runelocale *base;  // what no entry matches goes through, or nullptr: bad
	bool ends;               // a code point with no bytes ends the hold: those held are written
};

rune seq_decode(const seq_codec &c, const unsigned char *s, size_t n, int final, size_t *len,
                runestate *st);
int seq_encode(const seq_codec &c, rune r, unsigned char *s, size_t size, runestate *st);
int seq_reset(const seq_codec &c, unsigned char *s, size_t size, runestate *st);

template <const seq_codec &C>
rune seq_decode(const unsigned char *s, size_t n, int final, size_t *len, runestate *st)
{
	return seq_decode(C, s, n, final, len, st);
}

template <const seq_codec &C> int seq_encode(rune r, unsigned char *s, size_t size, runestate *st)
{
	return seq_encode(C, r, s, size, st);
}

template <const seq_codec &C> int seq_reset(unsigned char *s, size_t size, runestate *st)
{
	return seq_reset(C, s, size, st);
}

}  // namespace runeio

#endif
