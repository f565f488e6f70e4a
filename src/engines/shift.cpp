#include "shift.h"

namespace runeio {

rune shift_decoderune(const unsigned char *s, size_t, const unsigned char **end)
{
	return reject(s, 1, end);
}

int shift_encoderune(rune, unsigned char *s, size_t, unsigned char **end)
{
	if (end != nullptr)
		*end = s;
	return 0;
}

rune firstrune(decodefn decode, const unsigned char *s, size_t n, int final, size_t *len)
{
	size_t most = n < RUNE_MAX_BYTES ? n : RUNE_MAX_BYTES;
	for (size_t k = 1; k <= most; k++) {
		const unsigned char *end = s + k;
		rune r = decode(s, k, &end);
		if (r != RUNE_BAD) {
			*len = k;
			return r;
		}
		if (end != s) {
			*len = static_cast<size_t>(end - s);
			return RUNE_BAD;
		}
	}
	// A proper prefix of the whole offer: more bytes could complete it,
	// unless none come or it is as long as a sequence may be.
	*len = final || most == RUNE_MAX_BYTES ? most : 0;
	return RUNE_BAD;
}

rune decodeexactly(decodefn decode, const unsigned char *s, size_t n)
{
	size_t len;
	rune r = firstrune(decode, s, n, 1, &len);
	return len == n ? r : RUNE_BAD;
}

}  // namespace runeio
