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

// The Unicode forms' run codecs, beside the tables'.
const runcodecs unicoderuns[] = {
	{utf8_first, utf8_decoderun, utf8_encode, utf8_encoderun},
	{utf16_first<byteorder::little>, utf16_decoderun<byteorder::little>,
         utf16_encode<byteorder::little>, utf16_encoderun<byteorder::little>},
	{utf16_first<byteorder::big>, utf16_decoderun<byteorder::big>, utf16_encode<byteorder::big>,
         utf16_encoderun<byteorder::big>},
	{utf32_first<byteorder::little>, utf32_decoderun<byteorder::little>, nullptr, nullptr},
	{utf32_first<byteorder::big>, utf32_decoderun<byteorder::big>, nullptr, nullptr},
	{nullptr, nullptr, nullptr, nullptr},
};

// The run codecs by the address of their decodefirst and of their
// encoderune, hashed, built at the first call.  A function found in
// neither has none; so has one past SLOTS / 2 codecs, which no build has
// (the tests look each built-in record's up).
constexpr unsigned SLOT_BITS = 10;
constexpr size_t SLOTS = size_t{1} << SLOT_BITS;

struct runindex {
	const runcodecs *byfirst[SLOTS];
	const runcodecs *byencoder[SLOTS];
};

template <typename F> size_t slotof(F f)
{
	constexpr uint64_t GOLDEN = 0x9E3779B97F4A7C15U;  // 2^64 / the golden ratio
	auto x = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(f));
	return static_cast<size_t>(x * GOLDEN >> (64 - SLOT_BITS));
}

// The slot of f among slots: its own, or the first free one after it.
template <typename F, typename Key>
size_t probe(const runcodecs *const (&slots)[SLOTS], F f, Key key)
{
	size_t i = slotof(f);
	while (slots[i] != nullptr && slots[i]->*key != f)
		i = (i + 1) % SLOTS;
	return i;
}

void index(runindex &x, const runcodecs *list, size_t &count)
{
	for (const runcodecs *c = list; c->first != nullptr && count < SLOTS / 2; c++, count++) {
		x.byfirst[probe(x.byfirst, c->first, &runcodecs::first)] = c;
		if (c->encoderune != nullptr && c->encode != nullptr)
			x.byencoder[probe(x.byencoder, c->encoderune, &runcodecs::encoderune)] = c;
	}
}

const runindex &runs()
{
	static const runindex built = [] {
		runindex x{};
		size_t count = 0;
		index(x, unicoderuns, count);
		for (const runcodecs *const *list = tableruns; *list != nullptr; list++)
			index(x, *list, count);
		return x;
	}();
	return built;
}

}  // namespace

decoderun decoderunof(rune (*first)(const unsigned char *, size_t, size_t *))
{
	const runindex &x = runs();
	const runcodecs *c = x.byfirst[probe(x.byfirst, first, &runcodecs::first)];
	return c != nullptr ? c->decode : nullptr;
}

encoderun encoderunof(int (*encode)(rune, unsigned char *, size_t, unsigned char **))
{
	const runindex &x = runs();
	const runcodecs *c = x.byencoder[probe(x.byencoder, encode, &runcodecs::encoderune)];
	return c != nullptr ? c->encode : nullptr;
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
