// The UTF-8 codec, strict by the Unicode well-formed byte-sequence table:
// no overlong forms, no surrogates, nothing above U+10FFFF.
//
//   1 byte   0xxxxxxx
//   2 bytes  110xxxxx 10xxxxxx
//   3 bytes  1110xxxx 10xxxxxx 10xxxxxx
//   4 bytes  11110xxx 10xxxxxx 10xxxxxx 10xxxxxx
#include <cstring>

#include "unicode.h"

namespace {

constexpr size_t UTF8_MAX = 4;
constexpr unsigned char TAIL_LO = 0x80;    // 10000000
constexpr unsigned char TAIL_HI = 0xBF;    // 10111111
constexpr unsigned char TAIL_MASK = 0x3F;  // 00111111
constexpr unsigned TAIL_BITS = 6;
constexpr unsigned BYTE_BITS = 8;
constexpr size_t BYTES = 1U << BYTE_BITS;
constexpr unsigned char BYTE_MIN = 0x00, BYTE_MAX = 0xFF;
constexpr rune SURROGATE_MIN = 0xD800;
constexpr rune SURROGATE_MAX = 0xDFFF;

// One row of the well-formed byte-sequence table: the lead bytes it covers,
// the range of the second byte, and the length.  Every byte after the
// second is TAIL_LO..TAIL_HI.
struct row {
	unsigned char lead_lo, lead_hi;
	unsigned char second_lo, second_hi;
	size_t len;
};

constexpr row table[] = {
	// lead        second       len     code points
	{0x00, 0x7F, 0x00, 0x00, 1},  // U+0000..U+007F
	{0xC2, 0xDF, 0x80, 0xBF, 2},  // U+0080..U+07FF
	{0xE0, 0xE0, 0xA0, 0xBF, 3},  // U+0800..U+0FFF
	{0xE1, 0xEC, 0x80, 0xBF, 3},  // U+1000..U+CFFF
	{0xED, 0xED, 0x80, 0x9F, 3},  // U+D000..U+D7FF
	{0xEE, 0xEF, 0x80, 0xBF, 3},  // U+E000..U+FFFF
	{0xF0, 0xF0, 0x90, 0xBF, 4},  // U+10000..U+3FFFF
	{0xF1, 0xF3, 0x80, 0xBF, 4},  // U+40000..U+FFFFF
	{0xF4, 0xF4, 0x80, 0x8F, 4},  // U+100000..U+10FFFF
};

// The number of value bits a lead byte carries: 7 alone, else 7 - len.
constexpr size_t leadbits(size_t len) { return len == 1 ? 7 : 7 - len; }

// The largest value a sequence of len bytes holds.
constexpr rune lastrune(size_t len)
{
	return (rune{1} << (leadbits(len) + TAIL_BITS * (len - 1))) - 1;
}

// The lead byte's fixed high bits: 110, 1110, 11110 (none for len 1).
constexpr unsigned char leadmark(size_t len)
{
	return static_cast<unsigned char>(len == 1 ? 0 : 0xFFU << (BYTE_BITS - len));
}

// The table as a state machine over bytes, derived from it.  A state says
// where a sequence stands: START before its first byte and after its last,
// REJECT once it cannot be well formed, and one state for each byte after
// the first of each row, expecting that byte.
constexpr unsigned char START = 0;
constexpr unsigned char REJECT = 1;
constexpr unsigned char ROW_STATES = 2;  // the first of the rows' states

constexpr size_t countstates()
{
	size_t n = ROW_STATES;
	for (const row &w : table)
		n += w.len - 1;
	return n;
}

// Each lead byte's row: its length (0: no sequence begins with the
// byte), its value bits and the range of its second byte (any byte after
// a character of one byte), in one word.
struct lead {
	unsigned char length, mask, second_lo, second_hi;
};

struct machine {
	unsigned char next[countstates()][BYTES];
	lead leads[BYTES];
};

// The lead bytes of row w: where each leads from START, and its row.
constexpr void addleads(machine &m, const row &w, unsigned char first)
{
	bool alone = w.len == 1;
	for (unsigned b = w.lead_lo; b <= w.lead_hi; b++) {
		m.next[START][b] = alone ? START : first;
		m.leads[b] = {static_cast<unsigned char>(w.len),
		              static_cast<unsigned char>((1U << leadbits(w.len)) - 1),
		              alone ? BYTE_MIN : w.second_lo, alone ? BYTE_MAX : w.second_hi};
	}
}

// The states of row w from first on, one for each byte after its lead:
// the bytes each takes, to the next state or, from the last, to START.
// Returns the state after them.
constexpr unsigned char addtails(machine &m, const row &w, unsigned char first)
{
	unsigned char state = first;
	for (size_t i = 1; i < w.len; i++, state++) {
		unsigned lo = i == 1 ? w.second_lo : TAIL_LO;
		unsigned hi = i == 1 ? w.second_hi : TAIL_HI;
		auto to = i + 1 == w.len ? START : static_cast<unsigned char>(state + 1);
		for (unsigned b = lo; b <= hi; b++)
			m.next[state][b] = to;
	}
	return state;
}

constexpr machine makemachine()
{
	machine m{};
	for (auto &state : m.next)
		for (auto &to : state)
			to = REJECT;
	unsigned char state = ROW_STATES;
	for (const row &w : table) {
		addleads(m, w, state);
		state = addtails(m, w, state);
	}
	return m;
}

constexpr machine utf8 = makemachine();

// The length of r's encoding, or 0 for a value that is not a Unicode
// scalar value (negative, a surrogate, above U+10FFFF).
constexpr size_t runelen(rune r)
{
	if (r >= 0 && r <= lastrune(1))  // most text
		return 1;
	if (r < 0 || r > RUNE_UNICODE_MAX || (r >= SURROGATE_MIN && r <= SURROGATE_MAX))
		return 0;
	if (r <= lastrune(2))
		return 2;
	return r <= lastrune(3) ? 3 : UTF8_MAX;
}

int encodelong(rune r, unsigned char *s, size_t size, unsigned char **end)
{
	size_t len = runelen(r);
	if (len > size)
		len = 0;
	if (len == 1) {
		s[0] = static_cast<unsigned char>(r);
	} else if (len > 0) {
		auto v = static_cast<uint32_t>(r);
		for (size_t i = len - 1; i > 0; i--) {
			s[i] = static_cast<unsigned char>(TAIL_LO | (v & TAIL_MASK));
			v >>= TAIL_BITS;
		}
		s[0] = static_cast<unsigned char>(leadmark(len) | v);
	}
	if (end != nullptr)
		*end = s + len;
	return static_cast<int>(len);
}

static_assert(runelen(0x7F) == 1 && runelen(0x80) == 2);
static_assert(runelen(0x7FF) == 2 && runelen(0x800) == 3);
static_assert(runelen(0xFFFF) == 3 && runelen(0x10000) == 4);
static_assert(runelen(RUNE_UNICODE_MAX) == UTF8_MAX);
static_assert(leadmark(2) == 0xC0 && leadmark(3) == 0xE0 && leadmark(4) == 0xF0);
static_assert(utf8.next[START][0xC1] == REJECT && utf8.next[START][0xF5] == REJECT);

}  // namespace

namespace runeio {

namespace {

// The machine walked byte by byte, for a sequence the n bytes may cut.
rune walk(const unsigned char *s, size_t n, size_t *len)
{
	unsigned state = utf8.next[START][s[0]];
	if (state == REJECT)
		return reject(1, len);
	rune r = s[0] & utf8.leads[s[0]].mask;
	size_t i = 1;
	for (; state != START; i++) {
		if (i == n)  // a proper prefix: more bytes could complete it
			return reject(0, len);
		state = utf8.next[state][s[i]];
		if (state == REJECT)
			return reject(i, len);
		r = r << TAIL_BITS | (s[i] & TAIL_MASK);
	}
	return accept(r, i, len);
}

}  // namespace

// A rejected prefix is the maximal subpart: the longest prefix of a
// well-formed sequence, or the first byte alone when it leads none.  With
// the lead's whole length there, the walk of the machine is its row read
// straight: the second byte in the row's range, the others tails.
rune utf8_firstlong(const unsigned char *s, size_t n, size_t *len)
{
	const lead &w = utf8.leads[s[0]];
	size_t want = w.length;
	if (want == 0)
		return reject(1, len);
	if (want == 1)
		return accept(s[0], 1, len);
	if (n < want)
		return walk(s, n, len);
	if (s[1] < w.second_lo || s[1] > w.second_hi)
		return reject(1, len);
	rune r = (s[0] & w.mask) << TAIL_BITS | (s[1] & TAIL_MASK);
	for (size_t i = 2; i < want; i++) {
		if (s[i] < TAIL_LO || s[i] > TAIL_HI)
			return reject(i, len);
		r = r << TAIL_BITS | (s[i] & TAIL_MASK);
	}
	return accept(r, want, len);
}

rune utf8_first(const unsigned char *s, size_t n, size_t *len)
{
	if (s[0] <= lastrune(1))  // most text
		return accept(s[0], 1, len);
	return utf8_firstlong(s, n, len);
}

constexpr unsigned bit(bool b) { return b ? 1U : 0U; }

constexpr size_t ASCII_RUN = 8;                        // characters of one byte taken at once
constexpr uint64_t HIGH_BITS = 0x8080808080808080ULL;  // the top bit of each byte
static_assert(sizeof HIGH_BITS == ASCII_RUN);

// Whether the ASCII_RUN bytes at p are all characters of one byte.
bool ascii(const unsigned char *p)
{
	uint64_t w;
	std::memcpy(&w, p, sizeof w);
	return (w & HIGH_BITS) == 0;
}

// Eight characters of one byte at once where they come; else each
// sequence whole before it is tested: the lead's length picks which of
// the tests count and how far the value is shifted, with no branch on the
// length (the tests are bits, not conditions), so that text changing
// script costs no mispredicted jump.  Its answers are utf8_firstlong's for
// the sequences it takes.
size_t utf8_decoderun(rune *d, size_t room, const unsigned char *s, size_t n, size_t *used)
{
	size_t i = 0;
	size_t k = 0;
	while (k < room && n - i >= UTF8_MAX) {
		const unsigned char *p = s + i;
		if (room - k >= ASCII_RUN && n - i >= ASCII_RUN && ascii(p)) {
			for (size_t j = 0; j < ASCII_RUN; j++)
				d[k + j] = p[j];
			i += ASCII_RUN;
			k += ASCII_RUN;
			continue;
		}
		const lead w = utf8.leads[p[0]];
		size_t len = w.length;
		unsigned ok = bit(len != 0) & bit(p[1] >= w.second_lo) & bit(p[1] <= w.second_hi);
		uint32_t v = static_cast<uint32_t>(p[0] & w.mask) << TAIL_BITS |
		             static_cast<uint32_t>(p[1] & TAIL_MASK);
		for (size_t j = 2; j < UTF8_MAX; j++) {
			ok &= bit(j >= len) | bit((p[j] & ~TAIL_MASK) == TAIL_LO);  // 10xxxxxx
			v = v << TAIL_BITS | static_cast<uint32_t>(p[j] & TAIL_MASK);
		}
		auto r = static_cast<rune>(v >> (TAIL_BITS * (UTF8_MAX - len)));
		if (ok == 0)
			break;
		d[k++] = r;
		i += len;
	}
	*used = i;
	return k;
}

rune utf8_decode(const unsigned char *s, size_t n, const unsigned char **end)
{
	if (n == 1 && s[0] <= lastrune(1))  // most text
		return s[0];
	return decodeby<utf8_firstlong>(s, n, end);
}

int utf8_encode(rune r, unsigned char *s, size_t size, unsigned char **end)
{
	if (r >= 0 && r <= lastrune(1) && size >= 1 && end == nullptr) {  // most text
		s[0] = static_cast<unsigned char>(r);
		return 1;
	}
	return encodelong(r, s, size, end);
}

}  // namespace runeio
