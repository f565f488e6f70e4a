// The single-byte engine: each mapped byte is one rune, by a table of 256
// code points; every other byte is rejected alone.
#ifndef RUNEIO_SRC_ENGINES_SBCS_H
#define RUNEIO_SRC_ENGINES_SBCS_H

#include "table.h"

namespace runeio {

struct sbcs_table {
	const uint16_t *decode;  // [256]: the code point of each byte, or NOCHAR
	encodemap<uint16_t> encode;
};

template <const sbcs_table &T> rune sbcs_first(const unsigned char *s, size_t, size_t *len)
{
	uint16_t c = T.decode[s[0]];
	return c != NOCHAR ? accept(c, 1, len) : reject(1, len);
}

template <const sbcs_table &T>
int sbcs_encode(rune r, unsigned char *s, size_t size, unsigned char **end)
{
	return putpacked(lookup(T.encode, r), s, size, end);
}

}  // namespace runeio

#endif
