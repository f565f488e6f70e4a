// The single-byte engine: each mapped byte is one rune, by a table of 256
// code points; every other byte is rejected alone.
#ifndef RUNEIO_SRC_ENGINES_SBCS_H
#define RUNEIO_SRC_ENGINES_SBCS_H

#include "table.h"

namespace runeio {

// Cell: the packed sequences of the encoder, which may write a letter and
// one or two combining marks for a code point no byte holds.
template <typename Cell> struct sbcs_table {
	const uint16_t *decode;  // [256]: the code point of each byte, or NOCHAR
	encodemap<Cell> encode;
};

template <const auto &T> rune sbcs_first(const unsigned char *s, size_t, size_t *len)
{
	uint16_t c = T.decode[s[0]];
	return c != NOCHAR ? accept(c, 1, len) : reject(1, len);
}

template <const auto &T> int sbcs_encode(rune r, unsigned char *s, size_t size, unsigned char **end)
{
	return putpacked(lookup(T.encode, r), s, size, end);
}

}  // namespace runeio

#endif
