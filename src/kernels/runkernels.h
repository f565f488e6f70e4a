// The library's byte-run kernels: every scan of ASCII runs, every block
// validation of UTF-8 and every count of lines and characters and every widening
// of ASCII to wider units and back is one of these.  Each kernel has a portable twin (word at a
// time, for either byte order) and, on x86-64, SSE2 and AVX2 forms; the form is chosen once, at the
// first call, from what the processor has.  RUNEIO_SIMD=0 in the environment at that moment, or a
// build with RUNEIO_SIMD off, keeps the portable twins.  Every form gives the same answer for the
// same bytes.
#ifndef RUNEIO_SRC_KERNELS_RUNKERNELS_H
#define RUNEIO_SRC_KERNELS_RUNKERNELS_H

#include <cstddef>
#include <cstdint>

namespace runeio::kernels {

// The newlines and the characters of some valid UTF-8: the bytes 0x0A, and
// the bytes that are not continuation bytes (10xxxxxx).
struct textcount {
	size_t lines;
	size_t chars;
};

// A prefix of well-formed UTF-8 copied, and its count.
struct copiedtext {
	size_t bytes;
	textcount count;
};

// The last character of Latin-1, whose bytes are its first 256 code points.
constexpr uint32_t LATIN1_MAX = 0xFF;

constexpr unsigned char ASCII_END = 0x80;

// Whether a run of ASCII starts at i of the n bytes at s: two ASCII bytes
// there.  A byte alone between other characters is theirs.
inline bool asciirun(const unsigned char *s, size_t i, size_t n)
{
	return s[i] < ASCII_END && i + 1 < n && s[i + 1] < ASCII_END;
}

// What a transcoder took and stored.
struct transcoded {
	size_t read;     // bytes taken at s
	size_t written;  // bytes stored at d
};

// A transcoder: takes the whole well-formed characters at the start of the
// n bytes at s and stores each, in the other form, at d while it fits in
// room bytes; stops before the first that is not whole and well formed (a
// problem, or a sequence the n bytes cut), does not fit, or the other form
// lacks.  width and at are those of the form of units (2 or 4, and the
// place of the least significant byte: 0, or width - 1), where there is
// one.
using transcoder = transcoded (*)(unsigned char *d, size_t room, const unsigned char *s, size_t n,
                                  size_t width, size_t at);

// What a transcoder to Latin-1 does with a well-formed character past it:
// stops before it (LATIN1_STOP), takes it and stores nothing
// (LATIN1_SKIP), or takes it and stores the byte 0..255 given instead.
constexpr int LATIN1_STOP = -1;
constexpr int LATIN1_SKIP = -2;

// A transcoder from UTF-8 to Latin-1 as above, but each character past
// Latin-1 done as lacking says (its byte stored while it fits) and
// counted in *lacked.
using latin1transcoder = transcoded (*)(unsigned char *d, size_t room, const unsigned char *s,
                                        size_t n, int lacking, size_t *lacked);

// One form of every kernel.
struct level {
	const char *name;
	// The length of the run of ASCII bytes (below 0x80) that starts the
	// n bytes at s.
	size_t (*ascii_prefix)(const unsigned char *s, size_t n);
	// The length of the longest prefix of the n bytes at s that is whole
	// well-formed UTF-8 (by the Unicode table: no overlong form, no
	// surrogate, nothing above U+10FFFF): where the first problem starts,
	// a bad byte or a sequence the n bytes cut, or n.
	size_t (*utf8_valid_prefix)(const unsigned char *s, size_t n);
	// The newlines and non-continuation bytes of the n bytes at s.
	textcount (*count_lines_and_chars)(const unsigned char *s, size_t n);
	// The prefix utf8_valid_prefix gives of the n bytes at s copied to d,
	// with its count as count_lines_and_chars gives it; d has room for
	// n, and the bytes past the prefix may have served as scratch.
	copiedtext (*utf8_copy_valid)(unsigned char *d, const unsigned char *s, size_t n);
	// Stores the n ASCII bytes at s each in a unit of width bytes (2 or
	// 4) at d: the byte at place at of its unit (0 or width - 1), zeros
	// around it.
	void (*widen_ascii)(unsigned char *d, const unsigned char *s, size_t n, size_t width,
	                    size_t at);
	// The reverse: the length of the run of such units, ASCII bytes at
	// place at and zeros around them, that starts the n units at s, each
	// unit's byte stored at d.
	size_t (*narrow_ascii)(unsigned char *d, const unsigned char *s, size_t n, size_t width,
	                       size_t at);
	// UTF-8 to UTF-16 or UTF-32, and back.
	transcoder utf8_to_units;
	transcoder units_to_utf8;
	// Latin-1 to UTF-8, and back (width and at unused).
	transcoder latin1_to_utf8;
	transcoder utf8_to_latin1;
	// UTF-8 to Latin-1, the characters past it taken as asked.
	latin1transcoder utf8_to_latin1_taking;
};

// The forms this build has that this processor runs, the portable one
// first; *count is set to how many.
const level *levels(size_t *count);

// The form in use: the last of levels(), unless RUNEIO_SIMD=0.
const level &chosen();

inline size_t ascii_prefix(const unsigned char *s, size_t n) { return chosen().ascii_prefix(s, n); }
inline size_t utf8_valid_prefix(const unsigned char *s, size_t n)
{
	return chosen().utf8_valid_prefix(s, n);
}
inline textcount count_lines_and_chars(const unsigned char *s, size_t n)
{
	return chosen().count_lines_and_chars(s, n);
}
inline copiedtext utf8_copy_valid(unsigned char *d, const unsigned char *s, size_t n)
{
	return chosen().utf8_copy_valid(d, s, n);
}

inline void widen_ascii(unsigned char *d, const unsigned char *s, size_t n, size_t width, size_t at)
{
	chosen().widen_ascii(d, s, n, width, at);
}
inline size_t narrow_ascii(unsigned char *d, const unsigned char *s, size_t n, size_t width,
                           size_t at)
{
	return chosen().narrow_ascii(d, s, n, width, at);
}

}  // namespace runeio::kernels

#endif
