// Runs of runes in one call for the stateful codecs that have them: what
// the codec's decode would give rune after rune in one state, without a
// call for each.  runedecode takes a run first, in each state it comes
// to, and leaves to the codec whatever ends it.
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

using shiftdecodefn = decltype(runeshift::decode);

// The built-in codecs' run decoders by their decode (src/tables/,
// generated), ended by a null entry.
struct shiftrunentry {
	shiftdecodefn decode;
	shiftrun run;
};
extern const shiftrunentry shiftruns[];

// The run decoder of the codec whose decode is decode, or null.
shiftrun shiftrunof(shiftdecodefn decode);

}  // namespace runeio

#endif
