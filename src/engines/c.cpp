// The "C" codec: byte-transparent.  Each byte 0x00-0xFF is the rune of the
// same value, so no input is ever bad and binary data survives a round trip.
#include "unicode.h"

namespace {

constexpr rune BYTE_MAX = 0xFF;

}  // namespace

namespace runeio {

rune c_decode(const unsigned char *s, size_t n, const unsigned char **end)
{
	return n == 1 ? s[0] : reject(s, 1, end);  // a rune is one byte, never more
}

int c_encode(rune r, unsigned char *s, size_t size, unsigned char **end)
{
	int n = 0;
	if (r >= 0 && r <= BYTE_MAX && size >= 1) {
		s[0] = static_cast<unsigned char>(r);
		n = 1;
	}
	if (end != nullptr)
		*end = s + n;
	return n;
}

}  // namespace runeio
