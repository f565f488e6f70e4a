// The "C" codec: byte-transparent.  Each byte 0x00-0xFF is the rune of the
// same value, so no input is ever bad and binary data survives a round trip.
#include "codecs.h"

namespace {

constexpr rune BYTE_MAX = 0xFF;

rune decoderune(const unsigned char *s, size_t n, const unsigned char **end)
{
	if (n == 1)
		return s[0];
	*end = s + 1;  // a rune is one byte, never more
	return RUNE_BAD;
}

int encoderune(rune r, unsigned char *s, size_t size, unsigned char **end)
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

}  // namespace

namespace runeio {

extern const runelocale c_locale = {"C", decoderune, encoderune, RUNE_BAD};

}  // namespace runeio
