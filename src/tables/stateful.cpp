// The records of the stateful codesets.
// GENERATED from gen/codesets.py, gen/stateful.py and iconv by `python3 gen/generate.py`; do not edit.


#include "../engines/bom.h"
#include "../engines/iso2022.h"
#include "../engines/utf7.h"
#include "runebuf.h"
#include "runeio_codesets.h"

namespace runeio {

#if RUNEIO_CODESET_EUC_JP
extern const runelocale rl_EUC_JP;
#endif
#if RUNEIO_CODESET_EUC_KR
extern const runelocale rl_EUC_KR;
#endif
#if RUNEIO_CODESET_EUC_TW
extern const runelocale rl_EUC_TW;
#endif
#if RUNEIO_CODESET_GB2312
extern const runelocale rl_GB2312;
#endif
#if RUNEIO_CODESET_ISO_8859_7
extern const runelocale rl_ISO_8859_7;
#endif
extern const runelocale rl_ISO_IR_165;
extern const runelocale rl_JISX0213_1_2000;
extern const runelocale rl_JISX0213_1;
extern const runelocale rl_JISX0213_2;
extern const runelocale rl_IBM930;
extern const runelocale rl_IBM939;
extern const runelocale rl_IBM933;
extern const runelocale rl_IBM1364;
extern const runelocale rl_IBM935;
extern const runelocale rl_IBM1388;
extern const runelocale rl_IBM937;
extern const runelocale rl_IBM1371;
extern const runelocale rl_IBM1390;
extern const runelocale rl_IBM1399;

#if RUNEIO_CODESET_EUC_JP
constexpr const charset *sets_ISO_2022_JP[] = {&iso2022_ascii, &iso2022_jisroman, &iso2022_jisx0208<rl_EUC_JP>, &iso2022_jisx0208_1978<rl_EUC_JP>};
constexpr unsigned char order_ISO_2022_JP[] = {0, 1, 2};
constexpr iso2022_codec c_ISO_2022_JP = {sets_ISO_2022_JP, 4, order_ISO_2022_JP, 3, {0, 0, 0, 0}, false, false, 3};
constexpr runeshift s_ISO_2022_JP = {iso2022_decode<c_ISO_2022_JP>, iso2022_encode<c_ISO_2022_JP>, iso2022_reset};
extern const runelocale rl_ISO_2022_JP = {
	.codeset = "ISO-2022-JP",
	.decoderune = decodeby<shift_first>,
	.encoderune = shift_encoderune,
	.badrune = RUNE_BAD,
	.decodefirst = shift_first,
	.stateful = &s_ISO_2022_JP,
	.asciibytes = 0,
};
#endif

#if RUNEIO_CODESET_EUC_JP && RUNEIO_CODESET_EUC_KR && RUNEIO_CODESET_GB2312 && RUNEIO_CODESET_ISO_8859_7
constexpr const charset *sets_ISO_2022_JP_2[] = {&iso2022_ascii, &iso2022_jisroman, &iso2022_jisx0208<rl_EUC_JP>, &iso2022_jisx0212<rl_EUC_JP>, &iso2022_gb2312g0<rl_GB2312>, &iso2022_latin1g2, &iso2022_greekg2<rl_ISO_8859_7>, &iso2022_ksc5601g0<rl_EUC_KR>, &iso2022_jiskana, &iso2022_jisx0208_1978<rl_EUC_JP>};
constexpr unsigned char order_ISO_2022_JP_2[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr iso2022_codec c_ISO_2022_JP_2 = {sets_ISO_2022_JP_2, 10, order_ISO_2022_JP_2, 9, {0, 0, 0, 0}, false, true, 3};
constexpr runeshift s_ISO_2022_JP_2 = {iso2022_decode<c_ISO_2022_JP_2>, iso2022_encode<c_ISO_2022_JP_2>, iso2022_reset};
extern const runelocale rl_ISO_2022_JP_2 = {
	.codeset = "ISO-2022-JP-2",
	.decoderune = decodeby<shift_first>,
	.encoderune = shift_encoderune,
	.badrune = RUNE_BAD,
	.decodefirst = shift_first,
	.stateful = &s_ISO_2022_JP_2,
	.asciibytes = 0,
};
#endif

#if RUNEIO_CODESET_EUC_JP
constexpr const charset *sets_ISO_2022_JP_3[] = {&iso2022_ascii, &iso2022_jisroman, &iso2022_jisx0208<rl_EUC_JP>, &iso2022_jisx0213p1_2000<rl_JISX0213_1_2000>, &iso2022_jisx0213p1<rl_JISX0213_1>, &iso2022_jisx0213p2<rl_JISX0213_2>, &iso2022_jiskana, &iso2022_jisx0208_1978<rl_EUC_JP>};
constexpr unsigned char order_ISO_2022_JP_3[] = {0, 1, 2, 3, 4, 5, 6};
constexpr iso2022_codec c_ISO_2022_JP_3 = {sets_ISO_2022_JP_3, 8, order_ISO_2022_JP_3, 7, {0, 0, 0, 0}, false, false, 3};
constexpr runeshift s_ISO_2022_JP_3 = {iso2022_decode<c_ISO_2022_JP_3>, iso2022_encode<c_ISO_2022_JP_3>, iso2022_reset};
extern const runelocale rl_ISO_2022_JP_3 = {
	.codeset = "ISO-2022-JP-3",
	.decoderune = decodeby<shift_first>,
	.encoderune = shift_encoderune,
	.badrune = RUNE_BAD,
	.decodefirst = shift_first,
	.stateful = &s_ISO_2022_JP_3,
	.asciibytes = 0,
};
#endif

#if RUNEIO_CODESET_EUC_KR
constexpr const charset *sets_ISO_2022_KR[] = {&iso2022_ascii, &iso2022_ksc5601g1<rl_EUC_KR>};
constexpr unsigned char order_ISO_2022_KR[] = {0, 1};
constexpr iso2022_codec c_ISO_2022_KR = {sets_ISO_2022_KR, 2, order_ISO_2022_KR, 2, {0, 2, 0, 0}, true, false, 0};
constexpr runeshift s_ISO_2022_KR = {iso2022_decode<c_ISO_2022_KR>, iso2022_encode<c_ISO_2022_KR>, iso2022_reset};
extern const runelocale rl_ISO_2022_KR = {
	.codeset = "ISO-2022-KR",
	.decoderune = decodeby<shift_first>,
	.encoderune = shift_encoderune,
	.badrune = RUNE_BAD,
	.decodefirst = shift_first,
	.stateful = &s_ISO_2022_KR,
	.asciibytes = 0,
};
#endif

#if RUNEIO_CODESET_EUC_TW && RUNEIO_CODESET_GB2312
constexpr const charset *sets_ISO_2022_CN[] = {&iso2022_ascii, &iso2022_gb2312g1<rl_GB2312>, &iso2022_cns1g1<rl_EUC_TW>, &iso2022_cns2g2<rl_EUC_TW>};
constexpr unsigned char order_ISO_2022_CN[] = {0, 1, 2, 3};
constexpr iso2022_codec c_ISO_2022_CN = {sets_ISO_2022_CN, 4, order_ISO_2022_CN, 4, {0, 2, 4, 0}, false, true, 0};
constexpr runeshift s_ISO_2022_CN = {iso2022_decode<c_ISO_2022_CN>, iso2022_encode<c_ISO_2022_CN>, iso2022_reset};
extern const runelocale rl_ISO_2022_CN = {
	.codeset = "ISO-2022-CN",
	.decoderune = decodeby<shift_first>,
	.encoderune = shift_encoderune,
	.badrune = RUNE_BAD,
	.decodefirst = shift_first,
	.stateful = &s_ISO_2022_CN,
	.asciibytes = 0,
};
#endif

#if RUNEIO_CODESET_EUC_TW && RUNEIO_CODESET_GB2312
constexpr const charset *sets_ISO_2022_CN_EXT[] = {&iso2022_ascii, &iso2022_gb2312g1<rl_GB2312>, &iso2022_cns2g2<rl_EUC_TW>, &iso2022_isoir165g1<rl_ISO_IR_165>, &iso2022_cns1g1<rl_EUC_TW>, &iso2022_cnsg3<rl_EUC_TW, 3>, &iso2022_cnsg3<rl_EUC_TW, 4>, &iso2022_cnsg3<rl_EUC_TW, 5>, &iso2022_cnsg3<rl_EUC_TW, 6>, &iso2022_cnsg3<rl_EUC_TW, 7>};
constexpr unsigned char order_ISO_2022_CN_EXT[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr iso2022_codec c_ISO_2022_CN_EXT = {sets_ISO_2022_CN_EXT, 10, order_ISO_2022_CN_EXT, 10, {0, 0, 3, 0}, false, true, 0};
constexpr runeshift s_ISO_2022_CN_EXT = {iso2022_decode<c_ISO_2022_CN_EXT>, iso2022_encode<c_ISO_2022_CN_EXT>, iso2022_reset};
extern const runelocale rl_ISO_2022_CN_EXT = {
	.codeset = "ISO-2022-CN-EXT",
	.decoderune = decodeby<shift_first>,
	.encoderune = shift_encoderune,
	.badrune = RUNE_BAD,
	.decodefirst = shift_first,
	.stateful = &s_ISO_2022_CN_EXT,
	.asciibytes = 0,
};
#endif

constexpr utf7_codec c_UTF_7 = {'+', '/', false};
constexpr runeshift s_UTF_7 = {utf7_decode<c_UTF_7>, utf7_encode<c_UTF_7>, utf7_reset<c_UTF_7>};
extern const runelocale rl_UTF_7 = {
	.codeset = "UTF-7",
	.decoderune = decodeby<shift_first>,
	.encoderune = shift_encoderune,
	.badrune = RUNE_BAD,
	.decodefirst = shift_first,
	.stateful = &s_UTF_7,
	.asciibytes = 0,
};

constexpr utf7_codec c_UTF_7_IMAP = {'&', ',', true};
constexpr runeshift s_UTF_7_IMAP = {utf7_decode<c_UTF_7_IMAP>, utf7_encode<c_UTF_7_IMAP>, utf7_reset<c_UTF_7_IMAP>};
extern const runelocale rl_UTF_7_IMAP = {
	.codeset = "UTF-7-IMAP",
	.decoderune = decodeby<shift_first>,
	.encoderune = shift_encoderune,
	.badrune = RUNE_BAD,
	.decodefirst = shift_first,
	.stateful = &s_UTF_7_IMAP,
	.asciibytes = 0,
};

constexpr bom_codec b_UNICODE = {{ucs2_first<byteorder::little>, ucs2_first<byteorder::big>}, {ucs2_encode<byteorder::little>, ucs2_encode<byteorder::big>}, 2, byteorder::little, byteorder::little};
constexpr runeshift s_UNICODE = {bom_decode<b_UNICODE>, bom_encode<b_UNICODE>, bom_reset};
extern const runelocale rl_UNICODE = {
	.codeset = "UNICODE",
	.decoderune = decodeby<shift_first>,
	.encoderune = shift_encoderune,
	.badrune = RUNE_BAD,
	.decodefirst = shift_first,
	.stateful = &s_UNICODE,
	.asciibytes = 0,
};

constexpr bom_codec b_UTF_16 = {{utf16_first<byteorder::little>, utf16_first<byteorder::big>}, {utf16_encode<byteorder::little>, utf16_encode<byteorder::big>}, 2, byteorder::little, byteorder::little};
constexpr runeshift s_UTF_16 = {bom_decode<b_UTF_16>, bom_encode<b_UTF_16>, bom_reset};
extern const runelocale rl_UTF_16 = {
	.codeset = "UTF-16",
	.decoderune = decodeby<shift_first>,
	.encoderune = shift_encoderune,
	.badrune = RUNE_BAD,
	.decodefirst = shift_first,
	.stateful = &s_UTF_16,
	.asciibytes = 0,
};

constexpr bom_codec b_UTF_32 = {{utf32_first<byteorder::little>, utf32_first<byteorder::big>}, {utf32_encode<byteorder::little>, utf32_encode<byteorder::big>}, 4, byteorder::little, byteorder::little};
constexpr runeshift s_UTF_32 = {bom_decode<b_UTF_32>, bom_encode<b_UTF_32>, bom_reset};
extern const runelocale rl_UTF_32 = {
	.codeset = "UTF-32",
	.decoderune = decodeby<shift_first>,
	.encoderune = shift_encoderune,
	.badrune = RUNE_BAD,
	.decodefirst = shift_first,
	.stateful = &s_UTF_32,
	.asciibytes = 0,
};

}  // namespace runeio

// The built-in records of the stateful encodings.
const runelocale *const runecodecs[] = {
#if RUNEIO_CODESET_EUC_JP
	&runeio::rl_ISO_2022_JP,
#endif
#if RUNEIO_CODESET_EUC_JP && RUNEIO_CODESET_EUC_KR && RUNEIO_CODESET_GB2312 && RUNEIO_CODESET_ISO_8859_7
	&runeio::rl_ISO_2022_JP_2,
#endif
#if RUNEIO_CODESET_EUC_JP
	&runeio::rl_ISO_2022_JP_3,
#endif
#if RUNEIO_CODESET_EUC_KR
	&runeio::rl_ISO_2022_KR,
#endif
#if RUNEIO_CODESET_EUC_TW && RUNEIO_CODESET_GB2312
	&runeio::rl_ISO_2022_CN,
#endif
#if RUNEIO_CODESET_EUC_TW && RUNEIO_CODESET_GB2312
	&runeio::rl_ISO_2022_CN_EXT,
#endif
	&runeio::rl_UTF_7,
	&runeio::rl_UTF_7_IMAP,
	&runeio::rl_IBM930,
	&runeio::rl_IBM933,
	&runeio::rl_IBM935,
	&runeio::rl_IBM937,
	&runeio::rl_IBM939,
	&runeio::rl_IBM1364,
	&runeio::rl_IBM1371,
	&runeio::rl_IBM1388,
	&runeio::rl_IBM1390,
	&runeio::rl_IBM1399,
	&runeio::rl_UNICODE,
	&runeio::rl_UTF_16,
	&runeio::rl_UTF_32,
	nullptr,
};
