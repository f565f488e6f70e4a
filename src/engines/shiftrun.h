// Runs of runes in one call for the stateful codecs that have them: what
// the codec's decode or encode would give rune after rune in one state,
// without a call for each.  runedecode and runeencode take a run first,
// in each state they come to, and leave to the codec whatever ends it.
#ifndef RUNEIO_SRC_ENGINES_SHIFTRUN_H
#define RUNEIO_SRC_ENGINES_SHIFTRUN_H

#include "runebuf.h"

namespace runeio {

// Decodes into d, at most room runes, the characters at s, within the n
// bytes, that the codec reads one after another in state *st, whole,
// well formed and leaving *st as it is; *used is set to the bytes they
// took.  Returns the runes stored.  It may stop early, anywhere before the
// first byte that changes the state or the first problem; what follows is
// the codec's.  (The runes are never RUNE_BAD or RUNE_NONE.)
using shiftrun = size_t (*)(rune *d, size_t room, const unsigned char *s, size_t n,
                            const runestate *st, size_t *used);

// Encodes into d, with room bytes, the runes at s, n at most, that the
// codec writes one after another in state *st, each as its bytes alone,
// leaving *st as it is; *used is set to the bytes written.  Returns the
// runes taken.  It may stop early, anywhere before the first rune that
// needs another state, holds runes back or has no bytes, and where the
// room left may not hold the next; what follows is the codec's.
using shiftencoderun = size_t (*)(unsigned char *d, size_t room, const rune *s, size_t n,
                                  const runestate *st, size_t *used);

// The length of the run of bytes at s, n at most, that the codec reads in
// state *st each as the ASCII character of its own byte, leaving *st as it
// is.  It may stop early, anywhere before the first byte that does not;
// what follows is the codec's.
using shiftasciirun = size_t (*)(const unsigned char *s, size_t n, const runestate *st);

using shiftdecodefn = decltype(runeshift::decode);
using shiftencodefn = decltype(runeshift::encode);

// The built-in codecs' runs by their decode and encode (src/tables/,
// generated), ended by a null entry.
struct shiftrunentry {
	shiftdecodefn decode;
	shiftrun run;
	shiftencodefn encode;
	shiftencoderun encoderun;
	shiftasciirun asciirun;
};
extern const shiftrunentry shiftruns[];

// The run decoder of the codec whose decode is decode, or null.
shiftrun shiftrunof(shiftdecodefn decode);
// The run encoder of the codec whose encode is encode, or null.
shiftencoderun shiftencoderunof(shiftencodefn encode);
// The ASCII run of the codec whose decode is decode, or null.
shiftasciirun shiftasciirunof(shiftdecodefn decode);

}  // namespace runeio

#endif
