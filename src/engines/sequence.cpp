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

// The longest entry whose left side begins the k values at v, or nullptr;
// *longer tells whether an entry longer than k begins with them.
const seqentry *longest(const seqentry *t, size_t nt, const uint32_t *v, size_t k, bool *longer)
{
	const seqentry *best = nullptr;
	*longer = false;
	for (size_t i = 0; i < nt; i++) {
		const seqentry &e = t[i];
		if (e.nfrom > k) {
			if (begins(e, v, k))
				*longer = true;
		} else if (begins(e, v, e.nfrom) && (best == nullptr || e.nfrom > best->nfrom)) {
			best = &e;
		}
	}
	return best;
}

rune result(rune r, size_t k, size_t *len)
{
	*len = k;
	return r;
}

}  // namespace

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
	const seqentry *e = longest(c.dec, c.ndec, v, k, &longer);
	if (longer && final == 0 && k == n)
		return result(RUNE_BAD, 0, len);
	if (e == nullptr) {
		*st = runestate{};
		return result(RUNE_BAD, 1, len);
	}
	uint32_t at = st->shift[0];
	if (at + 1 < e->nto) {
		st->shift[0] = at + 1;
		return result(static_cast<rune>(e->to[at]), 0, len);
	}
	st->shift[0] = 0;
	return result(static_cast<rune>(e->to[at]), e->nfrom, len);
}

namespace {

// Writes the k code points at v by their longest entries from the front,
// holding back the rest when hold and they begin a longer entry.  Returns
// the new end of s, or nullptr when one has no entry.
unsigned char *writeout(const seq_codec &c, const uint32_t *v, size_t k, bool hold,
                        unsigned char *s, runestate *st)
{
	while (k > 0) {
		bool longer = false;
		const seqentry *e = longest(c.enc, c.nenc, v, k, &longer);
		if (hold && longer) {
			for (size_t i = 0; i < k; i++)
				st->shift[i] = v[i];
			st->carry[0] = static_cast<unsigned char>(k);
			return s;
		}
		if (e == nullptr)
			return nullptr;
		for (size_t i = 0; i < e->nto; i++)
			*s++ = static_cast<unsigned char>(e->to[i]);
		v += e->nfrom;
		k -= e->nfrom;
	}
	return s;
}

}  // namespace

int seq_encode(const seq_codec &c, rune r, unsigned char *s, size_t, runestate *st)
{
	if (r < 0 || r > RUNE_UNICODE_MAX)
		return 0;
	uint32_t v[SEQ_MAX];
	size_t k = st->carry[0];
	for (size_t i = 0; i < k; i++)
		v[i] = st->shift[i];
	v[k++] = static_cast<uint32_t>(r);
	runestate next{};
	unsigned char *end = writeout(c, v, k, true, s, &next);
	if (end == nullptr)
		return 0;
	*st = next;
	return static_cast<int>(end - s);
}

int seq_reset(const seq_codec &c, unsigned char *s, size_t, runestate *st)
{
	unsigned char *end = writeout(c, st->shift, st->carry[0], false, s, st);
	*st = runestate{};
	return end != nullptr ? static_cast<int>(end - s) : 0;
}

}  // namespace runeio
