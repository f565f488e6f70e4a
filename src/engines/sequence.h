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

// The longest entry of the nt at t whose left side begins the k values at
// v (1 <= k), or nullptr; *longer tells whether an entry longer than k
// begins with them.
const seqentry *seq_longest(const seqentry *t, size_t nt, const uint32_t *v, size_t k,
                            bool *longer);

rune seq_decode(const seq_codec &c, const unsigned char *s, size_t n, int final, size_t *len,
                runestate *st);
int seq_encode(const seq_codec &c, rune r, unsigned char *s, size_t size, runestate *st);
int seq_reset(const seq_codec &c, unsigned char *s, size_t size, runestate *st);

// The codes of a stateful codec that stand for several code points, in a
// seq_codec without a base: dec from a code's bytes, as the codec's set
// reads them, to its code points; enc from the code points the encoder
// writes as one code to its bytes.  The codec keeps at carry[JOIN_CARRY]
// the decoder's count of a code's code points returned, and in the three
// bytes from there the encoder's code point held back, or 0.
constexpr size_t JOIN_CARRY = 2;

// The next code point of the width bytes at s when they are a code of c
// (all but the last taking no bytes, *len its bytes with the last), or
// RUNE_NONE.
rune joined_decode(const seq_codec &c, const unsigned char *s, size_t width, size_t *len,
                   runestate *st);

// The code point the encoder holds back, or 0.
uint32_t joined_held(const runestate *st);
void joined_hold(runestate *st, uint32_t r);

// The entry of c for the code point held and r, or nullptr.
const seqentry *joined_pair(const seq_codec &c, uint32_t held, rune r);

// Whether r begins an entry of c.
bool joined_first(const seq_codec &c, rune r);

// Encodes r after the code point held in *st, through write(x, e, s, st),
// which writes code point x alone, or with e not nullptr e's code, and
// returns the bytes it wrote, or 0 when it has none: the pair's code; or
// the one held alone, and r, or r held while it begins a pair.  Answers
// as a runeshift's encoder does: r held returns the bytes written before
// it; r with no bytes after the one held, minus those of the one held.
template <class Write>
int joined_encode(const seq_codec &c, rune r, unsigned char *s, runestate *st, Write write)
{
	if (r < 0 || r > RUNE_UNICODE_MAX)
		return 0;
	runestate next = *st;
	uint32_t held = joined_held(&next);
	joined_hold(&next, 0);
	int at = 0;
	if (held != 0) {
		const seqentry *e = joined_pair(c, held, r);
		int n = e != nullptr ? write(0, e, s, &next) : 0;
		if (n > 0) {
			*st = next;
			return n;
		}
		at = write(held, nullptr, s, &next);
	}
	if (joined_first(c, r)) {
		joined_hold(&next, static_cast<uint32_t>(r));
		*st = next;
		return at;
	}
	int n = write(static_cast<uint32_t>(r), nullptr, s + at, &next);
	if (n == 0 && at == 0)
		return 0;
	*st = next;
	return n == 0 ? -at : at + n;
}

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
