/*
 * runelocale.h - the rune locale system.
 *
 * A rune locale record describes one encoding: how bytes become runes
 * (decoderune), how runes become bytes (encoderune) and which rune value
 * means "no valid rune here" (badrune).  _CurrentRuneLocale points at the
 * record in force; fgetrune, fungetrune and fputrune read it afresh at
 * every step, so a change of locale applies from the next step on.
 *
 * Every call reads and writes through the record's decoderune and
 * encoderune, or through shortcuts that the record vouches are theirs
 * (fastpathdecoder, fastpathencoder).  A program makes a record of its own
 * from scratch, with the optional members NULL or 0, or by copying a
 * built-in one and replacing what it changes:
 *   runelocale my = *findrunelocale("UTF-8");
 *   my.decoderune = mydecoder;     read through mydecoder alone
 *   my.encoderune = myencoder;     written through myencoder alone
 * The copy keeps the original's shortcuts for what it did not replace.
 */
#ifndef RUNELOCALE_H
#define RUNELOCALE_H

#include <stddef.h>
#include <stdint.h>

#include "runeio_export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A character code. */
typedef int32_t rune;

/*
 * The badrune of every built-in record.  No built-in decoder returns it
 * for valid input, it is not EOF, and no built-in encoder can encode it,
 * so writing it writes nothing.  (U+FFFD would not do: a real U+FFFD in the
 * input would read as bad input.)
 */
#define RUNE_BAD (-2)

/*
 * The longest byte sequence of one rune: what a decoder is offered at most,
 * and what fgetrune reads, fputrune writes and fungetrune pushes back.
 */
#define RUNE_MAX_BYTES 6

/* The largest Unicode scalar value. */
#define RUNE_UNICODE_MAX 0x10FFFF

/*
 * What a stateful decoder (struct runeshift) returns for bytes that only
 * change its state: an escape or shift sequence, a byte-order mark.  It
 * is neither EOF, nor RUNE_BAD, nor a character.
 */
#define RUNE_NONE (-3)

/*
 * The most bytes one call of a stateful encoder or reset writes: the
 * escape or shift sequences and the rune's own bytes.
 */
#define RUNESTATE_MAX_BYTES 16

/* The state a caller of the buffer calls keeps; see runebuf.h. */
struct runestate;

/*
 * The codec of an encoding whose bytes mean different things in different
 * states (ISO-2022 designations and shifts, UTF-7's base64 runs, the
 * EBCDIC code pages with shift-out and shift-in, the byte order a mark
 * chose).  Only the buffer calls of runebuf.h use it, with a state the
 * caller keeps; the stream calls keep no state and cannot read or write
 * such an encoding.  All-bits-zero is every codec's initial state.
 */
struct runeshift {
	/*
	 * Takes the first result of the n bytes at s in state *st, and
	 * updates *st past what it took.  Answers as decodefirst does (the
	 * rune and its length, or badrune with *len 0 when all n bytes are a
	 * proper prefix of a sequence, or with *len the rejected prefix), and
	 * in addition RUNE_NONE with *len the bytes taken when they only
	 * change the state.  After a rejection *st is the state for reading on
	 * one byte after s.  A proper prefix leaves *st unchanged.  Bytes that
	 * stand for several runes give them one per call, all but the last
	 * with *len 0 and a state that counts them.  With final
	 * nonzero no bytes follow the n: it never answers "more needed" then,
	 * and n may be 0, when it answers RUNE_NONE with *len 0 if *st may end
	 * a text, else badrune with *len 0 (the text ends inside a sequence)
	 * and *st reset.
	 */
	rune (*decode)(const unsigned char *s, size_t n, int final, size_t *len,
	               struct runestate *st);

	/*
	 * Encodes r in state *st into s, which holds size bytes (at least
	 * RUNESTATE_MAX_BYTES): returns the number of bytes written, escape or
	 * shift sequences first, and updates *st; or 0, leaving *st unchanged,
	 * when r has no encoding here.  A codec that holds r back until the
	 * runes after it are known returns 0 with r recorded in *st.  One whose
	 * held runes end where a rune has no encoding writes them then, and
	 * returns minus their number of bytes, with *st updated past them: r
	 * has no encoding after them.
	 */
	int (*encode)(rune r, unsigned char *s, size_t size, struct runestate *st);

	/*
	 * Writes into s, which holds size bytes (at least RUNESTATE_MAX_BYTES),
	 * the bytes that return from *st to the initial state, and those of the
	 * runes held back, returns their
	 * number (0 in the initial state) and sets *st to the initial state.
	 */
	int (*reset)(unsigned char *s, size_t size, struct runestate *st);

	/*
	 * Nonzero for a codec that only joins what its record's own members
	 * read and write apart, one rune per sequence: a letter and the
	 * combining marks after it read as one precomposed letter, a code
	 * that stands for two code points.  The stream calls read and write
	 * such a record through those members; they refuse a record whose
	 * codec says 0, whose encoding only a state can read.
	 */
	int joins;
};

/* What one read of freadrune or runedecode consumed (frune.h, runebuf.h). */
struct runeread {
	/*
	 * The bytes the read examined, in stream order: the rune's bytes, or
	 * for a bad result the rejected prefix.
	 */
	unsigned char bytes[RUNE_MAX_BYTES];
	/* How many bytes the read consumed: the rune's length, 1 for a bad
	 * result, 0 at EOF. */
	size_t len;
	/*
	 * For a bad result, the length of the rejected prefix, 1 to
	 * RUNE_MAX_BYTES: the bytes up to where the decoder's end pointer
	 * stopped (for the built-in records, the longest prefix that some
	 * valid sequence begins with, ended before any later byte that begins
	 * a sequence itself: for UTF-8 the maximal subpart), or all the bytes
	 * read when the input ended, or RUNE_MAX_BYTES were read, inside a
	 * sequence.
	 * Its bytes after the first are the next bytes on the stream.  For a
	 * rune, len; at EOF, 0.
	 */
	size_t prefix;
};

typedef struct runelocale {
	/* The codeset's canonical name ("C", "UTF-8", "EUC-JP", ...). */
	const char *codeset;

	/*
	 * Decodes the n bytes at s (1 <= n), always from the first byte of a
	 * sequence.  Returns the rune when the n bytes are exactly its encoding.
	 * Otherwise returns badrune and sets *end: to s when the n bytes are a
	 * proper prefix of a valid sequence that more bytes could complete, and
	 * to a later point otherwise, past the rejected prefix.  The built-in
	 * decoders reject the longest prefix that a valid sequence begins with,
	 * at least s[0], but stop before the first later byte of it that begins
	 * a sequence itself (a lead byte, or a character of one byte), where
	 * reading resumes: a rejected prefix spans only bytes that begin
	 * nothing, so that for UTF-8 it is the maximal subpart.  UTF-16 and
	 * UTF-32 reject whole units instead.  Never
	 * returns EOF, which would end the caller's reading.  Keeps no state
	 * between calls.  fgetrune resets *end before each call, so a decoder
	 * that fails to set it is taken to have rejected the bytes.
	 */
	rune (*decoderune)(const unsigned char *s, size_t n, const unsigned char **end);

	/*
	 * Encodes r into s, which holds size bytes.  Returns the number of bytes
	 * it wrote at s[0] onwards, never more than size, or 0 when r has no
	 * encoding here or does not fit: the built-in encoders never write a
	 * partial sequence.  When end is not NULL, *end is set past the bytes
	 * written; fputrune and fungetrune pass NULL.  (fputrune hands it a
	 * zeroed buffer, so an encoder that claims more than it wrote emits
	 * zero bytes, never old memory.)
	 */
	int (*encoderune)(rune r, unsigned char *s, size_t size, unsigned char **end);

	/*
	 * The value decoderune returns for bytes that do not form a rune.  It
	 * must be neither EOF nor any rune the decoder returns for valid
	 * input: with U+FFFD as badrune a real EF BF BD would read as three bad
	 * bytes, with EOF reading would end at the first bad byte.
	 */
	rune badrune;

	/*
	 * Optional: NULL in a record that has none, which is then read through
	 * decoderune alone.  Decodes the first rune of the n bytes at s
	 * (1 <= n; n may exceed the rune's length) in one call.  Returns the
	 * rune and sets *len to its length; or returns badrune and sets *len
	 * to 0 when all n bytes are a proper prefix of a valid sequence (more
	 * bytes needed), or to the length of the rejected prefix otherwise
	 * (1 to RUNE_MAX_BYTES).  Its answers are those of the byte-at-a-time
	 * protocol: offering decoderune 1, 2, ... bytes of s until they form a
	 * rune or are rejected gives the same rune and length, or the same
	 * rejected prefix (*end - s).  Keeps no state between calls.  Used
	 * only while decoderune is fastpathdecoder.
	 */
	rune (*decodefirst)(const unsigned char *s, size_t n, size_t *len);

	/*
	 * Optional: NULL in a record whose encoding keeps no state.  In a
	 * record that has it, the buffer calls of runebuf.h use it and not the
	 * members above.  A record may have both: CP1258's stream members
	 * read a letter and the combining mark after it as two runes, one per
	 * byte, and its codec, which waits for the byte after a letter, reads
	 * them as the precomposed letter, as the C library's converter does
	 * (and BIG5-HKSCS's the codes that stand for two code points, which
	 * its stream members reject).
	 */
	const struct runeshift *stateful;

	/*
	 * Optional: 0 in a record that does not say.  Nonzero says that
	 * decoderune and decodefirst read each byte 0x00 to 0x7F, alone or
	 * followed by any bytes, as the one-byte rune of the same value, and
	 * that encoderune writes each rune 0x00 to 0x7F as that one byte.
	 * fgetrune and fputrune then move such a byte between the rune and the
	 * stream's buffer without calling them, each while the function is
	 * the one fastpathdecoder or fastpathencoder names.
	 */
	int asciibytes;

	/*
	 * Optional: the decoderune and the encoderune that decodefirst and
	 * asciibytes were made for, NULL in a record that does not say.  Those
	 * two members are shortcuts of these functions alone: the calls take
	 * decodefirst, and read bytes 0x00 to 0x7F as asciibytes says, only
	 * while decoderune is fastpathdecoder, and write runes 0x00 to 0x7F as
	 * asciibytes says only while encoderune is fastpathencoder.  A copy of
	 * a record given a decoderune or encoderune of its own is thus read or
	 * written through it in every call.
	 */
	rune (*fastpathdecoder)(const unsigned char *s, size_t n, const unsigned char **end);
	int (*fastpathencoder)(rune r, unsigned char *s, size_t size, unsigned char **end);
} runelocale;

/*
 * The record in force.  It points at the "C" record from program start
 * until setrunelocale chooses another.  A program may also point it at a
 * record of its own, which must stay valid while it is current; the
 * functions of frune.h require it to be valid whenever they are called.
 * It is one plain pointer for the whole process: change it only while no
 * other thread may be using it.
 */
RUNEIO_API extern const runelocale *_CurrentRuneLocale;

/* The built-in records, "C" first, ending with NULL. */
RUNEIO_API extern const runelocale *const runelocales[];

/*
 * Returns the record for a locale or codeset name.  The name is tried
 * whole as a codeset name first ("ANSI_X3.4-1968" has a dot in it), then
 * as a locale name:
 *   "C", "POSIX"                     the 8-bit "C" record;
 *   a codeset name or alias          its record: "UTF-8", "eucJP", "SJIS",
 *                                    "latin1", "windows-1252", "utf16le";
 *                                    case and the characters '-', '_' and
 *                                    '.' are not significant;
 *   "lang_TERRITORY.CODESET@mod"     the record of CODESET ("en_US.UTF-8",
 *                                    "C.UTF-8", "ja_JP.eucJP@mod");
 *   "lang_TERRITORY[@mod]"           the record of the codeset the C
 *                                    library gives that locale by default
 *                                    ("ja_JP" EUC-JP, "de_DE@euro"
 *                                    ISO-8859-15);
 *   ""                               the name the environment gives for
 *                                    LC_CTYPE: LC_ALL, then LC_CTYPE, then
 *                                    LANG, the first that is set and not
 *                                    empty; "C" when none is.
 * Returns NULL with errno set to ENOTSUP for a known encoding that a
 * stateless record cannot read (shift-state encodings such as ISO-2022-JP,
 * HZ, UTF-7, the byte-order-mark-driven UTF-16 and UTF-32, and UTF-8-SIG;
 * see findbomrunelocale, and findrunecodec below, which gives the buffer
 * calls the records of those they read), and with errno set to
 * ENOENT for any other name, the names of a codeset that the build left
 * out among them (see RUNEIO_CODESETS in doc/codesets.md).
 */
RUNEIO_API const runelocale *findrunelocale(const char *name);

/*
 * Returns the record for a locale or codeset name as findrunelocale does,
 * and in addition the records of the stateful encodings that it refuses,
 * which only the buffer calls of runebuf.h can read or write:
 * "ISO-2022-JP", "UTF-7", "UTF-16" (byte order chosen by a byte-order
 * mark) and the others the manual lists.  The stream calls refuse such a
 * record: they return EOF with errno set to EINVAL, reading and writing
 * nothing.
 * Returns NULL with errno set to ENOTSUP for a known encoding that this
 * build cannot read, and with errno set to ENOENT for any other name.
 */
RUNEIO_API const runelocale *findrunecodec(const char *name);

/* The built-in records of the stateful encodings, ending with NULL. */
RUNEIO_API extern const runelocale *const runecodecs[];

/*
 * The LC_CTYPE locale name the environment gives, the name findrunelocale
 * looks up for "": the value of LC_ALL, then LC_CTYPE, then LANG, the
 * first that is set and not empty, with *var (when var is not NULL) set to
 * that variable's name; "C", with *var set to NULL, when none is.
 */
RUNEIO_API const char *runelocalename(const char **var);

/*
 * Makes the record for name current and returns it.  For a name that
 * findrunelocale refuses returns NULL, with errno as it sets it, and
 * leaves _CurrentRuneLocale as it was.
 */
RUNEIO_API const runelocale *setrunelocale(const char *name);

/*
 * The other names findrunelocale accepts for a built-in record (besides
 * its codeset name and the spellings that differ only in case, '-', '_'
 * and '.'), ending with NULL; NULL for a record that is not built in.
 */
RUNEIO_API const char *const *runealiases(const runelocale *rl);

/*
 * For a name whose byte order a byte-order mark chooses ("UTF-16",
 * "UTF-32"), returns the fixed-order record that the C library's converter
 * reads when the input has no mark, and sets *other (when other is not
 * NULL) to the record of the other order.  The mark of each is U+FEFF as
 * its encoder writes it.  For "UTF-8-SIG" (Python's name: UTF-8 with a
 * mark written first, and one leading mark dropped when read) returns the
 * UTF-8 record and sets *other to it too.  Returns NULL with errno set to
 * ENOTSUP for such a name in a build that left its records out (see
 * RUNEIO_CODESETS in doc/codesets.md), and with errno set to ENOENT for any
 * other name.
 */
RUNEIO_API const runelocale *findbomrunelocale(const char *name, const runelocale **other);

#ifdef __cplusplus
}
#endif

#endif /* RUNELOCALE_H */
