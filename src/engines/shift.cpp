/*
 * Stubs that refuse all stream input, plus end-of-input handling for stateless decoders.
 */
#include "shift.h"

namespace runeio {

rune shift_first(const unsigned char *, size_t, size_t *len) { return reject(1, len); }

int shift_encoderune(rune, unsigned char *s, size_t, unsigned char **end)
{
	if (end != nullptr)
		*end = s;
	return 0;
}

rune firstrune(firstfn first, const unsigned char *s, size_t n, int final, size_t *len)
{
	rune r = first(s, n, len);
	// Length 0 means a cut sequence; one final byte gives 1, none stays 0.
	if (r == RUNE_BAD && *len == 0 && final != 0)
		*len = n < RUNE_MAX_BYTES ? n : RUNE_MAX_BYTES;
	return r;
}

}  // namespace runeio
