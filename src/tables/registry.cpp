// The registry: every record, name and alias, and the locales' default codesets.
// GENERATED from gen/codesets.py and /usr/share/i18n/SUPPORTED by `python3 gen/generate.py`; do not edit.


#include "../locale/registry.h"
#include "runeio_codesets.h"

namespace runeio {

extern const runelocale rl_UTF_8;
extern const runelocale rl_ASCII;
extern const runelocale rl_ISO_8859_1;
extern const runelocale rl_ISO_8859_2;
extern const runelocale rl_ISO_8859_3;
extern const runelocale rl_ISO_8859_4;
extern const runelocale rl_ISO_8859_5;
extern const runelocale rl_ISO_8859_6;
extern const runelocale rl_ISO_8859_7;
extern const runelocale rl_ISO_8859_8;
extern const runelocale rl_ISO_8859_9;
extern const runelocale rl_ISO_8859_9E;
extern const runelocale rl_ISO_8859_10;
extern const runelocale rl_ISO_8859_11;
extern const runelocale rl_ISO_8859_13;
extern const runelocale rl_ISO_8859_14;
extern const runelocale rl_ISO_8859_15;
extern const runelocale rl_ISO_8859_16;
extern const runelocale rl_KOI8_R;
extern const runelocale rl_KOI8_U;
extern const runelocale rl_KOI8_T;
extern const runelocale rl_CP1250;
extern const runelocale rl_CP1251;
extern const runelocale rl_CP1252;
extern const runelocale rl_CP1253;
extern const runelocale rl_CP1254;
extern const runelocale rl_CP1255;
extern const runelocale rl_CP1256;
extern const runelocale rl_CP1257;
extern const runelocale rl_CP1258;
extern const runelocale rl_CP866;
extern const runelocale rl_PT154;
extern const runelocale rl_RK1048;
extern const runelocale rl_GEORGIAN_PS;
extern const runelocale rl_ARMSCII_8;
extern const runelocale rl_TIS_620;
extern const runelocale rl_CP437;
extern const runelocale rl_CP850;
extern const runelocale rl_MACINTOSH;
extern const runelocale rl_CP932;
extern const runelocale rl_SHIFT_JIS;
extern const runelocale rl_EUC_JP;
extern const runelocale rl_CP949;
extern const runelocale rl_EUC_KR;
extern const runelocale rl_JOHAB;
extern const runelocale rl_GB18030;
extern const runelocale rl_GBK;
extern const runelocale rl_GB2312;
extern const runelocale rl_BIG5_HKSCS;
extern const runelocale rl_BIG5;
extern const runelocale rl_EUC_TW;
extern const runelocale rl_UTF_16LE;
extern const runelocale rl_UTF_16BE;
extern const runelocale rl_UTF_32LE;
extern const runelocale rl_UTF_32BE;
extern const runelocale rl_ISO_2022_JP;
extern const runelocale rl_ISO_2022_JP_2;
extern const runelocale rl_ISO_2022_JP_3;
extern const runelocale rl_ISO_2022_KR;
extern const runelocale rl_ISO_2022_CN;
extern const runelocale rl_ISO_2022_CN_EXT;
extern const runelocale rl_UTF_7;
extern const runelocale rl_UTF_7_IMAP;
extern const runelocale rl_IBM930;
extern const runelocale rl_IBM933;
extern const runelocale rl_IBM935;
extern const runelocale rl_IBM937;
extern const runelocale rl_IBM939;
extern const runelocale rl_IBM1364;
extern const runelocale rl_IBM1371;
extern const runelocale rl_IBM1388;
extern const runelocale rl_IBM1390;
extern const runelocale rl_IBM1399;
extern const runelocale rl_UNICODE;
extern const runelocale rl_UTF_16;
extern const runelocale rl_UTF_32;

const codesetname codesetnames[] = {
#if RUNEIO_CODESET_CP437
	{"437", namekind::record, &rl_CP437, nullptr},
#endif
#if RUNEIO_CODESET_CP850
	{"850", namekind::record, &rl_CP850, nullptr},
#endif
#if RUNEIO_CODESET_CP866
	{"866", namekind::record, &rl_CP866, nullptr},
#endif
#if RUNEIO_CODESET_ASCII
	{"ANSIX341968", namekind::record, &rl_ASCII, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"ARABIC", namekind::record, &rl_ISO_8859_6, nullptr},
#endif
#if RUNEIO_CODESET_ARMSCII_8
	{"ARMSCII8", namekind::record, &rl_ARMSCII_8, nullptr},
#endif
#if RUNEIO_CODESET_ASCII
	{"ASCII", namekind::record, &rl_ASCII, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"ASMO708", namekind::record, &rl_ISO_8859_6, nullptr},
#endif
#if RUNEIO_CODESET_BIG5
	{"BIG5", namekind::record, &rl_BIG5, nullptr},
#endif
#if RUNEIO_CODESET_BIG5_HKSCS
	{"BIG5HKSCS", namekind::record, &rl_BIG5_HKSCS, nullptr},
#endif
#if RUNEIO_CODESET_BIG5
	{"BIGFIVE", namekind::record, &rl_BIG5, nullptr},
#endif
#if RUNEIO_CODESET_BIG5
	{"CNBIG5", namekind::record, &rl_BIG5, nullptr},
#endif
#if RUNEIO_CODESET_CP1250
	{"CP1250", namekind::record, &rl_CP1250, nullptr},
#endif
#if RUNEIO_CODESET_CP1251
	{"CP1251", namekind::record, &rl_CP1251, nullptr},
#endif
#if RUNEIO_CODESET_CP1252
	{"CP1252", namekind::record, &rl_CP1252, nullptr},
#endif
#if RUNEIO_CODESET_CP1253
	{"CP1253", namekind::record, &rl_CP1253, nullptr},
#endif
#if RUNEIO_CODESET_CP1254
	{"CP1254", namekind::record, &rl_CP1254, nullptr},
#endif
#if RUNEIO_CODESET_CP1255
	{"CP1255", namekind::record, &rl_CP1255, nullptr},
#endif
#if RUNEIO_CODESET_CP1256
	{"CP1256", namekind::record, &rl_CP1256, nullptr},
#endif
#if RUNEIO_CODESET_CP1257
	{"CP1257", namekind::record, &rl_CP1257, nullptr},
#endif
#if RUNEIO_CODESET_CP1258
	{"CP1258", namekind::record, &rl_CP1258, nullptr},
#endif
#if RUNEIO_CODESET_JOHAB
	{"CP1361", namekind::record, &rl_JOHAB, nullptr},
#endif
#if RUNEIO_CODESET_PT154
	{"CP154", namekind::record, &rl_PT154, nullptr},
#endif
#if RUNEIO_CODESET_CP437
	{"CP437", namekind::record, &rl_CP437, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"CP819", namekind::record, &rl_ISO_8859_1, nullptr},
#endif
#if RUNEIO_CODESET_CP850
	{"CP850", namekind::record, &rl_CP850, nullptr},
#endif
#if RUNEIO_CODESET_CP866
	{"CP866", namekind::record, &rl_CP866, nullptr},
#endif
#if RUNEIO_CODESET_CP932
	{"CP932", namekind::record, &rl_CP932, nullptr},
#endif
#if RUNEIO_CODESET_GBK
	{"CP936", namekind::record, &rl_GBK, nullptr},
#endif
#if RUNEIO_CODESET_CP949
	{"CP949", namekind::record, &rl_CP949, nullptr},
#endif
#if RUNEIO_CODESET_ASCII
	{"CSASCII", namekind::record, &rl_ASCII, nullptr},
#endif
#if RUNEIO_CODESET_BIG5
	{"CSBIG5", namekind::record, &rl_BIG5, nullptr},
#endif
#if RUNEIO_CODESET_EUC_KR
	{"CSEUCKR", namekind::record, &rl_EUC_KR, nullptr},
#endif
#if RUNEIO_CODESET_EUC_JP
	{"CSEUCPKDFMTJAPANESE", namekind::record, &rl_EUC_JP, nullptr},
#endif
#if RUNEIO_CODESET_EUC_TW
	{"CSEUCTW", namekind::record, &rl_EUC_TW, nullptr},
#endif
#if RUNEIO_CODESET_GB2312
	{"CSGB2312", namekind::record, &rl_GB2312, nullptr},
#endif
	{"CSIBM1364", namekind::stateful, nullptr, nullptr, &rl_IBM1364},
	{"CSIBM1371", namekind::stateful, nullptr, nullptr, &rl_IBM1371},
	{"CSIBM1388", namekind::stateful, nullptr, nullptr, &rl_IBM1388},
	{"CSIBM1390", namekind::stateful, nullptr, nullptr, &rl_IBM1390},
	{"CSIBM1399", namekind::stateful, nullptr, nullptr, &rl_IBM1399},
#if RUNEIO_CODESET_CP866
	{"CSIBM866", namekind::record, &rl_CP866, nullptr},
#endif
	{"CSIBM930", namekind::stateful, nullptr, nullptr, &rl_IBM930},
	{"CSIBM933", namekind::stateful, nullptr, nullptr, &rl_IBM933},
	{"CSIBM935", namekind::stateful, nullptr, nullptr, &rl_IBM935},
	{"CSIBM937", namekind::stateful, nullptr, nullptr, &rl_IBM937},
	{"CSIBM939", namekind::stateful, nullptr, nullptr, &rl_IBM939},
#if RUNEIO_CODESET_EUC_TW && RUNEIO_CODESET_GB2312
	{"CSISO2022CN", namekind::stateful, nullptr, nullptr, &rl_ISO_2022_CN},
#else
	{"CSISO2022CN", namekind::stateful, nullptr, nullptr},
#endif
#if RUNEIO_CODESET_EUC_JP
	{"CSISO2022JP", namekind::stateful, nullptr, nullptr, &rl_ISO_2022_JP},
#else
	{"CSISO2022JP", namekind::stateful, nullptr, nullptr},
#endif
#if RUNEIO_CODESET_EUC_JP && RUNEIO_CODESET_EUC_KR && RUNEIO_CODESET_GB2312 && RUNEIO_CODESET_ISO_8859_7
	{"CSISO2022JP2", namekind::stateful, nullptr, nullptr, &rl_ISO_2022_JP_2},
#else
	{"CSISO2022JP2", namekind::stateful, nullptr, nullptr},
#endif
#if RUNEIO_CODESET_EUC_KR
	{"CSISO2022KR", namekind::stateful, nullptr, nullptr, &rl_ISO_2022_KR},
#else
	{"CSISO2022KR", namekind::stateful, nullptr, nullptr},
#endif
#if RUNEIO_CODESET_KOI8_R
	{"CSKOI8R", namekind::record, &rl_KOI8_R, nullptr},
#endif
#if RUNEIO_CODESET_MACINTOSH
	{"CSMACINTOSH", namekind::record, &rl_MACINTOSH, nullptr},
#endif
#if RUNEIO_CODESET_CP850
	{"CSPC850MULTILINGUAL", namekind::record, &rl_CP850, nullptr},
#endif
#if RUNEIO_CODESET_CP437
	{"CSPC8CODEPAGE437", namekind::record, &rl_CP437, nullptr},
#endif
#if RUNEIO_CODESET_SHIFT_JIS
	{"CSSHIFTJIS", namekind::record, &rl_SHIFT_JIS, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_5
	{"CYRILLIC", namekind::record, &rl_ISO_8859_5, nullptr},
#endif
#if RUNEIO_CODESET_PT154
	{"CYRILLICASIAN", namekind::record, &rl_PT154, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"ECMA114", namekind::record, &rl_ISO_8859_6, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_7
	{"ECMA118", namekind::record, &rl_ISO_8859_7, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_7
	{"ELOT928", namekind::record, &rl_ISO_8859_7, nullptr},
#endif
#if RUNEIO_CODESET_GB2312
	{"EUCCN", namekind::record, &rl_GB2312, nullptr},
#endif
#if RUNEIO_CODESET_EUC_JP
	{"EUCJP", namekind::record, &rl_EUC_JP, nullptr},
#endif
#if RUNEIO_CODESET_EUC_KR
	{"EUCKR", namekind::record, &rl_EUC_KR, nullptr},
#endif
#if RUNEIO_CODESET_EUC_TW
	{"EUCTW", namekind::record, &rl_EUC_TW, nullptr},
#endif
#if RUNEIO_CODESET_GB18030
	{"GB18030", namekind::record, &rl_GB18030, nullptr},
#endif
#if RUNEIO_CODESET_GB2312
	{"GB2312", namekind::record, &rl_GB2312, nullptr},
#endif
#if RUNEIO_CODESET_GBK
	{"GBK", namekind::record, &rl_GBK, nullptr},
#endif
#if RUNEIO_CODESET_GEORGIAN_PS
	{"GEORGIANPS", namekind::record, &rl_GEORGIAN_PS, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_7
	{"GREEK", namekind::record, &rl_ISO_8859_7, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_7
	{"GREEK8", namekind::record, &rl_ISO_8859_7, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_8
	{"HEBREW", namekind::record, &rl_ISO_8859_8, nullptr},
#endif
	{"HZ", namekind::stateful, nullptr, nullptr},
	{"HZGB2312", namekind::stateful, nullptr, nullptr},
	{"IBM1364", namekind::stateful, nullptr, nullptr, &rl_IBM1364},
	{"IBM1371", namekind::stateful, nullptr, nullptr, &rl_IBM1371},
	{"IBM1388", namekind::stateful, nullptr, nullptr, &rl_IBM1388},
	{"IBM1390", namekind::stateful, nullptr, nullptr, &rl_IBM1390},
	{"IBM1399", namekind::stateful, nullptr, nullptr, &rl_IBM1399},
#if RUNEIO_CODESET_CP437
	{"IBM437", namekind::record, &rl_CP437, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"IBM819", namekind::record, &rl_ISO_8859_1, nullptr},
#endif
#if RUNEIO_CODESET_CP850
	{"IBM850", namekind::record, &rl_CP850, nullptr},
#endif
#if RUNEIO_CODESET_CP866
	{"IBM866", namekind::record, &rl_CP866, nullptr},
#endif
	{"IBM930", namekind::stateful, nullptr, nullptr, &rl_IBM930},
	{"IBM933", namekind::stateful, nullptr, nullptr, &rl_IBM933},
	{"IBM935", namekind::stateful, nullptr, nullptr, &rl_IBM935},
	{"IBM937", namekind::stateful, nullptr, nullptr, &rl_IBM937},
	{"IBM939", namekind::stateful, nullptr, nullptr, &rl_IBM939},
#if RUNEIO_CODESET_CP932
	{"IBM943", namekind::record, &rl_CP932, nullptr},
#endif
#if RUNEIO_CODESET_EUC_TW && RUNEIO_CODESET_GB2312
	{"ISO2022CN", namekind::stateful, nullptr, nullptr, &rl_ISO_2022_CN},
#else
	{"ISO2022CN", namekind::stateful, nullptr, nullptr},
#endif
#if RUNEIO_CODESET_EUC_TW && RUNEIO_CODESET_GB2312
	{"ISO2022CNEXT", namekind::stateful, nullptr, nullptr, &rl_ISO_2022_CN_EXT},
#else
	{"ISO2022CNEXT", namekind::stateful, nullptr, nullptr},
#endif
#if RUNEIO_CODESET_EUC_JP
	{"ISO2022JP", namekind::stateful, nullptr, nullptr, &rl_ISO_2022_JP},
#else
	{"ISO2022JP", namekind::stateful, nullptr, nullptr},
#endif
	{"ISO2022JP1", namekind::stateful, nullptr, nullptr},
#if RUNEIO_CODESET_EUC_JP && RUNEIO_CODESET_EUC_KR && RUNEIO_CODESET_GB2312 && RUNEIO_CODESET_ISO_8859_7
	{"ISO2022JP2", namekind::stateful, nullptr, nullptr, &rl_ISO_2022_JP_2},
#else
	{"ISO2022JP2", namekind::stateful, nullptr, nullptr},
#endif
#if RUNEIO_CODESET_EUC_JP
	{"ISO2022JP3", namekind::stateful, nullptr, nullptr, &rl_ISO_2022_JP_3},
#else
	{"ISO2022JP3", namekind::stateful, nullptr, nullptr},
#endif
#if RUNEIO_CODESET_EUC_KR
	{"ISO2022KR", namekind::stateful, nullptr, nullptr, &rl_ISO_2022_KR},
#else
	{"ISO2022KR", namekind::stateful, nullptr, nullptr},
#endif
#if RUNEIO_CODESET_ASCII
	{"ISO646US", namekind::record, &rl_ASCII, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"ISO88591", namekind::record, &rl_ISO_8859_1, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_10
	{"ISO885910", namekind::record, &rl_ISO_8859_10, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_11
	{"ISO885911", namekind::record, &rl_ISO_8859_11, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_13
	{"ISO885913", namekind::record, &rl_ISO_8859_13, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_14
	{"ISO885914", namekind::record, &rl_ISO_8859_14, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"ISO885915", namekind::record, &rl_ISO_8859_15, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_16
	{"ISO885916", namekind::record, &rl_ISO_8859_16, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_2
	{"ISO88592", namekind::record, &rl_ISO_8859_2, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_3
	{"ISO88593", namekind::record, &rl_ISO_8859_3, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_4
	{"ISO88594", namekind::record, &rl_ISO_8859_4, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_5
	{"ISO88595", namekind::record, &rl_ISO_8859_5, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"ISO88596", namekind::record, &rl_ISO_8859_6, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_7
	{"ISO88597", namekind::record, &rl_ISO_8859_7, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_8
	{"ISO88598", namekind::record, &rl_ISO_8859_8, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_9
	{"ISO88599", namekind::record, &rl_ISO_8859_9, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_9E
	{"ISO88599E", namekind::record, &rl_ISO_8859_9E, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"ISOIR100", namekind::record, &rl_ISO_8859_1, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_2
	{"ISOIR101", namekind::record, &rl_ISO_8859_2, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_3
	{"ISOIR109", namekind::record, &rl_ISO_8859_3, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_4
	{"ISOIR110", namekind::record, &rl_ISO_8859_4, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_7
	{"ISOIR126", namekind::record, &rl_ISO_8859_7, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"ISOIR127", namekind::record, &rl_ISO_8859_6, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_8
	{"ISOIR138", namekind::record, &rl_ISO_8859_8, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_5
	{"ISOIR144", namekind::record, &rl_ISO_8859_5, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_9
	{"ISOIR148", namekind::record, &rl_ISO_8859_9, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_10
	{"ISOIR157", namekind::record, &rl_ISO_8859_10, nullptr},
#endif
#if RUNEIO_CODESET_TIS_620
	{"ISOIR166", namekind::record, &rl_TIS_620, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_13
	{"ISOIR179", namekind::record, &rl_ISO_8859_13, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_14
	{"ISOIR199", namekind::record, &rl_ISO_8859_14, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"ISOIR203", namekind::record, &rl_ISO_8859_15, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_16
	{"ISOIR226", namekind::record, &rl_ISO_8859_16, nullptr},
#endif
#if RUNEIO_CODESET_JOHAB
	{"JOHAB", namekind::record, &rl_JOHAB, nullptr},
#endif
#if RUNEIO_CODESET_KOI8_R
	{"KOI8R", namekind::record, &rl_KOI8_R, nullptr},
#endif
#if RUNEIO_CODESET_KOI8_T
	{"KOI8T", namekind::record, &rl_KOI8_T, nullptr},
#endif
#if RUNEIO_CODESET_KOI8_U
	{"KOI8U", namekind::record, &rl_KOI8_U, nullptr},
#endif
#if RUNEIO_CODESET_RK1048
	{"KZ1048", namekind::record, &rl_RK1048, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"L1", namekind::record, &rl_ISO_8859_1, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_16
	{"L10", namekind::record, &rl_ISO_8859_16, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_2
	{"L2", namekind::record, &rl_ISO_8859_2, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_3
	{"L3", namekind::record, &rl_ISO_8859_3, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_4
	{"L4", namekind::record, &rl_ISO_8859_4, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_9
	{"L5", namekind::record, &rl_ISO_8859_9, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_10
	{"L6", namekind::record, &rl_ISO_8859_10, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_13
	{"L7", namekind::record, &rl_ISO_8859_13, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_14
	{"L8", namekind::record, &rl_ISO_8859_14, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"LATIN0", namekind::record, &rl_ISO_8859_15, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"LATIN1", namekind::record, &rl_ISO_8859_1, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_16
	{"LATIN10", namekind::record, &rl_ISO_8859_16, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_2
	{"LATIN2", namekind::record, &rl_ISO_8859_2, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_3
	{"LATIN3", namekind::record, &rl_ISO_8859_3, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_4
	{"LATIN4", namekind::record, &rl_ISO_8859_4, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_9
	{"LATIN5", namekind::record, &rl_ISO_8859_9, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_10
	{"LATIN6", namekind::record, &rl_ISO_8859_10, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_13
	{"LATIN7", namekind::record, &rl_ISO_8859_13, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_14
	{"LATIN8", namekind::record, &rl_ISO_8859_14, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"LATIN9", namekind::record, &rl_ISO_8859_15, nullptr},
#endif
#if RUNEIO_CODESET_MACINTOSH
	{"MAC", namekind::record, &rl_MACINTOSH, nullptr},
#endif
#if RUNEIO_CODESET_MACINTOSH
	{"MACINTOSH", namekind::record, &rl_MACINTOSH, nullptr},
#endif
#if RUNEIO_CODESET_CP932
	{"MS932", namekind::record, &rl_CP932, nullptr},
#endif
#if RUNEIO_CODESET_GBK
	{"MS936", namekind::record, &rl_GBK, nullptr},
#endif
#if RUNEIO_CODESET_CP1252
	{"MSANSI", namekind::record, &rl_CP1252, nullptr},
#endif
#if RUNEIO_CODESET_CP1256
	{"MSARAB", namekind::record, &rl_CP1256, nullptr},
#endif
#if RUNEIO_CODESET_CP1251
	{"MSCYRL", namekind::record, &rl_CP1251, nullptr},
#endif
#if RUNEIO_CODESET_CP1250
	{"MSEE", namekind::record, &rl_CP1250, nullptr},
#endif
#if RUNEIO_CODESET_CP1253
	{"MSGREEK", namekind::record, &rl_CP1253, nullptr},
#endif
#if RUNEIO_CODESET_CP1255
	{"MSHEBR", namekind::record, &rl_CP1255, nullptr},
#endif
#if RUNEIO_CODESET_SHIFT_JIS
	{"MSKANJI", namekind::record, &rl_SHIFT_JIS, nullptr},
#endif
#if RUNEIO_CODESET_CP1254
	{"MSTURK", namekind::record, &rl_CP1254, nullptr},
#endif
#if RUNEIO_CODESET_PT154
	{"PT154", namekind::record, &rl_PT154, nullptr},
#endif
#if RUNEIO_CODESET_PT154
	{"PTCP154", namekind::record, &rl_PT154, nullptr},
#endif
#if RUNEIO_CODESET_RK1048
	{"RK1048", namekind::record, &rl_RK1048, nullptr},
#endif
#if RUNEIO_CODESET_SHIFT_JIS
	{"SHIFTJIS", namekind::record, &rl_SHIFT_JIS, nullptr},
#endif
#if RUNEIO_CODESET_SHIFT_JIS
	{"SJIS", namekind::record, &rl_SHIFT_JIS, nullptr},
#endif
#if RUNEIO_CODESET_RK1048
	{"STRK10482002", namekind::record, &rl_RK1048, nullptr},
#endif
#if RUNEIO_CODESET_TIS_620
	{"TIS620", namekind::record, &rl_TIS_620, nullptr},
#endif
#if RUNEIO_CODESET_TIS_620
	{"TIS6200", namekind::record, &rl_TIS_620, nullptr},
#endif
#if RUNEIO_CODESET_TIS_620
	{"TIS62025291", namekind::record, &rl_TIS_620, nullptr},
#endif
#if RUNEIO_CODESET_TIS_620
	{"TIS62025330", namekind::record, &rl_TIS_620, nullptr},
#endif
#if RUNEIO_CODESET_CP949
	{"UHC", namekind::record, &rl_CP949, nullptr},
#endif
#if RUNEIO_CODESET_EUC_JP
	{"UJIS", namekind::record, &rl_EUC_JP, nullptr},
#endif
	{"UNICODE", namekind::stateful, nullptr, nullptr, &rl_UNICODE},
#if RUNEIO_CODESET_ASCII
	{"USASCII", namekind::record, &rl_ASCII, nullptr},
#endif
#if RUNEIO_CODESET_UTF_16LE && RUNEIO_CODESET_UTF_16BE
	{"UTF16", namekind::bom, &rl_UTF_16LE, &rl_UTF_16BE, &rl_UTF_16},
#endif
#if RUNEIO_CODESET_UTF_16BE
	{"UTF16BE", namekind::record, &rl_UTF_16BE, nullptr},
#endif
#if RUNEIO_CODESET_UTF_16LE
	{"UTF16LE", namekind::record, &rl_UTF_16LE, nullptr},
#endif
#if RUNEIO_CODESET_UTF_32LE && RUNEIO_CODESET_UTF_32BE
	{"UTF32", namekind::bom, &rl_UTF_32LE, &rl_UTF_32BE, &rl_UTF_32},
#endif
#if RUNEIO_CODESET_UTF_32BE
	{"UTF32BE", namekind::record, &rl_UTF_32BE, nullptr},
#endif
#if RUNEIO_CODESET_UTF_32LE
	{"UTF32LE", namekind::record, &rl_UTF_32LE, nullptr},
#endif
	{"UTF7", namekind::stateful, nullptr, nullptr, &rl_UTF_7},
	{"UTF7IMAP", namekind::stateful, nullptr, nullptr, &rl_UTF_7_IMAP},
#if RUNEIO_CODESET_UTF_8
	{"UTF8", namekind::record, &rl_UTF_8, nullptr},
#endif
#if RUNEIO_CODESET_CP1257
	{"WINBALTRIM", namekind::record, &rl_CP1257, nullptr},
#endif
#if RUNEIO_CODESET_CP1250
	{"WINDOWS1250", namekind::record, &rl_CP1250, nullptr},
#endif
#if RUNEIO_CODESET_CP1251
	{"WINDOWS1251", namekind::record, &rl_CP1251, nullptr},
#endif
#if RUNEIO_CODESET_CP1252
	{"WINDOWS1252", namekind::record, &rl_CP1252, nullptr},
#endif
#if RUNEIO_CODESET_CP1253
	{"WINDOWS1253", namekind::record, &rl_CP1253, nullptr},
#endif
#if RUNEIO_CODESET_CP1254
	{"WINDOWS1254", namekind::record, &rl_CP1254, nullptr},
#endif
#if RUNEIO_CODESET_CP1255
	{"WINDOWS1255", namekind::record, &rl_CP1255, nullptr},
#endif
#if RUNEIO_CODESET_CP1256
	{"WINDOWS1256", namekind::record, &rl_CP1256, nullptr},
#endif
#if RUNEIO_CODESET_CP1257
	{"WINDOWS1257", namekind::record, &rl_CP1257, nullptr},
#endif
#if RUNEIO_CODESET_CP1258
	{"WINDOWS1258", namekind::record, &rl_CP1258, nullptr},
#endif
#if RUNEIO_CODESET_CP932
	{"WINDOWS31J", namekind::record, &rl_CP932, nullptr},
#endif
#if RUNEIO_CODESET_GBK
	{"WINDOWS936", namekind::record, &rl_GBK, nullptr},
#endif
};
const size_t ncodesetnames = sizeof codesetnames / sizeof codesetnames[0];

const localename localenames[] = {
	{"C", &rl_C},
	{"POSIX", &rl_C},
#if RUNEIO_CODESET_ISO_8859_1
	{"aa_DJ", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_UTF_8
	{"aa_ER", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"aa_ER@saaho", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"aa_ET", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"af_ZA", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_UTF_8
	{"agr_PE", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ak_GH", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"am_ET", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"an_ES", &rl_ISO_8859_15},
#endif
#if RUNEIO_CODESET_UTF_8
	{"anp_IN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"ar_AE", &rl_ISO_8859_6},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"ar_BH", &rl_ISO_8859_6},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"ar_DZ", &rl_ISO_8859_6},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"ar_EG", &rl_ISO_8859_6},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ar_IN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"ar_IQ", &rl_ISO_8859_6},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"ar_JO", &rl_ISO_8859_6},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"ar_KW", &rl_ISO_8859_6},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"ar_LB", &rl_ISO_8859_6},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"ar_LY", &rl_ISO_8859_6},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"ar_MA", &rl_ISO_8859_6},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"ar_OM", &rl_ISO_8859_6},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"ar_QA", &rl_ISO_8859_6},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"ar_SA", &rl_ISO_8859_6},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"ar_SD", &rl_ISO_8859_6},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ar_SS", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"ar_SY", &rl_ISO_8859_6},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"ar_TN", &rl_ISO_8859_6},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"ar_YE", &rl_ISO_8859_6},
#endif
#if RUNEIO_CODESET_UTF_8
	{"as_IN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"ast_ES", &rl_ISO_8859_15},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ayc_PE", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"az_AZ", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"az_IR", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_CP1251
	{"be_BY", &rl_CP1251},
#endif
#if RUNEIO_CODESET_UTF_8
	{"be_BY@latin", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"bem_ZM", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ber_DZ", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ber_MA", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_CP1251
	{"bg_BG", &rl_CP1251},
#endif
#if RUNEIO_CODESET_UTF_8
	{"bhb_IN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"bho_IN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"bho_NP", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"bi_VU", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"bn_BD", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"bn_IN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"bo_CN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"bo_IN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"br_FR", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"br_FR@euro", &rl_ISO_8859_15},
#endif
#if RUNEIO_CODESET_UTF_8
	{"brx_IN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_2
	{"bs_BA", &rl_ISO_8859_2},
#endif
#if RUNEIO_CODESET_UTF_8
	{"byn_ER", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"ca_AD", &rl_ISO_8859_15},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"ca_ES", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"ca_ES@euro", &rl_ISO_8859_15},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ca_ES@valencia", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"ca_FR", &rl_ISO_8859_15},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"ca_IT", &rl_ISO_8859_15},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ce_RU", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"chr_US", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ckb_IQ", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"cmn_TW", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"crh_UA", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_2
	{"cs_CZ", &rl_ISO_8859_2},
#endif
#if RUNEIO_CODESET_UTF_8
	{"csb_PL", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"cv_RU", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_14
	{"cy_GB", &rl_ISO_8859_14},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"da_DK", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"de_AT", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"de_AT@euro", &rl_ISO_8859_15},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"de_BE", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"de_BE@euro", &rl_ISO_8859_15},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"de_CH", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"de_DE", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"de_DE@euro", &rl_ISO_8859_15},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"de_IT", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_UTF_8
	{"de_LI", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"de_LU", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"de_LU@euro", &rl_ISO_8859_15},
#endif
#if RUNEIO_CODESET_UTF_8
	{"doi_IN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"dsb_DE", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"dv_MV", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"dz_BT", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_7
	{"el_CY", &rl_ISO_8859_7},
#endif
#if RUNEIO_CODESET_ISO_8859_7
	{"el_GR", &rl_ISO_8859_7},
#endif
#if RUNEIO_CODESET_ISO_8859_7
	{"el_GR@euro", &rl_ISO_8859_7},
#endif
#if RUNEIO_CODESET_UTF_8
	{"en_AG", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"en_AU", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"en_BW", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"en_CA", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"en_DK", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"en_GB", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"en_HK", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"en_IE", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"en_IE@euro", &rl_ISO_8859_15},
#endif
#if RUNEIO_CODESET_UTF_8
	{"en_IL", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"en_IN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"en_NG", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"en_NZ", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"en_PH", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_UTF_8
	{"en_SC", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"en_SG", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"en_US", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"en_ZA", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_UTF_8
	{"en_ZM", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"en_ZW", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_UTF_8
	{"eo", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"es_AR", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"es_BO", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"es_CL", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"es_CO", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"es_CR", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_UTF_8
	{"es_CU", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"es_DO", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"es_EC", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"es_ES", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"es_ES@euro", &rl_ISO_8859_15},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"es_GT", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"es_HN", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"es_MX", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"es_NI", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"es_PA", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"es_PE", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"es_PR", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"es_PY", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"es_SV", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"es_US", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"es_UY", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"es_VE", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"et_EE", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"eu_ES", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"eu_ES@euro", &rl_ISO_8859_15},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"eu_FR", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"eu_FR@euro", &rl_ISO_8859_15},
#endif
#if RUNEIO_CODESET_UTF_8
	{"fa_IR", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ff_SN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"fi_FI", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"fi_FI@euro", &rl_ISO_8859_15},
#endif
#if RUNEIO_CODESET_UTF_8
	{"fil_PH", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"fo_FO", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"fr_BE", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"fr_BE@euro", &rl_ISO_8859_15},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"fr_CA", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"fr_CH", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"fr_FR", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"fr_FR@euro", &rl_ISO_8859_15},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"fr_LU", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"fr_LU@euro", &rl_ISO_8859_15},
#endif
#if RUNEIO_CODESET_UTF_8
	{"fur_IT", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"fy_DE", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"fy_NL", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"ga_IE", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"ga_IE@euro", &rl_ISO_8859_15},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"gd_GB", &rl_ISO_8859_15},
#endif
#if RUNEIO_CODESET_UTF_8
	{"gez_ER", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"gez_ER@abegede", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"gez_ET", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"gez_ET@abegede", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"gl_ES", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"gl_ES@euro", &rl_ISO_8859_15},
#endif
#if RUNEIO_CODESET_UTF_8
	{"gu_IN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"gv_GB", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ha_NG", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"hak_TW", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_8
	{"he_IL", &rl_ISO_8859_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"hi_IN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"hif_FJ", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"hne_IN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_2
	{"hr_HR", &rl_ISO_8859_2},
#endif
#if RUNEIO_CODESET_ISO_8859_2
	{"hsb_DE", &rl_ISO_8859_2},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ht_HT", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_2
	{"hu_HU", &rl_ISO_8859_2},
#endif
#if RUNEIO_CODESET_UTF_8
	{"hy_AM", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ia_FR", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"id_ID", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ig_NG", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ik_CA", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"is_IS", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"it_CH", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"it_IT", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"it_IT@euro", &rl_ISO_8859_15},
#endif
#if RUNEIO_CODESET_UTF_8
	{"iu_CA", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_EUC_JP
	{"ja_JP", &rl_EUC_JP},
#endif
#if RUNEIO_CODESET_GEORGIAN_PS
	{"ka_GE", &rl_GEORGIAN_PS},
#endif
#if RUNEIO_CODESET_UTF_8
	{"kab_DZ", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_PT154
	{"kk_KZ", &rl_PT154},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"kl_GL", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_UTF_8
	{"km_KH", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"kn_IN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_EUC_KR
	{"ko_KR", &rl_EUC_KR},
#endif
#if RUNEIO_CODESET_UTF_8
	{"kok_IN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ks_IN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ks_IN@devanagari", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_9
	{"ku_TR", &rl_ISO_8859_9},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"kw_GB", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ky_KG", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"lb_LU", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_10
	{"lg_UG", &rl_ISO_8859_10},
#endif
#if RUNEIO_CODESET_UTF_8
	{"li_BE", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"li_NL", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"lij_IT", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ln_CD", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"lo_LA", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_13
	{"lt_LT", &rl_ISO_8859_13},
#endif
#if RUNEIO_CODESET_ISO_8859_13
	{"lv_LV", &rl_ISO_8859_13},
#endif
#if RUNEIO_CODESET_UTF_8
	{"lzh_TW", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"mag_IN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"mai_IN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"mai_NP", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"mfe_MU", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"mg_MG", &rl_ISO_8859_15},
#endif
#if RUNEIO_CODESET_UTF_8
	{"mhr_RU", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_13
	{"mi_NZ", &rl_ISO_8859_13},
#endif
#if RUNEIO_CODESET_UTF_8
	{"miq_NI", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"mjw_IN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_5
	{"mk_MK", &rl_ISO_8859_5},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ml_IN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"mn_MN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"mni_IN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"mnw_MM", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"mr_IN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"ms_MY", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_3
	{"mt_MT", &rl_ISO_8859_3},
#endif
#if RUNEIO_CODESET_UTF_8
	{"my_MM", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"nan_TW", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"nan_TW@latin", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"nb_NO", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_UTF_8
	{"nds_DE", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"nds_NL", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ne_NP", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"nhn_MX", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"niu_NU", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"niu_NZ", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"nl_AW", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"nl_BE", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"nl_BE@euro", &rl_ISO_8859_15},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"nl_NL", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"nl_NL@euro", &rl_ISO_8859_15},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"nn_NO", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_UTF_8
	{"nr_ZA", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"nso_ZA", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"oc_FR", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_UTF_8
	{"om_ET", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"om_KE", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_UTF_8
	{"or_IN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"os_RU", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"pa_IN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"pa_PK", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"pap_AW", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"pap_CW", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_2
	{"pl_PL", &rl_ISO_8859_2},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ps_AF", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"pt_BR", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"pt_PT", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"pt_PT@euro", &rl_ISO_8859_15},
#endif
#if RUNEIO_CODESET_UTF_8
	{"quz_PE", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"raj_IN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"rif_MA", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_2
	{"ro_RO", &rl_ISO_8859_2},
#endif
#if RUNEIO_CODESET_ISO_8859_5
	{"ru_RU", &rl_ISO_8859_5},
#endif
#if RUNEIO_CODESET_KOI8_U
	{"ru_UA", &rl_KOI8_U},
#endif
#if RUNEIO_CODESET_UTF_8
	{"rw_RW", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"sa_IN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"sah_RU", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"sat_IN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"sc_IT", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"sd_IN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"sd_IN@devanagari", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"se_NO", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"sgs_LT", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"shn_MM", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"shs_CA", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"si_LK", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"sid_ET", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_2
	{"sk_SK", &rl_ISO_8859_2},
#endif
#if RUNEIO_CODESET_ISO_8859_2
	{"sl_SI", &rl_ISO_8859_2},
#endif
#if RUNEIO_CODESET_UTF_8
	{"sm_WS", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"so_DJ", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_UTF_8
	{"so_ET", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"so_KE", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"so_SO", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"sq_AL", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_UTF_8
	{"sq_MK", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"sr_ME", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"sr_RS", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"sr_RS@latin", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ss_ZA", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"st_ZA", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"sv_FI", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"sv_FI@euro", &rl_ISO_8859_15},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"sv_SE", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_UTF_8
	{"sw_KE", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"sw_TZ", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"syr", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"szl_PL", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ta_IN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ta_LK", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"tcy_IN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"te_IN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_KOI8_T
	{"tg_TJ", &rl_KOI8_T},
#endif
#if RUNEIO_CODESET_TIS_620
	{"th_TH", &rl_TIS_620},
#endif
#if RUNEIO_CODESET_UTF_8
	{"the_NP", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ti_ER", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ti_ET", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"tig_ER", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"tk_TM", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"tl_PH", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_UTF_8
	{"tn_ZA", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"to_TO", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"tpi_PG", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_9
	{"tr_CY", &rl_ISO_8859_9},
#endif
#if RUNEIO_CODESET_ISO_8859_9
	{"tr_TR", &rl_ISO_8859_9},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ts_ZA", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"tt_RU", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"tt_RU@iqtelif", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ug_CN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_KOI8_U
	{"uk_UA", &rl_KOI8_U},
#endif
#if RUNEIO_CODESET_UTF_8
	{"unm_US", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ur_IN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ur_PK", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"uz_UZ", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_UTF_8
	{"uz_UZ@cyrillic", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ve_ZA", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"vi_VN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"wa_BE", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"wa_BE@euro", &rl_ISO_8859_15},
#endif
#if RUNEIO_CODESET_UTF_8
	{"wae_CH", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"wal_ET", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"wo_SN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"xh_ZA", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_CP1255
	{"yi_US", &rl_CP1255},
#endif
#if RUNEIO_CODESET_UTF_8
	{"yo_NG", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"yue_HK", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"yuw_PG", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_GB2312
	{"zh_CN", &rl_GB2312},
#endif
#if RUNEIO_CODESET_BIG5_HKSCS
	{"zh_HK", &rl_BIG5_HKSCS},
#endif
#if RUNEIO_CODESET_GB2312
	{"zh_SG", &rl_GB2312},
#endif
#if RUNEIO_CODESET_BIG5
	{"zh_TW", &rl_BIG5},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"zu_ZA", &rl_ISO_8859_1},
#endif
};
const size_t nlocalenames = sizeof localenames / sizeof localenames[0];

const char *const aliases_C[] = {nullptr};
#if RUNEIO_CODESET_UTF_8
const char *const aliases_UTF_8[] = {nullptr};
#endif
#if RUNEIO_CODESET_ASCII
const char *const aliases_ASCII[] = {"US-ASCII", "ANSI_X3.4-1968", "ISO646-US", "CSASCII", nullptr};
#endif
#if RUNEIO_CODESET_ISO_8859_1
const char *const aliases_ISO_8859_1[] = {"LATIN1", "L1", "IBM819", "CP819", "ISO-IR-100", nullptr};
#endif
#if RUNEIO_CODESET_ISO_8859_2
const char *const aliases_ISO_8859_2[] = {"LATIN2", "L2", "ISO-IR-101", nullptr};
#endif
#if RUNEIO_CODESET_ISO_8859_3
const char *const aliases_ISO_8859_3[] = {"LATIN3", "L3", "ISO-IR-109", nullptr};
#endif
#if RUNEIO_CODESET_ISO_8859_4
const char *const aliases_ISO_8859_4[] = {"LATIN4", "L4", "ISO-IR-110", nullptr};
#endif
#if RUNEIO_CODESET_ISO_8859_5
const char *const aliases_ISO_8859_5[] = {"CYRILLIC", "ISO-IR-144", nullptr};
#endif
#if RUNEIO_CODESET_ISO_8859_6
const char *const aliases_ISO_8859_6[] = {"ARABIC", "ECMA-114", "ASMO-708", "ISO-IR-127", nullptr};
#endif
#if RUNEIO_CODESET_ISO_8859_7
const char *const aliases_ISO_8859_7[] = {"GREEK", "GREEK8", "ECMA-118", "ELOT_928", "ISO-IR-126", nullptr};
#endif
#if RUNEIO_CODESET_ISO_8859_8
const char *const aliases_ISO_8859_8[] = {"HEBREW", "ISO-IR-138", nullptr};
#endif
#if RUNEIO_CODESET_ISO_8859_9
const char *const aliases_ISO_8859_9[] = {"LATIN5", "L5", "ISO-IR-148", nullptr};
#endif
#if RUNEIO_CODESET_ISO_8859_9E
const char *const aliases_ISO_8859_9E[] = {nullptr};
#endif
#if RUNEIO_CODESET_ISO_8859_10
const char *const aliases_ISO_8859_10[] = {"LATIN6", "L6", "ISO-IR-157", nullptr};
#endif
#if RUNEIO_CODESET_ISO_8859_11
const char *const aliases_ISO_8859_11[] = {nullptr};
#endif
#if RUNEIO_CODESET_ISO_8859_13
const char *const aliases_ISO_8859_13[] = {"LATIN7", "L7", "ISO-IR-179", nullptr};
#endif
#if RUNEIO_CODESET_ISO_8859_14
const char *const aliases_ISO_8859_14[] = {"LATIN8", "L8", "ISO-IR-199", nullptr};
#endif
#if RUNEIO_CODESET_ISO_8859_15
const char *const aliases_ISO_8859_15[] = {"LATIN-9", "LATIN0", "ISO-IR-203", nullptr};
#endif
#if RUNEIO_CODESET_ISO_8859_16
const char *const aliases_ISO_8859_16[] = {"LATIN10", "L10", "ISO-IR-226", nullptr};
#endif
#if RUNEIO_CODESET_KOI8_R
const char *const aliases_KOI8_R[] = {"CSKOI8R", nullptr};
#endif
#if RUNEIO_CODESET_KOI8_U
const char *const aliases_KOI8_U[] = {nullptr};
#endif
#if RUNEIO_CODESET_KOI8_T
const char *const aliases_KOI8_T[] = {nullptr};
#endif
#if RUNEIO_CODESET_CP1250
const char *const aliases_CP1250[] = {"WINDOWS-1250", "MS-EE", nullptr};
#endif
#if RUNEIO_CODESET_CP1251
const char *const aliases_CP1251[] = {"WINDOWS-1251", "MS-CYRL", nullptr};
#endif
#if RUNEIO_CODESET_CP1252
const char *const aliases_CP1252[] = {"WINDOWS-1252", "MS-ANSI", nullptr};
#endif
#if RUNEIO_CODESET_CP1253
const char *const aliases_CP1253[] = {"WINDOWS-1253", "MS-GREEK", nullptr};
#endif
#if RUNEIO_CODESET_CP1254
const char *const aliases_CP1254[] = {"WINDOWS-1254", "MS-TURK", nullptr};
#endif
#if RUNEIO_CODESET_CP1255
const char *const aliases_CP1255[] = {"WINDOWS-1255", "MS-HEBR", nullptr};
#endif
#if RUNEIO_CODESET_CP1256
const char *const aliases_CP1256[] = {"WINDOWS-1256", "MS-ARAB", nullptr};
#endif
#if RUNEIO_CODESET_CP1257
const char *const aliases_CP1257[] = {"WINDOWS-1257", "WINBALTRIM", nullptr};
#endif
#if RUNEIO_CODESET_CP1258
const char *const aliases_CP1258[] = {"WINDOWS-1258", nullptr};
#endif
#if RUNEIO_CODESET_CP866
const char *const aliases_CP866[] = {"IBM866", "866", "CSIBM866", nullptr};
#endif
#if RUNEIO_CODESET_PT154
const char *const aliases_PT154[] = {"PTCP154", "CP154", "CYRILLIC-ASIAN", nullptr};
#endif
#if RUNEIO_CODESET_RK1048
const char *const aliases_RK1048[] = {"KZ-1048", "STRK1048-2002", nullptr};
#endif
#if RUNEIO_CODESET_GEORGIAN_PS
const char *const aliases_GEORGIAN_PS[] = {nullptr};
#endif
#if RUNEIO_CODESET_ARMSCII_8
const char *const aliases_ARMSCII_8[] = {nullptr};
#endif
#if RUNEIO_CODESET_TIS_620
const char *const aliases_TIS_620[] = {"TIS620-0", "TIS620.2529-1", "TIS620.2533-0", "ISO-IR-166", nullptr};
#endif
#if RUNEIO_CODESET_CP437
const char *const aliases_CP437[] = {"IBM437", "437", "CSPC8CODEPAGE437", nullptr};
#endif
#if RUNEIO_CODESET_CP850
const char *const aliases_CP850[] = {"IBM850", "850", "CSPC850MULTILINGUAL", nullptr};
#endif
#if RUNEIO_CODESET_MACINTOSH
const char *const aliases_MACINTOSH[] = {"MAC", "CSMACINTOSH", nullptr};
#endif
#if RUNEIO_CODESET_CP932
const char *const aliases_CP932[] = {"WINDOWS-31J", "MS932", "IBM-943", nullptr};
#endif
#if RUNEIO_CODESET_SHIFT_JIS
const char *const aliases_SHIFT_JIS[] = {"SJIS", "MS_KANJI", "CSSHIFTJIS", nullptr};
#endif
#if RUNEIO_CODESET_EUC_JP
const char *const aliases_EUC_JP[] = {"UJIS", "CSEUCPKDFMTJAPANESE", nullptr};
#endif
#if RUNEIO_CODESET_CP949
const char *const aliases_CP949[] = {"UHC", nullptr};
#endif
#if RUNEIO_CODESET_EUC_KR
const char *const aliases_EUC_KR[] = {"CSEUCKR", nullptr};
#endif
#if RUNEIO_CODESET_JOHAB
const char *const aliases_JOHAB[] = {"CP1361", nullptr};
#endif
#if RUNEIO_CODESET_GB18030
const char *const aliases_GB18030[] = {nullptr};
#endif
#if RUNEIO_CODESET_GBK
const char *const aliases_GBK[] = {"CP936", "MS936", "WINDOWS-936", nullptr};
#endif
#if RUNEIO_CODESET_GB2312
const char *const aliases_GB2312[] = {"EUC-CN", "CSGB2312", nullptr};
#endif
#if RUNEIO_CODESET_BIG5_HKSCS
const char *const aliases_BIG5_HKSCS[] = {nullptr};
#endif
#if RUNEIO_CODESET_BIG5
const char *const aliases_BIG5[] = {"BIG-FIVE", "CN-BIG5", "CSBIG5", nullptr};
#endif
#if RUNEIO_CODESET_EUC_TW
const char *const aliases_EUC_TW[] = {"CSEUCTW", nullptr};
#endif
#if RUNEIO_CODESET_UTF_16LE
const char *const aliases_UTF_16LE[] = {nullptr};
#endif
#if RUNEIO_CODESET_UTF_16BE
const char *const aliases_UTF_16BE[] = {nullptr};
#endif
#if RUNEIO_CODESET_UTF_32LE
const char *const aliases_UTF_32LE[] = {nullptr};
#endif
#if RUNEIO_CODESET_UTF_32BE
const char *const aliases_UTF_32BE[] = {nullptr};
#endif

const recordnames recordaliases[] = {
	{&rl_C, aliases_C},
#if RUNEIO_CODESET_UTF_8
	{&rl_UTF_8, aliases_UTF_8},
#endif
#if RUNEIO_CODESET_ASCII
	{&rl_ASCII, aliases_ASCII},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{&rl_ISO_8859_1, aliases_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_2
	{&rl_ISO_8859_2, aliases_ISO_8859_2},
#endif
#if RUNEIO_CODESET_ISO_8859_3
	{&rl_ISO_8859_3, aliases_ISO_8859_3},
#endif
#if RUNEIO_CODESET_ISO_8859_4
	{&rl_ISO_8859_4, aliases_ISO_8859_4},
#endif
#if RUNEIO_CODESET_ISO_8859_5
	{&rl_ISO_8859_5, aliases_ISO_8859_5},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{&rl_ISO_8859_6, aliases_ISO_8859_6},
#endif
#if RUNEIO_CODESET_ISO_8859_7
	{&rl_ISO_8859_7, aliases_ISO_8859_7},
#endif
#if RUNEIO_CODESET_ISO_8859_8
	{&rl_ISO_8859_8, aliases_ISO_8859_8},
#endif
#if RUNEIO_CODESET_ISO_8859_9
	{&rl_ISO_8859_9, aliases_ISO_8859_9},
#endif
#if RUNEIO_CODESET_ISO_8859_9E
	{&rl_ISO_8859_9E, aliases_ISO_8859_9E},
#endif
#if RUNEIO_CODESET_ISO_8859_10
	{&rl_ISO_8859_10, aliases_ISO_8859_10},
#endif
#if RUNEIO_CODESET_ISO_8859_11
	{&rl_ISO_8859_11, aliases_ISO_8859_11},
#endif
#if RUNEIO_CODESET_ISO_8859_13
	{&rl_ISO_8859_13, aliases_ISO_8859_13},
#endif
#if RUNEIO_CODESET_ISO_8859_14
	{&rl_ISO_8859_14, aliases_ISO_8859_14},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{&rl_ISO_8859_15, aliases_ISO_8859_15},
#endif
#if RUNEIO_CODESET_ISO_8859_16
	{&rl_ISO_8859_16, aliases_ISO_8859_16},
#endif
#if RUNEIO_CODESET_KOI8_R
	{&rl_KOI8_R, aliases_KOI8_R},
#endif
#if RUNEIO_CODESET_KOI8_U
	{&rl_KOI8_U, aliases_KOI8_U},
#endif
#if RUNEIO_CODESET_KOI8_T
	{&rl_KOI8_T, aliases_KOI8_T},
#endif
#if RUNEIO_CODESET_CP1250
	{&rl_CP1250, aliases_CP1250},
#endif
#if RUNEIO_CODESET_CP1251
	{&rl_CP1251, aliases_CP1251},
#endif
#if RUNEIO_CODESET_CP1252
	{&rl_CP1252, aliases_CP1252},
#endif
#if RUNEIO_CODESET_CP1253
	{&rl_CP1253, aliases_CP1253},
#endif
#if RUNEIO_CODESET_CP1254
	{&rl_CP1254, aliases_CP1254},
#endif
#if RUNEIO_CODESET_CP1255
	{&rl_CP1255, aliases_CP1255},
#endif
#if RUNEIO_CODESET_CP1256
	{&rl_CP1256, aliases_CP1256},
#endif
#if RUNEIO_CODESET_CP1257
	{&rl_CP1257, aliases_CP1257},
#endif
#if RUNEIO_CODESET_CP1258
	{&rl_CP1258, aliases_CP1258},
#endif
#if RUNEIO_CODESET_CP866
	{&rl_CP866, aliases_CP866},
#endif
#if RUNEIO_CODESET_PT154
	{&rl_PT154, aliases_PT154},
#endif
#if RUNEIO_CODESET_RK1048
	{&rl_RK1048, aliases_RK1048},
#endif
#if RUNEIO_CODESET_GEORGIAN_PS
	{&rl_GEORGIAN_PS, aliases_GEORGIAN_PS},
#endif
#if RUNEIO_CODESET_ARMSCII_8
	{&rl_ARMSCII_8, aliases_ARMSCII_8},
#endif
#if RUNEIO_CODESET_TIS_620
	{&rl_TIS_620, aliases_TIS_620},
#endif
#if RUNEIO_CODESET_CP437
	{&rl_CP437, aliases_CP437},
#endif
#if RUNEIO_CODESET_CP850
	{&rl_CP850, aliases_CP850},
#endif
#if RUNEIO_CODESET_MACINTOSH
	{&rl_MACINTOSH, aliases_MACINTOSH},
#endif
#if RUNEIO_CODESET_CP932
	{&rl_CP932, aliases_CP932},
#endif
#if RUNEIO_CODESET_SHIFT_JIS
	{&rl_SHIFT_JIS, aliases_SHIFT_JIS},
#endif
#if RUNEIO_CODESET_EUC_JP
	{&rl_EUC_JP, aliases_EUC_JP},
#endif
#if RUNEIO_CODESET_CP949
	{&rl_CP949, aliases_CP949},
#endif
#if RUNEIO_CODESET_EUC_KR
	{&rl_EUC_KR, aliases_EUC_KR},
#endif
#if RUNEIO_CODESET_JOHAB
	{&rl_JOHAB, aliases_JOHAB},
#endif
#if RUNEIO_CODESET_GB18030
	{&rl_GB18030, aliases_GB18030},
#endif
#if RUNEIO_CODESET_GBK
	{&rl_GBK, aliases_GBK},
#endif
#if RUNEIO_CODESET_GB2312
	{&rl_GB2312, aliases_GB2312},
#endif
#if RUNEIO_CODESET_BIG5_HKSCS
	{&rl_BIG5_HKSCS, aliases_BIG5_HKSCS},
#endif
#if RUNEIO_CODESET_BIG5
	{&rl_BIG5, aliases_BIG5},
#endif
#if RUNEIO_CODESET_EUC_TW
	{&rl_EUC_TW, aliases_EUC_TW},
#endif
#if RUNEIO_CODESET_UTF_16LE
	{&rl_UTF_16LE, aliases_UTF_16LE},
#endif
#if RUNEIO_CODESET_UTF_16BE
	{&rl_UTF_16BE, aliases_UTF_16BE},
#endif
#if RUNEIO_CODESET_UTF_32LE
	{&rl_UTF_32LE, aliases_UTF_32LE},
#endif
#if RUNEIO_CODESET_UTF_32BE
	{&rl_UTF_32BE, aliases_UTF_32BE},
#endif
};
const size_t nrecordaliases = sizeof recordaliases / sizeof recordaliases[0];

}  // namespace runeio

// The built-in records, "C" first.
const runelocale *const runelocales[] = {
	&runeio::rl_C,
#if RUNEIO_CODESET_UTF_8
	&runeio::rl_UTF_8,
#endif
#if RUNEIO_CODESET_ASCII
	&runeio::rl_ASCII,
#endif
#if RUNEIO_CODESET_ISO_8859_1
	&runeio::rl_ISO_8859_1,
#endif
#if RUNEIO_CODESET_ISO_8859_2
	&runeio::rl_ISO_8859_2,
#endif
#if RUNEIO_CODESET_ISO_8859_3
	&runeio::rl_ISO_8859_3,
#endif
#if RUNEIO_CODESET_ISO_8859_4
	&runeio::rl_ISO_8859_4,
#endif
#if RUNEIO_CODESET_ISO_8859_5
	&runeio::rl_ISO_8859_5,
#endif
#if RUNEIO_CODESET_ISO_8859_6
	&runeio::rl_ISO_8859_6,
#endif
#if RUNEIO_CODESET_ISO_8859_7
	&runeio::rl_ISO_8859_7,
#endif
#if RUNEIO_CODESET_ISO_8859_8
	&runeio::rl_ISO_8859_8,
#endif
#if RUNEIO_CODESET_ISO_8859_9
	&runeio::rl_ISO_8859_9,
#endif
#if RUNEIO_CODESET_ISO_8859_9E
	&runeio::rl_ISO_8859_9E,
#endif
#if RUNEIO_CODESET_ISO_8859_10
	&runeio::rl_ISO_8859_10,
#endif
#if RUNEIO_CODESET_ISO_8859_11
	&runeio::rl_ISO_8859_11,
#endif
#if RUNEIO_CODESET_ISO_8859_13
	&runeio::rl_ISO_8859_13,
#endif
#if RUNEIO_CODESET_ISO_8859_14
	&runeio::rl_ISO_8859_14,
#endif
#if RUNEIO_CODESET_ISO_8859_15
	&runeio::rl_ISO_8859_15,
#endif
#if RUNEIO_CODESET_ISO_8859_16
	&runeio::rl_ISO_8859_16,
#endif
#if RUNEIO_CODESET_KOI8_R
	&runeio::rl_KOI8_R,
#endif
#if RUNEIO_CODESET_KOI8_U
	&runeio::rl_KOI8_U,
#endif
#if RUNEIO_CODESET_KOI8_T
	&runeio::rl_KOI8_T,
#endif
#if RUNEIO_CODESET_CP1250
	&runeio::rl_CP1250,
#endif
#if RUNEIO_CODESET_CP1251
	&runeio::rl_CP1251,
#endif
#if RUNEIO_CODESET_CP1252
	&runeio::rl_CP1252,
#endif
#if RUNEIO_CODESET_CP1253
	&runeio::rl_CP1253,
#endif
#if RUNEIO_CODESET_CP1254
	&runeio::rl_CP1254,
#endif
#if RUNEIO_CODESET_CP1255
	&runeio::rl_CP1255,
#endif
#if RUNEIO_CODESET_CP1256
	&runeio::rl_CP1256,
#endif
#if RUNEIO_CODESET_CP1257
	&runeio::rl_CP1257,
#endif
#if RUNEIO_CODESET_CP1258
	&runeio::rl_CP1258,
#endif
#if RUNEIO_CODESET_CP866
	&runeio::rl_CP866,
#endif
#if RUNEIO_CODESET_PT154
	&runeio::rl_PT154,
#endif
#if RUNEIO_CODESET_RK1048
	&runeio::rl_RK1048,
#endif
#if RUNEIO_CODESET_GEORGIAN_PS
	&runeio::rl_GEORGIAN_PS,
#endif
#if RUNEIO_CODESET_ARMSCII_8
	&runeio::rl_ARMSCII_8,
#endif
#if RUNEIO_CODESET_TIS_620
	&runeio::rl_TIS_620,
#endif
#if RUNEIO_CODESET_CP437
	&runeio::rl_CP437,
#endif
#if RUNEIO_CODESET_CP850
	&runeio::rl_CP850,
#endif
#if RUNEIO_CODESET_MACINTOSH
	&runeio::rl_MACINTOSH,
#endif
#if RUNEIO_CODESET_CP932
	&runeio::rl_CP932,
#endif
#if RUNEIO_CODESET_SHIFT_JIS
	&runeio::rl_SHIFT_JIS,
#endif
#if RUNEIO_CODESET_EUC_JP
	&runeio::rl_EUC_JP,
#endif
#if RUNEIO_CODESET_CP949
	&runeio::rl_CP949,
#endif
#if RUNEIO_CODESET_EUC_KR
	&runeio::rl_EUC_KR,
#endif
#if RUNEIO_CODESET_JOHAB
	&runeio::rl_JOHAB,
#endif
#if RUNEIO_CODESET_GB18030
	&runeio::rl_GB18030,
#endif
#if RUNEIO_CODESET_GBK
	&runeio::rl_GBK,
#endif
#if RUNEIO_CODESET_GB2312
	&runeio::rl_GB2312,
#endif
#if RUNEIO_CODESET_BIG5_HKSCS
	&runeio::rl_BIG5_HKSCS,
#endif
#if RUNEIO_CODESET_BIG5
	&runeio::rl_BIG5,
#endif
#if RUNEIO_CODESET_EUC_TW
	&runeio::rl_EUC_TW,
#endif
#if RUNEIO_CODESET_UTF_16LE
	&runeio::rl_UTF_16LE,
#endif
#if RUNEIO_CODESET_UTF_16BE
	&runeio::rl_UTF_16BE,
#endif
#if RUNEIO_CODESET_UTF_32LE
	&runeio::rl_UTF_32LE,
#endif
#if RUNEIO_CODESET_UTF_32BE
	&runeio::rl_UTF_32BE,
#endif
	nullptr,
};
