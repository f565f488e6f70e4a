// A rune, or its transliteration from a table, in a record's encoding.
#include <cstring>

#include "runetranslit.h"

#include "../record.h"

namespace {

constexpr rune SURROGATE_FIRST = 0xD800;
constexpr rune SURROGATE_LAST = 0xDFFF;
// The tag characters, which glibc's converters drop whatever the locale's
// table says.
constexpr rune TAG_FIRST = 0xE0000;
constexpr rune TAG_LAST = 0xE007F;

// The n runes at p encoded in rl at s, which holds RUNE_TRANSLIT_MAX
// bytes: their length, or -1 when rl cannot encode one of them or they
// are more than RUNE_TRANSLIT_MAX_RUNES.
int encodeall(const runelocale *rl, const uint32_t *p, size_t n, unsigned char *s)
{
	if (n > RUNE_TRANSLIT_MAX_RUNES)
		return -1;
	size_t len = 0;
	for (size_t i = 0; i < n; i++) {
		int k = rl->encoderune(static_cast<rune>(p[i]), s + len, RUNE_MAX_BYTES, nullptr);
		if (k <= 0 || k > RUNE_MAX_BYTES)
			return -1;
		len += static_cast<size_t>(k);
	}
	return static_cast<int>(len);
}

// The runes of a string of t, before its ending 0.
size_t length(const uint32_t *p)
{
	size_t n = 0;
	while (p[n] != 0)
		n++;
	return n;
}

// The replacements of the source that is r alone in t, or null.  The
// sources that begin with r stand together, sorted as strings, r alone
// first.
const uint32_t *replacements(const runetranslit *t, rune r)
{
	auto key = static_cast<uint32_t>(r);
	size_t lo = 0, hi = t->count;
	while (lo < hi) {
		size_t mid = lo + (hi - lo) / 2;
		if (t->from[t->fromat[mid]] < key)
			lo = mid + 1;
		else
			hi = mid;
	}
	if (lo == t->count || t->from[t->fromat[lo]] != key || t->from[t->fromat[lo] + 1] != 0)
		return nullptr;
	return t->to + t->toat[lo];
}

// The first of the list of replacements at p that rl encodes, at s
// (RUNE_TRANSLIT_MAX bytes): its length, or -1.  The first is always
// tried, even when empty; an empty one after it ends the list.
int firstencodable(const runelocale *rl, const uint32_t *p, unsigned char *s)
{
	do {
		size_t n = length(p);
		if (int len = encodeall(rl, p, n, s); len >= 0)
			return len;
		p += n + 1;
	} while (*p != 0);
	return -1;
}

// r's encoding, else nothing for a tag, else its first encodable
// replacement, else t's missing runes, at s (RUNE_TRANSLIT_MAX bytes).
int choose(rune r, const runelocale *rl, const runetranslit *t, unsigned char *s)
{
	const auto self = static_cast<uint32_t>(r);
	if (int n = encodeall(rl, &self, 1, s); n >= 0)
		return n;
	if (r >= TAG_FIRST && r <= TAG_LAST)
		return 0;
	if (const uint32_t *p = replacements(t, r); p != nullptr)
		if (int n = firstencodable(rl, p, s); n >= 0)
			return n;
	return t->nmissing > 0 ? encodeall(rl, t->missing, t->nmissing, s) : -1;
}

}  // namespace

extern "C" int translitrunewith(rune r, const runelocale *rl, const runetranslit *t,
                                unsigned char *s, size_t size)
{
	if (r < 0 || r > RUNE_UNICODE_MAX || (r >= SURROGATE_FIRST && r <= SURROGATE_LAST) ||
	    !runeio::streamable(rl))
		return -1;
	unsigned char buf[RUNE_TRANSLIT_MAX];
	int n = choose(r, rl, t, buf);
	if (n < 0 || static_cast<size_t>(n) > size)
		return -1;
	if (n > 0)
		std::memcpy(s, buf, static_cast<size_t>(n));
	return n;
}

extern "C" int translitrune(rune r, const runelocale *rl, unsigned char *s, size_t size)
{
	return translitrunewith(r, rl, &builtintranslit, s, size);
}
