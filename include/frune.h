/*
 * frune.h - rune input and output on standard I/O streams.
 *
 * The bytes on a stream are multibyte sequences in the encoding of a rune
 * locale record (runelocale.h): _CurrentRuneLocale for fgetrune, fungetrune
 * and fputrune, a record the caller names for freadrune, fungetrune_l and
 * fputrune_l.  These functions keep no state between calls and never
 * allocate, and so read one rune per sequence: a letter and the combining
 * mark after it in CP1258 as two runes, and a BIG5-HKSCS code that stands
 * for two code points as bad input (the buffer calls of runebuf.h read
 * such sequences as the C library's converter does).  They behave as if
 * they read, pushed back and wrote one byte at a time with getc, ungetc
 * and putc; where the C library shows a stream's buffer (glibc), they
 * decode from it and encode into it directly when it holds the bytes or
 * the room for a whole rune, with the same results.
 *
 * Each plain call holds the stream's lock (flockfile) for the whole rune,
 * so that two threads sharing a stream never split one rune's bytes; it
 * skips the lock, as the C library's getc does, while the process has never
 * started a thread.  Each call has an _unlocked twin with the same results,
 * for a caller that holds the lock itself around a whole loop or knows that
 * no other thread uses the stream.
 *
 * Every call refuses a wide-oriented stream (see fwide), whose bytes belong
 * to the wide functions, and a stateful record (runelocale.h), which needs
 * a state that these calls do not keep: it returns EOF with errno set to
 * EINVAL, and reads, writes and pushes back nothing.  On a wide-oriented
 * stream it also sets the stream's error indicator, where the C library
 * lets a program set it (glibc).
 */
#ifndef FRUNE_H
#define FRUNE_H

#include <stdio.h>

#include "runelocale.h"

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Reads the next rune from stream.  Returns:
 *   the rune, with exactly its bytes consumed;
 *   EOF, when no byte was left to read (end of file), when the call
 *     refuses the stream or the record (see above), or when getc
 *     reported a read error: then every byte this call read is pushed back
 *     and the stream's error indicator is left set, so that a caller who
 *     calls clearerr and reads again (after EINTR or EAGAIN, say) reads the
 *     same sequence whole;
 *   _CurrentRuneLocale->badrune, when the bytes do not form a rune (a
 *     definite rejection, end of file inside a sequence, or RUNE_MAX_BYTES
 *     bytes without a rune).  Then exactly one byte is consumed and the
 *     others read are pushed back, so the next call starts one byte on:
 *     reading never gets stuck on bad input.
 *
 * The bytes go back with ungetc, which clears the end-of-file indicator:
 * after input that ends inside a sequence, the next read past the
 * pushed-back bytes asks the device again (on a terminal, one more
 * end-of-file keystroke).
 */
RUNEIO_API rune fgetrune(FILE *stream);
RUNEIO_API rune fgetrune_unlocked(FILE *stream);

/*
 * Writes r to stream as its encoding in the current locale, first byte
 * first, with putc.  Returns 0 when every byte was written, EOF when putc
 * failed; the bytes written before the failure stay written.
 *
 * A rune the current locale cannot encode (above 255 in "C"; negative, a
 * surrogate D800-DFFF or above 10FFFF in UTF-8; badrune in every built-in
 * record) writes nothing and returns 0.  To tell first, ask the encoder:
 *   unsigned char buf[RUNE_MAX_BYTES];
 *   if (_CurrentRuneLocale->encoderune(r, buf, RUNE_MAX_BYTES, NULL) <= 0)
 *           ... r has no encoding here ...
 * An encoder that answers more than RUNE_MAX_BYTES bytes breaks its
 * contract: nothing is written and EOF is returned.
 */
RUNEIO_API int fputrune(rune r, FILE *stream);
RUNEIO_API int fputrune_unlocked(rune r, FILE *stream);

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
RUNEIO_API int fungetrune_unlocked(rune r, FILE *stream);

/*
 * Reads the next rune from stream as fgetrune does, but under the record
 * rl rather than _CurrentRuneLocale, and fills *rd with what it read.
 * Returns the rune, EOF, or rl->badrune, with the same bytes consumed and
 * pushed back as fgetrune.
 */
RUNEIO_API rune freadrune(struct runeread *rd, FILE *stream, const runelocale *rl);
RUNEIO_API rune freadrune_unlocked(struct runeread *rd, FILE *stream, const runelocale *rl);

/* Writes r to stream as fputrune does, but in the encoding of rl. */
RUNEIO_API int fputrune_l(rune r, FILE *stream, const runelocale *rl);
RUNEIO_API int fputrune_l_unlocked(rune r, FILE *stream, const runelocale *rl);

/* Pushes r back onto stream as fungetrune does, but in the encoding of rl. */
RUNEIO_API int fungetrune_l(rune r, FILE *stream, const runelocale *rl);
RUNEIO_API int fungetrune_l_unlocked(rune r, FILE *stream, const runelocale *rl);

#ifdef __cplusplus
}
#endif

#endif /* FRUNE_H */
