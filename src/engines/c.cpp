// The "C" codec: byte-transparent.  Each byte 0x00-0xFF is the rune of the
// same value, so no input is ever bad and binary data survives a round trip.
#include "unicode.h"

namespace {

constexpr rune BYTE_MAX = 0xFF;

}  // namespace

namespace runeio {

rune c_first(const unsigned char *s, size_t, size_t *len) { return accept(s[0], 1, len); }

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
