// Which engines decode or encode runs in one call.
#include "runs.h"

#include "unicode.h"

namespace runeio {

// cppcheck-suppress constParameter
decoderun decoderunof(rune (*first)(const unsigned char *, size_t, size_t *))
{
	return first == utf8_first ? utf8_decoderun : nullptr;
}

// cppcheck-suppress constParameter
encoderun encoderunof(int (*encode)(rune, unsigned char *, size_t, unsigned char **))
{
	if (encode == utf16_encode<byteorder::little>)
		return utf16_encoderun<byteorder::little>;
	if (encode == utf16_encode<byteorder::big>)
		return utf16_encoderun<byteorder::big>;
	return nullptr;
}

bool samebytes(const runelocale *rl)
{
	using enum byteorder;
	auto first = rl->decodefirst;
	return rl->stateful == nullptr &&
	       (first == utf8_first || first == utf16_first<little> || first == utf16_first<big> ||
	        first == utf32_first<little> || first == utf32_first<big>);
}

size_t asciiwidth(const runelocale *rl, size_t *at)
{
	using enum byteorder;
	auto encode = rl->encoderune;
	*at = 0;
	if (rl->stateful != nullptr)
		return 0;
	if (rl->asciibytes != 0 || encode == utf16_encode<little> || encode == utf32_encode<little>)
		return rl->asciibytes != 0 ? 1 : encode == utf16_encode<little> ? 2 : 4;
	*at = encode == utf16_encode<big> ? 1 : 3;
	return encode == utf16_encode<big> ? 2 : encode == utf32_encode<big> ? 4 : 0;
}

}  // namespace runeio
