/*
 * Converts between bytes and code points by longest match over sorted tables, keeping progress
 * between calls in the caller's runestate. Both directions search through seq_longest, which also
 * tells whether further input could complete a longer entry; the decoder then waits for more bytes
 * and the encoder holds code points back. What is held comes out in a later seq_encode or in
 * seq_reset, so encoding has to end with the latter. The joined functions lend the same search to
 * codecs that manage their own state.
 */
#include <algorithm>

#include "sequence.h"

namespace runeio {
namespace {

// Whether the k values at v begin e's left side.
bool begins(const seqentry &e, const uint32_t *v, size_t k)
{
	if (k > e.nfrom)
		return false;
	for (size_t i = 0; i < k; i++)
		if (e.from[i] != v[i])
			return false;
	return true;
}

rune result(rune r, size_t k, size_t *len)
{
	*len = k;
	return r;
}

}  // namespace

// Binary search finds the group of entries that share v[0], and a scan of the group picks the
// longest, so the table must be sorted by from[0]. With entries {A} and {A, B}, the value A alone
// gives {A} and sets *longer; A, C gives {A} and leaves it false.
const seqentry *seq_longest(const seqentry *t, size_t nt, const uint32_t *v, size_t k, bool *longer)
{
	*longer = false;
	if (nt == 0)
		return nullptr;
	auto first = [](const seqentry &e, uint32_t x) { return e.from[0] < x; };
	const seqentry *e = std::lower_bound(t, t + nt, v[0], first);
	const seqentry *best = nullptr;
	for (; e < t + nt && e->from[0] == v[0]; e++) {
		if (e->nfrom > k) {
			if (begins(*e, v, k))
				*longer = true;
		} else if (begins(*e, v, e->nfrom) && (best == nullptr || e->nfrom > best->nfrom)) {
			best = e;
		}
	}
	return best;
}

rune seq_decode(const seq_codec &c, const unsigned char *s, size_t n, int final, size_t *len,
                runestate *st)
{
	if (n == 0) {
		*st = runestate{};
		return result(RUNE_NONE, 0, len);
	}
	uint32_t v[SEQ_MAX];
	size_t k = std::min(n, SEQ_MAX);
	for (size_t i = 0; i < k; i++)
		v[i] = s[i];
	bool longer = false;
	const seqentry *e = seq_longest(c.dec, c.ndec, v, k, &longer);
	// The input ends inside a possible longer entry: length 0 takes nothing and the state stays as
	// it was. Once final is nonzero, the longest entry matched so far is used instead.
	if (longer && final == 0 && k == n)
		return result(RUNE_BAD, 0, len);
	if (e == nullptr) {
		*st = runestate{};
		return c.base != nullptr ? firstrune(c.base->decodefirst, s, n, final, len)
		                         : result(RUNE_BAD, 1, len);
	}
	uint32_t at = st->shift[0];
	// Length 0 makes the caller present the same bytes again. For one byte that stands for two
	// code points, the first call gives to[0] with length 0, the second to[1] with length 1.
	if (at + 1 < e->nto) {
		st->shift[0] = at + 1;
		return result(static_cast<rune>(e->to[at]), 0, len);
	}
	st->shift[0] = 0;
	return result(static_cast<rune>(e->to[at]), e->nfrom, len);
}

namespace {

// The bytes of the code point r alone through the base record, at s
// before end; the end of them, or nullptr when it has none.
unsigned char *writebase(const seq_codec &c, uint32_t r, unsigned char *s, const unsigned char *end)
{
	if (c.base == nullptr)
		return nullptr;
	auto room = static_cast<size_t>(end - s);
	int n = c.base->encoderune(static_cast<rune>(r), s, room, nullptr);
	return n > 0 && static_cast<size_t>(n) <= room ? s + n : nullptr;
}

// Writes the k code points at v by their longest entries from the front
// (by the base record where none matches), holding back the rest when hold
// and they begin a longer entry.  Returns the new end of s, or nullptr when
// one has no bytes.
unsigned char *writeout(const seq_codec &c, const uint32_t *v, size_t k, bool hold,
                        unsigned char *s, const unsigned char *end, runestate *st)
{
	while (k > 0) {
		bool longer = false;
		const seqentry *e = seq_longest(c.enc, c.nenc, v, k, &longer);
		// A longer entry has at most SEQ_MAX values, so at most three are ever held, which leaves
		// seq_encode a place for the next rune.
		if (hold && longer) {
			for (size_t i = 0; i < k; i++)
				st->shift[i] = v[i];
			st->carry[0] = static_cast<unsigned char>(k);
			return s;
		}
		if (e == nullptr) {
			s = writebase(c, v[0], s, end);
			if (s == nullptr)
				return nullptr;
			v++;
			k--;
			continue;
		}
		for (size_t i = 0; i < e->nto; i++)
			*s++ = static_cast<unsigned char>(e->to[i]);
		v += e->nfrom;
		k -= e->nfrom;
	}
	return s;
}

}  // namespace

int seq_encode(const seq_codec &c, rune r, unsigned char *s, size_t size, runestate *st)
{
	if (r < 0 || r > RUNE_UNICODE_MAX)
		return 0;
	uint32_t v[SEQ_MAX];
	size_t k = st->carry[0];
	for (size_t i = 0; i < k; i++)
		v[i] = st->shift[i];
	v[k++] = static_cast<uint32_t>(r);
	// The new state is built aside, so a return of 0 leaves *st, and the code points it holds,
	// unchanged.
	runestate next{};
	unsigned char *end = writeout(c, v, k, true, s, s + size, &next);
	if (end == nullptr && c.ends && k > 1) {
		// Those held have bytes: r has none.
		end = writeout(c, v, k - 1, false, s, s + size, &next);
		if (end == nullptr)
			return 0;
		*st = runestate{};
		// Negative: the held code points were written in this many bytes, but r was not taken.
		return -static_cast<int>(end - s);
	}
	if (end == nullptr)
		return 0;
	*st = next;
	return static_cast<int>(end - s);
}

int seq_reset(const seq_codec &c, unsigned char *s, size_t size, runestate *st)
{
	// Without hold, writeout does not store into st, so its own shift array can serve as the
	// input.
	unsigned char *end = writeout(c, st->shift, st->carry[0], false, s, s + size, st);
	*st = runestate{};
	return end != nullptr ? static_cast<int>(end - s) : 0;
}

rune joined_decode(const seq_codec &c, const unsigned char *s, size_t width, size_t *len,
                   runestate *st)
{
	uint32_t v[SEQ_MAX] = {};
	width = std::min(width, SEQ_MAX);
	for (size_t i = 0; i < width; i++)
		v[i] = s[i];
	bool longer = false;
	const seqentry *e = seq_longest(c.dec, c.ndec, v, width, &longer);
	// Only an entry of exactly width bytes counts; a shorter match leaves *len and the state
	// untouched.
	if (e == nullptr || e->nfrom != width)
		return RUNE_NONE;
	unsigned char &at = st->carry[JOIN_CARRY];
	rune r = static_cast<rune>(e->to[at]);
	bool last = at + 1U >= e->nto;
	at = last ? 0 : static_cast<unsigned char>(at + 1);
	*len = last ? width : 0;
	return r;
}

constexpr unsigned BYTE_BITS = 8;
constexpr size_t HELD_BYTES = 3;

uint32_t joined_held(const runestate *st)
{
	uint32_t r = 0;
	// Lowest byte first: 0x30AB is kept as AB, 30, 00. Three bytes suffice for code points up to
	// 0x10FFFF.
	for (size_t i = 0; i < HELD_BYTES; i++)
		r |= static_cast<uint32_t>(st->carry[JOIN_CARRY + i]) << (BYTE_BITS * i);
	return r;
}

void joined_hold(runestate *st, uint32_t r)
{
	for (size_t i = 0; i < HELD_BYTES; i++)
		st->carry[JOIN_CARRY + i] = static_cast<unsigned char>(r >> (BYTE_BITS * i));
}

const seqentry *joined_pair(const seq_codec &c, uint32_t held, rune r)
{
	const uint32_t v[] = {held, static_cast<uint32_t>(r)};
	bool longer = false;
	const seqentry *e = seq_longest(c.enc, c.nenc, v, 2, &longer);
	// The search may settle for an entry of held alone, which is no pair.
	return e != nullptr && e->nfrom == 2 ? e : nullptr;
}

bool joined_first(const seq_codec &c, rune r)
{
	const uint32_t v[] = {static_cast<uint32_t>(r)};
	bool longer = false;
	(void)seq_longest(c.enc, c.nenc, v, 1, &longer);
	// An entry of r alone does not set longer; only one with something after r does.
	return longer;
}

}  // namespace runeio
