// What the stateful engines share.  Their records' stream members refuse
// every byte and every rune: the stream calls keep no state, and only the
// buffer calls (runebuf.h) read such an encoding, through its runeshift.
#ifndef RUNEIO_SRC_ENGINES_SHIFT_H
#define RUNEIO_SRC_ENGINES_SHIFT_H

#include "runebuf.h"
#include "table.h"

namespace runeio {

// The stream members of a stateful record: its one-call decoder rejects
// every byte (decodeby makes its byte-at-a-time decoder), its encoder
// every rune.
rune shift_first(const unsigned char *s, size_t n, size_t *len);
int shift_encoderune(rune r, unsigned char *s, size_t size, unsigned char **end);

// The first result of the n bytes at s under a stateless one-call decoder,
// as a runeshift answers it: a proper prefix of bytes that are final is
// rejected whole.
rune firstrune(firstfn first, const unsigned char *s, size_t n, int final, size_t *len);

// The rune the n bytes at s are exactly under first, or RUNE_BAD.
inline rune decodeexactly(firstfn first, const unsigned char *s, size_t n)
{
	size_t len = 0;
	rune r = first(s, n, &len);
	return r != RUNE_BAD && len == n ? r : RUNE_BAD;
}

}  // namespace runeio

#endif
