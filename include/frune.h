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

#ifdef __cplusplus
}
#endif

#endif /* FRUNE_H */
