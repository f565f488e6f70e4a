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

// The length of r's encoding, placed in buf by the current encoder: 0 when
// there is nothing to emit, EOF when the encoder answers more than buf
// holds (outside its contract: nothing of it is trusted).
static int encode(rune r, unsigned char buf[RUNE_MAX_BYTES])
{
	int n = _CurrentRuneLocale->encoderune(r, buf, RUNE_MAX_BYTES, nullptr);
	if (n > RUNE_MAX_BYTES)
		return EOF;
	return n > 0 ? n : 0;
}

extern "C" int fputrune(rune r, FILE *stream)
{
	unsigned char buf[RUNE_MAX_BYTES];
	int n = encode(r, buf);

	if (n == EOF)
		return EOF;
	for (int i = 0; i < n; i++)
		if (putc(buf[i], stream) == EOF)
			return EOF;
	return 0;
}

extern "C" int fungetrune(rune r, FILE *stream)
{
	unsigned char buf[RUNE_MAX_BYTES];
	int n = encode(r, buf);

	if (n == EOF)
		return EOF;
	// Last byte first, so the next reads return them first to last.
	for (int i = n - 1; i >= 0; i--)
		if (ungetc(buf[i], stream) == EOF)
			return EOF;
	return 0;
}
