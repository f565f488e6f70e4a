// Rune input and output on standard I/O streams, through the current rune
// locale's decoder and encoder, one byte at a time.
#include "frune.h"

extern "C" rune fgetrune(FILE *stream)
{
	unsigned char buf[RUNE_MAX_BYTES];
	const unsigned char *end = nullptr;
	size_t n = 0;
	int c;

	while ((c = getc(stream)) != EOF) {
		buf[n++] = static_cast<unsigned char>(c);
		rune r = _CurrentRuneLocale->decoderune(buf, n, &end);
		if (r != _CurrentRuneLocale->badrune)
			return r;
		if (end != buf || n == RUNE_MAX_BYTES)
			break;
	}
	if (n == 0)
		return EOF;
	// Byte 0 stays consumed; the rest go back, last first, to be read again.
	while (n > 1)
		ungetc(buf[--n], stream);
	return _CurrentRuneLocale->badrune;
}
