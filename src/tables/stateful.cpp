// The records of the stateful codesets.
// GENERATED from gen/codesets.py, gen/stateful.py and iconv by `python3 gen/generate.py`; do not edit.


#include "../engines/bom.h"
#include "runeio_codesets.h"

namespace runeio {

constexpr bom_codec b_UNICODE = {{ucs2_decode<byteorder::little>, ucs2_decode<byteorder::big>}, {ucs2_encode<byteorder::little>, ucs2_encode<byteorder::big>}, 2, byteorder::little, byteorder::little};
constexpr runeshift s_UNICODE = {bom_decode<b_UNICODE>, bom_encode<b_UNICODE>, bom_reset};
extern const runelocale rl_UNICODE = {"UNICODE", shift_decoderune, shift_encoderune, RUNE_BAD, nullptr, &s_UNICODE};

constexpr bom_codec b_UTF_16 = {{utf16_decode<byteorder::little>, utf16_decode<byteorder::big>}, {utf16_encode<byteorder::little>, utf16_encode<byteorder::big>}, 2, byteorder::little, byteorder::little};
constexpr runeshift s_UTF_16 = {bom_decode<b_UTF_16>, bom_encode<b_UTF_16>, bom_reset};
extern const runelocale rl_UTF_16 = {"UTF-16", shift_decoderune, shift_encoderune, RUNE_BAD, nullptr, &s_UTF_16};

constexpr bom_codec b_UTF_32 = {{utf32_decode<byteorder::little>, utf32_decode<byteorder::big>}, {utf32_encode<byteorder::little>, utf32_encode<byteorder::big>}, 4, byteorder::little, byteorder::little};
constexpr runeshift s_UTF_32 = {bom_decode<b_UTF_32>, bom_encode<b_UTF_32>, bom_reset};
extern const runelocale rl_UTF_32 = {"UTF-32", shift_decoderune, shift_encoderune, RUNE_BAD, nullptr, &s_UTF_32};

}  // namespace runeio
