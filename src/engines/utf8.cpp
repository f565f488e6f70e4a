// The UTF-8 codec, strict by the Unicode well-formed byte-sequence table:
// no overlong forms, no surrogates, nothing above U+10FFFF.
//
//   1 byte   0xxxxxxx
//   2 bytes  110xxxxx 10xxxxxx
//   3 bytes  1110xxxx 10xxxxxx 10xxxxxx
//   4 bytes  11110xxx 10xxxxxx 10xxxxxx 10xxxxxx
#include <algorithm>

#include "../kernels/runkernels.h"
#include "../kernels/utf8table.h"
#include "unicode.h"

namespace {

using namespace runeio::utf8;

constexpr size_t UTF8_MAX = runeio::utf8::MAX;
constexpr rune lastrune(size_t len) { return lastvalue(len); }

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
	for (const wellformed &w : table)
		n += w.len - 1;
	return n;
}

struct machine {
	unsigned char next[countstates()][BYTES];
};

// The lead bytes of row w: where each leads from START.
constexpr void addleads(machine &m, const wellformed &w, unsigned char first)
{
	for (unsigned b = w.lead_lo; b <= w.lead_hi; b++)
		m.next[START][b] = w.len == 1 ? START : first;
}

// The states of row w from first on, one for each byte after its lead:
// the bytes each takes, to the next state or, from the last, to START.
// Returns the state after them.
constexpr unsigned char addtails(machine &m, const wellformed &w, unsigned char first)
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
	for (const wellformed &w : table) {
		addleads(m, w, state);
		state = addtails(m, w, state);
	}
	return m;
}

constexpr machine steps = makemachine();

constexpr size_t runelen(rune r) { return encodedlength(r); }

int encodelong(rune r, unsigned char *s, size_t size, unsigned char **end)
{
	size_t len = runelen(r);
	if (len > size)
		len = 0;
	if (len > 0)
		store(r, len, s);
	if (end != nullptr)
		*end = s + len;
	return static_cast<int>(len);
}

static_assert(runelen(0x7F) == 1 && runelen(0x80) == 2);
static_assert(runelen(0x7FF) == 2 && runelen(0x800) == 3);
static_assert(runelen(0xFFFF) == 3 && runelen(0x10000) == 4);
static_assert(runelen(RUNE_UNICODE_MAX) == UTF8_MAX);
static_assert(leadmark(2) == 0xC0 && leadmark(3) == 0xE0 && leadmark(4) == 0xF0);
static_assert(steps.next[START][0xC1] == REJECT && steps.next[START][0xF5] == REJECT);

}  // namespace

namespace runeio {

namespace {

// The machine walked byte by byte, for a sequence the n bytes may cut.
rune walk(const unsigned char *s, size_t n, size_t *len)
{
	unsigned state = steps.next[START][s[0]];
	if (state == REJECT)
		return reject(1, len);
	rune r = s[0] & utf8::leads.of[s[0]].mask;
	size_t i = 1;
	for (; state != START; i++) {
		if (i == n)  // a proper prefix: more bytes could complete it
			return reject(0, len);
		state = steps.next[state][s[i]];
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
	const utf8::lead &w = utf8::leads.of[s[0]];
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

namespace {

constexpr size_t VALIDATED = size_t{1} << 14;  // bytes validated at a time, then decoded in cache

// Decodes the characters of Len bytes in a row that start the n bytes at
// s, well formed, into d from d[k] on, advancing k; returns the bytes
// they take.  A loop for each length: its branch stays taken along a run
// of them (of three bytes, in CJK text), and value's loop is unrolled.
template <size_t Len> size_t decodelengthrun(rune *d, size_t &k, const unsigned char *s, size_t n)
{
	size_t i = 0;
	for (; i < n && utf8::leads.of[s[i]].length == Len; i += Len)
		d[k++] = static_cast<rune>(utf8::value(s + i, Len));
	return i;
}

// Decodes the n bytes at s, well formed and ending on a character
// boundary, into d: each run of ASCII by the kernel, the other characters
// (and an ASCII byte alone between them, as between words) by runs of one
// length.  Returns the runes stored.
size_t decodevalidated(rune *d, const unsigned char *s, size_t n)
{
	size_t i = 0;
	size_t k = 0;
	while (i < n) {
		size_t len = utf8::leads.of[s[i]].length;
		if (len == 1 && (i + 1 == n || s[i + 1] <= lastrune(1))) {
			size_t ascii = runeio::kernels::ascii_prefix(s + i, n - i);
			for (size_t j = 0; j < ascii; j++)
				d[k + j] = s[i + j];
			i += ascii;
			k += ascii;
			continue;
		}
		switch (len) {
		case 1:
			i += decodelengthrun<1>(d, k, s + i, n - i);
			break;
		case 2:
			i += decodelengthrun<2>(d, k, s + i, n - i);
			break;
		case 3:
			i += decodelengthrun<3>(d, k, s + i, n - i);
			break;
		default:
			i += decodelengthrun<utf8::MAX>(d, k, s + i, n - i);
		}
	}
	return k;
}

}  // namespace

// The bytes are validated a block at a time by the kernel, never more
// than the room holds runes, and the valid prefix decoded; a block that
// begins with a problem, or with a sequence the bytes or the room cut,
// ends the run.  Its answers are utf8_firstlong's for the sequences it
// takes.
size_t utf8_decoderun(rune *d, size_t room, const unsigned char *s, size_t n, size_t *used)
{
	size_t i = 0;
	size_t k = 0;
	for (size_t valid = 1; valid > 0; i += valid) {
		valid = kernels::utf8_valid_prefix(s + i, std::min({n - i, room - k, VALIDATED}));
		k += decodevalidated(d + k, s + i, valid);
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
