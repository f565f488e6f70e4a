// Which engines decode or encode runs in one call.
#include "runs.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <iterator>

#include "../record.h"
#include "unicode.h"

namespace runeio {

namespace {

// The runes below 0x80 at s, most at most, stored as their bytes.
size_t narrowascii(unsigned char *d, size_t most, const rune *s)
{
	size_t i = 0;
	for (; i < most && static_cast<uint32_t>(s[i]) < kernels::ASCII_END; i++)
		d[i] = static_cast<unsigned char>(s[i]);
	return i;
}

// UTF-8's run encoder: a run of ASCII byte for byte.
size_t utf8_encoderun(unsigned char *d, size_t room, const rune *s, size_t n, size_t *used)
{
	size_t at = 0;
	size_t i = 0;
	while (i < n && room - at >= utf8::MAX) {
		auto v = static_cast<uint32_t>(s[i]);
		size_t len = v < kernels::ASCII_END
		                     ? narrowascii(d + at, std::min(n - i, room - at), s + i)
		                     : utf8_putlong(v, d + at);
		if (len == 0)
			break;
		at += len;
		i += v < kernels::ASCII_END ? len : 1;
	}
	*used = at;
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
// encoderune, hashed, filled at the first call without the C++ runtime:
// threads that make the first calls together each fill the slots, and
// each codec takes the first free slot from its own or finds itself
// there.  A function found in neither has none; so has one past SLOTS / 2
// codecs, which no build has (the tests look each built-in record's up).
constexpr unsigned SLOT_BITS = 10;
constexpr size_t SLOTS = size_t{1} << SLOT_BITS;

using slots = std::atomic<const runcodecs *>[SLOTS];

struct runindex {
	slots byfirst;
	slots byencoder;
	std::atomic<bool> filled;
};

runindex known;

template <typename F> size_t slotof(F f)
{
	constexpr uint64_t GOLDEN = 0x9E3779B97F4A7C15U;  // 2^64 / the golden ratio
	auto x = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(f));
	return static_cast<size_t>(x * GOLDEN >> (64 - SLOT_BITS));
}

// Puts c in its slot under its member key, f, unless it is there.
template <typename F, typename Key> void put(slots &at, F f, Key key, const runcodecs *c)
{
	for (size_t i = slotof(f);; i = (i + 1) % SLOTS) {
		const runcodecs *there = nullptr;
		if (at[i].compare_exchange_strong(there, c, std::memory_order_relaxed) ||
		    there->*key == f)
			return;
	}
}

// The codec whose member key is f, or null.
template <typename F, typename Key> const runcodecs *get(const slots &at, F f, Key key)
{
	for (size_t i = slotof(f);; i = (i + 1) % SLOTS) {
		const runcodecs *there = at[i].load(std::memory_order_relaxed);
		if (there == nullptr || there->*key == f)
			return there;
	}
}

void putlist(const runcodecs *list, size_t &count)
{
	for (const runcodecs *c = list; c->first != nullptr && count < SLOTS / 2; c++, count++) {
		put(known.byfirst, c->first, &runcodecs::first, c);
		if (c->encoderune != nullptr && c->encode != nullptr)
			put(known.byencoder, c->encoderune, &runcodecs::encoderune, c);
	}
}

const runindex &runs()
{
	if (!known.filled.load(std::memory_order_acquire)) [[unlikely]] {
		size_t count = 0;
		putlist(unicoderuns, count);
		for (const runcodecs *const *list = tableruns; *list != nullptr; list++)
			putlist(*list, count);
		known.filled.store(true, std::memory_order_release);
	}
	return known;
}

// The codec whose member key is f, or null: the one found last, held in
// last, else the one the index has.
template <typename F, typename Key>
const runcodecs *find(std::atomic<const runcodecs *> &last, slots runindex::*at, F f, Key key)
{
	const runcodecs *c = last.load(std::memory_order_relaxed);
	if (c->*key == f && f != nullptr)
		return c;
	c = get(runs().*at, f, key);
	if (c != nullptr)
		last.store(c, std::memory_order_relaxed);
	return c;
}

// What the codecs found last are before any is: no member matches it
// but a null one, which encodestepof then looks up.
const runcodecs nonefound = {nullptr, nullptr, nullptr, nullptr};

std::atomic<const runcodecs *> lastdecoded{&nonefound};

const runcodecs *codecsoffirst(rune (*first)(const unsigned char *, size_t, size_t *))
{
	return find(lastdecoded, &runindex::byfirst, first, &runcodecs::first);
}

}  // namespace

std::atomic<const runcodecs *> lastencoded{&nonefound};
std::atomic<encodefn> lastunlisted{nullptr};

const runcodecs *codecsofencoder(encodefn encode)
{
	const runcodecs *c =
		find(lastencoded, &runindex::byencoder, encode, &runcodecs::encoderune);
	if (c == nullptr)
		lastunlisted.store(encode, std::memory_order_relaxed);
	return c;
}

decoderun decoderunof(rune (*first)(const unsigned char *, size_t, size_t *))
{
	const runcodecs *c = codecsoffirst(first);
	return c != nullptr ? c->decode : nullptr;
}

toutf8 toutf8of(rune (*first)(const unsigned char *, size_t, size_t *))
{
	const runcodecs *c = codecsoffirst(first);
	return c != nullptr ? c->decodeutf8 : nullptr;
}

encoderun encoderunof(int (*encode)(rune, unsigned char *, size_t, unsigned char **))
{
	const runcodecs *c = codecsofencoder(encode);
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
