// The records whose engines need no table.
// GENERATED from gen/codesets.py by `python3 gen/generate.py` with glibc 2.36; do not edit.


#include "../engines/unicode.h"
#include "runeio_codesets.h"

namespace runeio {

extern const runelocale rl_C = {
	.codeset = "C",
	.decoderune = decodeby<c_first>,
	.encoderune = c_encode,
	.badrune = RUNE_BAD,
	.decodefirst = c_first,
	.stateful = nullptr,
	.asciibytes = 1,
	.fastpathdecoder = decodeby<c_first>,
	.fastpathencoder = c_encode,
};
#if RUNEIO_CODESET_UTF_8
extern const runelocale rl_UTF_8 = {
	.codeset = "UTF-8",
	.decoderune = utf8_decode,
	.encoderune = utf8_encode,
	.badrune = RUNE_BAD,
	.decodefirst = utf8_first,
	.stateful = nullptr,
	.asciibytes = 1,
	.fastpathdecoder = utf8_decode,
	.fastpathencoder = utf8_encode,
};
#endif
#if RUNEIO_CODESET_UTF_16LE
extern const runelocale rl_UTF_16LE = {
	.codeset = "UTF-16LE",
	.decoderune = decodeby<utf16_first<byteorder::little>>,
	.encoderune = utf16_encode<byteorder::little>,
	.badrune = RUNE_BAD,
	.decodefirst = utf16_first<byteorder::little>,
	.stateful = nullptr,
	.asciibytes = 0,
	.fastpathdecoder = decodeby<utf16_first<byteorder::little>>,
	.fastpathencoder = utf16_encode<byteorder::little>,
};
#endif
#if RUNEIO_CODESET_UTF_16BE
extern const runelocale rl_UTF_16BE = {
	.codeset = "UTF-16BE",
	.decoderune = decodeby<utf16_first<byteorder::big>>,
	.encoderune = utf16_encode<byteorder::big>,
	.badrune = RUNE_BAD,
	.decodefirst = utf16_first<byteorder::big>,
	.stateful = nullptr,
	.asciibytes = 0,
	.fastpathdecoder = decodeby<utf16_first<byteorder::big>>,
	.fastpathencoder = utf16_encode<byteorder::big>,
};
#endif
#if RUNEIO_CODESET_UTF_32LE
extern const runelocale rl_UTF_32LE = {
	.codeset = "UTF-32LE",
	.decoderune = decodeby<utf32_first<byteorder::little>>,
	.encoderune = utf32_encode<byteorder::little>,
	.badrune = RUNE_BAD,
	.decodefirst = utf32_first<byteorder::little>,
	.stateful = nullptr,
	.asciibytes = 0,
	.fastpathdecoder = decodeby<utf32_first<byteorder::little>>,
	.fastpathencoder = utf32_encode<byteorder::little>,
};
#endif
#if RUNEIO_CODESET_UTF_32BE
extern const runelocale rl_UTF_32BE = {
	.codeset = "UTF-32BE",
	.decoderune = decodeby<utf32_first<byteorder::big>>,
	.encoderune = utf32_encode<byteorder::big>,
	.badrune = RUNE_BAD,
	.decodefirst = utf32_first<byteorder::big>,
	.stateful = nullptr,
	.asciibytes = 0,
	.fastpathdecoder = decodeby<utf32_first<byteorder::big>>,
	.fastpathencoder = utf32_encode<byteorder::big>,
};
#endif
#if RUNEIO_CODESET_UCS_2LE
extern const runelocale rl_UCS_2LE = {
	.codeset = "UCS-2LE",
	.decoderune = decodeby<ucs2_first<byteorder::little>>,
	.encoderune = ucs2_encode<byteorder::little>,
	.badrune = RUNE_BAD,
	.decodefirst = ucs2_first<byteorder::little>,
	.stateful = nullptr,
	.asciibytes = 0,
	.fastpathdecoder = decodeby<ucs2_first<byteorder::little>>,
	.fastpathencoder = ucs2_encode<byteorder::little>,
};
#endif
#if RUNEIO_CODESET_UCS_2BE
extern const runelocale rl_UCS_2BE = {
	.codeset = "UCS-2BE",
	.decoderune = decodeby<ucs2_first<byteorder::big>>,
	.encoderune = ucs2_encode<byteorder::big>,
	.badrune = RUNE_BAD,
	.decodefirst = ucs2_first<byteorder::big>,
	.stateful = nullptr,
	.asciibytes = 0,
	.fastpathdecoder = decodeby<ucs2_first<byteorder::big>>,
	.fastpathencoder = ucs2_encode<byteorder::big>,
};
#endif

}  // namespace runeio
