// The x86-64 kernels: SSE2, which every x86-64 processor has, sixteen
// bytes at a time; AVX2, compiled for itself alone and run only where the
// processor has it, thirty-two at a time, with UTF-8 validated by three
// table lookups on nibbles of each byte and the byte before it.
#include "forms.h"

#if RUNEIO_SIMD_X86
#include <immintrin.h>

#include <algorithm>
#include <array>
#include <bit>

namespace runeio::kernels {
namespace {

constexpr size_t SSE = sizeof(__m128i);
constexpr size_t AVX = sizeof(__m256i);
// Blocks summed in one byte counter before it could wrap.
constexpr size_t COUNTED = 255;
constexpr char TAIL_END = static_cast<char>(0xC0);  // below it, as signed bytes: 10xxxxxx

__m128i load16(const unsigned char *p)
{
	return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
}

size_t lowestbit(unsigned mask) { return static_cast<size_t>(__builtin_ctz(mask)); }

// The two 64-bit halves added.
size_t halves(__m128i sums)
{
	return static_cast<size_t>(_mm_cvtsi128_si64(sums) +
	                           _mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
}

size_t sum16(__m128i counts) { return halves(_mm_sad_epu8(counts, _mm_setzero_si128())); }

RUNEIO_AVX2 __m256i load32(const unsigned char *p)
{
	return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p));
}

RUNEIO_AVX2 size_t sum32(__m256i counts)
{
	__m256i sums = _mm256_sad_epu8(counts, _mm256_setzero_si256());
	return halves(
		_mm_add_epi64(_mm256_castsi256_si128(sums), _mm256_extracti128_si256(sums, 1)));
}

// What is wrong with a byte, given the byte before it: each bit one kind
// of problem, set in all three lookups (the high and low nibbles of the
// byte before, the high nibble of the byte) only where the pair has it.
constexpr char TOO_SHORT = 1 << 0;   // 11______ then 0_______ or 11______
constexpr char TOO_LONG = 1 << 1;    // 0_______ then 10______
constexpr char OVERLONG_3 = 1 << 2;  // 11100000 100_____
constexpr char TOO_LARGE = 1 << 3;   // 11110100 1001____, 11110100 101_____, 11110101.. 1001____..
constexpr char SURROGATE = 1 << 4;   // 11101101 101_____
constexpr char OVERLONG_2 = 1 << 5;  // 1100000_ 10______
constexpr char TOO_LARGE_1000 = 1 << 6;  // 11110101.. 1000____
constexpr char OVERLONG_4 = 1 << 6;      // 11110000 1000____
// 10______ 10______: a problem unless it is the third or fourth byte of a
// sequence, which the two and three bytes before say.
constexpr char TWO_TAILS = static_cast<char>(1 << 7);
constexpr char CARRY = TOO_SHORT | TOO_LONG | TWO_TAILS;  // whatever the low nibble

RUNEIO_AVX2 __m256i lanes(char b0, char b1, char b2, char b3, char b4, char b5, char b6, char b7,
                          char b8, char b9, char b10, char b11, char b12, char b13, char b14,
                          char b15)
{
	return _mm256_broadcastsi128_si256(_mm_setr_epi8(b0, b1, b2, b3, b4, b5, b6, b7, b8, b9,
	                                                 b10, b11, b12, b13, b14, b15));
}

struct lookups {
	__m256i before_high, before_low, byte_high;
};

RUNEIO_AVX2 lookups makelookups()
{
	constexpr char L = TOO_LARGE | TOO_LARGE_1000;
	return {lanes(TOO_LONG, TOO_LONG, TOO_LONG, TOO_LONG, TOO_LONG, TOO_LONG, TOO_LONG,
	              TOO_LONG,                                              // 0_______
	              TWO_TAILS, TWO_TAILS, TWO_TAILS, TWO_TAILS,            // 10______
	              TOO_SHORT | OVERLONG_2,                                // 1100____
	              TOO_SHORT,                                             // 1101____
	              TOO_SHORT | OVERLONG_3 | SURROGATE,                    // 1110____
	              TOO_SHORT | TOO_LARGE | TOO_LARGE_1000 | OVERLONG_4),  // 1111____
	        lanes(CARRY | OVERLONG_3 | OVERLONG_2 | OVERLONG_4,          // ____0000
	              CARRY | OVERLONG_2,                                    // ____0001
	              CARRY, CARRY,                                          // ____001_
	              CARRY | TOO_LARGE,                                     // ____0100
	              CARRY | L, CARRY | L, CARRY | L,                       // ____0101 .. ____0111
	              CARRY | L, CARRY | L, CARRY | L, CARRY | L,
	              CARRY | L,              // ____1000 .. ____1100
	              CARRY | L | SURROGATE,  // ____1101
	              CARRY | L, CARRY | L),  // ____111_
	        lanes(TOO_SHORT, TOO_SHORT, TOO_SHORT, TOO_SHORT, TOO_SHORT, TOO_SHORT, TOO_SHORT,
	              TOO_SHORT,  // 0_______
	              TOO_LONG | OVERLONG_2 | TWO_TAILS | OVERLONG_3 | TOO_LARGE_1000 |
	                      OVERLONG_4,                                          // 1000____
	              TOO_LONG | OVERLONG_2 | TWO_TAILS | OVERLONG_3 | TOO_LARGE,  // 1001____
	              TOO_LONG | OVERLONG_2 | TWO_TAILS | SURROGATE | TOO_LARGE,   // 101_____
	              TOO_LONG | OVERLONG_2 | TWO_TAILS | SURROGATE | TOO_LARGE, TOO_SHORT,
	              TOO_SHORT, TOO_SHORT, TOO_SHORT)};  // 11______
}

// The bytes of in moved up by N, the last N of before in front.
template <int N> RUNEIO_AVX2 __m256i before(__m256i in, __m256i prev)
{
	return _mm256_alignr_epi8(in, _mm256_permute2x128_si256(prev, in, 0x21), 16 - N);
}

RUNEIO_AVX2 __m256i nibble(__m256i table, __m256i index)
{
	return _mm256_shuffle_epi8(table, _mm256_and_si256(index, _mm256_set1_epi8(0x0F)));
}

// The problems of the 32 bytes in, prev being the 32 before them.
RUNEIO_AVX2 __m256i problems(const lookups &t, __m256i in, __m256i prev)
{
	__m256i prev1 = before<1>(in, prev);
	__m256i pair = _mm256_and_si256(
		_mm256_and_si256(nibble(t.before_high, _mm256_srli_epi16(prev1, 4)),
	                         nibble(t.before_low, prev1)),
		nibble(t.byte_high, _mm256_srli_epi16(in, 4)));
	// Only 111_____ two before, or 1111____ three before, stay 1_______.
	__m256i third = _mm256_subs_epu8(before<2>(in, prev), _mm256_set1_epi8(0xE0 - 0x80));
	__m256i fourth = _mm256_subs_epu8(before<3>(in, prev), _mm256_set1_epi8(0xF0 - 0x80));
	__m256i tail34 =
		_mm256_and_si256(_mm256_or_si256(third, fourth), _mm256_set1_epi8(TWO_TAILS));
	return _mm256_xor_si256(tail34, pair);
}

// Nonzero where one of the last three bytes of in begins a sequence that
// does not end within them.
RUNEIO_AVX2 __m256i unfinished(__m256i in)
{
	const auto M = static_cast<char>(0xFF);
	const __m256i most =
		_mm256_setr_epi8(M, M, M, M, M, M, M, M, M, M, M, M, M, M, M, M, M, M, M, M, M, M,
	                         M, M, M, M, M, M, M, static_cast<char>(0xF0 - 1),
	                         static_cast<char>(0xE0 - 1), static_cast<char>(0xC0 - 1));
	return _mm256_subs_epu8(in, most);
}

constexpr unsigned BYTE_BITS = 8;

void store16(unsigned char *p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i *>(p), v); }

RUNEIO_AVX2 void store32(unsigned char *p, __m256i v)
{
	_mm256_storeu_si256(reinterpret_cast<__m256i *>(p), v);
}

// The shift that brings a unit's byte at place at to its bottom.
__m128i placeshift(size_t at) { return _mm_cvtsi32_si128(static_cast<int>(at * BYTE_BITS)); }

// The bits that no ASCII unit of width bytes, its byte at place at, has:
// all of the unit's but the low seven of that byte (x86 keeps the bytes of
// a lane least significant first).
__m128i notascii(size_t width, size_t at)
{
	uint32_t unit = ~(uint32_t{ASCII_END - 1} << (at * BYTE_BITS));
	if (width == 2)
		return _mm_set1_epi16(static_cast<short>(unit & 0xFFFF));
	return _mm_set1_epi32(static_cast<int>(unit));
}

bool allzero(__m128i v)
{
	return _mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128())) == 0xFFFF;
}

// The 16 units of 2 bytes at s, or of 4 at width 4, each to the byte at
// its bottom (below 0x80 in each), in order.
__m128i pack16(const unsigned char *s, size_t width, __m128i shift)
{
	if (width == 2)
		return _mm_packus_epi16(_mm_srl_epi16(load16(s), shift),
		                        _mm_srl_epi16(load16(s + SSE), shift));
	__m128i lo = _mm_packs_epi32(_mm_srl_epi32(load16(s), shift),
	                             _mm_srl_epi32(load16(s + SSE), shift));
	__m128i hi = _mm_packs_epi32(_mm_srl_epi32(load16(s + 2 * SSE), shift),
	                             _mm_srl_epi32(load16(s + 3 * SSE), shift));
	return _mm_packus_epi16(lo, hi);
}

// Whether the 16 units at s are ASCII, by the bits bad of notascii.
bool asciiunits(const unsigned char *s, size_t width, __m128i bad)
{
	__m128i any = _mm_setzero_si128();
	for (size_t k = 0; k < width * SSE; k += SSE)
		any = _mm_or_si128(any, _mm_and_si128(load16(s + k), bad));
	return allzero(any);
}

}  // namespace

void widen_sse2(unsigned char *d, const unsigned char *s, size_t n, size_t width, size_t at)
{
	const __m128i zero = _mm_setzero_si128();
	const __m128i shift = placeshift(at);
	size_t i = 0;
	for (; n - i >= SSE; i += SSE) {
		__m128i v = load16(s + i);
		__m128i lo = _mm_unpacklo_epi8(v, zero);
		__m128i hi = _mm_unpackhi_epi8(v, zero);
		unsigned char *p = d + i * width;
		if (width == 2) {
			store16(p, _mm_sll_epi16(lo, shift));
			store16(p + SSE, _mm_sll_epi16(hi, shift));
			continue;
		}
		store16(p, _mm_sll_epi32(_mm_unpacklo_epi16(lo, zero), shift));
		store16(p + SSE, _mm_sll_epi32(_mm_unpackhi_epi16(lo, zero), shift));
		store16(p + 2 * SSE, _mm_sll_epi32(_mm_unpacklo_epi16(hi, zero), shift));
		store16(p + 3 * SSE, _mm_sll_epi32(_mm_unpackhi_epi16(hi, zero), shift));
	}
	widen_words(d + i * width, s + i, n - i, width, at);
}

size_t narrow_sse2(unsigned char *d, const unsigned char *s, size_t n, size_t width, size_t at)
{
	const __m128i bad = notascii(width, at);
	const __m128i shift = placeshift(at);
	size_t i = 0;
	for (; n - i >= SSE && asciiunits(s + i * width, width, bad); i += SSE)
		store16(d + i, pack16(s + i * width, width, shift));
	constexpr size_t HALF = SSE / 2;  // the units of 2 bytes in one vector
	if (width == 2 && n - i >= HALF && allzero(_mm_and_si128(load16(s + i * width), bad))) {
		__m128i v = _mm_srl_epi16(load16(s + i * width), shift);
		_mm_storel_epi64(reinterpret_cast<__m128i *>(d + i), _mm_packus_epi16(v, v));
		i += HALF;
	}
	return i + narrow_words(d + i, s + i * width, n - i, width, at);
}

RUNEIO_AVX2 void widen_avx2(unsigned char *d, const unsigned char *s, size_t n, size_t width,
                            size_t at)
{
	const __m128i shift = placeshift(at);
	size_t i = 0;
	for (; n - i >= SSE; i += SSE) {
		unsigned char *p = d + i * width;
		if (width == 2) {
			store32(p, _mm256_sll_epi16(_mm256_cvtepu8_epi16(load16(s + i)), shift));
			continue;
		}
		__m128i v = load16(s + i);
		store32(p, _mm256_sll_epi32(_mm256_cvtepu8_epi32(v), shift));
		store32(p + AVX,
		        _mm256_sll_epi32(_mm256_cvtepu8_epi32(_mm_srli_si128(v, 8)), shift));
	}
	widen_words(d + i * width, s + i, n - i, width, at);
}

RUNEIO_AVX2 size_t narrow_avx2(unsigned char *d, const unsigned char *s, size_t n, size_t width,
                               size_t at)
{
	return narrow_sse2(d, s, n, width, at);
}

size_t ascii_prefix_sse2(const unsigned char *s, size_t n)
{
	size_t i = 0;
	for (; n - i >= SSE; i += SSE)
		if (auto m = static_cast<unsigned>(_mm_movemask_epi8(load16(s + i))); m != 0)
			return i + lowestbit(m);
	return i + ascii_prefix_words(s + i, n - i);
}

textcount count_sse2(const unsigned char *s, size_t n)
{
	const __m128i newline = _mm_set1_epi8(NEWLINE);
	const __m128i tailend = _mm_set1_epi8(TAIL_END);
	size_t i = 0, lines = 0, tails = 0;
	while (n - i >= SSE) {
		size_t blocks = std::min((n - i) / SSE, COUNTED);
		__m128i l = _mm_setzero_si128(), t = _mm_setzero_si128();
		for (size_t b = 0; b < blocks; b++, i += SSE) {
			__m128i v = load16(s + i);
			l = _mm_sub_epi8(l, _mm_cmpeq_epi8(v, newline));
			t = _mm_sub_epi8(t, _mm_cmplt_epi8(v, tailend));
		}
		lines += sum16(l);
		tails += sum16(t);
	}
	textcount rest = count_words(s + i, n - i);
	return {lines + rest.lines, i - tails + rest.chars};
}

RUNEIO_AVX2 size_t ascii_prefix_avx2(const unsigned char *s, size_t n)
{
	size_t i = 0;
	for (; n - i >= AVX; i += AVX)
		if (auto m = static_cast<unsigned>(_mm256_movemask_epi8(load32(s + i))); m != 0)
			return i + lowestbit(m);
	return i + ascii_prefix_sse2(s + i, n - i);
}

RUNEIO_AVX2 textcount count_avx2(const unsigned char *s, size_t n)
{
	const __m256i newline = _mm256_set1_epi8(NEWLINE);
	const __m256i tailend = _mm256_set1_epi8(TAIL_END);
	size_t i = 0, lines = 0, tails = 0;
	while (n - i >= AVX) {
		size_t blocks = std::min((n - i) / AVX, COUNTED);
		__m256i l = _mm256_setzero_si256(), t = _mm256_setzero_si256();
		for (size_t b = 0; b < blocks; b++, i += AVX) {
			__m256i v = load32(s + i);
			l = _mm256_sub_epi8(l, _mm256_cmpeq_epi8(v, newline));
			t = _mm256_sub_epi8(t, _mm256_cmpgt_epi8(tailend, v));
		}
		lines += sum32(l);
		tails += sum32(t);
	}
	textcount rest = count_sse2(s + i, n - i);
	return {lines + rest.lines, i - tails + rest.chars};
}

// Whether the block in, after the block prev, shows no problem so far:
// none within it or across its start, nor a sequence the last block past
// ASCII left unfinished (pending, which a block past ASCII sets anew).
RUNEIO_AVX2 bool blockpasses(const lookups &t, __m256i in, __m256i prev, __m256i &pending)
{
	__m256i bad = pending;
	if (_mm256_movemask_epi8(in) != 0) {
		bad = problems(t, in, prev);
		pending = unfinished(in);
	}
	return _mm256_testz_si256(bad, bad) != 0;
}

// Whole blocks of 32 while they are well formed, each taken with the three
// bytes before it; the rest, from the start of the character the blocks
// leave unfinished, by characters.
RUNEIO_AVX2 size_t valid_prefix_avx2(const unsigned char *s, size_t n)
{
	const lookups t = makelookups();
	__m256i prev = _mm256_setzero_si256();
	__m256i pending = _mm256_setzero_si256();
	size_t i = 0;
	for (; n - i >= AVX; i += AVX) {
		__m256i in = load32(s + i);
		if (!blockpasses(t, in, prev, pending))
			break;
		prev = in;
	}
	size_t from = character_start(s, i);
	return from + valid_prefix_by_characters<ascii_prefix_avx2>(s + from, n - from);
}

// valid_prefix_avx2 with each block stored and counted as it passes; the
// bytes past the last whole character the blocks leave are taken back
// from the count, and what follows is copied and counted by characters.
RUNEIO_AVX2 copiedtext copy_valid_avx2(unsigned char *d, const unsigned char *s, size_t n)
{
	const lookups t = makelookups();
	const __m256i newline = _mm256_set1_epi8(NEWLINE);
	const __m256i tailend = _mm256_set1_epi8(TAIL_END);
	__m256i prev = _mm256_setzero_si256();
	__m256i pending = _mm256_setzero_si256();
	size_t i = 0, lines = 0, tails = 0;
	for (bool on = true; on && n - i >= AVX;) {
		size_t last = i + std::min((n - i) / AVX, COUNTED) * AVX;
		__m256i l = _mm256_setzero_si256(), tl = _mm256_setzero_si256();
		for (; i < last; i += AVX) {
			__m256i in = load32(s + i);
			if (!blockpasses(t, in, prev, pending)) {
				on = false;
				break;
			}
			store32(d + i, in);
			l = _mm256_sub_epi8(l, _mm256_cmpeq_epi8(in, newline));
			tl = _mm256_sub_epi8(tl, _mm256_cmpgt_epi8(tailend, in));
			prev = in;
		}
		lines += sum32(l);
		tails += sum32(tl);
	}
	size_t from = character_start(s, i);
	textcount back = count_bytes(s + from, i - from);
	copiedtext rest =
		copy_valid_by_passes<valid_prefix_by_characters<ascii_prefix_avx2>, count_avx2>(
			d + from, s + from, n - from);
	return {from + rest.bytes,
	        {lines - back.lines + rest.count.lines, i - tails - back.chars + rest.count.chars}};
}

size_t valid_prefix_sse2(const unsigned char *s, size_t n)
{
	return valid_prefix_by_characters<ascii_prefix_sse2>(s, n);
}

namespace {

// UTF-16 to UTF-8 by blocks of eight units, none a surrogate: each unit's
// one to three bytes built in a 32-bit lane, then each half of four lanes
// packed by a shuffle its lengths choose.
constexpr size_t BLOCK_UNITS = 8;
constexpr size_t HALF_UNITS = 4;
constexpr size_t LANE_BYTES = 4;
constexpr size_t LENGTHS = 3;         // one, two or three bytes
constexpr size_t PACKINGS = 81;       // LENGTHS to the power HALF_UNITS
constexpr size_t PACKED_ROOM = 32;    // the most two stores of 16 reach: 12 + 16
constexpr unsigned char ZERO = 0x80;  // a shuffle index that stores 0

struct packing {
	alignas(SSE) unsigned char shuffle[SSE];
	size_t length;
};

// The packing of four lanes whose lengths are the digits, in base 3 and
// the first lane least significant, of the index less one each.
constexpr std::array<packing, PACKINGS> makepackings()
{
	std::array<packing, PACKINGS> t{};
	for (size_t x = 0; x < PACKINGS; x++) {
		packing &p = t[x];
		std::fill(std::begin(p.shuffle), std::end(p.shuffle), ZERO);
		size_t digits = x;
		for (size_t lane = 0; lane < HALF_UNITS; lane++, digits /= LENGTHS)
			for (size_t b = 0; b <= digits % LENGTHS; b++)
				p.shuffle[p.length++] =
					static_cast<unsigned char>(lane * LANE_BYTES + b);
	}
	return t;
}

constexpr std::array<packing, PACKINGS> PACKING = makepackings();

// For a mask of four lanes, the sum of 3 to the power of each lane set.
constexpr std::array<size_t, 16> makepowers()
{
	std::array<size_t, 16> t{};
	for (size_t m = 0; m < t.size(); m++)
		for (size_t lane = 0, p = 1; lane < HALF_UNITS; lane++, p *= LENGTHS)
			t[m] += (m >> lane & 1) != 0 ? p : 0;
	return t;
}

constexpr std::array<size_t, 16> POWERS = makepowers();

// The eight units of v, their least significant byte at place at, with it
// first, or the other way round: the same swap.
__m128i swapunits(__m128i v, size_t at)
{
	return at == 0 ? v
	               : _mm_or_si128(_mm_slli_epi16(v, BYTE_BITS), _mm_srli_epi16(v, BYTE_BITS));
}

// Each unit of u's lanes, below 0x10000, as its UTF-8 bytes from the lane's
// bottom: 0xxxxxxx; 110xxxxx 10xxxxxx; 1110xxxx 10xxxxxx 10xxxxxx.
RUNEIO_AVX2 __m256i utf8lanes(__m256i u, __m256i two, __m256i three)
{
	const __m256i six = _mm256_set1_epi32(0x3F);
	const __m256i tail = _mm256_set1_epi32(ASCII_END);
	__m256i last = _mm256_or_si256(_mm256_and_si256(u, six), tail);
	__m256i middle = _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi32(u, 6), six), tail);
	__m256i as2 =
		_mm256_or_si256(_mm256_or_si256(_mm256_srli_epi32(u, 6), _mm256_set1_epi32(0xC0)),
	                        _mm256_slli_epi32(last, BYTE_BITS));
	__m256i as3 =
		_mm256_or_si256(_mm256_or_si256(_mm256_srli_epi32(u, 12), _mm256_set1_epi32(0xE0)),
	                        _mm256_or_si256(_mm256_slli_epi32(middle, BYTE_BITS),
	                                        _mm256_slli_epi32(last, 2 * BYTE_BITS)));
	return _mm256_blendv_epi8(_mm256_blendv_epi8(u, as2, two), as3, three);
}

RUNEIO_AVX2 size_t packhalf(unsigned char *d, __m128i lanes, unsigned two, unsigned three)
{
	const packing &p = PACKING[POWERS[two] + POWERS[three]];
	store16(d, _mm_shuffle_epi8(lanes,
	                            _mm_load_si128(reinterpret_cast<const __m128i *>(p.shuffle))));
	return p.length;
}

}  // namespace

RUNEIO_AVX2 transcoded utf16_to_utf8_avx2(unsigned char *d, size_t room, const unsigned char *s,
                                          size_t n, size_t at)
{
	const __m128i surrogatebits = _mm_set1_epi16(static_cast<short>(0xF800));
	const __m128i surrogates = _mm_set1_epi16(static_cast<short>(0xD800));
	const __m128i notascii = _mm_set1_epi16(static_cast<short>(0xFF80));
	size_t i = 0, k = 0;
	for (; n - i >= BLOCK_UNITS * 2 && room - k >= PACKED_ROOM; i += BLOCK_UNITS * 2) {
		__m128i v = swapunits(load16(s + i), at);
		if (_mm_testz_si128(v, notascii) != 0 ||
		    _mm_movemask_epi8(
			    _mm_cmpeq_epi16(_mm_and_si128(v, surrogatebits), surrogates)) != 0)
			break;
		__m256i u = _mm256_cvtepu16_epi32(v);
		__m256i two = _mm256_cmpgt_epi32(u, _mm256_set1_epi32(ASCII_END - 1));
		__m256i three = _mm256_cmpgt_epi32(u, _mm256_set1_epi32(0x7FF));
		__m256i lanes = utf8lanes(u, two, three);
		auto m2 = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(two)));
		auto m3 = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(three)));
		constexpr unsigned LOW_HALF = (1U << HALF_UNITS) - 1;
		k += packhalf(d + k, _mm256_castsi256_si128(lanes), m2 & LOW_HALF, m3 & LOW_HALF);
		k += packhalf(d + k, _mm256_extracti128_si256(lanes, 1), m2 >> HALF_UNITS,
		              m3 >> HALF_UNITS);
	}
	return {i, k};
}

namespace {

// UTF-8 to UTF-16 by windows of nine bytes that start a character: the
// continuation bytes among the eight after the first choose the whole
// characters of one to three bytes the window holds (each ended by a byte
// that is not a continuation) and two shuffles that put each one's last
// byte, the byte before it and its three-byte lead in a 16-bit lane; the
// lanes are then checked as the table would (the lead of the length, no
// overlong form, no surrogate) and combined.
constexpr size_t WINDOW = 9;
constexpr size_t WINDOWS = 1U << (WINDOW - 1);
constexpr size_t MAX_UNITS = SSE / 2;

struct window {
	alignas(SSE) unsigned char lasttwo[SSE];  // each lane: the last byte, the one before
	alignas(SSE) unsigned char lead3[SSE];    // each lane: the lead of three bytes
	size_t bytes, units;
};

constexpr std::array<window, WINDOWS> makewindows()
{
	std::array<window, WINDOWS> t{};
	for (size_t m = 0; m < WINDOWS; m++) {
		window &w = t[m];
		std::fill(std::begin(w.lasttwo), std::end(w.lasttwo), ZERO);
		std::fill(std::begin(w.lead3), std::end(w.lead3), ZERO);
		auto tail = [m](size_t p) { return (m >> (p - 1) & 1) != 0; };
		size_t pos = 0;
		while (pos < WINDOW - 1 && w.units < MAX_UNITS) {
			size_t end = pos + 1;
			while (end < WINDOW && tail(end))
				end++;
			size_t len = end - pos;
			if (end == WINDOW || len > 3)
				break;
			size_t lane = 2 * w.units++;
			w.lasttwo[lane] = static_cast<unsigned char>(end - 1);
			w.lasttwo[lane + 1] = len >= 2 ? static_cast<unsigned char>(end - 2) : ZERO;
			w.lead3[lane] = len == 3 ? static_cast<unsigned char>(pos) : ZERO;
			pos = end;
		}
		w.bytes = pos;
	}
	return t;
}

constexpr std::array<window, WINDOWS> WINDOW_OF = makewindows();

RUNEIO_AVX2 __m256i set16(unsigned v) { return _mm256_set1_epi16(static_cast<short>(v)); }

// Whether each lane of v, masked by bits, is value.
RUNEIO_AVX2 __m256i bitsare(__m256i v, unsigned bits, unsigned value)
{
	return _mm256_cmpeq_epi16(_mm256_and_si256(v, set16(bits)), set16(value));
}

// The units of the lanes last (the last byte and the one before) and lead
// (a three-byte lead), and in bad, the lanes that are no well-formed
// character.
RUNEIO_AVX2 __m256i combine(__m256i last, __m256i lead, __m256i *bad)
{
	const __m256i zero = _mm256_setzero_si256();
	__m256i low = _mm256_and_si256(last, set16(0xFF));
	__m256i high = _mm256_srli_epi16(last, BYTE_BITS);
	__m256i two = _mm256_cmpgt_epi16(high, zero);
	__m256i three = _mm256_cmpgt_epi16(lead, zero);
	__m256i lowbits = _mm256_or_si256(set16(0x3F), _mm256_andnot_si256(two, set16(0xC0)));
	__m256i u = _mm256_or_si256(
		_mm256_or_si256(_mm256_and_si256(low, lowbits),
	                        _mm256_slli_epi16(_mm256_and_si256(high, set16(0x3F)), 6)),
		_mm256_slli_epi16(_mm256_and_si256(lead, set16(0x0F)), 12));
	__m256i ok2 = _mm256_andnot_si256(bitsare(u, 0xFF80, 0), bitsare(high, 0xE0, 0xC0));
	__m256i ok3 = _mm256_andnot_si256(
		_mm256_or_si256(bitsare(u, 0xF800, 0), bitsare(u, 0xF800, 0xD800)),
		bitsare(lead, 0xF0, 0xE0));
	__m256i bad1 = _mm256_andnot_si256(two, _mm256_cmpgt_epi16(low, set16(ASCII_END - 1)));
	__m256i bad2 = _mm256_andnot_si256(ok2, _mm256_andnot_si256(three, two));
	*bad = _mm256_or_si256(bad1, _mm256_or_si256(bad2, _mm256_andnot_si256(ok3, three)));
	return u;
}

// The window at p, its sixteen bytes in *v; none where it does not start a
// character, starts ASCII alone, or holds no whole character of three
// bytes or fewer.
const window *windowat(const unsigned char *p, __m128i *v)
{
	constexpr unsigned FIRST = 1, ASCII_WINDOW = (1U << (WINDOW - 1)) - 1;
	*v = load16(p);
	auto tails = static_cast<unsigned>(
		_mm_movemask_epi8(_mm_cmplt_epi8(*v, _mm_set1_epi8(TAIL_END))));
	auto high = static_cast<unsigned>(_mm_movemask_epi8(*v));
	const window &w = WINDOW_OF[(tails >> 1) & (WINDOWS - 1)];
	if ((tails & FIRST) != 0 || (high & ASCII_WINDOW) == 0 || w.bytes == 0)
		return nullptr;
	return &w;
}

RUNEIO_AVX2 __m128i shuffled(__m128i v, const unsigned char *shuffle)
{
	return _mm_shuffle_epi8(v, _mm_load_si128(reinterpret_cast<const __m128i *>(shuffle)));
}

}  // namespace

// Two windows a step, the second where the first ends, checked together:
// the first stored when it is well formed, the second when both are.
RUNEIO_AVX2 transcoded utf8_to_utf16_avx2(unsigned char *d, size_t room, const unsigned char *s,
                                          size_t n, size_t at)
{
	constexpr unsigned FIRST_HALF = 0xFFFF;
	size_t i = 0, k = 0;
	while (n - i >= SSE && room - k >= SSE) {
		__m128i v1, v2 = _mm_setzero_si128();
		const window *w1 = windowat(s + i, &v1);
		if (w1 == nullptr)
			break;
		size_t j = i + w1->bytes, k2 = k + 2 * w1->units;
		const window *w2 =
			n - j >= SSE && room - k2 >= SSE ? windowat(s + j, &v2) : nullptr;
		__m128i last2 = w2 != nullptr ? shuffled(v2, w2->lasttwo) : _mm_setzero_si128();
		__m128i lead2 = w2 != nullptr ? shuffled(v2, w2->lead3) : _mm_setzero_si128();
		__m256i bad;
		__m256i u = combine(_mm256_setr_m128i(shuffled(v1, w1->lasttwo), last2),
		                    _mm256_setr_m128i(shuffled(v1, w1->lead3), lead2), &bad);
		auto badlanes = static_cast<unsigned>(_mm256_movemask_epi8(bad));
		if ((badlanes & FIRST_HALF) != 0)
			break;
		store16(d + k, swapunits(_mm256_castsi256_si128(u), at));
		i = j;
		k = k2;
		if (w2 == nullptr || badlanes != 0)
			break;
		store16(d + k, swapunits(_mm256_extracti128_si256(u, 1), at));
		i += w2->bytes;
		k += 2 * w2->units;
	}
	return {i, k};
}

namespace {

// A block of UTF-8 of ASCII and characters of two and three bytes, by
// lanes: each lead, those past Latin-1 (of two bytes from C4 on, and all
// of three), each continuation byte, and the bytes it holds (a character
// the block's end cuts is left to the next).
struct latin1block {
	__m128i v, leads, pasts;  // the bytes, and the leads and those past by vector lanes
	unsigned lead, past, tail;
	size_t bytes;
};

constexpr unsigned LAST_LANE = 1U << (SSE - 1);

constexpr char signedbyte(unsigned b) { return static_cast<char>(b); }

unsigned lanesof(__m128i m) { return static_cast<unsigned>(_mm_movemask_epi8(m)); }

// The lanes of v whose bytes are above x, 0x80 or more: the top bit of
// each set (as a blend and a movemask read them), the others' clear.
__m128i above(__m128i v, unsigned x)
{
	return _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(signedbyte(x))), v);
}

// Whether the 16 bytes at p begin such a block, each character whole and
// well formed by the table's rows of two and three bytes.
bool latin1blockat(const unsigned char *p, latin1block *b)
{
	const utf8::wellformed &two = utf8::table[1], &three = utf8::table[2],
			       &surrogates = utf8::table[4];
	static_assert(utf8::table[2].second_lo == utf8::table[4].second_hi + 1);
	static_assert(utf8::table[2].lead_lo == utf8::table[1].lead_hi + 1);
	__m128i v = load16(p);
	unsigned high = lanesof(v);
	unsigned tail = lanesof(_mm_cmplt_epi8(v, _mm_set1_epi8(TAIL_END)));
	b->leads = above(v, two.lead_lo - 1);
	b->pasts = above(v, PAST_LATIN1_LEAD - 1);
	unsigned lead = lanesof(b->leads);
	unsigned lead3 = lanesof(above(v, two.lead_hi));
	if ((high & ~tail) != lead || lanesof(above(v, utf8::table[5].lead_hi)) != 0)
		return false;
	unsigned cut = (lead & LAST_LANE) | (lead3 & (LAST_LANE | LAST_LANE >> 1));
	b->bytes = cut != 0 ? lowestbit(cut) : SSE;
	unsigned whole = (1U << b->bytes) - 1;
	b->v = v;
	b->lead = lead & whole;
	b->past = lanesof(b->pasts) & whole;
	b->tail = tail & whole;
	lead3 &= whole;
	if (b->tail != (b->lead << 1 | lead3 << 2))
		return false;
	if (lead3 == 0)
		return true;
	// The second bytes below A0: an E0 takes none of them, an ED only them.
	unsigned low =
		tail & lanesof(_mm_cmplt_epi8(v, _mm_set1_epi8(signedbyte(three.second_lo))));
	unsigned e0 = lanesof(_mm_cmpeq_epi8(v, _mm_set1_epi8(signedbyte(three.lead_lo)))) & lead3;
	unsigned ed =
		lanesof(_mm_cmpeq_epi8(v, _mm_set1_epi8(signedbyte(surrogates.lead_lo)))) & lead3;
	return (e0 << 1 & low) == 0 && (ed << 1 & ~low & tail) == 0;
}

// The lanes of the block that Latin-1 keeps: all but the continuation
// bytes, and with LATIN1_SKIP the leads past it.
unsigned kept(const latin1block &b, int lacking)
{
	return ((1U << b.bytes) - 1) & ~(b.tail | (lacking == LATIN1_SKIP ? b.past : 0));
}

// Of the bits of a lead of two bytes, the two that Latin-1's characters use.
constexpr unsigned LATIN1_LEAD_BITS = LATIN1_MAX >> utf8::TAIL_BITS;

// The Latin-1 byte of the character of two bytes at s, below U+0100.
unsigned char latin1value(const unsigned char *s)
{
	return static_cast<unsigned char>((s[0] & LATIN1_LEAD_BITS) << utf8::TAIL_BITS |
	                                  (s[1] & utf8::TAIL_MASK));
}

// The stretches of the block at s between the lanes it drops copied to d,
// the lead that ends one given the value of its character, or lacking.
// Returns the bytes stored; stores up to 32.
size_t putlatin1_sse2(unsigned char *d, const unsigned char *s, const latin1block &b, int lacking)
{
	unsigned drop = ((1U << b.bytes) - 1) & ~kept(b, lacking);
	size_t k = 0, from = 0;
	for (; drop != 0; drop &= drop - 1) {
		size_t at = lowestbit(drop);
		store16(d + k, load16(s + from));
		k += at - from;
		if (at > from && (b.lead >> (at - 1) & 1) != 0)
			d[k - 1] = (b.past >> (at - 1) & 1) != 0
			                   ? static_cast<unsigned char>(lacking)
			                   : latin1value(s + at - 1);
		from = at + 1;
	}
	store16(d + k, load16(s + from));
	return k + b.bytes - from;
}

// Blocks while they are of the kind and fit, each stored by Put and its
// characters past Latin-1 counted.
template <size_t (*Put)(unsigned char *, const unsigned char *, const latin1block &, int)>
[[gnu::always_inline]] inline transcoded latin1blocks(unsigned char *d, size_t room,
                                                      const unsigned char *s, size_t n, int lacking,
                                                      size_t *lacked)
{
	size_t i = 0, k = 0, met = 0;
	latin1block b{};
	while (n - i >= 2 * SSE && room - k >= 2 * SSE) {
		if (lanesof(load16(s + i)) == 0) {
			store16(d + k, load16(s + i));
			i += SSE;
			k += SSE;
			continue;
		}
		if (!latin1blockat(s + i, &b) || (b.past != 0 && lacking == LATIN1_STOP))
			break;
		k += Put(d + k, s + i, b, lacking);
		i += b.bytes;
		met += static_cast<size_t>(std::popcount(b.past));
	}
	*lacked = met;
	return {i, k};
}

// For each mask of the eight lanes of half a vector, the shuffle that
// packs the lanes it has in order, and how many.
constexpr size_t HALF = SSE / 2;
constexpr unsigned HALF_LANES = (1U << HALF) - 1;

struct packing8 {
	unsigned char shuffle[HALF];
	size_t length;
};

constexpr std::array<packing8, HALF_LANES + 1> makepackings8()
{
	std::array<packing8, HALF_LANES + 1> t{};
	for (size_t m = 0; m < t.size(); m++)
		for (size_t lane = 0; lane < HALF; lane++)
			if ((m >> lane & 1) != 0)
				t[m].shuffle[t[m].length++] = static_cast<unsigned char>(lane);
	return t;
}

constexpr std::array<packing8, HALF_LANES + 1> PACK8 = makepackings8();

// The block's bytes to Latin-1 in their lanes (each lead its character's
// value, or lacking; only the lead's bits that Latin-1 uses are shifted,
// so that none crosses into the next lane), then the lanes kept packed by
// each half's shuffle.  Stores up to 16.
RUNEIO_AVX2 size_t putlatin1_avx2(unsigned char *d, const unsigned char *, const latin1block &b,
                                  int lacking)
{
	const __m128i v = b.v;
	__m128i next = _mm_srli_si128(v, 1);
	__m128i value = _mm_or_si128(
		_mm_slli_epi16(_mm_and_si128(v, _mm_set1_epi8(signedbyte(LATIN1_LEAD_BITS))),
	                       utf8::TAIL_BITS),
		_mm_and_si128(next, _mm_set1_epi8(signedbyte(utf8::TAIL_MASK))));
	__m128i out = _mm_blendv_epi8(v, value, b.leads);
	out = _mm_blendv_epi8(out, _mm_set1_epi8(signedbyte(static_cast<unsigned>(lacking))),
	                      b.pasts);
	unsigned keep = kept(b, lacking);
	const packing8 &lo = PACK8[keep & HALF_LANES], &hi = PACK8[keep >> HALF];
	__m128i shuffle = _mm_unpacklo_epi64(
		_mm_loadl_epi64(reinterpret_cast<const __m128i *>(lo.shuffle)),
		_mm_add_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(hi.shuffle)),
	                     _mm_set1_epi8(static_cast<char>(HALF))));
	__m128i packed = _mm_shuffle_epi8(out, shuffle);
	_mm_storel_epi64(reinterpret_cast<__m128i *>(d), packed);
	_mm_storel_epi64(reinterpret_cast<__m128i *>(d + lo.length),
	                 _mm_unpackhi_epi64(packed, packed));
	return lo.length + hi.length;
}

// For each mask of eight bytes of Latin-1, bit c set where byte c is 0x80
// or more, the shuffle that packs their pairs of UTF-8 bytes in order:
// each first byte, and the second of those.
struct widening {
	alignas(SSE) unsigned char shuffle[SSE];
};

constexpr std::array<widening, HALF_LANES + 1> makewidenings()
{
	std::array<widening, HALF_LANES + 1> t{};
	for (size_t m = 0; m < t.size(); m++)
		for (size_t c = 0, k = 0; c < HALF; c++) {
			t[m].shuffle[k++] = static_cast<unsigned char>(2 * c);
			if ((m >> c & 1) != 0)
				t[m].shuffle[k++] = static_cast<unsigned char>(2 * c + 1);
		}
	return t;
}

constexpr std::array<widening, HALF_LANES + 1> WIDENINGS = makewidenings();

// Sixteen bytes of Latin-1 as UTF-8: each byte's first byte (itself, or
// 110000xx) and second (10xxxxxx) interleaved, then each half's pairs
// packed by a shuffle its bytes 0x80 or more (high) choose.  Stores up to
// 32.
RUNEIO_AVX2 size_t pututf8_avx2(unsigned char *d, __m128i v, unsigned high)
{
	__m128i lead = _mm_or_si128(_mm_set1_epi8(signedbyte(utf8::leadmark(2))),
	                            _mm_and_si128(_mm_srli_epi16(v, utf8::TAIL_BITS),
	                                          _mm_set1_epi8(signedbyte(LATIN1_LEAD_BITS))));
	__m128i first = _mm_blendv_epi8(v, lead, v);
	__m128i second = _mm_or_si128(_mm_and_si128(v, _mm_set1_epi8(signedbyte(utf8::TAIL_MASK))),
	                              _mm_set1_epi8(signedbyte(utf8::TAIL_LO)));
	const __m128i pairs[] = {_mm_unpacklo_epi8(first, second),
	                         _mm_unpackhi_epi8(first, second)};
	size_t k = 0;
	for (size_t h = 0; h < SSE / HALF; h++) {
		unsigned bits = high >> (h * HALF) & HALF_LANES;
		store16(d + k,
		        _mm_shuffle_epi8(pairs[h], _mm_load_si128(reinterpret_cast<const __m128i *>(
							   WIDENINGS[bits].shuffle))));
		k += HALF + PACK8[bits].length;
	}
	return k;
}

// The same for any sixteen bytes, ASCII alone stored as it is.
RUNEIO_AVX2 size_t widen16_avx2(unsigned char *d, __m128i v)
{
	unsigned high = lanesof(v);
	if (high != 0)
		return pututf8_avx2(d, v, high);
	store16(d, v);
	return SSE;
}

}  // namespace

transcoded utf8_to_latin1_sse2(unsigned char *d, size_t room, const unsigned char *s, size_t n,
                               int lacking, size_t *lacked)
{
	return latin1blocks<putlatin1_sse2>(d, room, s, n, lacking, lacked);
}

RUNEIO_AVX2 transcoded latin1_to_utf8_avx2(unsigned char *d, size_t room, const unsigned char *s,
                                           size_t n)
{
	size_t i = 0, k = 0;
	while (n - i >= AVX && room - k >= 2 * AVX) {
		__m256i w = load32(s + i);
		if (_mm256_movemask_epi8(w) == 0) {
			store32(d + k, w);
			i += AVX;
			k += AVX;
			continue;
		}
		for (size_t h = 0; h < AVX / SSE; h++, i += SSE)
			k += widen16_avx2(d + k, load16(s + i));
	}
	for (; n - i >= SSE && room - k >= 2 * SSE; i += SSE)
		k += widen16_avx2(d + k, load16(s + i));
	return {i, k};
}

RUNEIO_AVX2 transcoded utf8_to_latin1_avx2(unsigned char *d, size_t room, const unsigned char *s,
                                           size_t n, int lacking, size_t *lacked)
{
	return latin1blocks<putlatin1_avx2>(d, room, s, n, lacking, lacked);
}

}  // namespace runeio::kernels

#endif
