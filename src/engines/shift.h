// What the stateful engines share.  Their records' stream members refuse
// every byte and every rune: the stream calls keep no state, and only the
// buffer calls (runebuf.h) read such an encoding, through its runeshift.
#ifndef RUNEIO_SRC_ENGINES_SHIFT_H
#define RUNEIO_SRC_ENGINES_SHIFT_H

#include "runebuf.h"
#include "table.h"

namespace runeio {

// The stream members of a stateful record.
rune shift_decoderune(const unsigned char *s, size_t n, const unsigned char **end);
int shift_encoderune(rune r, unsigned char *s, size_t size, unsigned char **end);

using decodefn = rune (*)(const unsigned char *, size_t, const unsigned char **);
using encodefn = int (*)(rune, unsigned char *, size_t, unsigned char **);

// The first result of the n bytes at s under a stateless decoder, as a
// runeshift answers it: the rune and its length in *len; or RUNE_BAD with
// *len 0 when all n bytes are a proper prefix (never with final set, when
// they are rejected whole instead), or with *len the rejected prefix.
rune firstrune(decodefn decode, const unsigned char *s, size_t n, int final, size_t *len);

// The rune the n bytes at s are exactly under decode, or RUNE_BAD.
rune decodeexactly(decodefn decode, const unsigned char *s, size_t n);

}  // namespace runeio

#endif
