#include "iso2022.h"

#include <climits>
#include <cstring>

#include "../kernels/runkernels.h"

namespace runeio {
namespace {

constexpr rune YEN = 0xA5, OVERLINE = 0x203E;
constexpr unsigned char JIS_YEN = 0x5C, JIS_OVERLINE = 0x7E;
constexpr rune LATIN1_MAX = 0xFF;
constexpr unsigned char NEWLINE = '\n';
constexpr size_t NOSET = SIZE_MAX;

rune ascii_decode(const unsigned char *b) { return b[0]; }

int ascii_encode(rune r, unsigned char *b)
{
	if (r < 0 || r >= HIGH)
		return 0;
	b[0] = static_cast<unsigned char>(r);
	return 1;
}

// JIS X 0201 Roman: ASCII's graphic characters but a yen sign for the
// backslash and an overline for the tilde.
rune roman_decode(const unsigned char *b)
{
	return b[0] == JIS_YEN ? YEN : b[0] == JIS_OVERLINE ? OVERLINE : b[0];
}

int roman_encode(rune r, unsigned char *b)
{
	if (r == YEN || r == OVERLINE) {
		b[0] = r == YEN ? JIS_YEN : JIS_OVERLINE;
		return 1;
	}
	if (r < GL_MIN || r > GL_MAX || r == JIS_YEN || r == JIS_OVERLINE)
		return 0;
	b[0] = static_cast<unsigned char>(r);
	return 1;
}

// JIS X 0201 Katakana: the half-width katakana from 21 to 5F.
constexpr rune KANA_FIRST = 0xFF61;
constexpr unsigned char KANA_MAX = 0x5F;

rune kana_decode(const unsigned char *b)
{
	return b[0] <= KANA_MAX ? KANA_FIRST + (b[0] - GL_MIN) : RUNE_BAD;
}

int kana_encode(rune r, unsigned char *b)
{
	if (r < KANA_FIRST || r > KANA_FIRST + (KANA_MAX - GL_MIN))
		return 0;
	b[0] = static_cast<unsigned char>(r - KANA_FIRST + GL_MIN);
	return 1;
}

// ISO 8859-1's upper half, and its C1 controls, read from any byte with
// the high bit set as the converter reads it.
rune latin1_decode(const unsigned char *b) { return b[0] | HIGH; }

int latin1_encode(rune r, unsigned char *b)
{
	if (r < HIGH || r > LATIN1_MAX)
		return 0;
	b[0] = static_cast<unsigned char>(r & ~HIGH);
	return 1;
}

unsigned char &flags(runestate *st) { return st->carry[0]; }
unsigned char flags(const runestate *st) { return st->carry[0]; }

// The index of the set designated into slot g, or NOSET; G0 holds ASCII
// until another set is designated.
size_t designated(const runestate *st, size_t g)
{
	if (st->shift[g] != 0)
		return st->shift[g] - 1;
	return g == 0 ? 0 : NOSET;
}

// The set the decoder reads from slot g: the one designated, else the
// one the codec takes to be there at the start.
size_t inslot(const iso2022_codec &c, const runestate *st, size_t g)
{
	if (st->shift[g] != 0 || c.initial[g] == 0)
		return designated(st, g);
	return c.initial[g] - 1;
}

rune more(size_t n, int final, size_t *len)
{
	*len = final != 0 ? n : 0;
	return RUNE_BAD;
}

rune rejected(size_t k, size_t *len)
{
	*len = k;
	return RUNE_BAD;
}

// One character of set cs at s.
rune character(const charset &cs, const unsigned char *s, size_t n, int final, size_t *len)
{
	for (size_t k = 0; k < cs.width; k++) {
		if (k == n)
			return more(n, final, len);
		if (s[k] < cs.lo || s[k] > cs.hi)
			return rejected(k > 0 ? k : 1, len);
	}
	rune r = cs.decode(s);
	if (r == RUNE_BAD)
		return rejected(1, len);
	*len = cs.width;
	return r;
}

// A single shift: ESC N or ESC O and one character from G2 or G3.
rune singleshift(const iso2022_codec &c, const unsigned char *s, size_t n, int final, size_t *len,
                 const runestate *st)
{
	size_t set = inslot(c, st, s[1] == SS2 ? 2 : 3);
	if (set == NOSET)
		return rejected(1, len);
	rune r = character(*c.sets[set], s + 2, n - 2, 0, len);
	if (r != RUNE_BAD) {
		*len += 2;
		return r;
	}
	return *len == 0 ? more(n, final, len) : rejected(1, len);
}

// Whether set i reads the codec's codes of two code points.
bool joins(const iso2022_codec &c, size_t i)
{
	return c.joins != nullptr && i < CHAR_BIT * sizeof c.joinsets &&
	       (c.joinsets >> i & 1U) != 0;
}

// Whether the codec shifts with SO and SI: whether it has a set for G1.
bool shifting(const iso2022_codec &c)
{
	for (size_t i = 0; i < c.nsets; i++)
		if (c.sets[i]->slot == 1)
			return true;
	return false;
}

// The escape sequence at s, or false with *len 1 when ESC begins none.
bool escape(const iso2022_codec &c, const unsigned char *s, size_t n, int final, size_t *len,
            rune *r, runestate *st)
{
	bool prefix = false;
	bool slots[SLOTS] = {};
	for (size_t i = shifting(c) ? 1 : 0; i < c.nsets; i++) {
		const charset &cs = *c.sets[i];
		size_t d = std::strlen(cs.designation);
		size_t k = n < d ? n : d;
		slots[cs.slot] = true;
		if (std::memcmp(s, cs.designation, k) != 0)
			continue;
		if (k < d) {
			prefix = true;
			continue;
		}
		st->shift[cs.slot] = static_cast<uint32_t>(i + 1);
		*len = d;
		*r = RUNE_NONE;
		return true;
	}
	bool shifts = slots[2] || slots[3];
	if (n >= 2 && ((s[1] == SS2 && slots[2]) || (s[1] == SS3 && slots[3]))) {
		*r = singleshift(c, s, n, final, len, st);
		return true;
	}
	if (prefix || (shifts && n == 1) || n < c.lookahead) {
		*r = more(n, final, len);
		return true;
	}
	return false;
}

}  // namespace

extern const charset iso2022_ascii = {"\x1b(B", 0, 1, 0, DEL, ascii_decode, ascii_encode, nullptr};
extern const charset iso2022_jisroman = {"\x1b(J",     0,      1, GL_MIN, GL_MAX, roman_decode,
                                         roman_encode, nullptr};
extern const charset iso2022_jiskana = {"\x1b(I", 0,           1,           GL_MIN,
                                        GL_MAX,   kana_decode, kana_encode, nullptr};
extern const charset iso2022_latin1g2 = {"\x1b.A",      2,      1, 0, UCHAR_MAX, latin1_decode,
                                         latin1_encode, nullptr};

rune iso2022_decode(const iso2022_codec &c, const unsigned char *s, size_t n, int final,
                    size_t *len, runestate *st)
{
	*len = 0;
	if (n == 0)
		return RUNE_NONE;  // every state may end a text
	rune r;
	if (s[0] == ESC && escape(c, s, n, final, len, &r, st))
		return r;
	if ((s[0] == SO || s[0] == SI) && shifting(c)) {
		flags(st) = static_cast<unsigned char>(s[0] == SO ? flags(st) | SHIFTED
		                                                  : flags(st) & ~SHIFTED);
		*len = 1;
		return RUNE_NONE;
	}
	if (s[0] >= HIGH)
		return rejected(1, len);
	bool shifted = (flags(st) & SHIFTED) != 0;
	if (!shifted && (s[0] < GL_MIN || s[0] == DEL)) {
		*len = 1;
		return s[0];
	}
	size_t set = inslot(c, st, shifted ? 1 : 0);
	if (set == NOSET)
		return rejected(1, len);
	const charset &cs = *c.sets[set];
	r = joins(c, set) && n >= cs.width ? joined_decode(*c.joins, s, cs.width, len, st)
	                                   : RUNE_NONE;
	return r != RUNE_NONE ? r : character(cs, s, n, final, len);
}

namespace {

// Whether byte b may change the state, in a codec that shifts or not: the
// bytes that the decoder may read as escapes and shifts, and the runes
// the encoder refuses, which would read back as them.
bool changes(bool shifts, rune b) { return b == ESC || (shifts && (b == SO || b == SI)); }

// The character at s in the set in force, cs, as iso2022_decode reads it;
// RUNE_BAD where it answers otherwise: a byte that may change the state,
// a problem, a character that the n bytes cut.
rune inforce(const charset &cs, bool shifted, bool shifts, const unsigned char *s, size_t n,
             size_t *len)
{
	if (s[0] >= HIGH || changes(shifts, s[0]))
		return RUNE_BAD;
	if (!shifted && (s[0] < GL_MIN || s[0] == DEL)) {
		*len = 1;
		return s[0];
	}
	return character(cs, s, n, 0, len);
}

// The length of the run of bytes at s, n at most, that change nothing.
size_t unchanging(const unsigned char *s, size_t n, bool shifts)
{
	const void *esc = std::memchr(s, ESC, n);
	size_t m = esc != nullptr ? static_cast<size_t>(static_cast<const unsigned char *>(esc) - s)
	                          : n;
	for (size_t i = 0; shifts && i < m; i++)
		if (changes(shifts, s[i]))
			return i;
	return m;
}

// Whether the set in force in state *st is ASCII: in G0 and not shifted.
bool inascii(const iso2022_codec &c, const runestate *st)
{
	bool shifted = (flags(st) & SHIFTED) != 0;
	size_t set = inslot(c, st, shifted ? 1 : 0);
	return set != NOSET && c.sets[set] == &iso2022_ascii;
}

// ASCII in G0: every byte below HIGH that changes nothing is its rune.
size_t asciirun(const unsigned char *s, size_t most, bool shifts)
{
	return most > 0 ? unchanging(s, kernels::ascii_prefix(s, most), shifts) : 0;
}

}  // namespace

size_t iso2022_asciirun(const iso2022_codec &c, const unsigned char *s, size_t n,
                        const runestate *st)
{
	return inascii(c, st) ? asciirun(s, n, shifting(c)) : 0;
}

size_t iso2022_decoderun(const iso2022_codec &c, rune *d, size_t room, const unsigned char *s,
                         size_t n, const runestate *st, size_t *used)
{
	bool shifted = (flags(st) & SHIFTED) != 0;
	size_t set = inslot(c, st, shifted ? 1 : 0);
	*used = 0;
	if (set == NOSET || n == 0)  // s may be null then
		return 0;
	const charset &cs = *c.sets[set];
	bool shifts = shifting(c);
	if (&cs == &iso2022_ascii) {  // in G0 and not shifted: its slot
		size_t m = asciirun(s, room < n ? room : n, shifts);
		for (size_t i = 0; i < m; i++)
			d[i] = s[i];
		return *used = m;
	}
	size_t k = 0, i = 0;
	for (size_t len = 0; k < room && i < n; k++, i += len) {
		if (cs.run != nullptr) {
			k += cs.run(d + k, room - k, s + i, n - i, &len);
			i += len;
			if (k == room || i == n)
				break;
		}
		rune r = inforce(cs, shifted, shifts, s + i, n - i, &len);
		if (r == RUNE_BAD)
			break;
		d[k] = r;
	}
	*used = i;
	return k;
}

namespace {

// Whether set i can take r now, or with pair not nullptr pair's code, and
// its bytes into b, which holds SET_MAX_BYTES.
int tryset(const iso2022_codec &c, size_t i, rune r, const seqentry *pair, unsigned char *b)
{
	if (i == NOSET)
		return 0;
	if (pair == nullptr)
		return c.sets[i]->encode(r, b);
	if (!joins(c, i) || pair->nto != c.sets[i]->width || pair->nto > SET_MAX_BYTES)
		return 0;
	for (size_t k = 0; k < pair->nto; k++)
		b[k] = static_cast<unsigned char>(pair->to[k]);
	return pair->nto;
}

// The set a codec that shifts tries first outside G1: the one the codec
// resumes with for the set in G1, or with none in G1 the first of its
// order that goes there.
size_t resumed(const iso2022_codec &c, const runestate *st)
{
	size_t g1 = designated(st, 1);
	if (g1 != NOSET)
		return c.resume != nullptr && c.resume[g1] != 0 ? c.resume[g1] - 1u : g1;
	for (size_t k = 0; k < c.norder; k++)
		if (c.sets[c.order[k]]->slot == 1)
			return c.order[k];
	return NOSET;
}

// The set the encoder writes r in, and its bytes; NOSET when none has it.
size_t choose(const iso2022_codec &c, rune r, const seqentry *pair, const runestate *st,
              unsigned char *b, int *width)
{
	bool ing1 = (flags(st) & (SHIFTED | SINGLE)) == SHIFTED;
	const size_t first[] = {designated(st, ing1 ? 1 : 0), ing1 ? NOSET : resumed(c, st),
	                        inslot(c, st, 2)};
	for (size_t set : first)
		if ((*width = tryset(c, set, r, pair, b)) != 0)
			return set;
	for (size_t k = 0; k < c.norder; k++)
		if ((*width = tryset(c, c.order[k], r, pair, b)) != 0)
			return c.order[k];
	return NOSET;
}

size_t put(unsigned char *s, size_t at, const void *b, size_t n)
{
	std::memcpy(s + at, b, n);
	return at + n;
}

size_t designate(const iso2022_codec &c, size_t set, unsigned char *s, size_t at, runestate *st)
{
	const charset &cs = *c.sets[set];
	if (designated(st, cs.slot) == set)
		return at;
	st->shift[cs.slot] = static_cast<uint32_t>(set + 1);
	return put(s, at, cs.designation, std::strlen(cs.designation));
}

// Whether a decoder that reads G1 in the set designated at the last SO
// would read r's bytes b in set otherwise.
bool misread(const iso2022_codec &c, size_t set, rune r, const unsigned char *b,
             const runestate *st)
{
	size_t atso = st->carry[1];
	return atso != set + 1 && (atso == 0 || c.sets[atso - 1]->decode(b) != r);
}

// The shift before r's bytes b in set: SI into G0 after SO or a single
// shift, ESC N or ESC O before each single-shifted character, SO into G1
// (SI first where the set of the last SO would misread the bytes).
size_t shift(const iso2022_codec &c, size_t set, rune r, const unsigned char *b, unsigned char *s,
             size_t at, runestate *st)
{
	unsigned char &f = flags(st);
	unsigned char slot = c.sets[set]->slot;
	if (slot == 0) {
		if ((f & (SHIFTED | SINGLE)) != 0)
			s[at++] = SI;
		f = static_cast<unsigned char>(f & ~(SHIFTED | SINGLE));
	} else if (slot >= 2) {
		s[at++] = ESC;
		s[at++] = slot == 2 ? SS2 : SS3;
		if (shifting(c))
			f |= SINGLE;
	} else {
		bool again = (f & SHIFTED) != 0 && misread(c, set, r, b, st);
		if (again)
			s[at++] = SI;
		if ((f & SHIFTED) == 0 || again) {
			s[at++] = SO;
			st->carry[1] = static_cast<unsigned char>(set + 1);
		}
		f = static_cast<unsigned char>((f | SHIFTED) & ~SINGLE);
	}
	return at;
}

// Whether the C library's encoder writes SI at the end in this state (see
// SINGLE).
bool endswithsi(const iso2022_codec &c, const runestate *st)
{
	if ((flags(st) & (SHIFTED | SINGLE)) != 0)
		return true;
	return shifting(c) && c.lines && (st->shift[1] | st->shift[2] | st->shift[3]) != 0;
}

// Writes r, or with pair not nullptr pair's code (r unused), into s: the
// bytes, or 0 leaving *st unchanged.
int writechar(const iso2022_codec &c, rune r, const seqentry *pair, unsigned char *s, runestate *st)
{
	if (changes(shifting(c), r))
		return 0;
	runestate next = *st;
	size_t at = 0;
	if (c.announce && (flags(&next) & ANNOUNCED) == 0) {
		at = designate(c, c.initial[1] - 1, s, at, &next);
		flags(&next) |= ANNOUNCED;
	}
	unsigned char b[SET_MAX_BYTES];
	int width = 0;
	size_t set = choose(c, r, pair, &next, b, &width);
	if (set == NOSET)
		return 0;
	at = designate(c, set, s, at, &next);
	at = shift(c, set, r, b, s, at, &next);
	at = put(s, at, b, static_cast<size_t>(width));
	if (c.lines && r == NEWLINE)
		next.shift[1] = next.shift[2] = next.shift[3] = 0;
	*st = next;
	return static_cast<int>(at);
}

// The set writechar writes in with no escape or shift in state *st, or
// NOSET: the set in force, where nothing is to be announced or shifted
// back and SO, in G1, was written for that set.
size_t writtenin(const iso2022_codec &c, const runestate *st)
{
	unsigned char f = flags(st);
	bool ing1 = (f & SHIFTED) != 0;
	size_t set = designated(st, ing1 ? 1 : 0);
	if (c.joins != nullptr || (c.announce && (f & ANNOUNCED) == 0) || (f & SINGLE) != 0 ||
	    (ing1 && st->carry[1] != set + 1))
		return NOSET;
	return set;
}

// Whether writechar writes r as its bytes in the set in force and leaves
// the state as it is: not for a refused rune, nor a newline that ends the
// designations.
bool plain(const iso2022_codec &c, bool shifts, rune r)
{
	return !changes(shifts, r) && !(c.lines && r == NEWLINE);
}

// ASCII in G0: every rune below HIGH that changes nothing is its byte.
size_t asciiwritten(const iso2022_codec &c, unsigned char *d, size_t most, const rune *s,
                    bool shifts)
{
	size_t i = 0;
	for (; i < most && s[i] >= 0 && s[i] < HIGH && plain(c, shifts, s[i]); i++)
		d[i] = static_cast<unsigned char>(s[i]);
	return i;
}

}  // namespace

size_t iso2022_encoderun(const iso2022_codec &c, unsigned char *d, size_t room, const rune *s,
                         size_t n, const runestate *st, size_t *used)
{
	size_t set = writtenin(c, st);
	*used = 0;
	if (set == NOSET)
		return 0;
	const charset &cs = *c.sets[set];
	bool shifts = shifting(c);
	if (&cs == &iso2022_ascii)
		return *used = asciiwritten(c, d, room < n ? room : n, s, shifts);
	size_t i = 0, at = 0;
	for (int width = 0; i < n && plain(c, shifts, s[i]);
	     i++, at += static_cast<size_t>(width)) {
		unsigned char b[SET_MAX_BYTES];
		width = cs.encode(s[i], b);
		if (width == 0 || static_cast<size_t>(width) > room - at)
			break;
		std::memcpy(d + at, b, static_cast<size_t>(width));
	}
	*used = at;
	return i;
}

int iso2022_encode(const iso2022_codec &c, rune r, unsigned char *s, size_t size, runestate *st)
{
	(void)size;  // RUNESTATE_MAX_BYTES, more than the longest result
	if (c.joins == nullptr)
		return writechar(c, r, nullptr, s, st);
	return joined_encode(
		*c.joins, r, s, st,
		[&c](uint32_t x, const seqentry *e, unsigned char *b, runestate *next) {
			return writechar(c, static_cast<rune>(x), e, b, next);
		});
}

int iso2022_reset(const iso2022_codec &c, unsigned char *s, size_t size, runestate *st)
{
	(void)size;  // RUNESTATE_MAX_BYTES, more than SI and a designation
	size_t at = 0;
	if (uint32_t held = joined_held(st); c.joins != nullptr && held != 0)
		at = static_cast<size_t>(writechar(c, static_cast<rune>(held), nullptr, s, st));
	if (endswithsi(c, st))
		s[at++] = SI;
	if (designated(st, 0) != 0)
		at = put(s, at, iso2022_ascii.designation, std::strlen(iso2022_ascii.designation));
	*st = runestate{};
	return static_cast<int>(at);
}

}  // namespace runeio
