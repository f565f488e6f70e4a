/*
 * runeconvert.h - text from one encoding to another, buffer to buffer.
 *
 * runeconvert turns the bytes of a buffer in one record's encoding into
 * bytes in another's (runelocale.h, runebuf.h: any two records, stateless
 * or stateful), with the same runes and problems that runedecode and
 * runeencode give one result at a time.  It is what a C program would
 * pick over iconv(3): no descriptor to open or close, no allocation, no
 * errno, and each problem handed back where it stands, with its bytes or
 * its rune and its line and column, for the caller's own policy; or, when
 * asked, the plain policies (a replacement rune, or nothing, for each bad
 * sequence or each bad byte, and for each rune the output cannot encode)
 * applied without stopping.  A text may come block by block: the caller
 * offers again the bytes a call left, followed by the next block.
 */
#ifndef RUNECONVERT_H
#define RUNECONVERT_H

#include <stddef.h>
#include <stdint.h>

#include "runebuf.h"

#ifdef __cplusplus
extern "C" {
#endif

/*
 * The state of one conversion.  All-bits-zero is the initial state
 *   runeconvstate st = {0};      (C)
 *   runeconvstate st{};          (C++)
 * from which a text begins; only replacement is the caller's to set.  The
 * counts cover all that the calls have consumed, problems included.  A
 * state may be copied, and a copy goes on from the same point.
 */
typedef struct runeconvstate {
	runestate from;       /* the decoding's (runedecode) */
	runestate to;         /* the encoding's (runeencode, runeflush) */
	rune replacement;     /* what the RUNE_*_REPLACE flags store */
	uint32_t batch;       /* the call's own: runes decoded at a time */
	uint64_t bytes;       /* bytes consumed */
	uint64_t runes;       /* runes read, encodable or not */
	uint64_t lines;       /* newlines among them */
	uint64_t column;      /* runes and bad bytes since the last newline */
	uint64_t invalid;     /* bytes that formed no rune */
	uint64_t unencodable; /* runes the output could not encode */
	uint64_t problems;    /* problems of either kind, each once */
} runeconvstate;

/* A problem runeconvert stopped at, and where it stands. */
struct runeproblem {
	/*
	 * RUNE_INVALID: what runedecode says of the bytes (rejected prefix
	 * and its length), with read.len the bytes consumed for it: the
	 * prefix, 1 with RUNE_PERBYTE, 0 when a stateful text ends inside a
	 * sequence.  RUNE_UNENCODABLE: read.len the bytes the rune was read
	 * from (with a stateful input, the escapes and shifts before it too),
	 * and read.bytes the first RUNE_MAX_BYTES of them.  Either way they
	 * are the read.len bytes before *src.
	 */
	struct runeread read;
	rune r;         /* RUNE_UNENCODABLE: the rune */
	uint64_t bytes; /* the counts of the state before the problem */
	uint64_t lines;
	uint64_t column;
};

/* Flags of runeconvert besides RUNE_FINAL (runebuf.h). */
#define RUNE_PERBYTE             2  /* a problem of bad bytes is one byte */
#define RUNE_INVALID_REPLACE     4  /* bad bytes: store st->replacement */
#define RUNE_INVALID_SKIP        8  /* bad bytes: store nothing */
#define RUNE_UNENCODABLE_REPLACE 16 /* a rune TO lacks: store st->replacement */
#define RUNE_UNENCODABLE_SKIP    32 /* a rune TO lacks: store nothing */
/* With RUNE_FINAL: the input ends, but the output's text goes on (another
 * input follows into it), so its state is kept, not ended. */
#define RUNE_NOFLUSH 64

/*
 * Converts the bytes from *src up to srcend from the encoding of from to
 * that of to, storing bytes from *dst on, never at or past dstend, and
 * advances *src past the bytes consumed and *dst past the bytes stored
 * (the bytes from there to dstend may have served as scratch: their
 * contents are not kept).  Each rune and each problem comes as runedecode and runeencode would
 * give them one at a time, with st->from and st->to their states.  Stops
 * and returns:
 *   RUNE_OK          when every byte is converted; with RUNE_FINAL (and
 *                    not RUNE_NOFLUSH), the text is ended too: its
 *                    encoding returned to the initial state, as runeflush
 *                    does;
 *   RUNE_SHORTSRC    when the bytes left are a proper prefix of a
 *                    sequence, as for runedecode (never with RUNE_FINAL):
 *                    the caller offers them again, followed by the next
 *                    block;
 *   RUNE_SHORTDST    when what comes next does not fit before dstend
 *                    (RUNESTATE_MAX_BYTES of room always take one rune or
 *                    one problem's replacement, and the end of the text);
 *   RUNE_INVALID     when bytes form no rune and no flag says what to
 *                    store for them: they are consumed, as *pb says
 *                    (unless pb is NULL), and nothing is stored for them;
 *   RUNE_UNENCODABLE when to cannot encode a rune where its text stands
 *                    and no flag says what to store for it: it is
 *                    consumed, as *pb says, and nothing is stored for it.
 * After a problem the caller stores what its policy puts in its place
 * (runeencode with st->to writes runes there) and calls again.  A
 * replacement that to cannot encode is no policy: the problem is
 * returned.  Converting a text in blocks, each call given the bytes the
 * last one left followed by the next block, gives the same bytes and
 * problems as converting it in one span.
 */
RUNEIO_API int runeconvert(unsigned char **dst, unsigned char *dstend, const unsigned char **src,
                           const unsigned char *srcend, int flags, struct runeproblem *pb,
                           runeconvstate *st, const runelocale *from, const runelocale *to);

#ifdef __cplusplus
}
#endif

#endif /* RUNECONVERT_H */
