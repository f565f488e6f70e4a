// The records whose engines need no table.
// GENERATED from gen/codesets.py by `python3 gen/generate.py`; do not edit.


#include "../engines/unicode.h"
#include "runeio_codesets.h"

namespace runeio {

extern const runelocale rl_C = {"C", c_decode, c_encode, RUNE_BAD, nullptr};
#if RUNEIO_CODESET_UTF_8
extern const runelocale rl_UTF_8 = {"UTF-8", utf8_decode, utf8_encode, RUNE_BAD, nullptr};
#endif
#if RUNEIO_CODESET_UTF_16LE
extern const runelocale rl_UTF_16LE = {"UTF-16LE", utf16_decode<byteorder::little>, utf16_encode<byteorder::little>, RUNE_BAD, nullptr};
#endif
#if RUNEIO_CODESET_UTF_16BE
extern const runelocale rl_UTF_16BE = {"UTF-16BE", utf16_decode<byteorder::big>, utf16_encode<byteorder::big>, RUNE_BAD, nullptr};
#endif
#if RUNEIO_CODESET_UTF_32LE
extern const runelocale rl_UTF_32LE = {"UTF-32LE", utf32_decode<byteorder::little>, utf32_encode<byteorder::little>, RUNE_BAD, nullptr};
#endif
#if RUNEIO_CODESET_UTF_32BE
extern const runelocale rl_UTF_32BE = {"UTF-32BE", utf32_decode<byteorder::big>, utf32_encode<byteorder::big>, RUNE_BAD, nullptr};
#endif
#if RUNEIO_CODESET_UCS_2LE
extern const runelocale rl_UCS_2LE = {"UCS-2LE", ucs2_decode<byteorder::little>, ucs2_encode<byteorder::little>, RUNE_BAD, nullptr};
#endif
#if RUNEIO_CODESET_UCS_2BE
extern const runelocale rl_UCS_2BE = {"UCS-2BE", ucs2_decode<byteorder::big>, ucs2_encode<byteorder::big>, RUNE_BAD, nullptr};
#endif

}  // namespace runeio
