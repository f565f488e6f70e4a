// Runs of runes in one call, for the engines that have them: what the
// record's decodefirst or encoderune would give rune after rune, without
// a call for each.  runedecode and runeencode take a run first and leave
// to the record's own entries whatever ends it.
#ifndef RUNEIO_SRC_ENGINES_RUNS_H
#define RUNEIO_SRC_ENGINES_RUNS_H

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "../kernels/runkernels.h"
#include "runelocale.h"

namespace runeio {

// Decodes into d, at most room runes, the sequences at s that are whole
// and well formed within the n bytes; *used is set to the bytes they
// took.  Returns the runes stored.  It may stop early, anywhere before
// the first problem; what follows is decodefirst's.  (The runes are never the record's badrune,
// which no valid input decodes to.)
using decoderun = size_t (*)(rune *d, size_t room, const unsigned char *s, size_t n, size_t *used);

// Encodes into d, with room bytes, the n runes at s, stopping before one
// it cannot encode and when the room left may not hold the longest
// encoding; *used is set to the bytes written.  Returns the runes taken.
using encoderun = size_t (*)(unsigned char *d, size_t room, const rune *s, size_t n, size_t *used);

// A rune's encoding of len bytes (0: none), stored first to last by
// copying bytes's object representation: what encoderune(r, buf,
// RUNE_MAX_BYTES, nullptr) writes and returns, for sequences of 4 bytes at
// most.
struct encoded {
	uint32_t bytes;
	uint32_t len;
};
using encodestep = encoded (*)(rune r);

// A run decoder's twin that writes UTF-8, a transcoder (width and at
// unused): the runes the run decoder gives, each stored at d as UTF-8 as
// it is decoded, up to the first sequence it rejects or finds cut by the
// end, while the room left holds the longest encoding (4 bytes).
using toutf8 = kernels::transcoder;

// An engine's run codecs beside the members whose runes they give: a
// decodefirst and its run decoder, an encoderune and its run encoder, and
// the encoderune's twin that answers in registers, and the run decoder's
// twin that writes UTF-8 (any of the others may be null).
struct runcodecs {
	rune (*first)(const unsigned char *, size_t, size_t *);
	decoderun decode;
	int (*encoderune)(rune, unsigned char *, size_t, unsigned char **);
	encoderun encode;
	encodestep put = nullptr;
	toutf8 decodeutf8 = nullptr;
};

// The run codecs of the built-in tables, a list for each table source,
// each list ended by one whose first is null; the lists end with null.
extern const runcodecs *const tableruns[];

// The run decoder of the engine whose decodefirst is first, or null.
decoderun decoderunof(rune (*first)(const unsigned char *, size_t, size_t *));
// The run decoder's twin that writes UTF-8 of the engine whose
// decodefirst is first, or null.
toutf8 toutf8of(rune (*first)(const unsigned char *, size_t, size_t *));
// The run encoder of the engine whose encoderune is encode, or null.
encoderun encoderunof(int (*encode)(rune, unsigned char *, size_t, unsigned char **));

using encodefn = int (*)(rune r, unsigned char *s, size_t size, unsigned char **end);

// The codec found last by encoderune: never null.  The encoderune looked
// up last that has none ("C"'s, a program's own): null before any.
extern std::atomic<const runcodecs *> lastencoded;
extern std::atomic<encodefn> lastunlisted;
const runcodecs *codecsofencoder(encodefn encode);

// The encodestep twin of encode, or null; the codec found last, and the
// encoder found last to have none, are checked here, the index out of line.
inline encodestep encodestepof(encodefn encode)
{
	const runcodecs *c = lastencoded.load(std::memory_order_relaxed);
	if (c->encoderune != encode) [[unlikely]] {
		if (encode == lastunlisted.load(std::memory_order_relaxed))
			return nullptr;
		c = codecsofencoder(encode);
	}
	return c != nullptr ? c->put : nullptr;
}

// Whether rl reads each rune only from the bytes its encoder writes for it
// (a Unicode form, which accepts only the shortest sequence): its valid
// bytes, decoded and encoded again, are the same bytes.
bool samebytes(const runelocale *rl);

// How rl writes each ASCII character: as its own byte at place *at of
// the width bytes returned, zeros around it (1 for a record whose
// own encoderune writes ASCII so, 2 for UTF-16, 4 for UTF-32); 0 when
// not so.
size_t asciiwidth(const runelocale *rl, size_t *at);

// What a record without a run decoder or encoder of its own reads or
// writes each byte or rune below 256 as, alone, asked of it as each is
// first met: by the one-call protocol a byte its decodefirst reads alone
// is that rune whatever follows.  NONE where there is none: a byte that is
// no rune alone, a rune not written as one byte.
constexpr size_t MAPPED = 256;
constexpr int NONE = -1;
constexpr int UNASKED = -2;
struct bytemap {
	const runelocale *rl;
	rune runes[MAPPED];  // of each byte
};
struct runemap {
	const runelocale *rl;
	int bytes[MAPPED];  // of each rune
};

// Makes m rl's, none asked yet; false for a record that keeps state, has
// no decodefirst of its own or has its own run decoder.
bool readsbytes(const runelocale *rl, bytemap *m);
// Makes m rl's, none asked yet; false for a record that keeps state or has
// its own run encoder.
bool writesbytes(const runelocale *rl, runemap *m);

// Decodes into d, at most room runes, the bytes at s while m has runes
// for them, as far as n; returns how many (runes and bytes).
size_t bytemaprun(bytemap &m, rune *d, size_t room, const unsigned char *s, size_t n);
// Encodes into d, at most room bytes, the runes at s while m has bytes for
// them, as far as n; returns how many (bytes and runes).
size_t runemaprun(runemap &m, unsigned char *d, size_t room, const rune *s, size_t n);
// The length of the run of runes at s, n at most, that m has no byte for.
size_t unmapped(runemap &m, const rune *s, size_t n);

// How rl reads each ASCII character, as asciiwidth says how it writes it:
// 1 for a record whose own decoderune reads ASCII bytes, 2 and 4 for
// UTF-16 and UTF-32 read through their own decodefirst; 0 when not so.
size_t asciireadwidth(const runelocale *rl, size_t *at);

}  // namespace runeio

#endif
