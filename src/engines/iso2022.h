// The ISO-2022 engine: 7-bit bytes whose meaning the escape sequences
// designating character sets into the four slots G0..G3, and the shifts
// into them, choose.
//
//   ESC ( F, ESC $ F, ESC $ ( F   a set into G0, which bytes are read in
//   ESC $ ) F                     a set into G1
//   ESC . F, ESC $ * F            a set into G2;  ESC $ + F  into G3
//   SO, SI                        read in G1 from now on, in G0 again
//   ESC N, ESC O                  the next character alone from G2, G3
//
// A set of two-byte characters reads pairs of bytes 21..7E; in G0 the
// bytes 00..20 and 7F are ASCII whatever is designated.  An ESC that
// begins no sequence of the codec is the character U+001B.  The two-byte
// sets are those of the EUC records (JIS X 0208 and 0212, KS X 1001,
// GB 2312, CNS 11643) with the high bit of each byte cleared.
//
// The encoder writes a rune in the first set that has it, designating and
// shifting as needed, of: the set in force (G0's, or G1's after a
// character written in G1); in a codec that shifts, outside that, the set
// the codec resumes with for the set in G1 (itself unless it names
// another; with none, the first of its order that goes in G1); the set in
// G2, else the one the decoder takes to be there; its order.  These are
// the C library's encoder's choices.  Reset returns to ASCII in G0.  It
// refuses the controls ESC, and SO and SI where they shift, which would
// read back as escapes and shifts (the C library's encoder writes them).
//
// A codec with joins reads a code of the sets that have them as its two
// code points, and writes the pair back as the code in the set it would
// choose for a character of those sets, holding the first code point
// back until the next is known (sequence.h's joined_encode).
#ifndef RUNEIO_SRC_ENGINES_ISO2022_H
#define RUNEIO_SRC_ENGINES_ISO2022_H

#include "sequence.h"
#include "shift.h"

namespace runeio {

constexpr unsigned char ESC = 0x1B, SO = 0x0E, SI = 0x0F;
constexpr unsigned char SS2 = 'N', SS3 = 'O';  // after ESC
constexpr unsigned char GL_MIN = 0x21, GL_MAX = 0x7E, DEL = 0x7F;
constexpr unsigned char G96_MIN = 0x20;  // a 96-character set's first byte
constexpr unsigned char HIGH = 0x80;     // the bit the EUC form sets on each byte
constexpr size_t SLOTS = 4;
constexpr size_t SET_MAX_BYTES = 2;

struct charset {
	const char *designation;                  // the escape sequence, ESC first
	unsigned char slot;                       // 0..3 for G0..G3
	unsigned char width;                      // bytes per character
	unsigned char lo, hi;                     // the bytes of a character
	rune (*decode)(const unsigned char *b);   // width bytes lo..hi
	int (*encode)(rune r, unsigned char *b);  // width bytes, or 0
	// The characters at s, within the n bytes, each decode's: at most
	// room into d, *used the bytes they took, stopping anywhere before
	// the first that is none; or nullptr, which decode alone reads.
	size_t (*run)(rune *d, size_t room, const unsigned char *s, size_t n, size_t *used);
};

struct iso2022_codec {
	const charset *const *sets;  // sets[0] is ASCII, in G0 at the start
	size_t nsets;
	const unsigned char *order;  // the sets the encoder may choose, in its order
	size_t norder;
	uint32_t initial[SLOTS];  // the sets the decoder takes to be in G1..G3 at the start,
	                          // index + 1, or 0 (G0 holds ASCII)
	bool announce;            // the encoder designates G1's initial set before anything else
	bool lines;               // a newline written ends the encoder's designations
	size_t lookahead;         // the bytes from an ESC on the decoder needs before it may take
	                          // ESC for a character (as the converter, which asks for them)
	const unsigned char *resume;  // nsets entries or nullptr: for the set in G1, the set
	                              // index + 1 the encoder tries first outside it, or 0 for
	                              // itself
	const seq_codec *joins;       // the codes that stand for two code points, or nullptr
	uint32_t joinsets;            // the sets that read them: bit i for set i
};

// The state:
//   shift[g]  the set designated into slot g, index + 1, or 0
//   carry[0]  SHIFTED when SO is in force, ANNOUNCED once G1 is announced,
//             SINGLE after a single-shifted character in a codec that shifts
//   carry[1]  the encoder's: the set in G1 at its last SO, index + 1
//   carry[2..4]  a code's code points returned, the code point held back
//             (sequence.h's JOIN_CARRY)
//
// SINGLE: the C library's encoder takes a single-shifted character for a
// change of set, and writes SI before the next ASCII character and at the
// end even where SI is in force; in the codecs whose designations end at a
// newline it writes SI at the end while any set is designated, too.  This
// encoder writes those SIs, which are redundant and harmless, so that its
// output is the same byte for byte.  It does not copy that encoder's
// omission of SO after a single shift, or of ESC N before a second
// single-shifted character, which would corrupt the text.
//
// carry[1]: the C library's decoder reads G1 in the set designated at the
// last SO, and takes a designation made while SO is in force only at the
// next SO.  Where it would read a character's bytes in that set as another
// character (its encoder writes them so), this encoder writes SI SO before
// them; where that set reads them as the same character, it writes them
// as the C library's encoder does, the designation alone.
constexpr unsigned char SHIFTED = 1, ANNOUNCED = 2, SINGLE = 4;

rune iso2022_decode(const iso2022_codec &c, const unsigned char *s, size_t n, int final,
                    size_t *len, runestate *st);
int iso2022_encode(const iso2022_codec &c, rune r, unsigned char *s, size_t size, runestate *st);
int iso2022_reset(const iso2022_codec &c, unsigned char *s, size_t size, runestate *st);

// The characters at s that iso2022_decode reads one after another in state
// *st without changing it, as shiftrun.h's decoderun: those of the set in
// force, and in G0 the ASCII controls.  It stops before a byte that may
// change the state (ESC, and SO and SI in a codec that shifts) and before
// a problem.  A set that joins has no character of its own for a code that
// stands for two code points: the run stops before such a code, as before
// a problem, and leaves it to iso2022_decode.
size_t iso2022_decoderun(const iso2022_codec &c, rune *d, size_t room, const unsigned char *s,
                         size_t n, const runestate *st, size_t *used);

template <const iso2022_codec &C>
rune iso2022_decode(const unsigned char *s, size_t n, int final, size_t *len, runestate *st)
{
	return iso2022_decode(C, s, n, final, len, st);
}

template <const iso2022_codec &C>
int iso2022_encode(rune r, unsigned char *s, size_t size, runestate *st)
{
	return iso2022_encode(C, r, s, size, st);
}

template <const iso2022_codec &C> int iso2022_reset(unsigned char *s, size_t size, runestate *st)
{
	return iso2022_reset(C, s, size, st);
}

// The runes at s that iso2022_encode writes one after another in state *st
// without changing it, as shiftrun.h's encoderun: those the set in force
// has, each written as its bytes alone.  It takes none where a rune would
// be written after an escape or a shift, or in a codec with joins, which
// holds runes back.
size_t iso2022_encoderun(const iso2022_codec &c, unsigned char *d, size_t room, const rune *s,
                         size_t n, const runestate *st, size_t *used);

template <const iso2022_codec &C>
size_t iso2022_encoderun(unsigned char *d, size_t room, const rune *s, size_t n,
                         const runestate *st, size_t *used)
{
	return iso2022_encoderun(C, d, room, s, n, st, used);
}

// The run encoder of C, or nullptr for a codec with joins, which has none.
template <const iso2022_codec &C>
constexpr auto iso2022_encoderunof = C.joins == nullptr ? iso2022_encoderun<C> : nullptr;

template <const iso2022_codec &C>
size_t iso2022_decoderun(rune *d, size_t room, const unsigned char *s, size_t n,
                         const runestate *st, size_t *used)
{
	return iso2022_decoderun(C, d, room, s, n, st, used);
}

// The length of the run of bytes at s, n at most, that iso2022_decode
// reads in state *st each as the ASCII character of its own byte, leaving
// *st as it is, as shiftrun.h's asciirun: in G0 holding ASCII and not
// shifted, the bytes below HIGH up to the first that may change the state;
// 0 in any other state.
size_t iso2022_asciirun(const iso2022_codec &c, const unsigned char *s, size_t n,
                        const runestate *st);

template <const iso2022_codec &C>
size_t iso2022_asciirun(const unsigned char *s, size_t n, const runestate *st)
{
	return iso2022_asciirun(C, s, n, st);
}

// The sets read through an EUC record: the character's bytes with the
// high bit set, after the bytes Prefix (a single shift, a plane byte).
template <const runelocale &R, unsigned char... Prefix> rune euc_set_decode(const unsigned char *b)
{
	const unsigned char e[] = {Prefix..., static_cast<unsigned char>(b[0] | HIGH),
	                           static_cast<unsigned char>(b[1] | HIGH)};
	return decodeexactly(R.decodefirst, e, sizeof e);
}

template <const runelocale &R, unsigned char... Prefix>
size_t euc_set_run(rune *d, size_t room, const unsigned char *s, size_t n, size_t *used)
{
	auto gl = [](unsigned char b) { return b >= GL_MIN && b <= GL_MAX; };
	size_t k = 0, i = 0;
	for (rune r = 0; k < room && n - i >= SET_MAX_BYTES && gl(s[i]) && gl(s[i + 1]) &&
	                 (r = euc_set_decode<R, Prefix...>(s + i)) != RUNE_BAD;
	     k++, i += SET_MAX_BYTES)
		d[k] = r;
	*used = i;
	return k;
}

template <const runelocale &R, unsigned char... Prefix> int euc_set_encode(rune r, unsigned char *b)
{
	constexpr unsigned char prefix[] = {Prefix..., 0};
	constexpr size_t np = sizeof...(Prefix);
	unsigned char e[RUNE_MAX_BYTES];
	if (R.encoderune(r, e, sizeof e, nullptr) != static_cast<int>(np + SET_MAX_BYTES))
		return 0;
	for (size_t i = 0; i < np; i++)
		if (e[i] != prefix[i])
			return 0;
	for (size_t i = np; i < np + SET_MAX_BYTES; i++)
		if (e[i] < (HIGH | GL_MIN) || e[i] > (HIGH | GL_MAX))
			return 0;
	// A set writes only what it reads back: the record's one-way bytes
	// (EUC-KR's for U+20A9, say) are no character of the set.
	if (decodeexactly(R.decodefirst, e, np + SET_MAX_BYTES) != r)
		return 0;
	b[0] = static_cast<unsigned char>(e[np] & ~HIGH);
	b[1] = static_cast<unsigned char>(e[np + 1] & ~HIGH);
	return static_cast<int>(SET_MAX_BYTES);
}

// A 96-character set read through a single-byte record: its upper half.
template <const runelocale &R> rune upper_decode(const unsigned char *b)
{
	const unsigned char e = static_cast<unsigned char>(b[0] | HIGH);
	return decodeexactly(R.decodefirst, &e, 1);
}

template <const runelocale &R> int upper_encode(rune r, unsigned char *b)
{
	unsigned char e[RUNE_MAX_BYTES];
	if (r < HIGH || R.encoderune(r, e, sizeof e, nullptr) != 1 || e[0] < (HIGH | G96_MIN) ||
	    decodeexactly(R.decodefirst, e, 1) != r)
		return 0;
	b[0] = static_cast<unsigned char>(e[0] & ~HIGH);
	return 1;
}

// The sets that need no record.  The codecs that shift with SO keep
// ASCII in G0, and ESC ( B is no sequence of theirs.
extern const charset iso2022_ascii;     // ESC ( B
extern const charset iso2022_jisroman;  // ESC ( J: JIS X 0201 Roman
extern const charset iso2022_jiskana;   // ESC ( I: JIS X 0201 Katakana
extern const charset iso2022_latin1g2;  // ESC . A: ISO 8859-1's upper half

// A set of 94 x 94 characters read through an EUC record, designated by
// the escape sequence d into slot g: the pairs, with the high bit set,
// after the bytes Prefix.
template <const runelocale &R, unsigned char... Prefix>
constexpr charset euc_set(const char *d, unsigned char g)
{
	return {d,
	        g,
	        SET_MAX_BYTES,
	        GL_MIN,
	        GL_MAX,
	        euc_set_decode<R, Prefix...>,
	        euc_set_encode<R, Prefix...>,
	        euc_set_run<R, Prefix...>};
}

constexpr unsigned char EUC_SS2 = 0x8E, EUC_SS3 = 0x8F;  // EUC's single shifts
constexpr unsigned char CNS_PLANE = 0xA0;                // + a plane: EUC-TW's plane byte

template <const runelocale &R> constexpr charset iso2022_jisx0208_1978 = euc_set<R>("\x1b$@", 0);
template <const runelocale &R> constexpr charset iso2022_jisx0208 = euc_set<R>("\x1b$B", 0);
template <const runelocale &R>
constexpr charset iso2022_jisx0212 = euc_set<R, EUC_SS3>("\x1b$(D", 0);
// JIS X 0213: plane 1 as of 2000 and of 2004, and plane 2.
template <const runelocale &R> constexpr charset iso2022_jisx0213p1_2000 = euc_set<R>("\x1b$(O", 0);
template <const runelocale &R> constexpr charset iso2022_jisx0213p1 = euc_set<R>("\x1b$(Q", 0);
template <const runelocale &R> constexpr charset iso2022_jisx0213p2 = euc_set<R>("\x1b$(P", 0);
template <const runelocale &R> constexpr charset iso2022_gb2312g0 = euc_set<R>("\x1b$A", 0);
template <const runelocale &R> constexpr charset iso2022_ksc5601g0 = euc_set<R>("\x1b$(C", 0);
template <const runelocale &R> constexpr charset iso2022_ksc5601g1 = euc_set<R>("\x1b$)C", 1);
template <const runelocale &R> constexpr charset iso2022_gb2312g1 = euc_set<R>("\x1b$)A", 1);
template <const runelocale &R> constexpr charset iso2022_isoir165g1 = euc_set<R>("\x1b$)E", 1);
template <const runelocale &R> constexpr charset iso2022_cns1g1 = euc_set<R>("\x1b$)G", 1);
template <const runelocale &R>
constexpr charset iso2022_cns2g2 = euc_set<R, EUC_SS2, CNS_PLANE + 2>("\x1b$*H", 2);
// CNS 11643 planes 3 to 7 into G3: ESC $ + I to ESC $ + M.
constexpr const char *cnsg3[] = {"\x1b$+I", "\x1b$+J", "\x1b$+K", "\x1b$+L", "\x1b$+M"};
constexpr unsigned char CNS_G3_FIRST = 3;
template <const runelocale &R, unsigned char P>
constexpr charset iso2022_cnsg3 = euc_set<R, EUC_SS2, CNS_PLANE + P>(cnsg3[P - CNS_G3_FIRST], 3);

// A 96-character set into G2.
template <const runelocale &R>
constexpr charset iso2022_greekg2 = {"\x1b.F",        2,      1, G96_MIN, DEL, upper_decode<R>,
                                     upper_encode<R>, nullptr};

}  // namespace runeio

#endif
