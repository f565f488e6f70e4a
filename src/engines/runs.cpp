// Which engines decode or encode runs in one call.
#include "runs.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "../record.h"
#include "unicode.h"

namespace runeio {

namespace {

constexpr size_t UTF8_LONGEST = 4;

// UTF-8's run encoder: 0xxxxxxx; 110xxxxx 10xxxxxx; 1110xxxx 10xxxxxx
// 10xxxxxx; 11110xxx and three 10xxxxxx.  Stops before a surrogate or a
// value past U+10FFFF, which it cannot encode.
size_t utf8_encoderun(unsigned char *d, size_t room, const rune *s, size_t n, size_t *used)
{
	unsigned char *p = d;
	size_t i = 0;
	for (; i < n && room - static_cast<size_t>(p - d) >= UTF8_LONGEST; i++) {
		auto v = static_cast<uint32_t>(s[i]);
		if (v < 0x80) {
			*p++ = static_cast<unsigned char>(v);
		} else if (v < 0x800) {
			*p++ = static_cast<unsigned char>(0xC0 | v >> 6);
			*p++ = static_cast<unsigned char>(0x80 | (v & 0x3F));
		} else if (v < 0x10000 && (v < 0xD800 || v > 0xDFFF)) {
			*p++ = static_cast<unsigned char>(0xE0 | v >> 12);
			*p++ = static_cast<unsigned char>(0x80 | (v >> 6 & 0x3F));
			*p++ = static_cast<unsigned char>(0x80 | (v & 0x3F));
		} else if (v >= 0x10000 && v <= RUNE_UNICODE_MAX) {
			*p++ = static_cast<unsigned char>(0xF0 | v >> 18);
			*p++ = static_cast<unsigned char>(0x80 | (v >> 12 & 0x3F));
			*p++ = static_cast<unsigned char>(0x80 | (v >> 6 & 0x3F));
			*p++ = static_cast<unsigned char>(0x80 | (v & 0x3F));
		} else {
			break;
		}
	}
	*used = static_cast<size_t>(p - d);
	return i;
}

}  // namespace

// cppcheck-suppress constParameter
decoderun decoderunof(rune (*first)(const unsigned char *, size_t, size_t *))
{
	using enum byteorder;
	if (first == utf8_first)
		return utf8_decoderun;
	if (first == utf16_first<little>)
		return utf16_decoderun<little>;
	if (first == utf16_first<big>)
		return utf16_decoderun<big>;
	if (first == utf32_first<little>)
		return utf32_decoderun<little>;
	if (first == utf32_first<big>)
		return utf32_decoderun<big>;
	return nullptr;
}

// cppcheck-suppress constParameter
encoderun encoderunof(int (*encode)(rune, unsigned char *, size_t, unsigned char **))
{
	if (encode == utf8_encode)
		return utf8_encoderun;
	if (encode == utf16_encode<byteorder::little>)
		return utf16_encoderun<byteorder::little>;
	if (encode == utf16_encode<byteorder::big>)
		return utf16_encoderun<byteorder::big>;
	return nullptr;
}

bool readsbytes(const runelocale *rl, bytemap *m)
{
	auto first = decodefirstof(rl);
	if (rl->stateful != nullptr || first == nullptr || decoderunof(first) != nullptr)
		return false;
	m->rl = rl;
	std::fill(std::begin(m->runes), std::end(m->runes), UNASKED);
	return true;
}

bool writesbytes(const runelocale *rl, runemap *m)
{
	if (rl->stateful != nullptr || encoderunof(rl->encoderune) != nullptr)
		return false;
	m->rl = rl;
	std::fill(std::begin(m->bytes), std::end(m->bytes), UNASKED);
	return true;
}

namespace {

// The rune m's record reads byte b alone as, or NONE.
rune readalone(bytemap &m, unsigned char b)
{
	rune &r = m.runes[b];
	if (r == UNASKED) {
		size_t len = 0;
		rune x = m.rl->decodefirst(&b, 1, &len);
		r = x != m.rl->badrune && len == 1 && x >= 0 ? x : NONE;
	}
	return r;
}

// The byte m's record writes rune r as, alone, or NONE.
int writtenalone(runemap &m, rune r)
{
	if (r < 0 || static_cast<size_t>(r) >= MAPPED)
		return NONE;
	int &b = m.bytes[r];
	if (b == UNASKED) {
		unsigned char out[RUNE_MAX_BYTES] = {};
		b = m.rl->encoderune(r, out, RUNE_MAX_BYTES, nullptr) == 1 ? out[0] : NONE;
	}
	return b;
}

}  // namespace

size_t bytemaprun(bytemap &m, rune *d, size_t room, const unsigned char *s, size_t n)
{
	size_t most = room < n ? room : n;
	size_t i = 0;
	for (rune r = 0; i < most && (r = readalone(m, s[i])) != NONE; i++)
		d[i] = r;
	return i;
}

size_t runemaprun(runemap &m, unsigned char *d, size_t room, const rune *s, size_t n)
{
	size_t most = room < n ? room : n;
	size_t i = 0;
	for (int b = 0; i < most && (b = writtenalone(m, s[i])) != NONE; i++)
		d[i] = static_cast<unsigned char>(b);
	return i;
}

size_t unmapped(runemap &m, const rune *s, size_t n)
{
	size_t i = 0;
	while (i < n && writtenalone(m, s[i]) == NONE)
		i++;
	return i;
}

bool samebytes(const runelocale *rl)
{
	using enum byteorder;
	auto first = decodefirstof(rl);
	return rl->stateful == nullptr && rl->fastpathencoder == rl->encoderune &&
	       (first == utf8_first || first == utf16_first<little> || first == utf16_first<big> ||
	        first == utf32_first<little> || first == utf32_first<big>);
}

namespace {

// The units of the Unicode form whose member f is of those of UTF-16 and
// UTF-32 in either byte order (their decodefirst, say, or their
// encoderune): 2 or 4 bytes, the ASCII byte at place *at; 0 when none.
template <typename F> size_t formwidth(F f, const F (&forms)[4], size_t *at)
{
	constexpr size_t widths[] = {2, 4, 2, 4};
	constexpr size_t places[] = {0, 0, 1, 3};
	for (size_t i = 0; i < 4; i++)
		if (f == forms[i]) {
			*at = places[i];
			return widths[i];
		}
	return 0;
}

}  // namespace

size_t asciiwidth(const runelocale *rl, size_t *at)
{
	using enum byteorder;
	using encodefn = decltype(rl->encoderune);
	static constexpr encodefn forms[] = {utf16_encode<little>, utf32_encode<little>,
	                                     utf16_encode<big>, utf32_encode<big>};
	*at = 0;
	if (rl->stateful != nullptr)
		return 0;
	return writesascii(rl) ? 1 : formwidth(rl->encoderune, forms, at);
}

size_t asciireadwidth(const runelocale *rl, size_t *at)
{
	using enum byteorder;
	static constexpr decodefirstfn forms[] = {utf16_first<little>, utf32_first<little>,
	                                          utf16_first<big>, utf32_first<big>};
	*at = 0;
	if (rl->stateful != nullptr)
		return 0;
	return readsascii(rl) ? 1 : formwidth(decodefirstof(rl), forms, at);
}

}  // namespace runeio
