/*
 * runebuf.h - runes from and to byte buffers.
 *
 * runedecode turns the bytes of a buffer into runes, runeencode turns runes
 * into the bytes of a buffer, and runeflush ends an encoded text, all under
 * a record the caller names (runelocale.h).  A text may come and go block
 * by block: what one call leaves undone the next goes on with, and
 * whatever an encoding must remember between blocks is kept in a
 * struct runestate that the caller owns.  The calls never allocate, never
 * touch a stream and set no errno; every problem is reported to the
 * caller, which applies its own policy and calls again.
 */
#ifndef RUNEBUF_H
#define RUNEBUF_H

#include <stddef.h>
#include <stdint.h>

#include "runelocale.h"

#ifdef __cplusplus
extern "C" {
#endif

/*
 * The state of one text in one direction: a decoding and an encoding each
 * need their own.  All-bits-zero is the initial state of every record
 *   runestate st = {0};          (C)
 *   runestate st{};              (C++)
 * and runeflush returns an encoding to it.  The members belong to the
 * record's stateful codec (struct runeshift); a record without one never
 * touches them.  A state may be copied, and a copy goes on from the same
 * point.
 */
#define RUNESTATE_WORDS 4
#define RUNESTATE_CARRY 8
typedef struct runestate {
	uint32_t shift[RUNESTATE_WORDS];      /* designations, shifts, bit accumulators */
	unsigned char carry[RUNESTATE_CARRY]; /* bytes held between calls */
} runestate;

/* What a buffer call stopped at. */
enum {
	RUNE_OK,         /* the source is all converted */
	RUNE_SHORTSRC,   /* the source ends inside a sequence */
	RUNE_SHORTDST,   /* the destination has no room for what comes next */
	RUNE_INVALID,    /* bytes that form no rune */
	RUNE_UNENCODABLE /* a rune the record cannot encode */
};

/* A flag of runedecode: no bytes follow the source; the text ends there. */
#define RUNE_FINAL 1

/*
 * Decodes the bytes from *src up to srcend under rl, storing runes from
 * *dst on, never at or past dstend, and advances *src past the bytes it
 * consumed and *dst past the runes it stored.  It reads what freadrune
 * would read from a stream holding the same bytes, result for result,
 * unless rl has a stateful codec (struct runeshift), which it reads
 * through instead: one whose record the stream calls read too reads some
 * sequences otherwise than they do (CP1258, TCVN5712-1 and CP1255 a
 * letter and its combining marks as the precomposed letter, BIG5-HKSCS,
 * EUC-JISX0213 and SHIFT_JISX0213 a code as the two runes it stands for,
 * where the stream calls read one rune per sequence).  Between results it
 * stops and returns:
 *   RUNE_OK        when every byte is consumed;
 *   RUNE_SHORTDST  when *dst has reached dstend and bytes are left (or,
 *                  in a final call, a problem at the end of the text is
 *                  still to be reported);
 *   RUNE_SHORTSRC  when the bytes left (fewer than RUNE_MAX_BYTES) are
 *                  a proper prefix of a sequence (under a stateful record,
 *                  escapes and shifts with no rune after them yet, and any
 *                  part of a sequence after them, which go with the rune
 *                  that follows them).  They are not consumed:
 *                  the caller offers them again at the start of the next
 *                  call, followed by the bytes that come after them.
 *                  Never with RUNE_FINAL in flags, which says that no
 *                  bytes come after them: they are then bad, as at the
 *                  end of a stream;
 *   RUNE_INVALID   when the next bytes form no rune.  Then *rd (unless rd
 *                  is NULL) says what freadrune says: rd->bytes the
 *                  rejected prefix, rd->prefix its length (1 to
 *                  RUNE_MAX_BYTES), and rd->len the bytes consumed,
 *                  which is 1: the prefix's other bytes are the next ones
 *                  at *src.  A caller that skips the whole prefix (the
 *                  maximal subpart) advances *src by
 *                  rd->prefix - rd->len itself.  Nothing is stored at
 *                  *dst for it.
 * With a stateful record, bytes that only change the state are consumed
 * with no rune stored, and a final call (which may then have no bytes at
 * all) reports RUNE_INVALID with rd->len and rd->prefix 0 when the text
 * ends inside a sequence.  Decoding one text in blocks, each call given the
 * bytes the last one left followed by the next block, gives the same
 * runes and problems as decoding it in one span.
 */
RUNEIO_API int runedecode(rune **dst, rune *dstend, const unsigned char **src,
                          const unsigned char *srcend, int flags, struct runeread *rd,
                          runestate *st, const runelocale *rl);

/*
 * Encodes the runes from *src up to srcend under rl, storing bytes from
 * *dst on, never at or past dstend, and advances *src past the runes it
 * consumed and *dst past the bytes it stored.  Stops and returns:
 *   RUNE_OK          when every rune is encoded;
 *   RUNE_SHORTDST    when the next rune's bytes do not fit: nothing of it
 *                    is stored and *src points at it.  RUNE_MAX_BYTES
 *                    bytes of room always take one rune of a stateless
 *                    record, RUNESTATE_MAX_BYTES one of a stateful record;
 *   RUNE_UNENCODABLE when the next rune has no encoding in rl (as for
 *                    fputrune_l, which writes nothing for it).  It is
 *                    consumed, (*src)[-1] is that rune, and nothing is
 *                    stored for it (a stateful record may first store the
 *                    runes it held back before it); the caller stores what
 *                    its policy puts in its place and calls again.
 * Bytes stored are exactly the encoder's bytes: an encoder that claims more
 * bytes than it wrote stores zeros, never what the destination held, and
 * one that claims more than RUNE_MAX_BYTES has broken its contract: its
 * rune is taken as unencodable.  The bytes from the final *dst up to
 * dstend are the call's scratch: it may have overwritten them.
 */
RUNEIO_API int runeencode(unsigned char **dst, unsigned char *dstend, const rune **src,
                          const rune *srcend, runestate *st, const runelocale *rl);

/*
 * Ends an encoded text: stores from *dst on the bytes that return the
 * encoding from *st to its initial state (none for a stateless record, or
 * when *st is initial), advances *dst past them and makes *st initial.
 * Returns RUNE_OK, or RUNE_SHORTDST, storing nothing and leaving *st as it
 * was, when they do not fit before dstend.
 */
RUNEIO_API int runeflush(unsigned char **dst, unsigned char *dstend, runestate *st,
                         const runelocale *rl);

#ifdef __cplusplus
}
#endif

#endif /* RUNEBUF_H */
