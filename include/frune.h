/*
 * frune.h - rune input and output on standard I/O streams.
 *
 * The bytes on a stream are multibyte sequences in the encoding of the
 * current rune locale (_CurrentRuneLocale, see runelocale.h).  These
 * functions convert between those bytes and runes one byte at a time with
 * getc, ungetc and putc, keep no state between calls and never allocate.
 * A caller that shares a stream between threads keeps a rune's bytes
 * together by locking the stream (flockfile) around each call.
 */
#ifndef FRUNE_H
#define FRUNE_H

#include <stdio.h>

#include "runelocale.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The longest byte sequence read, written or pushed back for one rune. */
#define RUNE_MAX_BYTES 6

/*
 * Reads the next rune from stream.  Returns:
 *   the rune, with exactly its bytes consumed;
 *   EOF, when no byte was left to read (end of file or a read error);
 *   _CurrentRuneLocale->badrune, when the bytes do not form a rune (a
 *     definite rejection, end of input inside a sequence, or RUNE_MAX_BYTES
 *     bytes without a rune).  Then exactly one byte is consumed and the
 *     others read are pushed back, so the next call starts one byte on:
 *     reading never gets stuck on bad input.
 */
RUNEIO_API rune fgetrune(FILE *stream);

/*
 * Writes r to stream as its encoding in the current locale, first byte
 * first, with putc.  Returns 0 when every byte was written, EOF when putc
 * failed; the bytes written before the failure stay written.
 *
 * A rune the current locale cannot encode (above 255 in "C"; negative, a
 * surrogate D800-DFFF or above 10FFFF in UTF-8; badrune in either) writes
 * nothing and returns 0.  To tell first, ask the encoder:
 *   unsigned char buf[RUNE_MAX_BYTES];
 *   if (_CurrentRuneLocale->encoderune(r, buf, RUNE_MAX_BYTES, NULL) <= 0)
 *           ... r has no encoding here ...
 * An encoder that answers more than RUNE_MAX_BYTES bytes breaks its
 * contract: nothing is written and EOF is returned.
 */
RUNEIO_API int fputrune(rune r, FILE *stream);

/*
 * Pushes r back onto stream as its encoding in the current locale, last
 * byte first, with ungetc, so that the next reads (getc or fgetrune) return
 * the bytes first to last, in front of anything pushed back before.
 * Returns 0 when every byte was pushed back, EOF when ungetc refused one;
 * the bytes pushed back before the refusal stay.  A rune with no encoding
 * pushes nothing and returns 0, as for fputrune.  The stream must accept
 * as many bytes of push-back as the encoding has (up to RUNE_MAX_BYTES).
 */
RUNEIO_API int fungetrune(rune r, FILE *stream);

#ifdef __cplusplus
}
#endif

#endif /* FRUNE_H */
