// The engines that need no table: "C", UTF-8, and UCS-2, UTF-16 and
// UTF-32 in a fixed byte order.  Each decodes by the one-call protocol;
// its byte-at-a-time decoder is decodeby<its first>.
#ifndef RUNEIO_SRC_ENGINES_UNICODE_H
#define RUNEIO_SRC_ENGINES_UNICODE_H

#include <bit>

#include "table.h"

namespace runeio {

// "C": every byte is the rune of the same value.
rune c_first(const unsigned char *s, size_t n, size_t *len);
int c_encode(rune r, unsigned char *s, size_t size, unsigned char **end);

// UTF-8, strict by the Unicode well-formed byte-sequence table.  Both
// decoders test for ASCII first and leave the rest to utf8_firstlong.
rune utf8_firstlong(const unsigned char *s, size_t n, size_t *len);
rune utf8_first(const unsigned char *s, size_t n, size_t *len);
rune utf8_decode(const unsigned char *s, size_t n, const unsigned char **end);
int utf8_encode(rune r, unsigned char *s, size_t size, unsigned char **end);
// UTF-8's run decoder (runs.h).
size_t utf8_decoderun(rune *d, size_t room, const unsigned char *s, size_t n, size_t *used);

enum class byteorder { little, big };

// The machine's order, in which the C library's converter reads UTF-16,
// UTF-32 and UCS-2 without a mark, writes them, and holds wchar_t.
constexpr byteorder machineorder =
	std::endian::native == std::endian::big ? byteorder::big : byteorder::little;

// UTF-16: one 16-bit unit, or a high and a low surrogate.
template <byteorder O> rune utf16_first(const unsigned char *s, size_t n, size_t *len);
template <byteorder O> int utf16_encode(rune r, unsigned char *s, size_t size, unsigned char **end);
// UTF-16's run decoder and run encoder (runs.h).
template <byteorder O>
size_t utf16_decoderun(rune *d, size_t room, const unsigned char *s, size_t n, size_t *used);
template <byteorder O>
size_t utf16_encoderun(unsigned char *d, size_t room, const rune *s, size_t n, size_t *used);

// UCS-2: one 16-bit unit, not a surrogate.
template <byteorder O> rune ucs2_first(const unsigned char *s, size_t n, size_t *len);
template <byteorder O> int ucs2_encode(rune r, unsigned char *s, size_t size, unsigned char **end);

// UTF-32: one 32-bit unit holding a Unicode scalar value.
template <byteorder O> rune utf32_first(const unsigned char *s, size_t n, size_t *len);
template <byteorder O> int utf32_encode(rune r, unsigned char *s, size_t size, unsigned char **end);
// UTF-32's run decoder (runs.h).
template <byteorder O>
size_t utf32_decoderun(rune *d, size_t room, const unsigned char *s, size_t n, size_t *used);

extern template rune utf16_first<byteorder::little>(const unsigned char *, size_t, size_t *);
extern template rune utf16_first<byteorder::big>(const unsigned char *, size_t, size_t *);
extern template int utf16_encode<byteorder::little>(rune, unsigned char *, size_t,
                                                    unsigned char **);
extern template int utf16_encode<byteorder::big>(rune, unsigned char *, size_t, unsigned char **);
extern template size_t utf16_encoderun<byteorder::little>(unsigned char *, size_t, const rune *,
                                                          size_t, size_t *);
extern template size_t utf16_encoderun<byteorder::big>(unsigned char *, size_t, const rune *,
                                                       size_t, size_t *);
extern template size_t utf16_decoderun<byteorder::little>(rune *, size_t, const unsigned char *,
                                                          size_t, size_t *);
extern template size_t utf16_decoderun<byteorder::big>(rune *, size_t, const unsigned char *,
                                                       size_t, size_t *);
extern template size_t utf32_decoderun<byteorder::little>(rune *, size_t, const unsigned char *,
                                                          size_t, size_t *);
extern template size_t utf32_decoderun<byteorder::big>(rune *, size_t, const unsigned char *,
                                                       size_t, size_t *);
extern template rune ucs2_first<byteorder::little>(const unsigned char *, size_t, size_t *);
extern template rune ucs2_first<byteorder::big>(const unsigned char *, size_t, size_t *);
extern template int ucs2_encode<byteorder::little>(rune, unsigned char *, size_t, unsigned char **);
extern template int ucs2_encode<byteorder::big>(rune, unsigned char *, size_t, unsigned char **);
extern template rune utf32_first<byteorder::little>(const unsigned char *, size_t, size_t *);
extern template rune utf32_first<byteorder::big>(const unsigned char *, size_t, size_t *);
extern template int utf32_encode<byteorder::little>(rune, unsigned char *, size_t,
                                                    unsigned char **);
extern template int utf32_encode<byteorder::big>(rune, unsigned char *, size_t, unsigned char **);

}  // namespace runeio

#endif
