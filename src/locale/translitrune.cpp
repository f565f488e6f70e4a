// A rune, or its transliteration, in a record's encoding.
#include <algorithm>
#include <cstring>

#include "translit.h"

namespace {

using runeio::translit_entry;

constexpr rune SURROGATE_FIRST = 0xD800;
constexpr rune SURROGATE_LAST = 0xDFFF;

// The n runes at r encoded in rl at s, which holds RUNE_TRANSLIT_MAX
// bytes: their length, or -1 when rl cannot encode one of them.
template <typename T> int encodeall(const runelocale *rl, const T *r, size_t n, unsigned char *s)
{
	size_t len = 0;
	for (size_t i = 0; i < n; i++) {
		int k = rl->encoderune(static_cast<rune>(r[i]), s + len, RUNE_MAX_BYTES, nullptr);
		if (k <= 0 || k > RUNE_MAX_BYTES)
			return -1;
		len += static_cast<size_t>(k);
	}
	return static_cast<int>(len);
}

// r's encoding, else its first encodable replacement, else the missing
// mark, at s (RUNE_TRANSLIT_MAX bytes).
int choose(rune r, const runelocale *rl, unsigned char *s)
{
	if (int n = encodeall(rl, &r, 1, s); n >= 0)
		return n;
	const translit_entry *end = runeio::translits + runeio::ntranslits;
	const translit_entry *e =
		std::lower_bound(runeio::translits, end, static_cast<uint32_t>(r),
	                         [](const translit_entry &a, uint32_t b) { return a.r < b; });
	if (e != end && e->r == static_cast<uint32_t>(r)) {
		const uint32_t *p = runeio::translit_pool + e->at;
		for (uint32_t k = *p++; k > 0; k--, p += *p + 1)
			if (int n = encodeall(rl, p + 1, *p, s); n >= 0)
				return n;
	}
	return encodeall(rl, runeio::translit_missing, runeio::ntranslit_missing, s);
}

}  // namespace

extern "C" int translitrune(rune r, const runelocale *rl, unsigned char *s, size_t size)
{
	if (r < 0 || r > RUNE_UNICODE_MAX || (r >= SURROGATE_FIRST && r <= SURROGATE_LAST) ||
	    rl->stateful != nullptr)
		return -1;
	unsigned char buf[RUNE_TRANSLIT_MAX];
	int n = choose(r, rl, buf);
	if (n < 0 || static_cast<size_t>(n) > size)
		return -1;
	if (n > 0)
		std::memcpy(s, buf, static_cast<size_t>(n));
	return n;
}
