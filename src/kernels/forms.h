// What the forms of the kernels share: their records, and the walk that
// validates UTF-8 a character at a time between ASCII runs.
#ifndef RUNEIO_SRC_KERNELS_FORMS_H
#define RUNEIO_SRC_KERNELS_FORMS_H

#include <cstring>

#include "runkernels.h"
#include "utf8table.h"

// RUNEIO_SIMD comes from the build; the SSE2 and AVX2 forms need x86-64.
#if RUNEIO_SIMD && defined(__x86_64__)
#define RUNEIO_SIMD_X86 1
#else
#define RUNEIO_SIMD_X86 0
#endif

namespace runeio::kernels {

constexpr unsigned char NEWLINE = '\n';
// The lead byte of U+0100: from it on, the leads of two bytes begin
// characters past Latin-1.
constexpr unsigned char PAST_LATIN1_LEAD =
	static_cast<unsigned char>(utf8::leadmark(2) | (LATIN1_MAX + 1) >> utf8::TAIL_BITS);

// The forms, each kernel of each (choose.cpp puts them in levels()).
size_t ascii_prefix_words(const unsigned char *s, size_t n);
size_t valid_prefix_words(const unsigned char *s, size_t n);
textcount count_words(const unsigned char *s, size_t n);
void widen_words(unsigned char *d, const unsigned char *s, size_t n, size_t width, size_t at);
size_t narrow_words(unsigned char *d, const unsigned char *s, size_t n, size_t width, size_t at);
#if RUNEIO_SIMD_X86
#define RUNEIO_AVX2 __attribute__((target("avx2")))
size_t ascii_prefix_sse2(const unsigned char *s, size_t n);
size_t valid_prefix_sse2(const unsigned char *s, size_t n);
textcount count_sse2(const unsigned char *s, size_t n);
void widen_sse2(unsigned char *d, const unsigned char *s, size_t n, size_t width, size_t at);
size_t narrow_sse2(unsigned char *d, const unsigned char *s, size_t n, size_t width, size_t at);
RUNEIO_AVX2 void widen_avx2(unsigned char *d, const unsigned char *s, size_t n, size_t width,
                            size_t at);
RUNEIO_AVX2 size_t narrow_avx2(unsigned char *d, const unsigned char *s, size_t n, size_t width,
                               size_t at);
RUNEIO_AVX2 size_t ascii_prefix_avx2(const unsigned char *s, size_t n);
RUNEIO_AVX2 size_t valid_prefix_avx2(const unsigned char *s, size_t n);
RUNEIO_AVX2 textcount count_avx2(const unsigned char *s, size_t n);
RUNEIO_AVX2 copiedtext copy_valid_avx2(unsigned char *d, const unsigned char *s, size_t n);
// Whole blocks of characters of UTF-16 (the least significant byte of a
// unit at place at) to UTF-8, and back, while a block is of the kinds the
// vector step takes: stops, as the transcoders do, before anything the
// block step cannot take, and before a block of ASCII alone, which the
// ASCII kernels take faster.  Each may store scratch past what it wrote,
// within room.
RUNEIO_AVX2 transcoded utf16_to_utf8_avx2(unsigned char *d, size_t room, const unsigned char *s,
                                          size_t n, size_t at);
RUNEIO_AVX2 transcoded utf8_to_utf16_avx2(unsigned char *d, size_t room, const unsigned char *s,
                                          size_t n, size_t at);
// Whole blocks of ASCII and characters of two bytes, UTF-8 to Latin-1,
// those past Latin-1 as lacking says (a latin1transcoder): stops before
// any other block, and before one holding such a character where lacking
// is LATIN1_STOP.  Each may store scratch past what it wrote, within room.
transcoded utf8_to_latin1_sse2(unsigned char *d, size_t room, const unsigned char *s, size_t n,
                               int lacking, size_t *lacked);
RUNEIO_AVX2 transcoded utf8_to_latin1_avx2(unsigned char *d, size_t room, const unsigned char *s,
                                           size_t n, int lacking, size_t *lacked);
// Whole blocks of 16 bytes of Latin-1 to UTF-8, while there is room for
// them as two bytes each; may store scratch past what it wrote, within
// room.
RUNEIO_AVX2 transcoded latin1_to_utf8_avx2(unsigned char *d, size_t room, const unsigned char *s,
                                           size_t n);
#endif

// The validation of the n bytes at s by characters: the ASCII runs by
// the form's own scan, every other character by the table.
template <size_t (*ascii_prefix)(const unsigned char *, size_t)>
size_t valid_prefix_by_characters(const unsigned char *s, size_t n)
{
	size_t i = 0;
	while (i < n) {
		if (s[i] < ASCII_END) {
			i += ascii_prefix(s + i, n - i);
			continue;
		}
		size_t len = utf8::sequencelength(s + i, n - i);
		if (len == 0)
			break;
		i += len;
	}
	return i;
}

// Where the last character of the first i bytes at s starts, when they
// do not end it whole, else i: the bytes before it are well formed, and
// what begins there is the byte after them to tell.
inline size_t character_start(const unsigned char *s, size_t i)
{
	size_t x = i;
	for (size_t k = 1; k < utf8::MAX && x > 0 && utf8::tail(s[x - 1]); k++)
		x--;
	if (x == 0)
		return i;
	size_t lead = x - 1;
	return utf8::sequencelength(s + lead, i - lead) == i - lead ? i : lead;
}

// A form's copy of valid UTF-8 as its validation, a copy and its count,
// one after the other.
template <size_t (*valid_prefix)(const unsigned char *, size_t),
          textcount (*count)(const unsigned char *, size_t)>
copiedtext copy_valid_by_passes(unsigned char *d, const unsigned char *s, size_t n)
{
	size_t len = valid_prefix(s, n);
	if (len > 0)  // s may be null then
		std::memcpy(d, s, len);
	return {len, count(s, len)};
}

// The count of the n bytes at s a byte at a time, for what a form leaves.
inline textcount count_bytes(const unsigned char *s, size_t n)
{
	textcount c{0, 0};
	for (size_t i = 0; i < n; i++) {
		c.lines += s[i] == NEWLINE ? 1U : 0U;
		c.chars += utf8::tail(s[i]) ? 0U : 1U;
	}
	return c;
}

}  // namespace runeio::kernels

#endif
