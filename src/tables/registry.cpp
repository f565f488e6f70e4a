// The registry: every record, name and alias, and the locales' default codesets.
// GENERATED from gen/codesets.py and /usr/share/i18n/SUPPORTED by `python3 gen/generate.py` with glibc 2.36; do not edit.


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
extern const runelocale rl_IBM943;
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
extern const runelocale rl_ASMO_449;
extern const runelocale rl_BRF;
extern const runelocale rl_BS_4730;
extern const runelocale rl_CP10007;
extern const runelocale rl_CP1125;
extern const runelocale rl_CP737;
extern const runelocale rl_CP770;
extern const runelocale rl_CP771;
extern const runelocale rl_CP772;
extern const runelocale rl_CP773;
extern const runelocale rl_CP774;
extern const runelocale rl_CP775;
extern const runelocale rl_CSA_Z243_4_1985_1;
extern const runelocale rl_CSA_Z243_4_1985_2;
extern const runelocale rl_CSN_369103;
extern const runelocale rl_CWI;
extern const runelocale rl_DEC_MCS;
extern const runelocale rl_DIN_66003;
extern const runelocale rl_DS_2089;
extern const runelocale rl_EBCDIC_AT_DE;
extern const runelocale rl_EBCDIC_AT_DE_A;
extern const runelocale rl_EBCDIC_CA_FR;
extern const runelocale rl_EBCDIC_DK_NO;
extern const runelocale rl_EBCDIC_DK_NO_A;
extern const runelocale rl_EBCDIC_ES;
extern const runelocale rl_EBCDIC_ES_A;
extern const runelocale rl_EBCDIC_ES_S;
extern const runelocale rl_EBCDIC_FI_SE;
extern const runelocale rl_EBCDIC_FI_SE_A;
extern const runelocale rl_EBCDIC_FR;
extern const runelocale rl_EBCDIC_IS_FRISS;
extern const runelocale rl_EBCDIC_IT;
extern const runelocale rl_EBCDIC_PT;
extern const runelocale rl_EBCDIC_UK;
extern const runelocale rl_EBCDIC_US;
extern const runelocale rl_ECMA_CYRILLIC;
extern const runelocale rl_ES;
extern const runelocale rl_ES2;
extern const runelocale rl_GB_1988_80;
extern const runelocale rl_GEORGIAN_ACADEMY;
extern const runelocale rl_GOST_19768_74;
extern const runelocale rl_GREEK_CCITT;
extern const runelocale rl_GREEK7;
extern const runelocale rl_GREEK7_OLD;
extern const runelocale rl_HP_GREEK8;
extern const runelocale rl_HP_ROMAN8;
extern const runelocale rl_HP_ROMAN9;
extern const runelocale rl_HP_THAI8;
extern const runelocale rl_HP_TURKISH8;
extern const runelocale rl_IBM037;
extern const runelocale rl_IBM038;
extern const runelocale rl_IBM1004;
extern const runelocale rl_IBM1008;
extern const runelocale rl_IBM1025;
extern const runelocale rl_IBM1026;
extern const runelocale rl_IBM1046;
extern const runelocale rl_IBM1047;
extern const runelocale rl_IBM1097;
extern const runelocale rl_IBM1112;
extern const runelocale rl_IBM1122;
extern const runelocale rl_IBM1123;
extern const runelocale rl_IBM1124;
extern const runelocale rl_IBM1129;
extern const runelocale rl_IBM1130;
extern const runelocale rl_IBM1132;
extern const runelocale rl_IBM1133;
extern const runelocale rl_IBM1137;
extern const runelocale rl_IBM1140;
extern const runelocale rl_IBM1141;
extern const runelocale rl_IBM1142;
extern const runelocale rl_IBM1143;
extern const runelocale rl_IBM1144;
extern const runelocale rl_IBM1145;
extern const runelocale rl_IBM1146;
extern const runelocale rl_IBM1147;
extern const runelocale rl_IBM1148;
extern const runelocale rl_IBM1149;
extern const runelocale rl_IBM1153;
extern const runelocale rl_IBM1154;
extern const runelocale rl_IBM1155;
extern const runelocale rl_IBM1156;
extern const runelocale rl_IBM1157;
extern const runelocale rl_IBM1158;
extern const runelocale rl_IBM1160;
extern const runelocale rl_IBM1161;
extern const runelocale rl_IBM1162;
extern const runelocale rl_IBM1163;
extern const runelocale rl_IBM1164;
extern const runelocale rl_IBM1166;
extern const runelocale rl_IBM1167;
extern const runelocale rl_IBM12712;
extern const runelocale rl_IBM16804;
extern const runelocale rl_IBM256;
extern const runelocale rl_IBM273;
extern const runelocale rl_IBM274;
extern const runelocale rl_IBM275;
extern const runelocale rl_IBM277;
extern const runelocale rl_IBM278;
extern const runelocale rl_IBM280;
extern const runelocale rl_IBM281;
extern const runelocale rl_IBM284;
extern const runelocale rl_IBM285;
extern const runelocale rl_IBM290;
extern const runelocale rl_IBM297;
extern const runelocale rl_IBM420;
extern const runelocale rl_IBM423;
extern const runelocale rl_IBM424;
extern const runelocale rl_IBM4517;
extern const runelocale rl_IBM4899;
extern const runelocale rl_IBM4909;
extern const runelocale rl_IBM4971;
extern const runelocale rl_IBM500;
extern const runelocale rl_IBM5347;
extern const runelocale rl_IBM803;
extern const runelocale rl_IBM851;
extern const runelocale rl_IBM852;
extern const runelocale rl_IBM855;
extern const runelocale rl_IBM856;
extern const runelocale rl_IBM857;
extern const runelocale rl_IBM858;
extern const runelocale rl_IBM860;
extern const runelocale rl_IBM861;
extern const runelocale rl_IBM862;
extern const runelocale rl_IBM863;
extern const runelocale rl_IBM864;
extern const runelocale rl_IBM865;
extern const runelocale rl_IBM866NAV;
extern const runelocale rl_IBM868;
extern const runelocale rl_IBM869;
extern const runelocale rl_IBM870;
extern const runelocale rl_IBM871;
extern const runelocale rl_IBM874;
extern const runelocale rl_IBM875;
extern const runelocale rl_IBM880;
extern const runelocale rl_IBM891;
extern const runelocale rl_IBM901;
extern const runelocale rl_IBM902;
extern const runelocale rl_IBM903;
extern const runelocale rl_IBM9030;
extern const runelocale rl_IBM904;
extern const runelocale rl_IBM905;
extern const runelocale rl_IBM9066;
extern const runelocale rl_IBM918;
extern const runelocale rl_IBM921;
extern const runelocale rl_IBM922;
extern const runelocale rl_IBM9448;
extern const runelocale rl_IEC_P27_1;
extern const runelocale rl_INIS;
extern const runelocale rl_INIS_8;
extern const runelocale rl_INIS_CYRILLIC;
extern const runelocale rl_ISIRI_3342;
extern const runelocale rl_ISO_IR_197;
extern const runelocale rl_ISO_IR_209;
extern const runelocale rl_ISO_10367_BOX;
extern const runelocale rl_ISO_11548_1;
extern const runelocale rl_ISO_2033;
extern const runelocale rl_ISO_5427;
extern const runelocale rl_ISO_5427_EXT;
extern const runelocale rl_ISO_5428;
extern const runelocale rl_IT;
extern const runelocale rl_JIS_C6220_1969_RO;
extern const runelocale rl_JIS_C6229_1984_B;
extern const runelocale rl_JUS_I_B1_002;
extern const runelocale rl_KOI_8;
extern const runelocale rl_KOI8_RU;
extern const runelocale rl_KSC5636;
extern const runelocale rl_LATIN_GREEK;
extern const runelocale rl_LATIN_GREEK_1;
extern const runelocale rl_MAC_CENTRALEUROPE;
extern const runelocale rl_MAC_IS;
extern const runelocale rl_MAC_SAMI;
extern const runelocale rl_MAC_UK;
extern const runelocale rl_MIK;
extern const runelocale rl_MSZ_7795_3;
extern const runelocale rl_NATS_DANO;
extern const runelocale rl_NATS_SEFI;
extern const runelocale rl_NC_NC00_10;
extern const runelocale rl_NF_Z_62_010;
extern const runelocale rl_NF_Z_62_010_1973;
extern const runelocale rl_NS_4551_1;
extern const runelocale rl_NS_4551_2;
extern const runelocale rl_PT;
extern const runelocale rl_PT2;
extern const runelocale rl_SEN_850200_B;
extern const runelocale rl_SEN_850200_C;
extern const runelocale rl_TCVN5712_1;
extern const runelocale rl_VISCII;
extern const runelocale rl_WIN_SAMI_2;
extern const runelocale rl_IBM932;
extern const runelocale rl_EUC_JP_MS;
extern const runelocale rl_EUC_JISX0213;
extern const runelocale rl_SHIFT_JISX0213;
extern const runelocale rl_ISO_6937;
extern const runelocale rl_ISO_6937_2;
extern const runelocale rl_ANSI_X3_110;
extern const runelocale rl_T_61_8BIT;
extern const runelocale rl_UCS_2LE;
extern const runelocale rl_UCS_2BE;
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
extern const runelocale rl_TSCII;

const codesetname codesetnames[] = {
#if RUNEIO_CODESET_IBM037
	{"037", namekind::record, &rl_IBM037, nullptr},
#endif
#if RUNEIO_CODESET_IBM1026
	{"1026", namekind::record, &rl_IBM1026, nullptr},
#endif
#if RUNEIO_CODESET_IBM1046
	{"1046", namekind::record, &rl_IBM1046, nullptr},
#endif
#if RUNEIO_CODESET_IBM1047
	{"1047", namekind::record, &rl_IBM1047, nullptr},
#endif
#if RUNEIO_CODESET_UTF_32BE
	{"106461:1993", namekind::record, &rl_UTF_32BE, nullptr},
#endif
#if RUNEIO_CODESET_UTF_32BE
	{"106461:1993/UCS4", namekind::record, &rl_UTF_32BE, nullptr},
#endif
#if RUNEIO_CODESET_CP1125
	{"1125", namekind::record, &rl_CP1125, nullptr},
#endif
#if RUNEIO_CODESET_IBM1140
	{"1140", namekind::record, &rl_IBM1140, nullptr},
#endif
#if RUNEIO_CODESET_CP1250
	{"1250", namekind::record, &rl_CP1250, nullptr},
#endif
#if RUNEIO_CODESET_CP1251
	{"1251", namekind::record, &rl_CP1251, nullptr},
#endif
#if RUNEIO_CODESET_CP1252
	{"1252", namekind::record, &rl_CP1252, nullptr},
#endif
#if RUNEIO_CODESET_CP1253
	{"1253", namekind::record, &rl_CP1253, nullptr},
#endif
#if RUNEIO_CODESET_CP1254
	{"1254", namekind::record, &rl_CP1254, nullptr},
#endif
#if RUNEIO_CODESET_CP1255
	{"1255", namekind::record, &rl_CP1255, nullptr},
#endif
#if RUNEIO_CODESET_CP1256
	{"1256", namekind::record, &rl_CP1256, nullptr},
#endif
#if RUNEIO_CODESET_CP1257
	{"1257", namekind::record, &rl_CP1257, nullptr},
#endif
#if RUNEIO_CODESET_CP1258
	{"1258", namekind::record, &rl_CP1258, nullptr},
#endif
#if RUNEIO_CODESET_IBM273
	{"273", namekind::record, &rl_IBM273, nullptr},
#endif
#if RUNEIO_CODESET_IBM424
	{"424", namekind::record, &rl_IBM424, nullptr},
#endif
#if RUNEIO_CODESET_CP437
	{"437", namekind::record, &rl_CP437, nullptr},
#endif
#if RUNEIO_CODESET_IBM500
	{"500", namekind::record, &rl_IBM500, nullptr},
#endif
#if RUNEIO_CODESET_IBM500
	{"500V1", namekind::record, &rl_IBM500, nullptr},
#endif
#if RUNEIO_CODESET_ASCII
	{"646", namekind::record, &rl_ASCII, nullptr},
#endif
#if RUNEIO_CODESET_CP775
	{"775", namekind::record, &rl_CP775, nullptr},
#endif
#if RUNEIO_CODESET_CP850
	{"850", namekind::record, &rl_CP850, nullptr},
#endif
#if RUNEIO_CODESET_IBM851
	{"851", namekind::record, &rl_IBM851, nullptr},
#endif
#if RUNEIO_CODESET_IBM852
	{"852", namekind::record, &rl_IBM852, nullptr},
#endif
#if RUNEIO_CODESET_IBM855
	{"855", namekind::record, &rl_IBM855, nullptr},
#endif
#if RUNEIO_CODESET_IBM856
	{"856", namekind::record, &rl_IBM856, nullptr},
#endif
#if RUNEIO_CODESET_IBM857
	{"857", namekind::record, &rl_IBM857, nullptr},
#endif
#if RUNEIO_CODESET_IBM858
	{"858", namekind::record, &rl_IBM858, nullptr},
#endif
#if RUNEIO_CODESET_IBM860
	{"860", namekind::record, &rl_IBM860, nullptr},
#endif
#if RUNEIO_CODESET_IBM861
	{"861", namekind::record, &rl_IBM861, nullptr},
#endif
#if RUNEIO_CODESET_IBM862
	{"862", namekind::record, &rl_IBM862, nullptr},
#endif
#if RUNEIO_CODESET_IBM863
	{"863", namekind::record, &rl_IBM863, nullptr},
#endif
#if RUNEIO_CODESET_IBM864
	{"864", namekind::record, &rl_IBM864, nullptr},
#endif
#if RUNEIO_CODESET_IBM865
	{"865", namekind::record, &rl_IBM865, nullptr},
#endif
#if RUNEIO_CODESET_CP866
	{"866", namekind::record, &rl_CP866, nullptr},
#endif
#if RUNEIO_CODESET_IBM866NAV
	{"866NAV", namekind::record, &rl_IBM866NAV, nullptr},
#endif
#if RUNEIO_CODESET_IBM869
	{"869", namekind::record, &rl_IBM869, nullptr},
#endif
#if RUNEIO_CODESET_IBM874
	{"874", namekind::record, &rl_IBM874, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"8859", namekind::record, &rl_ISO_8859_1, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"88591", namekind::record, &rl_ISO_8859_1, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_2
	{"88592", namekind::record, &rl_ISO_8859_2, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_3
	{"88593", namekind::record, &rl_ISO_8859_3, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_4
	{"88594", namekind::record, &rl_ISO_8859_4, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_5
	{"88595", namekind::record, &rl_ISO_8859_5, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"88596", namekind::record, &rl_ISO_8859_6, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_7
	{"88597", namekind::record, &rl_ISO_8859_7, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_8
	{"88598", namekind::record, &rl_ISO_8859_8, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_9
	{"88599", namekind::record, &rl_ISO_8859_9, nullptr},
#endif
#if RUNEIO_CODESET_IBM904
	{"904", namekind::record, &rl_IBM904, nullptr},
#endif
#if RUNEIO_CODESET_CP932
	{"932", namekind::record, &rl_CP932, nullptr},
#endif
#if RUNEIO_CODESET_GBK
	{"936", namekind::record, &rl_GBK, nullptr},
#endif
#if RUNEIO_CODESET_CP949
	{"949", namekind::record, &rl_CP949, nullptr},
#endif
#if RUNEIO_CODESET_BIG5
	{"950", namekind::record, &rl_BIG5, nullptr},
#endif
#if RUNEIO_CODESET_ANSI_X3_110
	{"ANSIX3110", namekind::record, &rl_ANSI_X3_110, nullptr},
#endif
#if RUNEIO_CODESET_ANSI_X3_110
	{"ANSIX31101983", namekind::record, &rl_ANSI_X3_110, nullptr},
#endif
#if RUNEIO_CODESET_ASCII
	{"ANSIX34", namekind::record, &rl_ASCII, nullptr},
#endif
#if RUNEIO_CODESET_ASCII
	{"ANSIX341968", namekind::record, &rl_ASCII, nullptr},
#endif
#if RUNEIO_CODESET_ASCII
	{"ANSIX341986", namekind::record, &rl_ASCII, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"ARABIC", namekind::record, &rl_ISO_8859_6, nullptr},
#endif
#if RUNEIO_CODESET_ASMO_449
	{"ARABIC7", namekind::record, &rl_ASMO_449, nullptr},
#endif
#if RUNEIO_CODESET_ARMSCII_8
	{"ARMSCII8", namekind::record, &rl_ARMSCII_8, nullptr},
#endif
#if RUNEIO_CODESET_ASCII
	{"ASCII", namekind::record, &rl_ASCII, nullptr},
#endif
#if RUNEIO_CODESET_ASMO_449
	{"ASMO449", namekind::record, &rl_ASMO_449, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"ASMO708", namekind::record, &rl_ISO_8859_6, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_13
	{"BALTIC", namekind::record, &rl_ISO_8859_13, nullptr},
#endif
#if RUNEIO_CODESET_BIG5
	{"BIG5", namekind::record, &rl_BIG5, nullptr},
#endif
#if RUNEIO_CODESET_BIG5_HKSCS
	{"BIG5HKSCS", namekind::record, &rl_BIG5_HKSCS, nullptr},
#endif
#if RUNEIO_CODESET_BIG5
	{"BIG5TW", namekind::record, &rl_BIG5, nullptr},
#endif
#if RUNEIO_CODESET_BIG5
	{"BIGFIVE", namekind::record, &rl_BIG5, nullptr},
#endif
#if RUNEIO_CODESET_BRF
	{"BRF", namekind::record, &rl_BRF, nullptr},
#endif
#if RUNEIO_CODESET_BS_4730
	{"BS4730", namekind::record, &rl_BS_4730, nullptr},
#endif
#if RUNEIO_CODESET_CSA_Z243_4_1985_1
	{"CA", namekind::record, &rl_CSA_Z243_4_1985_1, nullptr},
#endif
#if RUNEIO_CODESET_GBK
	{"CHINESE", namekind::record, &rl_GBK, nullptr},
#endif
#if RUNEIO_CODESET_GB_1988_80
	{"CN", namekind::record, &rl_GB_1988_80, nullptr},
#endif
#if RUNEIO_CODESET_BIG5
	{"CNBIG5", namekind::record, &rl_BIG5, nullptr},
#endif
#if RUNEIO_CODESET_GB2312
	{"CNGB", namekind::record, &rl_GB2312, nullptr},
#endif
#if RUNEIO_CODESET_IBM037
	{"CP037", namekind::record, &rl_IBM037, nullptr},
#endif
#if RUNEIO_CODESET_IBM038
	{"CP038", namekind::record, &rl_IBM038, nullptr},
#endif
#if RUNEIO_CODESET_CP10007
	{"CP10007", namekind::record, &rl_CP10007, nullptr},
#endif
#if RUNEIO_CODESET_IBM1004
	{"CP1004", namekind::record, &rl_IBM1004, nullptr},
#endif
#if RUNEIO_CODESET_IBM1008
	{"CP1008", namekind::record, &rl_IBM1008, nullptr},
#endif
#if RUNEIO_CODESET_IBM1025
	{"CP1025", namekind::record, &rl_IBM1025, nullptr},
#endif
#if RUNEIO_CODESET_IBM1026
	{"CP1026", namekind::record, &rl_IBM1026, nullptr},
#endif
#if RUNEIO_CODESET_IBM1046
	{"CP1046", namekind::record, &rl_IBM1046, nullptr},
#endif
#if RUNEIO_CODESET_IBM1047
	{"CP1047", namekind::record, &rl_IBM1047, nullptr},
#endif
#if RUNEIO_CODESET_HP_ROMAN8
	{"CP1051", namekind::record, &rl_HP_ROMAN8, nullptr},
#endif
#if RUNEIO_CODESET_IBM037
	{"CP1070", namekind::record, &rl_IBM037, nullptr},
#endif
#if RUNEIO_CODESET_IBM284
	{"CP1079", namekind::record, &rl_IBM284, nullptr},
#endif
#if RUNEIO_CODESET_IBM297
	{"CP1081", namekind::record, &rl_IBM297, nullptr},
#endif
#if RUNEIO_CODESET_IBM500
	{"CP1084", namekind::record, &rl_IBM500, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"CP1089", namekind::record, &rl_ISO_8859_6, nullptr},
#endif
#if RUNEIO_CODESET_IBM1097
	{"CP1097", namekind::record, &rl_IBM1097, nullptr},
#endif
#if RUNEIO_CODESET_IBM1112
	{"CP1112", namekind::record, &rl_IBM1112, nullptr},
#endif
#if RUNEIO_CODESET_IBM1122
	{"CP1122", namekind::record, &rl_IBM1122, nullptr},
#endif
#if RUNEIO_CODESET_IBM1123
	{"CP1123", namekind::record, &rl_IBM1123, nullptr},
#endif
#if RUNEIO_CODESET_IBM1124
	{"CP1124", namekind::record, &rl_IBM1124, nullptr},
#endif
#if RUNEIO_CODESET_CP1125
	{"CP1125", namekind::record, &rl_CP1125, nullptr},
#endif
#if RUNEIO_CODESET_IBM1129
	{"CP1129", namekind::record, &rl_IBM1129, nullptr},
#endif
#if RUNEIO_CODESET_IBM1130
	{"CP1130", namekind::record, &rl_IBM1130, nullptr},
#endif
#if RUNEIO_CODESET_IBM1132
	{"CP1132", namekind::record, &rl_IBM1132, nullptr},
#endif
#if RUNEIO_CODESET_IBM1133
	{"CP1133", namekind::record, &rl_IBM1133, nullptr},
#endif
#if RUNEIO_CODESET_IBM1137
	{"CP1137", namekind::record, &rl_IBM1137, nullptr},
#endif
#if RUNEIO_CODESET_IBM1140
	{"CP1140", namekind::record, &rl_IBM1140, nullptr},
#endif
#if RUNEIO_CODESET_IBM1141
	{"CP1141", namekind::record, &rl_IBM1141, nullptr},
#endif
#if RUNEIO_CODESET_IBM1142
	{"CP1142", namekind::record, &rl_IBM1142, nullptr},
#endif
#if RUNEIO_CODESET_IBM1143
	{"CP1143", namekind::record, &rl_IBM1143, nullptr},
#endif
#if RUNEIO_CODESET_IBM1144
	{"CP1144", namekind::record, &rl_IBM1144, nullptr},
#endif
#if RUNEIO_CODESET_IBM1145
	{"CP1145", namekind::record, &rl_IBM1145, nullptr},
#endif
#if RUNEIO_CODESET_IBM1146
	{"CP1146", namekind::record, &rl_IBM1146, nullptr},
#endif
#if RUNEIO_CODESET_IBM1147
	{"CP1147", namekind::record, &rl_IBM1147, nullptr},
#endif
#if RUNEIO_CODESET_IBM1148
	{"CP1148", namekind::record, &rl_IBM1148, nullptr},
#endif
#if RUNEIO_CODESET_IBM1149
	{"CP1149", namekind::record, &rl_IBM1149, nullptr},
#endif
#if RUNEIO_CODESET_IBM1153
	{"CP1153", namekind::record, &rl_IBM1153, nullptr},
#endif
#if RUNEIO_CODESET_IBM1154
	{"CP1154", namekind::record, &rl_IBM1154, nullptr},
#endif
#if RUNEIO_CODESET_IBM1155
	{"CP1155", namekind::record, &rl_IBM1155, nullptr},
#endif
#if RUNEIO_CODESET_IBM1156
	{"CP1156", namekind::record, &rl_IBM1156, nullptr},
#endif
#if RUNEIO_CODESET_IBM1157
	{"CP1157", namekind::record, &rl_IBM1157, nullptr},
#endif
#if RUNEIO_CODESET_IBM1158
	{"CP1158", namekind::record, &rl_IBM1158, nullptr},
#endif
#if RUNEIO_CODESET_IBM1160
	{"CP1160", namekind::record, &rl_IBM1160, nullptr},
#endif
#if RUNEIO_CODESET_IBM1161
	{"CP1161", namekind::record, &rl_IBM1161, nullptr},
#endif
#if RUNEIO_CODESET_IBM1162
	{"CP1162", namekind::record, &rl_IBM1162, nullptr},
#endif
#if RUNEIO_CODESET_IBM1163
	{"CP1163", namekind::record, &rl_IBM1163, nullptr},
#endif
#if RUNEIO_CODESET_IBM1164
	{"CP1164", namekind::record, &rl_IBM1164, nullptr},
#endif
#if RUNEIO_CODESET_IBM1166
	{"CP1166", namekind::record, &rl_IBM1166, nullptr},
#endif
#if RUNEIO_CODESET_IBM1167
	{"CP1167", namekind::record, &rl_IBM1167, nullptr},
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
#if RUNEIO_CODESET_IBM12712
	{"CP12712", namekind::record, &rl_IBM12712, nullptr},
#endif
#if RUNEIO_CODESET_MAC_CENTRALEUROPE
	{"CP1282", namekind::record, &rl_MAC_CENTRALEUROPE, nullptr},
#endif
#if RUNEIO_CODESET_JOHAB
	{"CP1361", namekind::record, &rl_JOHAB, nullptr},
#endif
	{"CP1364", namekind::stateful, nullptr, nullptr, &rl_IBM1364},
	{"CP1371", namekind::stateful, nullptr, nullptr, &rl_IBM1371},
	{"CP1388", namekind::stateful, nullptr, nullptr, &rl_IBM1388},
	{"CP1390", namekind::stateful, nullptr, nullptr, &rl_IBM1390},
	{"CP1399", namekind::stateful, nullptr, nullptr, &rl_IBM1399},
#if RUNEIO_CODESET_PT154
	{"CP154", namekind::record, &rl_PT154, nullptr},
#endif
#if RUNEIO_CODESET_IBM16804
	{"CP16804", namekind::record, &rl_IBM16804, nullptr},
#endif
#if RUNEIO_CODESET_IBM273
	{"CP273", namekind::record, &rl_IBM273, nullptr},
#endif
#if RUNEIO_CODESET_IBM274
	{"CP274", namekind::record, &rl_IBM274, nullptr},
#endif
#if RUNEIO_CODESET_IBM275
	{"CP275", namekind::record, &rl_IBM275, nullptr},
#endif
#if RUNEIO_CODESET_IBM278
	{"CP278", namekind::record, &rl_IBM278, nullptr},
#endif
#if RUNEIO_CODESET_IBM280
	{"CP280", namekind::record, &rl_IBM280, nullptr},
#endif
#if RUNEIO_CODESET_IBM281
	{"CP281", namekind::record, &rl_IBM281, nullptr},
#endif
#if RUNEIO_CODESET_IBM037
	{"CP282", namekind::record, &rl_IBM037, nullptr},
#endif
#if RUNEIO_CODESET_IBM284
	{"CP284", namekind::record, &rl_IBM284, nullptr},
#endif
#if RUNEIO_CODESET_IBM285
	{"CP285", namekind::record, &rl_IBM285, nullptr},
#endif
#if RUNEIO_CODESET_IBM290
	{"CP290", namekind::record, &rl_IBM290, nullptr},
#endif
#if RUNEIO_CODESET_IBM297
	{"CP297", namekind::record, &rl_IBM297, nullptr},
#endif
#if RUNEIO_CODESET_ASCII
	{"CP367", namekind::record, &rl_ASCII, nullptr},
#endif
#if RUNEIO_CODESET_IBM420
	{"CP420", namekind::record, &rl_IBM420, nullptr},
#endif
#if RUNEIO_CODESET_IBM423
	{"CP423", namekind::record, &rl_IBM423, nullptr},
#endif
#if RUNEIO_CODESET_IBM424
	{"CP424", namekind::record, &rl_IBM424, nullptr},
#endif
#if RUNEIO_CODESET_CP437
	{"CP437", namekind::record, &rl_CP437, nullptr},
#endif
#if RUNEIO_CODESET_IBM4517
	{"CP4517", namekind::record, &rl_IBM4517, nullptr},
#endif
#if RUNEIO_CODESET_IBM4899
	{"CP4899", namekind::record, &rl_IBM4899, nullptr},
#endif
#if RUNEIO_CODESET_IBM4909
	{"CP4909", namekind::record, &rl_IBM4909, nullptr},
#endif
#if RUNEIO_CODESET_IBM4971
	{"CP4971", namekind::record, &rl_IBM4971, nullptr},
#endif
#if RUNEIO_CODESET_IBM500
	{"CP500", namekind::record, &rl_IBM500, nullptr},
#endif
#if RUNEIO_CODESET_IBM5347
	{"CP5347", namekind::record, &rl_IBM5347, nullptr},
#endif
#if RUNEIO_CODESET_UTF_8
	{"CP65001", namekind::record, &rl_UTF_8, nullptr},
#endif
#if RUNEIO_CODESET_CP737
	{"CP737", namekind::record, &rl_CP737, nullptr},
#endif
#if RUNEIO_CODESET_CP770
	{"CP770", namekind::record, &rl_CP770, nullptr},
#endif
#if RUNEIO_CODESET_CP771
	{"CP771", namekind::record, &rl_CP771, nullptr},
#endif
#if RUNEIO_CODESET_CP772
	{"CP772", namekind::record, &rl_CP772, nullptr},
#endif
#if RUNEIO_CODESET_CP773
	{"CP773", namekind::record, &rl_CP773, nullptr},
#endif
#if RUNEIO_CODESET_CP774
	{"CP774", namekind::record, &rl_CP774, nullptr},
#endif
#if RUNEIO_CODESET_CP775
	{"CP775", namekind::record, &rl_CP775, nullptr},
#endif
#if RUNEIO_CODESET_IBM803
	{"CP803", namekind::record, &rl_IBM803, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_7
	{"CP813", namekind::record, &rl_ISO_8859_7, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"CP819", namekind::record, &rl_ISO_8859_1, nullptr},
#endif
#if RUNEIO_CODESET_CP850
	{"CP850", namekind::record, &rl_CP850, nullptr},
#endif
#if RUNEIO_CODESET_IBM851
	{"CP851", namekind::record, &rl_IBM851, nullptr},
#endif
#if RUNEIO_CODESET_IBM852
	{"CP852", namekind::record, &rl_IBM852, nullptr},
#endif
#if RUNEIO_CODESET_IBM855
	{"CP855", namekind::record, &rl_IBM855, nullptr},
#endif
#if RUNEIO_CODESET_IBM856
	{"CP856", namekind::record, &rl_IBM856, nullptr},
#endif
#if RUNEIO_CODESET_IBM857
	{"CP857", namekind::record, &rl_IBM857, nullptr},
#endif
#if RUNEIO_CODESET_IBM858
	{"CP858", namekind::record, &rl_IBM858, nullptr},
#endif
#if RUNEIO_CODESET_IBM860
	{"CP860", namekind::record, &rl_IBM860, nullptr},
#endif
#if RUNEIO_CODESET_IBM861
	{"CP861", namekind::record, &rl_IBM861, nullptr},
#endif
#if RUNEIO_CODESET_IBM862
	{"CP862", namekind::record, &rl_IBM862, nullptr},
#endif
#if RUNEIO_CODESET_IBM863
	{"CP863", namekind::record, &rl_IBM863, nullptr},
#endif
#if RUNEIO_CODESET_IBM864
	{"CP864", namekind::record, &rl_IBM864, nullptr},
#endif
#if RUNEIO_CODESET_IBM865
	{"CP865", namekind::record, &rl_IBM865, nullptr},
#endif
#if RUNEIO_CODESET_CP866
	{"CP866", namekind::record, &rl_CP866, nullptr},
#endif
#if RUNEIO_CODESET_IBM866NAV
	{"CP866NAV", namekind::record, &rl_IBM866NAV, nullptr},
#endif
#if RUNEIO_CODESET_CP1125
	{"CP866U", namekind::record, &rl_CP1125, nullptr},
#endif
#if RUNEIO_CODESET_IBM868
	{"CP868", namekind::record, &rl_IBM868, nullptr},
#endif
#if RUNEIO_CODESET_IBM869
	{"CP869", namekind::record, &rl_IBM869, nullptr},
#endif
#if RUNEIO_CODESET_IBM870
	{"CP870", namekind::record, &rl_IBM870, nullptr},
#endif
#if RUNEIO_CODESET_IBM871
	{"CP871", namekind::record, &rl_IBM871, nullptr},
#endif
#if RUNEIO_CODESET_IBM874
	{"CP874", namekind::record, &rl_IBM874, nullptr},
#endif
#if RUNEIO_CODESET_IBM875
	{"CP875", namekind::record, &rl_IBM875, nullptr},
#endif
#if RUNEIO_CODESET_IBM880
	{"CP880", namekind::record, &rl_IBM880, nullptr},
#endif
#if RUNEIO_CODESET_IBM891
	{"CP891", namekind::record, &rl_IBM891, nullptr},
#endif
#if RUNEIO_CODESET_IBM901
	{"CP901", namekind::record, &rl_IBM901, nullptr},
#endif
#if RUNEIO_CODESET_IBM902
	{"CP902", namekind::record, &rl_IBM902, nullptr},
#endif
#if RUNEIO_CODESET_IBM903
	{"CP903", namekind::record, &rl_IBM903, nullptr},
#endif
#if RUNEIO_CODESET_IBM9030
	{"CP9030", namekind::record, &rl_IBM9030, nullptr},
#endif
#if RUNEIO_CODESET_IBM904
	{"CP904", namekind::record, &rl_IBM904, nullptr},
#endif
#if RUNEIO_CODESET_IBM905
	{"CP905", namekind::record, &rl_IBM905, nullptr},
#endif
#if RUNEIO_CODESET_IBM9066
	{"CP9066", namekind::record, &rl_IBM9066, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_2
	{"CP912", namekind::record, &rl_ISO_8859_2, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_5
	{"CP915", namekind::record, &rl_ISO_8859_5, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_8
	{"CP916", namekind::record, &rl_ISO_8859_8, nullptr},
#endif
#if RUNEIO_CODESET_IBM918
	{"CP918", namekind::record, &rl_IBM918, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_9
	{"CP920", namekind::record, &rl_ISO_8859_9, nullptr},
#endif
#if RUNEIO_CODESET_IBM921
	{"CP921", namekind::record, &rl_IBM921, nullptr},
#endif
#if RUNEIO_CODESET_IBM922
	{"CP922", namekind::record, &rl_IBM922, nullptr},
#endif
	{"CP930", namekind::stateful, nullptr, nullptr, &rl_IBM930},
#if RUNEIO_CODESET_CP932
	{"CP932", namekind::record, &rl_CP932, nullptr},
#endif
	{"CP933", namekind::stateful, nullptr, nullptr, &rl_IBM933},
	{"CP935", namekind::stateful, nullptr, nullptr, &rl_IBM935},
#if RUNEIO_CODESET_GBK
	{"CP936", namekind::record, &rl_GBK, nullptr},
#endif
	{"CP937", namekind::stateful, nullptr, nullptr, &rl_IBM937},
	{"CP939", namekind::stateful, nullptr, nullptr, &rl_IBM939},
#if RUNEIO_CODESET_IBM9448
	{"CP9448", namekind::record, &rl_IBM9448, nullptr},
#endif
#if RUNEIO_CODESET_CP949
	{"CP949", namekind::record, &rl_CP949, nullptr},
#endif
#if RUNEIO_CODESET_BIG5
	{"CP950", namekind::record, &rl_BIG5, nullptr},
#endif
#if RUNEIO_CODESET_IBM868
	{"CPAR", namekind::record, &rl_IBM868, nullptr},
#endif
#if RUNEIO_CODESET_IBM869
	{"CPGR", namekind::record, &rl_IBM869, nullptr},
#endif
#if RUNEIO_CODESET_CWI
	{"CPHU", namekind::record, &rl_CWI, nullptr},
#endif
#if RUNEIO_CODESET_IBM861
	{"CPIBM861", namekind::record, &rl_IBM861, nullptr},
#endif
#if RUNEIO_CODESET_IBM861
	{"CPIS", namekind::record, &rl_IBM861, nullptr},
#endif
#if RUNEIO_CODESET_CSA_Z243_4_1985_1
	{"CSA71", namekind::record, &rl_CSA_Z243_4_1985_1, nullptr},
#endif
#if RUNEIO_CODESET_CSA_Z243_4_1985_2
	{"CSA72", namekind::record, &rl_CSA_Z243_4_1985_2, nullptr},
#endif
#if RUNEIO_CODESET_ASCII
	{"CSASCII", namekind::record, &rl_ASCII, nullptr},
#endif
#if RUNEIO_CODESET_ANSI_X3_110
	{"CSAT500", namekind::record, &rl_ANSI_X3_110, nullptr},
#endif
#if RUNEIO_CODESET_ANSI_X3_110
	{"CSAT5001983", namekind::record, &rl_ANSI_X3_110, nullptr},
#endif
#if RUNEIO_CODESET_CSA_Z243_4_1985_1
	{"CSAZ243419851", namekind::record, &rl_CSA_Z243_4_1985_1, nullptr},
#endif
#if RUNEIO_CODESET_CSA_Z243_4_1985_2
	{"CSAZ243419852", namekind::record, &rl_CSA_Z243_4_1985_2, nullptr},
#endif
#if RUNEIO_CODESET_BIG5
	{"CSBIG5", namekind::record, &rl_BIG5, nullptr},
#endif
#if RUNEIO_CODESET_DEC_MCS
	{"CSDECMCS", namekind::record, &rl_DEC_MCS, nullptr},
#endif
#if RUNEIO_CODESET_EBCDIC_AT_DE
	{"CSEBCDICATDE", namekind::record, &rl_EBCDIC_AT_DE, nullptr},
#endif
#if RUNEIO_CODESET_EBCDIC_AT_DE_A
	{"CSEBCDICATDEA", namekind::record, &rl_EBCDIC_AT_DE_A, nullptr},
#endif
#if RUNEIO_CODESET_EBCDIC_CA_FR
	{"CSEBCDICCAFR", namekind::record, &rl_EBCDIC_CA_FR, nullptr},
#endif
#if RUNEIO_CODESET_EBCDIC_DK_NO
	{"CSEBCDICDKNO", namekind::record, &rl_EBCDIC_DK_NO, nullptr},
#endif
#if RUNEIO_CODESET_EBCDIC_DK_NO_A
	{"CSEBCDICDKNOA", namekind::record, &rl_EBCDIC_DK_NO_A, nullptr},
#endif
#if RUNEIO_CODESET_EBCDIC_ES
	{"CSEBCDICES", namekind::record, &rl_EBCDIC_ES, nullptr},
#endif
#if RUNEIO_CODESET_EBCDIC_ES_A
	{"CSEBCDICESA", namekind::record, &rl_EBCDIC_ES_A, nullptr},
#endif
#if RUNEIO_CODESET_EBCDIC_ES_S
	{"CSEBCDICESS", namekind::record, &rl_EBCDIC_ES_S, nullptr},
#endif
#if RUNEIO_CODESET_EBCDIC_FI_SE
	{"CSEBCDICFISE", namekind::record, &rl_EBCDIC_FI_SE, nullptr},
#endif
#if RUNEIO_CODESET_EBCDIC_FI_SE_A
	{"CSEBCDICFISEA", namekind::record, &rl_EBCDIC_FI_SE_A, nullptr},
#endif
#if RUNEIO_CODESET_EBCDIC_FR
	{"CSEBCDICFR", namekind::record, &rl_EBCDIC_FR, nullptr},
#endif
#if RUNEIO_CODESET_EBCDIC_IT
	{"CSEBCDICIT", namekind::record, &rl_EBCDIC_IT, nullptr},
#endif
#if RUNEIO_CODESET_EBCDIC_PT
	{"CSEBCDICPT", namekind::record, &rl_EBCDIC_PT, nullptr},
#endif
#if RUNEIO_CODESET_EBCDIC_UK
	{"CSEBCDICUK", namekind::record, &rl_EBCDIC_UK, nullptr},
#endif
#if RUNEIO_CODESET_EBCDIC_US
	{"CSEBCDICUS", namekind::record, &rl_EBCDIC_US, nullptr},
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
#if RUNEIO_CODESET_HP_ROMAN8
	{"CSHPROMAN8", namekind::record, &rl_HP_ROMAN8, nullptr},
#endif
#if RUNEIO_CODESET_IBM037
	{"CSIBM037", namekind::record, &rl_IBM037, nullptr},
#endif
#if RUNEIO_CODESET_IBM038
	{"CSIBM038", namekind::record, &rl_IBM038, nullptr},
#endif
#if RUNEIO_CODESET_IBM1008
	{"CSIBM1008", namekind::record, &rl_IBM1008, nullptr},
#endif
#if RUNEIO_CODESET_IBM1025
	{"CSIBM1025", namekind::record, &rl_IBM1025, nullptr},
#endif
#if RUNEIO_CODESET_IBM1026
	{"CSIBM1026", namekind::record, &rl_IBM1026, nullptr},
#endif
#if RUNEIO_CODESET_IBM1097
	{"CSIBM1097", namekind::record, &rl_IBM1097, nullptr},
#endif
#if RUNEIO_CODESET_IBM1112
	{"CSIBM1112", namekind::record, &rl_IBM1112, nullptr},
#endif
#if RUNEIO_CODESET_IBM1122
	{"CSIBM1122", namekind::record, &rl_IBM1122, nullptr},
#endif
#if RUNEIO_CODESET_IBM1123
	{"CSIBM1123", namekind::record, &rl_IBM1123, nullptr},
#endif
#if RUNEIO_CODESET_IBM1124
	{"CSIBM1124", namekind::record, &rl_IBM1124, nullptr},
#endif
#if RUNEIO_CODESET_IBM1129
	{"CSIBM1129", namekind::record, &rl_IBM1129, nullptr},
#endif
#if RUNEIO_CODESET_IBM1130
	{"CSIBM1130", namekind::record, &rl_IBM1130, nullptr},
#endif
#if RUNEIO_CODESET_IBM1132
	{"CSIBM1132", namekind::record, &rl_IBM1132, nullptr},
#endif
#if RUNEIO_CODESET_IBM1133
	{"CSIBM1133", namekind::record, &rl_IBM1133, nullptr},
#endif
#if RUNEIO_CODESET_IBM1137
	{"CSIBM1137", namekind::record, &rl_IBM1137, nullptr},
#endif
#if RUNEIO_CODESET_IBM1140
	{"CSIBM1140", namekind::record, &rl_IBM1140, nullptr},
#endif
#if RUNEIO_CODESET_IBM1141
	{"CSIBM1141", namekind::record, &rl_IBM1141, nullptr},
#endif
#if RUNEIO_CODESET_IBM1142
	{"CSIBM1142", namekind::record, &rl_IBM1142, nullptr},
#endif
#if RUNEIO_CODESET_IBM1143
	{"CSIBM1143", namekind::record, &rl_IBM1143, nullptr},
#endif
#if RUNEIO_CODESET_IBM1144
	{"CSIBM1144", namekind::record, &rl_IBM1144, nullptr},
#endif
#if RUNEIO_CODESET_IBM1145
	{"CSIBM1145", namekind::record, &rl_IBM1145, nullptr},
#endif
#if RUNEIO_CODESET_IBM1146
	{"CSIBM1146", namekind::record, &rl_IBM1146, nullptr},
#endif
#if RUNEIO_CODESET_IBM1147
	{"CSIBM1147", namekind::record, &rl_IBM1147, nullptr},
#endif
#if RUNEIO_CODESET_IBM1148
	{"CSIBM1148", namekind::record, &rl_IBM1148, nullptr},
#endif
#if RUNEIO_CODESET_IBM1149
	{"CSIBM1149", namekind::record, &rl_IBM1149, nullptr},
#endif
#if RUNEIO_CODESET_IBM1153
	{"CSIBM1153", namekind::record, &rl_IBM1153, nullptr},
#endif
#if RUNEIO_CODESET_IBM1154
	{"CSIBM1154", namekind::record, &rl_IBM1154, nullptr},
#endif
#if RUNEIO_CODESET_IBM1155
	{"CSIBM1155", namekind::record, &rl_IBM1155, nullptr},
#endif
#if RUNEIO_CODESET_IBM1156
	{"CSIBM1156", namekind::record, &rl_IBM1156, nullptr},
#endif
#if RUNEIO_CODESET_IBM1157
	{"CSIBM1157", namekind::record, &rl_IBM1157, nullptr},
#endif
#if RUNEIO_CODESET_IBM1158
	{"CSIBM1158", namekind::record, &rl_IBM1158, nullptr},
#endif
#if RUNEIO_CODESET_IBM1160
	{"CSIBM1160", namekind::record, &rl_IBM1160, nullptr},
#endif
#if RUNEIO_CODESET_IBM1161
	{"CSIBM1161", namekind::record, &rl_IBM1161, nullptr},
#endif
#if RUNEIO_CODESET_IBM1162
	{"CSIBM11621162", namekind::record, &rl_IBM1162, nullptr},
#endif
#if RUNEIO_CODESET_IBM1163
	{"CSIBM1163", namekind::record, &rl_IBM1163, nullptr},
#endif
#if RUNEIO_CODESET_IBM1164
	{"CSIBM1164", namekind::record, &rl_IBM1164, nullptr},
#endif
#if RUNEIO_CODESET_IBM1166
	{"CSIBM1166", namekind::record, &rl_IBM1166, nullptr},
#endif
#if RUNEIO_CODESET_IBM1167
	{"CSIBM1167", namekind::record, &rl_IBM1167, nullptr},
#endif
#if RUNEIO_CODESET_IBM12712
	{"CSIBM12712", namekind::record, &rl_IBM12712, nullptr},
#endif
	{"CSIBM1364", namekind::stateful, nullptr, nullptr, &rl_IBM1364},
	{"CSIBM1371", namekind::stateful, nullptr, nullptr, &rl_IBM1371},
	{"CSIBM1388", namekind::stateful, nullptr, nullptr, &rl_IBM1388},
	{"CSIBM1390", namekind::stateful, nullptr, nullptr, &rl_IBM1390},
	{"CSIBM1399", namekind::stateful, nullptr, nullptr, &rl_IBM1399},
#if RUNEIO_CODESET_IBM16804
	{"CSIBM16804", namekind::record, &rl_IBM16804, nullptr},
#endif
#if RUNEIO_CODESET_IBM273
	{"CSIBM273", namekind::record, &rl_IBM273, nullptr},
#endif
#if RUNEIO_CODESET_IBM274
	{"CSIBM274", namekind::record, &rl_IBM274, nullptr},
#endif
#if RUNEIO_CODESET_IBM275
	{"CSIBM275", namekind::record, &rl_IBM275, nullptr},
#endif
#if RUNEIO_CODESET_IBM277
	{"CSIBM277", namekind::record, &rl_IBM277, nullptr},
#endif
#if RUNEIO_CODESET_IBM278
	{"CSIBM278", namekind::record, &rl_IBM278, nullptr},
#endif
#if RUNEIO_CODESET_IBM280
	{"CSIBM280", namekind::record, &rl_IBM280, nullptr},
#endif
#if RUNEIO_CODESET_IBM281
	{"CSIBM281", namekind::record, &rl_IBM281, nullptr},
#endif
#if RUNEIO_CODESET_IBM284
	{"CSIBM284", namekind::record, &rl_IBM284, nullptr},
#endif
#if RUNEIO_CODESET_IBM285
	{"CSIBM285", namekind::record, &rl_IBM285, nullptr},
#endif
#if RUNEIO_CODESET_IBM290
	{"CSIBM290", namekind::record, &rl_IBM290, nullptr},
#endif
#if RUNEIO_CODESET_IBM297
	{"CSIBM297", namekind::record, &rl_IBM297, nullptr},
#endif
#if RUNEIO_CODESET_IBM420
	{"CSIBM420", namekind::record, &rl_IBM420, nullptr},
#endif
#if RUNEIO_CODESET_IBM423
	{"CSIBM423", namekind::record, &rl_IBM423, nullptr},
#endif
#if RUNEIO_CODESET_IBM424
	{"CSIBM424", namekind::record, &rl_IBM424, nullptr},
#endif
#if RUNEIO_CODESET_IBM4517
	{"CSIBM4517", namekind::record, &rl_IBM4517, nullptr},
#endif
#if RUNEIO_CODESET_IBM4899
	{"CSIBM4899", namekind::record, &rl_IBM4899, nullptr},
#endif
#if RUNEIO_CODESET_IBM4909
	{"CSIBM4909", namekind::record, &rl_IBM4909, nullptr},
#endif
#if RUNEIO_CODESET_IBM4971
	{"CSIBM4971", namekind::record, &rl_IBM4971, nullptr},
#endif
#if RUNEIO_CODESET_IBM500
	{"CSIBM500", namekind::record, &rl_IBM500, nullptr},
#endif
#if RUNEIO_CODESET_IBM5347
	{"CSIBM5347", namekind::record, &rl_IBM5347, nullptr},
#endif
#if RUNEIO_CODESET_IBM803
	{"CSIBM803", namekind::record, &rl_IBM803, nullptr},
#endif
#if RUNEIO_CODESET_IBM851
	{"CSIBM851", namekind::record, &rl_IBM851, nullptr},
#endif
#if RUNEIO_CODESET_IBM855
	{"CSIBM855", namekind::record, &rl_IBM855, nullptr},
#endif
#if RUNEIO_CODESET_IBM856
	{"CSIBM856", namekind::record, &rl_IBM856, nullptr},
#endif
#if RUNEIO_CODESET_IBM857
	{"CSIBM857", namekind::record, &rl_IBM857, nullptr},
#endif
#if RUNEIO_CODESET_IBM858
	{"CSIBM858", namekind::record, &rl_IBM858, nullptr},
#endif
#if RUNEIO_CODESET_IBM860
	{"CSIBM860", namekind::record, &rl_IBM860, nullptr},
#endif
#if RUNEIO_CODESET_IBM861
	{"CSIBM861", namekind::record, &rl_IBM861, nullptr},
#endif
#if RUNEIO_CODESET_IBM863
	{"CSIBM863", namekind::record, &rl_IBM863, nullptr},
#endif
#if RUNEIO_CODESET_IBM864
	{"CSIBM864", namekind::record, &rl_IBM864, nullptr},
#endif
#if RUNEIO_CODESET_IBM865
	{"CSIBM865", namekind::record, &rl_IBM865, nullptr},
#endif
#if RUNEIO_CODESET_CP866
	{"CSIBM866", namekind::record, &rl_CP866, nullptr},
#endif
#if RUNEIO_CODESET_IBM868
	{"CSIBM868", namekind::record, &rl_IBM868, nullptr},
#endif
#if RUNEIO_CODESET_IBM869
	{"CSIBM869", namekind::record, &rl_IBM869, nullptr},
#endif
#if RUNEIO_CODESET_IBM870
	{"CSIBM870", namekind::record, &rl_IBM870, nullptr},
#endif
#if RUNEIO_CODESET_IBM871
	{"CSIBM871", namekind::record, &rl_IBM871, nullptr},
#endif
#if RUNEIO_CODESET_IBM880
	{"CSIBM880", namekind::record, &rl_IBM880, nullptr},
#endif
#if RUNEIO_CODESET_IBM891
	{"CSIBM891", namekind::record, &rl_IBM891, nullptr},
#endif
#if RUNEIO_CODESET_IBM901
	{"CSIBM901", namekind::record, &rl_IBM901, nullptr},
#endif
#if RUNEIO_CODESET_IBM902
	{"CSIBM902", namekind::record, &rl_IBM902, nullptr},
#endif
#if RUNEIO_CODESET_IBM903
	{"CSIBM903", namekind::record, &rl_IBM903, nullptr},
#endif
#if RUNEIO_CODESET_IBM9030
	{"CSIBM9030", namekind::record, &rl_IBM9030, nullptr},
#endif
#if RUNEIO_CODESET_IBM904
	{"CSIBM904", namekind::record, &rl_IBM904, nullptr},
#endif
#if RUNEIO_CODESET_IBM905
	{"CSIBM905", namekind::record, &rl_IBM905, nullptr},
#endif
#if RUNEIO_CODESET_IBM9066
	{"CSIBM9066", namekind::record, &rl_IBM9066, nullptr},
#endif
#if RUNEIO_CODESET_IBM918
	{"CSIBM918", namekind::record, &rl_IBM918, nullptr},
#endif
#if RUNEIO_CODESET_IBM921
	{"CSIBM921", namekind::record, &rl_IBM921, nullptr},
#endif
#if RUNEIO_CODESET_IBM922
	{"CSIBM922", namekind::record, &rl_IBM922, nullptr},
#endif
	{"CSIBM930", namekind::stateful, nullptr, nullptr, &rl_IBM930},
#if RUNEIO_CODESET_IBM932
	{"CSIBM932", namekind::record, &rl_IBM932, nullptr},
#endif
	{"CSIBM933", namekind::stateful, nullptr, nullptr, &rl_IBM933},
	{"CSIBM935", namekind::stateful, nullptr, nullptr, &rl_IBM935},
	{"CSIBM937", namekind::stateful, nullptr, nullptr, &rl_IBM937},
	{"CSIBM939", namekind::stateful, nullptr, nullptr, &rl_IBM939},
#if RUNEIO_CODESET_IBM943
	{"CSIBM943", namekind::record, &rl_IBM943, nullptr},
#endif
#if RUNEIO_CODESET_IBM9448
	{"CSIBM9448", namekind::record, &rl_IBM9448, nullptr},
#endif
#if RUNEIO_CODESET_ISO_10367_BOX
	{"CSISO10367BOX", namekind::record, &rl_ISO_10367_BOX, nullptr},
#endif
#if RUNEIO_CODESET_T_61_8BIT
	{"CSISO103T618BIT", namekind::record, &rl_T_61_8BIT, nullptr},
#endif
#if RUNEIO_CODESET_SEN_850200_B
	{"CSISO10SWEDISH", namekind::record, &rl_SEN_850200_B, nullptr},
#endif
#if RUNEIO_CODESET_ECMA_CYRILLIC
	{"CSISO111ECMACYRILLIC", namekind::record, &rl_ECMA_CYRILLIC, nullptr},
#endif
#if RUNEIO_CODESET_SEN_850200_C
	{"CSISO11SWEDISHFORNAMES", namekind::record, &rl_SEN_850200_C, nullptr},
#endif
#if RUNEIO_CODESET_CSA_Z243_4_1985_1
	{"CSISO121CANADIAN1", namekind::record, &rl_CSA_Z243_4_1985_1, nullptr},
#endif
#if RUNEIO_CODESET_CSA_Z243_4_1985_2
	{"CSISO122CANADIAN2", namekind::record, &rl_CSA_Z243_4_1985_2, nullptr},
#endif
#if RUNEIO_CODESET_CSN_369103
	{"CSISO139CSN369103", namekind::record, &rl_CSN_369103, nullptr},
#endif
#if RUNEIO_CODESET_JUS_I_B1_002
	{"CSISO141JUSIB1002", namekind::record, &rl_JUS_I_B1_002, nullptr},
#endif
#if RUNEIO_CODESET_IEC_P27_1
	{"CSISO143IECP271", namekind::record, &rl_IEC_P27_1, nullptr},
#endif
#if RUNEIO_CODESET_JIS_C6220_1969_RO
	{"CSISO14JISC6220RO", namekind::record, &rl_JIS_C6220_1969_RO, nullptr},
#endif
#if RUNEIO_CODESET_GREEK_CCITT
	{"CSISO150", namekind::record, &rl_GREEK_CCITT, nullptr},
#endif
#if RUNEIO_CODESET_GREEK_CCITT
	{"CSISO150GREEKCCITT", namekind::record, &rl_GREEK_CCITT, nullptr},
#endif
#if RUNEIO_CODESET_NC_NC00_10
	{"CSISO151CUBA", namekind::record, &rl_NC_NC00_10, nullptr},
#endif
#if RUNEIO_CODESET_GOST_19768_74
	{"CSISO153GOST1976874", namekind::record, &rl_GOST_19768_74, nullptr},
#endif
#if RUNEIO_CODESET_IT
	{"CSISO15ITALIAN", namekind::record, &rl_IT, nullptr},
#endif
#if RUNEIO_CODESET_PT
	{"CSISO16PORTUGESE", namekind::record, &rl_PT, nullptr},
#endif
#if RUNEIO_CODESET_ES
	{"CSISO17SPANISH", namekind::record, &rl_ES, nullptr},
#endif
#if RUNEIO_CODESET_GREEK7_OLD
	{"CSISO18GREEK7OLD", namekind::record, &rl_GREEK7_OLD, nullptr},
#endif
#if RUNEIO_CODESET_LATIN_GREEK
	{"CSISO19LATINGREEK", namekind::record, &rl_LATIN_GREEK, nullptr},
#endif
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
#if RUNEIO_CODESET_ISO_2033
	{"CSISO2033", namekind::record, &rl_ISO_2033, nullptr},
#endif
#if RUNEIO_CODESET_DIN_66003
	{"CSISO21GERMAN", namekind::record, &rl_DIN_66003, nullptr},
#endif
#if RUNEIO_CODESET_NF_Z_62_010_1973
	{"CSISO25FRENCH", namekind::record, &rl_NF_Z_62_010_1973, nullptr},
#endif
#if RUNEIO_CODESET_LATIN_GREEK_1
	{"CSISO27LATINGREEK1", namekind::record, &rl_LATIN_GREEK_1, nullptr},
#endif
#if RUNEIO_CODESET_INIS
	{"CSISO49INIS", namekind::record, &rl_INIS, nullptr},
#endif
#if RUNEIO_CODESET_BS_4730
	{"CSISO4UNITEDKINGDOM", namekind::record, &rl_BS_4730, nullptr},
#endif
#if RUNEIO_CODESET_INIS_8
	{"CSISO50INIS8", namekind::record, &rl_INIS_8, nullptr},
#endif
#if RUNEIO_CODESET_INIS_CYRILLIC
	{"CSISO51INISCYRILLIC", namekind::record, &rl_INIS_CYRILLIC, nullptr},
#endif
#if RUNEIO_CODESET_ISO_5427
	{"CSISO5427CYRILLIC", namekind::record, &rl_ISO_5427, nullptr},
#endif
#if RUNEIO_CODESET_ISO_5427_EXT
	{"CSISO5427CYRILLIC1981", namekind::record, &rl_ISO_5427_EXT, nullptr},
#endif
#if RUNEIO_CODESET_ISO_5428
	{"CSISO5428GREEK", namekind::record, &rl_ISO_5428, nullptr},
#endif
#if RUNEIO_CODESET_GB_1988_80
	{"CSISO58GB1988", namekind::record, &rl_GB_1988_80, nullptr},
#endif
#if RUNEIO_CODESET_GBK
	{"CSISO58GB231280", namekind::record, &rl_GBK, nullptr},
#endif
#if RUNEIO_CODESET_NS_4551_1
	{"CSISO60DANISHNORWEGIAN", namekind::record, &rl_NS_4551_1, nullptr},
#endif
#if RUNEIO_CODESET_NS_4551_1
	{"CSISO60NORWEGIAN1", namekind::record, &rl_NS_4551_1, nullptr},
#endif
#if RUNEIO_CODESET_NS_4551_2
	{"CSISO61NORWEGIAN2", namekind::record, &rl_NS_4551_2, nullptr},
#endif
#if RUNEIO_CODESET_DS_2089
	{"CSISO646DANISH", namekind::record, &rl_DS_2089, nullptr},
#endif
#if RUNEIO_CODESET_NF_Z_62_010
	{"CSISO69FRENCH", namekind::record, &rl_NF_Z_62_010, nullptr},
#endif
#if RUNEIO_CODESET_PT2
	{"CSISO84PORTUGUESE2", namekind::record, &rl_PT2, nullptr},
#endif
#if RUNEIO_CODESET_ES2
	{"CSISO85SPANISH2", namekind::record, &rl_ES2, nullptr},
#endif
#if RUNEIO_CODESET_MSZ_7795_3
	{"CSISO86HUNGARIAN", namekind::record, &rl_MSZ_7795_3, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"CSISO88596E", namekind::record, &rl_ISO_8859_6, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"CSISO88596I", namekind::record, &rl_ISO_8859_6, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_8
	{"CSISO88598E", namekind::record, &rl_ISO_8859_8, nullptr},
#endif
#if RUNEIO_CODESET_GREEK7
	{"CSISO88GREEK7", namekind::record, &rl_GREEK7, nullptr},
#endif
#if RUNEIO_CODESET_ASMO_449
	{"CSISO89ASMO449", namekind::record, &rl_ASMO_449, nullptr},
#endif
#if RUNEIO_CODESET_ISO_6937_2
	{"CSISO90", namekind::record, &rl_ISO_6937_2, nullptr},
#endif
#if RUNEIO_CODESET_JIS_C6229_1984_B
	{"CSISO92JISC62991984B", namekind::record, &rl_JIS_C6229_1984_B, nullptr},
#endif
#if RUNEIO_CODESET_ANSI_X3_110
	{"CSISO99NAPLPS", namekind::record, &rl_ANSI_X3_110, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"CSISOLATIN1", namekind::record, &rl_ISO_8859_1, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_2
	{"CSISOLATIN2", namekind::record, &rl_ISO_8859_2, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_3
	{"CSISOLATIN3", namekind::record, &rl_ISO_8859_3, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_4
	{"CSISOLATIN4", namekind::record, &rl_ISO_8859_4, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_9
	{"CSISOLATIN5", namekind::record, &rl_ISO_8859_9, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_10
	{"CSISOLATIN6", namekind::record, &rl_ISO_8859_10, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"CSISOLATIN9", namekind::record, &rl_ISO_8859_15, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"CSISOLATINARABIC", namekind::record, &rl_ISO_8859_6, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_5
	{"CSISOLATINCYRILLIC", namekind::record, &rl_ISO_8859_5, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_7
	{"CSISOLATINGREEK", namekind::record, &rl_ISO_8859_7, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_8
	{"CSISOLATINHEBREW", namekind::record, &rl_ISO_8859_8, nullptr},
#endif
#if RUNEIO_CODESET_KOI8_R
	{"CSKOI8R", namekind::record, &rl_KOI8_R, nullptr},
#endif
#if RUNEIO_CODESET_EUC_KR
	{"CSKSC56011987", namekind::record, &rl_EUC_KR, nullptr},
#endif
#if RUNEIO_CODESET_KSC5636
	{"CSKSC5636", namekind::record, &rl_KSC5636, nullptr},
#endif
#if RUNEIO_CODESET_MACINTOSH
	{"CSMACINTOSH", namekind::record, &rl_MACINTOSH, nullptr},
#endif
#if RUNEIO_CODESET_CSN_369103
	{"CSN369103", namekind::record, &rl_CSN_369103, nullptr},
#endif
#if RUNEIO_CODESET_NATS_DANO
	{"CSNATSDANO", namekind::record, &rl_NATS_DANO, nullptr},
#endif
#if RUNEIO_CODESET_NATS_SEFI
	{"CSNATSSEFI", namekind::record, &rl_NATS_SEFI, nullptr},
#endif
#if RUNEIO_CODESET_CP775
	{"CSPC775BALTIC", namekind::record, &rl_CP775, nullptr},
#endif
#if RUNEIO_CODESET_CP850
	{"CSPC850MULTILINGUAL", namekind::record, &rl_CP850, nullptr},
#endif
#if RUNEIO_CODESET_IBM858
	{"CSPC858MULTILINGUAL", namekind::record, &rl_IBM858, nullptr},
#endif
#if RUNEIO_CODESET_IBM862
	{"CSPC862LATINHEBREW", namekind::record, &rl_IBM862, nullptr},
#endif
#if RUNEIO_CODESET_CP437
	{"CSPC8CODEPAGE437", namekind::record, &rl_CP437, nullptr},
#endif
#if RUNEIO_CODESET_IBM852
	{"CSPCP852", namekind::record, &rl_IBM852, nullptr},
#endif
#if RUNEIO_CODESET_PT154
	{"CSPTCP154", namekind::record, &rl_PT154, nullptr},
#endif
#if RUNEIO_CODESET_SHIFT_JIS
	{"CSSHIFTJIS", namekind::record, &rl_SHIFT_JIS, nullptr},
#endif
#if RUNEIO_CODESET_UTF_32BE
	{"CSUCS4", namekind::record, &rl_UTF_32BE, nullptr},
#endif
	{"CSUNICODE", namekind::stateful, nullptr, nullptr, &rl_UNICODE},
#if RUNEIO_CODESET_CP932
	{"CSWINDOWS31J", namekind::record, &rl_CP932, nullptr},
#endif
#if RUNEIO_CODESET_NC_NC00_10
	{"CUBA", namekind::record, &rl_NC_NC00_10, nullptr},
#endif
#if RUNEIO_CODESET_CWI
	{"CWI", namekind::record, &rl_CWI, nullptr},
#endif
#if RUNEIO_CODESET_CWI
	{"CWI2", namekind::record, &rl_CWI, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_5
	{"CYRILLIC", namekind::record, &rl_ISO_8859_5, nullptr},
#endif
#if RUNEIO_CODESET_PT154
	{"CYRILLICASIAN", namekind::record, &rl_PT154, nullptr},
#endif
#if RUNEIO_CODESET_DIN_66003
	{"DE", namekind::record, &rl_DIN_66003, nullptr},
#endif
#if RUNEIO_CODESET_DEC_MCS
	{"DEC", namekind::record, &rl_DEC_MCS, nullptr},
#endif
#if RUNEIO_CODESET_DEC_MCS
	{"DECMCS", namekind::record, &rl_DEC_MCS, nullptr},
#endif
#if RUNEIO_CODESET_DIN_66003
	{"DIN66003", namekind::record, &rl_DIN_66003, nullptr},
#endif
#if RUNEIO_CODESET_DS_2089
	{"DK", namekind::record, &rl_DS_2089, nullptr},
#endif
#if RUNEIO_CODESET_IBM874
	{"DOS874", namekind::record, &rl_IBM874, nullptr},
#endif
#if RUNEIO_CODESET_DS_2089
	{"DS2089", namekind::record, &rl_DS_2089, nullptr},
#endif
#if RUNEIO_CODESET_ISO_2033
	{"E13B", namekind::record, &rl_ISO_2033, nullptr},
#endif
#if RUNEIO_CODESET_EBCDIC_AT_DE
	{"EBCDICATDE", namekind::record, &rl_EBCDIC_AT_DE, nullptr},
#endif
#if RUNEIO_CODESET_EBCDIC_AT_DE_A
	{"EBCDICATDEA", namekind::record, &rl_EBCDIC_AT_DE_A, nullptr},
#endif
#if RUNEIO_CODESET_IBM274
	{"EBCDICBE", namekind::record, &rl_IBM274, nullptr},
#endif
#if RUNEIO_CODESET_IBM275
	{"EBCDICBR", namekind::record, &rl_IBM275, nullptr},
#endif
#if RUNEIO_CODESET_EBCDIC_CA_FR
	{"EBCDICCAFR", namekind::record, &rl_EBCDIC_CA_FR, nullptr},
#endif
#if RUNEIO_CODESET_IBM420
	{"EBCDICCPAR1", namekind::record, &rl_IBM420, nullptr},
#endif
#if RUNEIO_CODESET_IBM918
	{"EBCDICCPAR2", namekind::record, &rl_IBM918, nullptr},
#endif
#if RUNEIO_CODESET_IBM500
	{"EBCDICCPBE", namekind::record, &rl_IBM500, nullptr},
#endif
#if RUNEIO_CODESET_IBM037
	{"EBCDICCPCA", namekind::record, &rl_IBM037, nullptr},
#endif
#if RUNEIO_CODESET_IBM500
	{"EBCDICCPCH", namekind::record, &rl_IBM500, nullptr},
#endif
#if RUNEIO_CODESET_IBM277
	{"EBCDICCPDK", namekind::record, &rl_IBM277, nullptr},
#endif
#if RUNEIO_CODESET_IBM284
	{"EBCDICCPES", namekind::record, &rl_IBM284, nullptr},
#endif
#if RUNEIO_CODESET_IBM278
	{"EBCDICCPFI", namekind::record, &rl_IBM278, nullptr},
#endif
#if RUNEIO_CODESET_IBM297
	{"EBCDICCPFR", namekind::record, &rl_IBM297, nullptr},
#endif
#if RUNEIO_CODESET_IBM285
	{"EBCDICCPGB", namekind::record, &rl_IBM285, nullptr},
#endif
#if RUNEIO_CODESET_IBM423
	{"EBCDICCPGR", namekind::record, &rl_IBM423, nullptr},
#endif
#if RUNEIO_CODESET_IBM424
	{"EBCDICCPHE", namekind::record, &rl_IBM424, nullptr},
#endif
#if RUNEIO_CODESET_IBM871
	{"EBCDICCPIS", namekind::record, &rl_IBM871, nullptr},
#endif
#if RUNEIO_CODESET_IBM280
	{"EBCDICCPIT", namekind::record, &rl_IBM280, nullptr},
#endif
#if RUNEIO_CODESET_IBM037
	{"EBCDICCPNL", namekind::record, &rl_IBM037, nullptr},
#endif
#if RUNEIO_CODESET_IBM277
	{"EBCDICCPNO", namekind::record, &rl_IBM277, nullptr},
#endif
#if RUNEIO_CODESET_IBM870
	{"EBCDICCPROECE", namekind::record, &rl_IBM870, nullptr},
#endif
#if RUNEIO_CODESET_IBM278
	{"EBCDICCPSE", namekind::record, &rl_IBM278, nullptr},
#endif
#if RUNEIO_CODESET_IBM905
	{"EBCDICCPTR", namekind::record, &rl_IBM905, nullptr},
#endif
#if RUNEIO_CODESET_IBM037
	{"EBCDICCPUS", namekind::record, &rl_IBM037, nullptr},
#endif
#if RUNEIO_CODESET_IBM037
	{"EBCDICCPWT", namekind::record, &rl_IBM037, nullptr},
#endif
#if RUNEIO_CODESET_IBM870
	{"EBCDICCPYU", namekind::record, &rl_IBM870, nullptr},
#endif
#if RUNEIO_CODESET_IBM880
	{"EBCDICCYRILLIC", namekind::record, &rl_IBM880, nullptr},
#endif
#if RUNEIO_CODESET_EBCDIC_DK_NO
	{"EBCDICDKNO", namekind::record, &rl_EBCDIC_DK_NO, nullptr},
#endif
#if RUNEIO_CODESET_EBCDIC_DK_NO_A
	{"EBCDICDKNOA", namekind::record, &rl_EBCDIC_DK_NO_A, nullptr},
#endif
#if RUNEIO_CODESET_EBCDIC_ES
	{"EBCDICES", namekind::record, &rl_EBCDIC_ES, nullptr},
#endif
#if RUNEIO_CODESET_EBCDIC_ES_A
	{"EBCDICESA", namekind::record, &rl_EBCDIC_ES_A, nullptr},
#endif
#if RUNEIO_CODESET_EBCDIC_ES_S
	{"EBCDICESS", namekind::record, &rl_EBCDIC_ES_S, nullptr},
#endif
#if RUNEIO_CODESET_EBCDIC_FI_SE
	{"EBCDICFISE", namekind::record, &rl_EBCDIC_FI_SE, nullptr},
#endif
#if RUNEIO_CODESET_EBCDIC_FI_SE_A
	{"EBCDICFISEA", namekind::record, &rl_EBCDIC_FI_SE_A, nullptr},
#endif
#if RUNEIO_CODESET_EBCDIC_FR
	{"EBCDICFR", namekind::record, &rl_EBCDIC_FR, nullptr},
#endif
#if RUNEIO_CODESET_IBM875
	{"EBCDICGREEK", namekind::record, &rl_IBM875, nullptr},
#endif
#if RUNEIO_CODESET_IBM038
	{"EBCDICINT", namekind::record, &rl_IBM038, nullptr},
#endif
#if RUNEIO_CODESET_IBM256
	{"EBCDICINT1", namekind::record, &rl_IBM256, nullptr},
#endif
#if RUNEIO_CODESET_EBCDIC_IS_FRISS
	{"EBCDICISFRISS", namekind::record, &rl_EBCDIC_IS_FRISS, nullptr},
#endif
#if RUNEIO_CODESET_EBCDIC_IT
	{"EBCDICIT", namekind::record, &rl_EBCDIC_IT, nullptr},
#endif
#if RUNEIO_CODESET_IBM281
	{"EBCDICJPE", namekind::record, &rl_IBM281, nullptr},
#endif
#if RUNEIO_CODESET_IBM290
	{"EBCDICJPKANA", namekind::record, &rl_IBM290, nullptr},
#endif
#if RUNEIO_CODESET_EBCDIC_PT
	{"EBCDICPT", namekind::record, &rl_EBCDIC_PT, nullptr},
#endif
#if RUNEIO_CODESET_EBCDIC_UK
	{"EBCDICUK", namekind::record, &rl_EBCDIC_UK, nullptr},
#endif
#if RUNEIO_CODESET_EBCDIC_US
	{"EBCDICUS", namekind::record, &rl_EBCDIC_US, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"ECMA114", namekind::record, &rl_ISO_8859_6, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_7
	{"ECMA118", namekind::record, &rl_ISO_8859_7, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_9
	{"ECMA128", namekind::record, &rl_ISO_8859_9, nullptr},
#endif
#if RUNEIO_CODESET_ECMA_CYRILLIC
	{"ECMACYRILLIC", namekind::record, &rl_ECMA_CYRILLIC, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_7
	{"ELOT928", namekind::record, &rl_ISO_8859_7, nullptr},
#endif
#if RUNEIO_CODESET_ES
	{"ES", namekind::record, &rl_ES, nullptr},
#endif
#if RUNEIO_CODESET_ES2
	{"ES2", namekind::record, &rl_ES2, nullptr},
#endif
#if RUNEIO_CODESET_GB2312
	{"EUCCN", namekind::record, &rl_GB2312, nullptr},
#endif
#if RUNEIO_CODESET_GB2312
	{"EUCGB2312CN", namekind::record, &rl_GB2312, nullptr},
#endif
#if RUNEIO_CODESET_EUC_JISX0213
	{"EUCJISX0213", namekind::record, &rl_EUC_JISX0213, nullptr},
#endif
#if RUNEIO_CODESET_EUC_JP
	{"EUCJP", namekind::record, &rl_EUC_JP, nullptr},
#endif
#if RUNEIO_CODESET_EUC_JP_MS
	{"EUCJPMS", namekind::record, &rl_EUC_JP_MS, nullptr},
#endif
#if RUNEIO_CODESET_EUC_JP_MS
	{"EUCJPOPEN", namekind::record, &rl_EUC_JP_MS, nullptr},
#endif
#if RUNEIO_CODESET_EUC_JP_MS
	{"EUCJPWIN", namekind::record, &rl_EUC_JP_MS, nullptr},
#endif
#if RUNEIO_CODESET_EUC_KR
	{"EUCKR", namekind::record, &rl_EUC_KR, nullptr},
#endif
#if RUNEIO_CODESET_EUC_TW
	{"EUCTW", namekind::record, &rl_EUC_TW, nullptr},
#endif
#if RUNEIO_CODESET_SEN_850200_B
	{"FI", namekind::record, &rl_SEN_850200_B, nullptr},
#endif
#if RUNEIO_CODESET_NF_Z_62_010
	{"FR", namekind::record, &rl_NF_Z_62_010, nullptr},
#endif
#if RUNEIO_CODESET_BS_4730
	{"GB", namekind::record, &rl_BS_4730, nullptr},
#endif
#if RUNEIO_CODESET_GBK
	{"GB13000", namekind::record, &rl_GBK, nullptr},
#endif
#if RUNEIO_CODESET_GB18030
	{"GB18030", namekind::record, &rl_GB18030, nullptr},
#endif
#if RUNEIO_CODESET_GB18030
	{"GB180302000", namekind::record, &rl_GB18030, nullptr},
#endif
#if RUNEIO_CODESET_GB_1988_80
	{"GB198880", namekind::record, &rl_GB_1988_80, nullptr},
#endif
#if RUNEIO_CODESET_GB2312
	{"GB2312", namekind::record, &rl_GB2312, nullptr},
#endif
#if RUNEIO_CODESET_GB2312
	{"GB23121980", namekind::record, &rl_GB2312, nullptr},
#endif
#if RUNEIO_CODESET_GBK
	{"GB231280", namekind::record, &rl_GBK, nullptr},
#endif
#if RUNEIO_CODESET_GBK
	{"GBK", namekind::record, &rl_GBK, nullptr},
#endif
#if RUNEIO_CODESET_GEORGIAN_ACADEMY
	{"GEORGIANACADEMY", namekind::record, &rl_GEORGIAN_ACADEMY, nullptr},
#endif
#if RUNEIO_CODESET_GEORGIAN_PS
	{"GEORGIANPS", namekind::record, &rl_GEORGIAN_PS, nullptr},
#endif
#if RUNEIO_CODESET_GOST_19768_74
	{"GOST19768", namekind::record, &rl_GOST_19768_74, nullptr},
#endif
#if RUNEIO_CODESET_GOST_19768_74
	{"GOST1976874", namekind::record, &rl_GOST_19768_74, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_7
	{"GREEK", namekind::record, &rl_ISO_8859_7, nullptr},
#endif
#if RUNEIO_CODESET_GREEK7
	{"GREEK7", namekind::record, &rl_GREEK7, nullptr},
#endif
#if RUNEIO_CODESET_GREEK7_OLD
	{"GREEK7OLD", namekind::record, &rl_GREEK7_OLD, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_7
	{"GREEK8", namekind::record, &rl_ISO_8859_7, nullptr},
#endif
#if RUNEIO_CODESET_GREEK_CCITT
	{"GREEKCCITT", namekind::record, &rl_GREEK_CCITT, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_8
	{"HEBREW", namekind::record, &rl_ISO_8859_8, nullptr},
#endif
#if RUNEIO_CODESET_BIG5_HKSCS
	{"HKSCS", namekind::record, &rl_BIG5_HKSCS, nullptr},
#endif
#if RUNEIO_CODESET_HP_GREEK8
	{"HPGREEK8", namekind::record, &rl_HP_GREEK8, nullptr},
#endif
#if RUNEIO_CODESET_HP_ROMAN8
	{"HPROMAN8", namekind::record, &rl_HP_ROMAN8, nullptr},
#endif
#if RUNEIO_CODESET_HP_ROMAN9
	{"HPROMAN9", namekind::record, &rl_HP_ROMAN9, nullptr},
#endif
#if RUNEIO_CODESET_HP_THAI8
	{"HPTHAI8", namekind::record, &rl_HP_THAI8, nullptr},
#endif
#if RUNEIO_CODESET_HP_TURKISH8
	{"HPTURKISH8", namekind::record, &rl_HP_TURKISH8, nullptr},
#endif
#if RUNEIO_CODESET_MSZ_7795_3
	{"HU", namekind::record, &rl_MSZ_7795_3, nullptr},
#endif
	{"HZ", namekind::stateful, nullptr, nullptr},
	{"HZGB2312", namekind::stateful, nullptr, nullptr},
#if RUNEIO_CODESET_IBM037
	{"IBM037", namekind::record, &rl_IBM037, nullptr},
#endif
#if RUNEIO_CODESET_IBM038
	{"IBM038", namekind::record, &rl_IBM038, nullptr},
#endif
#if RUNEIO_CODESET_IBM037
	{"IBM039", namekind::record, &rl_IBM037, nullptr},
#endif
#if RUNEIO_CODESET_IBM1004
	{"IBM1004", namekind::record, &rl_IBM1004, nullptr},
#endif
#if RUNEIO_CODESET_IBM1008
	{"IBM1008", namekind::record, &rl_IBM1008, nullptr},
#endif
#if RUNEIO_CODESET_IBM1025
	{"IBM1025", namekind::record, &rl_IBM1025, nullptr},
#endif
#if RUNEIO_CODESET_IBM1026
	{"IBM1026", namekind::record, &rl_IBM1026, nullptr},
#endif
#if RUNEIO_CODESET_IBM1046
	{"IBM1046", namekind::record, &rl_IBM1046, nullptr},
#endif
#if RUNEIO_CODESET_IBM1047
	{"IBM1047", namekind::record, &rl_IBM1047, nullptr},
#endif
#if RUNEIO_CODESET_HP_ROMAN8
	{"IBM1051", namekind::record, &rl_HP_ROMAN8, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"IBM1089", namekind::record, &rl_ISO_8859_6, nullptr},
#endif
#if RUNEIO_CODESET_IBM1097
	{"IBM1097", namekind::record, &rl_IBM1097, nullptr},
#endif
#if RUNEIO_CODESET_IBM1112
	{"IBM1112", namekind::record, &rl_IBM1112, nullptr},
#endif
#if RUNEIO_CODESET_IBM1122
	{"IBM1122", namekind::record, &rl_IBM1122, nullptr},
#endif
#if RUNEIO_CODESET_IBM1123
	{"IBM1123", namekind::record, &rl_IBM1123, nullptr},
#endif
#if RUNEIO_CODESET_IBM1124
	{"IBM1124", namekind::record, &rl_IBM1124, nullptr},
#endif
#if RUNEIO_CODESET_CP1125
	{"IBM1125", namekind::record, &rl_CP1125, nullptr},
#endif
#if RUNEIO_CODESET_IBM1129
	{"IBM1129", namekind::record, &rl_IBM1129, nullptr},
#endif
#if RUNEIO_CODESET_IBM1130
	{"IBM1130", namekind::record, &rl_IBM1130, nullptr},
#endif
#if RUNEIO_CODESET_IBM1132
	{"IBM1132", namekind::record, &rl_IBM1132, nullptr},
#endif
#if RUNEIO_CODESET_IBM1133
	{"IBM1133", namekind::record, &rl_IBM1133, nullptr},
#endif
#if RUNEIO_CODESET_IBM1137
	{"IBM1137", namekind::record, &rl_IBM1137, nullptr},
#endif
#if RUNEIO_CODESET_IBM1140
	{"IBM1140", namekind::record, &rl_IBM1140, nullptr},
#endif
#if RUNEIO_CODESET_IBM1141
	{"IBM1141", namekind::record, &rl_IBM1141, nullptr},
#endif
#if RUNEIO_CODESET_IBM1142
	{"IBM1142", namekind::record, &rl_IBM1142, nullptr},
#endif
#if RUNEIO_CODESET_IBM1143
	{"IBM1143", namekind::record, &rl_IBM1143, nullptr},
#endif
#if RUNEIO_CODESET_IBM1144
	{"IBM1144", namekind::record, &rl_IBM1144, nullptr},
#endif
#if RUNEIO_CODESET_IBM1145
	{"IBM1145", namekind::record, &rl_IBM1145, nullptr},
#endif
#if RUNEIO_CODESET_IBM1146
	{"IBM1146", namekind::record, &rl_IBM1146, nullptr},
#endif
#if RUNEIO_CODESET_IBM1147
	{"IBM1147", namekind::record, &rl_IBM1147, nullptr},
#endif
#if RUNEIO_CODESET_IBM1148
	{"IBM1148", namekind::record, &rl_IBM1148, nullptr},
#endif
#if RUNEIO_CODESET_IBM1149
	{"IBM1149", namekind::record, &rl_IBM1149, nullptr},
#endif
#if RUNEIO_CODESET_IBM1153
	{"IBM1153", namekind::record, &rl_IBM1153, nullptr},
#endif
#if RUNEIO_CODESET_IBM1154
	{"IBM1154", namekind::record, &rl_IBM1154, nullptr},
#endif
#if RUNEIO_CODESET_IBM1155
	{"IBM1155", namekind::record, &rl_IBM1155, nullptr},
#endif
#if RUNEIO_CODESET_IBM1156
	{"IBM1156", namekind::record, &rl_IBM1156, nullptr},
#endif
#if RUNEIO_CODESET_IBM1157
	{"IBM1157", namekind::record, &rl_IBM1157, nullptr},
#endif
#if RUNEIO_CODESET_IBM1158
	{"IBM1158", namekind::record, &rl_IBM1158, nullptr},
#endif
#if RUNEIO_CODESET_IBM1160
	{"IBM1160", namekind::record, &rl_IBM1160, nullptr},
#endif
#if RUNEIO_CODESET_IBM1161
	{"IBM1161", namekind::record, &rl_IBM1161, nullptr},
#endif
#if RUNEIO_CODESET_IBM1162
	{"IBM1162", namekind::record, &rl_IBM1162, nullptr},
#endif
#if RUNEIO_CODESET_IBM1163
	{"IBM1163", namekind::record, &rl_IBM1163, nullptr},
#endif
#if RUNEIO_CODESET_IBM1164
	{"IBM1164", namekind::record, &rl_IBM1164, nullptr},
#endif
#if RUNEIO_CODESET_IBM1166
	{"IBM1166", namekind::record, &rl_IBM1166, nullptr},
#endif
#if RUNEIO_CODESET_IBM1167
	{"IBM1167", namekind::record, &rl_IBM1167, nullptr},
#endif
#if RUNEIO_CODESET_IBM12712
	{"IBM12712", namekind::record, &rl_IBM12712, nullptr},
#endif
	{"IBM1364", namekind::stateful, nullptr, nullptr, &rl_IBM1364},
	{"IBM1371", namekind::stateful, nullptr, nullptr, &rl_IBM1371},
	{"IBM1388", namekind::stateful, nullptr, nullptr, &rl_IBM1388},
	{"IBM1390", namekind::stateful, nullptr, nullptr, &rl_IBM1390},
	{"IBM1399", namekind::stateful, nullptr, nullptr, &rl_IBM1399},
#if RUNEIO_CODESET_IBM16804
	{"IBM16804", namekind::record, &rl_IBM16804, nullptr},
#endif
#if RUNEIO_CODESET_IBM256
	{"IBM256", namekind::record, &rl_IBM256, nullptr},
#endif
#if RUNEIO_CODESET_IBM273
	{"IBM273", namekind::record, &rl_IBM273, nullptr},
#endif
#if RUNEIO_CODESET_IBM274
	{"IBM274", namekind::record, &rl_IBM274, nullptr},
#endif
#if RUNEIO_CODESET_IBM275
	{"IBM275", namekind::record, &rl_IBM275, nullptr},
#endif
#if RUNEIO_CODESET_IBM277
	{"IBM277", namekind::record, &rl_IBM277, nullptr},
#endif
#if RUNEIO_CODESET_IBM278
	{"IBM278", namekind::record, &rl_IBM278, nullptr},
#endif
#if RUNEIO_CODESET_IBM280
	{"IBM280", namekind::record, &rl_IBM280, nullptr},
#endif
#if RUNEIO_CODESET_IBM281
	{"IBM281", namekind::record, &rl_IBM281, nullptr},
#endif
#if RUNEIO_CODESET_IBM284
	{"IBM284", namekind::record, &rl_IBM284, nullptr},
#endif
#if RUNEIO_CODESET_IBM285
	{"IBM285", namekind::record, &rl_IBM285, nullptr},
#endif
#if RUNEIO_CODESET_IBM290
	{"IBM290", namekind::record, &rl_IBM290, nullptr},
#endif
#if RUNEIO_CODESET_IBM297
	{"IBM297", namekind::record, &rl_IBM297, nullptr},
#endif
#if RUNEIO_CODESET_ASCII
	{"IBM367", namekind::record, &rl_ASCII, nullptr},
#endif
#if RUNEIO_CODESET_IBM420
	{"IBM420", namekind::record, &rl_IBM420, nullptr},
#endif
#if RUNEIO_CODESET_IBM423
	{"IBM423", namekind::record, &rl_IBM423, nullptr},
#endif
#if RUNEIO_CODESET_IBM424
	{"IBM424", namekind::record, &rl_IBM424, nullptr},
#endif
#if RUNEIO_CODESET_CP437
	{"IBM437", namekind::record, &rl_CP437, nullptr},
#endif
#if RUNEIO_CODESET_IBM4517
	{"IBM4517", namekind::record, &rl_IBM4517, nullptr},
#endif
#if RUNEIO_CODESET_IBM4899
	{"IBM4899", namekind::record, &rl_IBM4899, nullptr},
#endif
#if RUNEIO_CODESET_IBM4909
	{"IBM4909", namekind::record, &rl_IBM4909, nullptr},
#endif
#if RUNEIO_CODESET_IBM4971
	{"IBM4971", namekind::record, &rl_IBM4971, nullptr},
#endif
#if RUNEIO_CODESET_IBM500
	{"IBM500", namekind::record, &rl_IBM500, nullptr},
#endif
#if RUNEIO_CODESET_IBM5347
	{"IBM5347", namekind::record, &rl_IBM5347, nullptr},
#endif
#if RUNEIO_CODESET_CP775
	{"IBM775", namekind::record, &rl_CP775, nullptr},
#endif
#if RUNEIO_CODESET_IBM803
	{"IBM803", namekind::record, &rl_IBM803, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_7
	{"IBM813", namekind::record, &rl_ISO_8859_7, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"IBM819", namekind::record, &rl_ISO_8859_1, nullptr},
#endif
#if RUNEIO_CODESET_CP1125
	{"IBM848", namekind::record, &rl_CP1125, nullptr},
#endif
#if RUNEIO_CODESET_CP850
	{"IBM850", namekind::record, &rl_CP850, nullptr},
#endif
#if RUNEIO_CODESET_IBM851
	{"IBM851", namekind::record, &rl_IBM851, nullptr},
#endif
#if RUNEIO_CODESET_IBM852
	{"IBM852", namekind::record, &rl_IBM852, nullptr},
#endif
#if RUNEIO_CODESET_IBM855
	{"IBM855", namekind::record, &rl_IBM855, nullptr},
#endif
#if RUNEIO_CODESET_IBM856
	{"IBM856", namekind::record, &rl_IBM856, nullptr},
#endif
#if RUNEIO_CODESET_IBM857
	{"IBM857", namekind::record, &rl_IBM857, nullptr},
#endif
#if RUNEIO_CODESET_IBM858
	{"IBM858", namekind::record, &rl_IBM858, nullptr},
#endif
#if RUNEIO_CODESET_IBM860
	{"IBM860", namekind::record, &rl_IBM860, nullptr},
#endif
#if RUNEIO_CODESET_IBM861
	{"IBM861", namekind::record, &rl_IBM861, nullptr},
#endif
#if RUNEIO_CODESET_IBM862
	{"IBM862", namekind::record, &rl_IBM862, nullptr},
#endif
#if RUNEIO_CODESET_IBM863
	{"IBM863", namekind::record, &rl_IBM863, nullptr},
#endif
#if RUNEIO_CODESET_IBM864
	{"IBM864", namekind::record, &rl_IBM864, nullptr},
#endif
#if RUNEIO_CODESET_IBM865
	{"IBM865", namekind::record, &rl_IBM865, nullptr},
#endif
#if RUNEIO_CODESET_CP866
	{"IBM866", namekind::record, &rl_CP866, nullptr},
#endif
#if RUNEIO_CODESET_IBM866NAV
	{"IBM866NAV", namekind::record, &rl_IBM866NAV, nullptr},
#endif
#if RUNEIO_CODESET_IBM868
	{"IBM868", namekind::record, &rl_IBM868, nullptr},
#endif
#if RUNEIO_CODESET_IBM869
	{"IBM869", namekind::record, &rl_IBM869, nullptr},
#endif
#if RUNEIO_CODESET_IBM870
	{"IBM870", namekind::record, &rl_IBM870, nullptr},
#endif
#if RUNEIO_CODESET_IBM871
	{"IBM871", namekind::record, &rl_IBM871, nullptr},
#endif
#if RUNEIO_CODESET_IBM874
	{"IBM874", namekind::record, &rl_IBM874, nullptr},
#endif
#if RUNEIO_CODESET_IBM875
	{"IBM875", namekind::record, &rl_IBM875, nullptr},
#endif
#if RUNEIO_CODESET_IBM880
	{"IBM880", namekind::record, &rl_IBM880, nullptr},
#endif
#if RUNEIO_CODESET_IBM891
	{"IBM891", namekind::record, &rl_IBM891, nullptr},
#endif
#if RUNEIO_CODESET_IBM901
	{"IBM901", namekind::record, &rl_IBM901, nullptr},
#endif
#if RUNEIO_CODESET_IBM902
	{"IBM902", namekind::record, &rl_IBM902, nullptr},
#endif
#if RUNEIO_CODESET_IBM903
	{"IBM903", namekind::record, &rl_IBM903, nullptr},
#endif
#if RUNEIO_CODESET_IBM9030
	{"IBM9030", namekind::record, &rl_IBM9030, nullptr},
#endif
#if RUNEIO_CODESET_IBM904
	{"IBM904", namekind::record, &rl_IBM904, nullptr},
#endif
#if RUNEIO_CODESET_IBM905
	{"IBM905", namekind::record, &rl_IBM905, nullptr},
#endif
#if RUNEIO_CODESET_IBM9066
	{"IBM9066", namekind::record, &rl_IBM9066, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_2
	{"IBM912", namekind::record, &rl_ISO_8859_2, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_5
	{"IBM915", namekind::record, &rl_ISO_8859_5, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_8
	{"IBM916", namekind::record, &rl_ISO_8859_8, nullptr},
#endif
#if RUNEIO_CODESET_IBM918
	{"IBM918", namekind::record, &rl_IBM918, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_9
	{"IBM920", namekind::record, &rl_ISO_8859_9, nullptr},
#endif
#if RUNEIO_CODESET_IBM921
	{"IBM921", namekind::record, &rl_IBM921, nullptr},
#endif
#if RUNEIO_CODESET_IBM922
	{"IBM922", namekind::record, &rl_IBM922, nullptr},
#endif
	{"IBM930", namekind::stateful, nullptr, nullptr, &rl_IBM930},
#if RUNEIO_CODESET_IBM932
	{"IBM932", namekind::record, &rl_IBM932, nullptr},
#endif
	{"IBM933", namekind::stateful, nullptr, nullptr, &rl_IBM933},
	{"IBM935", namekind::stateful, nullptr, nullptr, &rl_IBM935},
	{"IBM937", namekind::stateful, nullptr, nullptr, &rl_IBM937},
	{"IBM939", namekind::stateful, nullptr, nullptr, &rl_IBM939},
#if RUNEIO_CODESET_IBM943
	{"IBM943", namekind::record, &rl_IBM943, nullptr},
#endif
#if RUNEIO_CODESET_IBM9448
	{"IBM9448", namekind::record, &rl_IBM9448, nullptr},
#endif
#if RUNEIO_CODESET_IEC_P27_1
	{"IECP271", namekind::record, &rl_IEC_P27_1, nullptr},
#endif
#if RUNEIO_CODESET_INIS
	{"INIS", namekind::record, &rl_INIS, nullptr},
#endif
#if RUNEIO_CODESET_INIS_8
	{"INIS8", namekind::record, &rl_INIS_8, nullptr},
#endif
#if RUNEIO_CODESET_INIS_CYRILLIC
	{"INISCYRILLIC", namekind::record, &rl_INIS_CYRILLIC, nullptr},
#endif
#if RUNEIO_CODESET_ISIRI_3342
	{"ISIRI3342", namekind::record, &rl_ISIRI_3342, nullptr},
#endif
#if RUNEIO_CODESET_ISO_11548_1
	{"ISO/TR115481", namekind::record, &rl_ISO_11548_1, nullptr},
#endif
#if RUNEIO_CODESET_ISO_10367_BOX
	{"ISO10367BOX", namekind::record, &rl_ISO_10367_BOX, nullptr},
#endif
#if RUNEIO_CODESET_UTF_32BE
	{"ISO10646", namekind::record, &rl_UTF_32BE, nullptr},
#endif
#if RUNEIO_BIG_ENDIAN
#if RUNEIO_CODESET_UCS_2BE
	{"ISO10646/UCS2", namekind::record, &rl_UCS_2BE, nullptr},
#endif
#elif RUNEIO_CODESET_UCS_2LE
	{"ISO10646/UCS2", namekind::record, &rl_UCS_2LE, nullptr},
#endif
#if RUNEIO_CODESET_UTF_32BE
	{"ISO10646/UCS4", namekind::record, &rl_UTF_32BE, nullptr},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ISO10646/UTF8", namekind::record, &rl_UTF_8, nullptr},
#endif
#if RUNEIO_CODESET_UTF_16LE
	{"ISO10646UCS2", namekind::record, &rl_UTF_16LE, nullptr},
#endif
#if RUNEIO_CODESET_ISO_11548_1
	{"ISO115481", namekind::record, &rl_ISO_11548_1, nullptr},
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
#if RUNEIO_CODESET_ISO_2033
	{"ISO2033", namekind::record, &rl_ISO_2033, nullptr},
#endif
#if RUNEIO_CODESET_ISO_2033
	{"ISO20331983", namekind::record, &rl_ISO_2033, nullptr},
#endif
#if RUNEIO_CODESET_ISO_5427
	{"ISO5427", namekind::record, &rl_ISO_5427, nullptr},
#endif
#if RUNEIO_CODESET_ISO_5427_EXT
	{"ISO5427:1981", namekind::record, &rl_ISO_5427_EXT, nullptr},
#endif
#if RUNEIO_CODESET_ISO_5427_EXT
	{"ISO5427EXT", namekind::record, &rl_ISO_5427_EXT, nullptr},
#endif
#if RUNEIO_CODESET_ISO_5428
	{"ISO5428", namekind::record, &rl_ISO_5428, nullptr},
#endif
#if RUNEIO_CODESET_ISO_5428
	{"ISO5428:1980", namekind::record, &rl_ISO_5428, nullptr},
#endif
#if RUNEIO_CODESET_CSA_Z243_4_1985_1
	{"ISO646CA", namekind::record, &rl_CSA_Z243_4_1985_1, nullptr},
#endif
#if RUNEIO_CODESET_CSA_Z243_4_1985_2
	{"ISO646CA2", namekind::record, &rl_CSA_Z243_4_1985_2, nullptr},
#endif
#if RUNEIO_CODESET_GB_1988_80
	{"ISO646CN", namekind::record, &rl_GB_1988_80, nullptr},
#endif
#if RUNEIO_CODESET_NC_NC00_10
	{"ISO646CU", namekind::record, &rl_NC_NC00_10, nullptr},
#endif
#if RUNEIO_CODESET_DIN_66003
	{"ISO646DE", namekind::record, &rl_DIN_66003, nullptr},
#endif
#if RUNEIO_CODESET_DS_2089
	{"ISO646DK", namekind::record, &rl_DS_2089, nullptr},
#endif
#if RUNEIO_CODESET_ES
	{"ISO646ES", namekind::record, &rl_ES, nullptr},
#endif
#if RUNEIO_CODESET_ES2
	{"ISO646ES2", namekind::record, &rl_ES2, nullptr},
#endif
#if RUNEIO_CODESET_SEN_850200_B
	{"ISO646FI", namekind::record, &rl_SEN_850200_B, nullptr},
#endif
#if RUNEIO_CODESET_NF_Z_62_010
	{"ISO646FR", namekind::record, &rl_NF_Z_62_010, nullptr},
#endif
#if RUNEIO_CODESET_NF_Z_62_010_1973
	{"ISO646FR1", namekind::record, &rl_NF_Z_62_010_1973, nullptr},
#endif
#if RUNEIO_CODESET_BS_4730
	{"ISO646GB", namekind::record, &rl_BS_4730, nullptr},
#endif
#if RUNEIO_CODESET_MSZ_7795_3
	{"ISO646HU", namekind::record, &rl_MSZ_7795_3, nullptr},
#endif
#if RUNEIO_CODESET_ASCII
	{"ISO646IRV1991", namekind::record, &rl_ASCII, nullptr},
#endif
#if RUNEIO_CODESET_ASCII
	{"ISO646IRV:1991", namekind::record, &rl_ASCII, nullptr},
#endif
#if RUNEIO_CODESET_IT
	{"ISO646IT", namekind::record, &rl_IT, nullptr},
#endif
#if RUNEIO_CODESET_JIS_C6220_1969_RO
	{"ISO646JP", namekind::record, &rl_JIS_C6220_1969_RO, nullptr},
#endif
#if RUNEIO_CODESET_JIS_C6229_1984_B
	{"ISO646JPOCRB", namekind::record, &rl_JIS_C6229_1984_B, nullptr},
#endif
#if RUNEIO_CODESET_KSC5636
	{"ISO646KR", namekind::record, &rl_KSC5636, nullptr},
#endif
#if RUNEIO_CODESET_NS_4551_1
	{"ISO646NO", namekind::record, &rl_NS_4551_1, nullptr},
#endif
#if RUNEIO_CODESET_NS_4551_2
	{"ISO646NO2", namekind::record, &rl_NS_4551_2, nullptr},
#endif
#if RUNEIO_CODESET_PT
	{"ISO646PT", namekind::record, &rl_PT, nullptr},
#endif
#if RUNEIO_CODESET_PT2
	{"ISO646PT2", namekind::record, &rl_PT2, nullptr},
#endif
#if RUNEIO_CODESET_SEN_850200_B
	{"ISO646SE", namekind::record, &rl_SEN_850200_B, nullptr},
#endif
#if RUNEIO_CODESET_SEN_850200_C
	{"ISO646SE2", namekind::record, &rl_SEN_850200_C, nullptr},
#endif
#if RUNEIO_CODESET_ASCII
	{"ISO646US", namekind::record, &rl_ASCII, nullptr},
#endif
#if RUNEIO_CODESET_JUS_I_B1_002
	{"ISO646YU", namekind::record, &rl_JUS_I_B1_002, nullptr},
#endif
#if RUNEIO_CODESET_ISO_6937
	{"ISO6937", namekind::record, &rl_ISO_6937, nullptr},
#endif
#if RUNEIO_CODESET_ISO_6937_2
	{"ISO69372", namekind::record, &rl_ISO_6937_2, nullptr},
#endif
#if RUNEIO_CODESET_ISO_6937_2
	{"ISO69372:1983", namekind::record, &rl_ISO_6937_2, nullptr},
#endif
#if RUNEIO_CODESET_ISO_6937
	{"ISO6937:1992", namekind::record, &rl_ISO_6937, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"ISO8859", namekind::record, &rl_ISO_8859_1, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"ISO88591", namekind::record, &rl_ISO_8859_1, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_10
	{"ISO885910", namekind::record, &rl_ISO_8859_10, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_10
	{"ISO8859101992", namekind::record, &rl_ISO_8859_10, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_10
	{"ISO885910:1992", namekind::record, &rl_ISO_8859_10, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_11
	{"ISO885911", namekind::record, &rl_ISO_8859_11, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_11
	{"ISO8859112001", namekind::record, &rl_ISO_8859_11, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"ISO885911987", namekind::record, &rl_ISO_8859_1, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_13
	{"ISO885913", namekind::record, &rl_ISO_8859_13, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_14
	{"ISO885914", namekind::record, &rl_ISO_8859_14, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_14
	{"ISO8859141998", namekind::record, &rl_ISO_8859_14, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_14
	{"ISO885914:1998", namekind::record, &rl_ISO_8859_14, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"ISO885915", namekind::record, &rl_ISO_8859_15, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"ISO885915:1998", namekind::record, &rl_ISO_8859_15, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_16
	{"ISO885916", namekind::record, &rl_ISO_8859_16, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_16
	{"ISO8859162001", namekind::record, &rl_ISO_8859_16, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_16
	{"ISO885916:2001", namekind::record, &rl_ISO_8859_16, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"ISO88591:1987", namekind::record, &rl_ISO_8859_1, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_2
	{"ISO88592", namekind::record, &rl_ISO_8859_2, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_2
	{"ISO885921987", namekind::record, &rl_ISO_8859_2, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_2
	{"ISO88592:1987", namekind::record, &rl_ISO_8859_2, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_3
	{"ISO88593", namekind::record, &rl_ISO_8859_3, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_3
	{"ISO885931988", namekind::record, &rl_ISO_8859_3, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_3
	{"ISO88593:1988", namekind::record, &rl_ISO_8859_3, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_4
	{"ISO88594", namekind::record, &rl_ISO_8859_4, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_4
	{"ISO885941988", namekind::record, &rl_ISO_8859_4, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_4
	{"ISO88594:1988", namekind::record, &rl_ISO_8859_4, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_5
	{"ISO88595", namekind::record, &rl_ISO_8859_5, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_5
	{"ISO885951988", namekind::record, &rl_ISO_8859_5, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_5
	{"ISO88595:1988", namekind::record, &rl_ISO_8859_5, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"ISO88596", namekind::record, &rl_ISO_8859_6, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"ISO885961987", namekind::record, &rl_ISO_8859_6, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"ISO88596:1987", namekind::record, &rl_ISO_8859_6, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"ISO88596E", namekind::record, &rl_ISO_8859_6, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"ISO88596I", namekind::record, &rl_ISO_8859_6, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_7
	{"ISO88597", namekind::record, &rl_ISO_8859_7, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_7
	{"ISO885971987", namekind::record, &rl_ISO_8859_7, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_7
	{"ISO88597:1987", namekind::record, &rl_ISO_8859_7, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_7
	{"ISO88597:2003", namekind::record, &rl_ISO_8859_7, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_8
	{"ISO88598", namekind::record, &rl_ISO_8859_8, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_8
	{"ISO885981988", namekind::record, &rl_ISO_8859_8, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_8
	{"ISO88598:1988", namekind::record, &rl_ISO_8859_8, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_8
	{"ISO88598E", namekind::record, &rl_ISO_8859_8, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_9
	{"ISO88599", namekind::record, &rl_ISO_8859_9, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_9
	{"ISO885991989", namekind::record, &rl_ISO_8859_9, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_9
	{"ISO88599:1989", namekind::record, &rl_ISO_8859_9, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_9E
	{"ISO88599E", namekind::record, &rl_ISO_8859_9E, nullptr},
#endif
#if RUNEIO_CODESET_ASMO_449
	{"ISO9036", namekind::record, &rl_ASMO_449, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_14
	{"ISOCELTIC", namekind::record, &rl_ISO_8859_14, nullptr},
#endif
#if RUNEIO_CODESET_SEN_850200_B
	{"ISOIR10", namekind::record, &rl_SEN_850200_B, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"ISOIR100", namekind::record, &rl_ISO_8859_1, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_2
	{"ISOIR101", namekind::record, &rl_ISO_8859_2, nullptr},
#endif
#if RUNEIO_CODESET_T_61_8BIT
	{"ISOIR103", namekind::record, &rl_T_61_8BIT, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_3
	{"ISOIR109", namekind::record, &rl_ISO_8859_3, nullptr},
#endif
#if RUNEIO_CODESET_SEN_850200_C
	{"ISOIR11", namekind::record, &rl_SEN_850200_C, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_4
	{"ISOIR110", namekind::record, &rl_ISO_8859_4, nullptr},
#endif
#if RUNEIO_CODESET_ECMA_CYRILLIC
	{"ISOIR111", namekind::record, &rl_ECMA_CYRILLIC, nullptr},
#endif
#if RUNEIO_CODESET_CSA_Z243_4_1985_1
	{"ISOIR121", namekind::record, &rl_CSA_Z243_4_1985_1, nullptr},
#endif
#if RUNEIO_CODESET_CSA_Z243_4_1985_2
	{"ISOIR122", namekind::record, &rl_CSA_Z243_4_1985_2, nullptr},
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
#if RUNEIO_CODESET_CSN_369103
	{"ISOIR139", namekind::record, &rl_CSN_369103, nullptr},
#endif
#if RUNEIO_CODESET_JIS_C6220_1969_RO
	{"ISOIR14", namekind::record, &rl_JIS_C6220_1969_RO, nullptr},
#endif
#if RUNEIO_CODESET_JUS_I_B1_002
	{"ISOIR141", namekind::record, &rl_JUS_I_B1_002, nullptr},
#endif
#if RUNEIO_CODESET_IEC_P27_1
	{"ISOIR143", namekind::record, &rl_IEC_P27_1, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_5
	{"ISOIR144", namekind::record, &rl_ISO_8859_5, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_9
	{"ISOIR148", namekind::record, &rl_ISO_8859_9, nullptr},
#endif
#if RUNEIO_CODESET_EUC_KR
	{"ISOIR149", namekind::record, &rl_EUC_KR, nullptr},
#endif
#if RUNEIO_CODESET_IT
	{"ISOIR15", namekind::record, &rl_IT, nullptr},
#endif
#if RUNEIO_CODESET_GREEK_CCITT
	{"ISOIR150", namekind::record, &rl_GREEK_CCITT, nullptr},
#endif
#if RUNEIO_CODESET_NC_NC00_10
	{"ISOIR151", namekind::record, &rl_NC_NC00_10, nullptr},
#endif
#if RUNEIO_CODESET_GOST_19768_74
	{"ISOIR153", namekind::record, &rl_GOST_19768_74, nullptr},
#endif
#if RUNEIO_CODESET_ISO_10367_BOX
	{"ISOIR155", namekind::record, &rl_ISO_10367_BOX, nullptr},
#endif
#if RUNEIO_CODESET_ISO_6937
	{"ISOIR156", namekind::record, &rl_ISO_6937, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_10
	{"ISOIR157", namekind::record, &rl_ISO_8859_10, nullptr},
#endif
#if RUNEIO_CODESET_PT
	{"ISOIR16", namekind::record, &rl_PT, nullptr},
#endif
#if RUNEIO_CODESET_TIS_620
	{"ISOIR166", namekind::record, &rl_TIS_620, nullptr},
#endif
#if RUNEIO_CODESET_ES
	{"ISOIR17", namekind::record, &rl_ES, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_13
	{"ISOIR179", namekind::record, &rl_ISO_8859_13, nullptr},
#endif
#if RUNEIO_CODESET_GREEK7_OLD
	{"ISOIR18", namekind::record, &rl_GREEK7_OLD, nullptr},
#endif
#if RUNEIO_CODESET_LATIN_GREEK
	{"ISOIR19", namekind::record, &rl_LATIN_GREEK, nullptr},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ISOIR193", namekind::record, &rl_UTF_8, nullptr},
#endif
#if RUNEIO_CODESET_ISO_IR_197
	{"ISOIR197", namekind::record, &rl_ISO_IR_197, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_14
	{"ISOIR199", namekind::record, &rl_ISO_8859_14, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"ISOIR203", namekind::record, &rl_ISO_8859_15, nullptr},
#endif
#if RUNEIO_CODESET_ISO_IR_209
	{"ISOIR209", namekind::record, &rl_ISO_IR_209, nullptr},
#endif
#if RUNEIO_CODESET_DIN_66003
	{"ISOIR21", namekind::record, &rl_DIN_66003, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_16
	{"ISOIR226", namekind::record, &rl_ISO_8859_16, nullptr},
#endif
#if RUNEIO_CODESET_NF_Z_62_010_1973
	{"ISOIR25", namekind::record, &rl_NF_Z_62_010_1973, nullptr},
#endif
#if RUNEIO_CODESET_LATIN_GREEK_1
	{"ISOIR27", namekind::record, &rl_LATIN_GREEK_1, nullptr},
#endif
#if RUNEIO_CODESET_ISO_5427
	{"ISOIR37", namekind::record, &rl_ISO_5427, nullptr},
#endif
#if RUNEIO_CODESET_BS_4730
	{"ISOIR4", namekind::record, &rl_BS_4730, nullptr},
#endif
#if RUNEIO_CODESET_INIS
	{"ISOIR49", namekind::record, &rl_INIS, nullptr},
#endif
#if RUNEIO_CODESET_INIS_8
	{"ISOIR50", namekind::record, &rl_INIS_8, nullptr},
#endif
#if RUNEIO_CODESET_INIS_CYRILLIC
	{"ISOIR51", namekind::record, &rl_INIS_CYRILLIC, nullptr},
#endif
#if RUNEIO_CODESET_ISO_5427_EXT
	{"ISOIR54", namekind::record, &rl_ISO_5427_EXT, nullptr},
#endif
#if RUNEIO_CODESET_ISO_5428
	{"ISOIR55", namekind::record, &rl_ISO_5428, nullptr},
#endif
#if RUNEIO_CODESET_GB_1988_80
	{"ISOIR57", namekind::record, &rl_GB_1988_80, nullptr},
#endif
#if RUNEIO_CODESET_GBK
	{"ISOIR58", namekind::record, &rl_GBK, nullptr},
#endif
#if RUNEIO_CODESET_ASCII
	{"ISOIR6", namekind::record, &rl_ASCII, nullptr},
#endif
#if RUNEIO_CODESET_NS_4551_1
	{"ISOIR60", namekind::record, &rl_NS_4551_1, nullptr},
#endif
#if RUNEIO_CODESET_NS_4551_2
	{"ISOIR61", namekind::record, &rl_NS_4551_2, nullptr},
#endif
#if RUNEIO_CODESET_NF_Z_62_010
	{"ISOIR69", namekind::record, &rl_NF_Z_62_010, nullptr},
#endif
#if RUNEIO_CODESET_NATS_SEFI
	{"ISOIR81", namekind::record, &rl_NATS_SEFI, nullptr},
#endif
#if RUNEIO_CODESET_PT2
	{"ISOIR84", namekind::record, &rl_PT2, nullptr},
#endif
#if RUNEIO_CODESET_ES2
	{"ISOIR85", namekind::record, &rl_ES2, nullptr},
#endif
#if RUNEIO_CODESET_MSZ_7795_3
	{"ISOIR86", namekind::record, &rl_MSZ_7795_3, nullptr},
#endif
#if RUNEIO_CODESET_GREEK7
	{"ISOIR88", namekind::record, &rl_GREEK7, nullptr},
#endif
#if RUNEIO_CODESET_ASMO_449
	{"ISOIR89", namekind::record, &rl_ASMO_449, nullptr},
#endif
#if RUNEIO_CODESET_ISO_6937_2
	{"ISOIR90", namekind::record, &rl_ISO_6937_2, nullptr},
#endif
#if RUNEIO_CODESET_NATS_DANO
	{"ISOIR91", namekind::record, &rl_NATS_DANO, nullptr},
#endif
#if RUNEIO_CODESET_JIS_C6229_1984_B
	{"ISOIR92", namekind::record, &rl_JIS_C6229_1984_B, nullptr},
#endif
#if RUNEIO_CODESET_ISO_2033
	{"ISOIR98", namekind::record, &rl_ISO_2033, nullptr},
#endif
#if RUNEIO_CODESET_ANSI_X3_110
	{"ISOIR99", namekind::record, &rl_ANSI_X3_110, nullptr},
#endif
#if RUNEIO_CODESET_IT
	{"IT", namekind::record, &rl_IT, nullptr},
#endif
#if RUNEIO_CODESET_JIS_C6220_1969_RO
	{"JISC62201969RO", namekind::record, &rl_JIS_C6220_1969_RO, nullptr},
#endif
#if RUNEIO_CODESET_JIS_C6229_1984_B
	{"JISC62291984B", namekind::record, &rl_JIS_C6229_1984_B, nullptr},
#endif
#if RUNEIO_CODESET_JOHAB
	{"JOHAB", namekind::record, &rl_JOHAB, nullptr},
#endif
#if RUNEIO_CODESET_JIS_C6220_1969_RO
	{"JP", namekind::record, &rl_JIS_C6220_1969_RO, nullptr},
#endif
#if RUNEIO_CODESET_JIS_C6229_1984_B
	{"JPOCRB", namekind::record, &rl_JIS_C6229_1984_B, nullptr},
#endif
#if RUNEIO_CODESET_JUS_I_B1_002
	{"JS", namekind::record, &rl_JUS_I_B1_002, nullptr},
#endif
#if RUNEIO_CODESET_JUS_I_B1_002
	{"JUSIB1002", namekind::record, &rl_JUS_I_B1_002, nullptr},
#endif
#if RUNEIO_CODESET_KOI8_R
	{"KOI", namekind::record, &rl_KOI8_R, nullptr},
#endif
#if RUNEIO_CODESET_ISO_5427
	{"KOI7", namekind::record, &rl_ISO_5427, nullptr},
#endif
#if RUNEIO_CODESET_KOI_8
	{"KOI8", namekind::record, &rl_KOI_8, nullptr},
#endif
#if RUNEIO_CODESET_KOI8_R
	{"KOI8R", namekind::record, &rl_KOI8_R, nullptr},
#endif
#if RUNEIO_CODESET_KOI8_RU
	{"KOI8RU", namekind::record, &rl_KOI8_RU, nullptr},
#endif
#if RUNEIO_CODESET_KOI8_T
	{"KOI8T", namekind::record, &rl_KOI8_T, nullptr},
#endif
#if RUNEIO_CODESET_KOI8_U
	{"KOI8U", namekind::record, &rl_KOI8_U, nullptr},
#endif
#if RUNEIO_CODESET_EUC_KR
	{"KOREAN", namekind::record, &rl_EUC_KR, nullptr},
#endif
#if RUNEIO_CODESET_EUC_KR
	{"KSC5601", namekind::record, &rl_EUC_KR, nullptr},
#endif
#if RUNEIO_CODESET_EUC_KR
	{"KSC56011987", namekind::record, &rl_EUC_KR, nullptr},
#endif
#if RUNEIO_CODESET_EUC_KR
	{"KSC56011989", namekind::record, &rl_EUC_KR, nullptr},
#endif
#if RUNEIO_CODESET_KSC5636
	{"KSC5636", namekind::record, &rl_KSC5636, nullptr},
#endif
#if RUNEIO_CODESET_EUC_KR
	{"KSX1001", namekind::record, &rl_EUC_KR, nullptr},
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
	{"L9", namekind::record, &rl_ISO_8859_15, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"LATIN", namekind::record, &rl_ISO_8859_1, nullptr},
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
#if RUNEIO_CODESET_LATIN_GREEK
	{"LATINGREEK", namekind::record, &rl_LATIN_GREEK, nullptr},
#endif
#if RUNEIO_CODESET_LATIN_GREEK_1
	{"LATINGREEK1", namekind::record, &rl_LATIN_GREEK_1, nullptr},
#endif
#if RUNEIO_CODESET_MACINTOSH
	{"MAC", namekind::record, &rl_MACINTOSH, nullptr},
#endif
#if RUNEIO_CODESET_MAC_CENTRALEUROPE
	{"MACCENTEURO", namekind::record, &rl_MAC_CENTRALEUROPE, nullptr},
#endif
#if RUNEIO_CODESET_MAC_CENTRALEUROPE
	{"MACCENTRALEUROPE", namekind::record, &rl_MAC_CENTRALEUROPE, nullptr},
#endif
#if RUNEIO_CODESET_MAC_UK
	{"MACCYRILLIC", namekind::record, &rl_MAC_UK, nullptr},
#endif
#if RUNEIO_CODESET_MACINTOSH
	{"MACINTOSH", namekind::record, &rl_MACINTOSH, nullptr},
#endif
#if RUNEIO_CODESET_MAC_IS
	{"MACIS", namekind::record, &rl_MAC_IS, nullptr},
#endif
#if RUNEIO_CODESET_MAC_CENTRALEUROPE
	{"MACLATIN2", namekind::record, &rl_MAC_CENTRALEUROPE, nullptr},
#endif
#if RUNEIO_CODESET_MACINTOSH
	{"MACROMAN", namekind::record, &rl_MACINTOSH, nullptr},
#endif
#if RUNEIO_CODESET_MAC_SAMI
	{"MACSAMI", namekind::record, &rl_MAC_SAMI, nullptr},
#endif
#if RUNEIO_CODESET_MAC_UK
	{"MACUK", namekind::record, &rl_MAC_UK, nullptr},
#endif
#if RUNEIO_CODESET_MAC_UK
	{"MACUKRAINIAN", namekind::record, &rl_MAC_UK, nullptr},
#endif
#if RUNEIO_CODESET_MIK
	{"MIK", namekind::record, &rl_MIK, nullptr},
#endif
#if RUNEIO_CODESET_JOHAB
	{"MS1361", namekind::record, &rl_JOHAB, nullptr},
#endif
#if RUNEIO_CODESET_CP932
	{"MS932", namekind::record, &rl_CP932, nullptr},
#endif
#if RUNEIO_CODESET_GBK
	{"MS936", namekind::record, &rl_GBK, nullptr},
#endif
#if RUNEIO_CODESET_CP949
	{"MS949", namekind::record, &rl_CP949, nullptr},
#endif
#if RUNEIO_CODESET_BIG5
	{"MS950", namekind::record, &rl_BIG5, nullptr},
#endif
#if RUNEIO_CODESET_CP1252
	{"MSANSI", namekind::record, &rl_CP1252, nullptr},
#endif
#if RUNEIO_CODESET_CP1256
	{"MSARAB", namekind::record, &rl_CP1256, nullptr},
#endif
#if RUNEIO_CODESET_JOHAB
	{"MSCP1361", namekind::record, &rl_JOHAB, nullptr},
#endif
#if RUNEIO_CODESET_CP949
	{"MSCP949", namekind::record, &rl_CP949, nullptr},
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
#if RUNEIO_CODESET_CP10007
	{"MSMACCYRILLIC", namekind::record, &rl_CP10007, nullptr},
#endif
#if RUNEIO_CODESET_CP1254
	{"MSTURK", namekind::record, &rl_CP1254, nullptr},
#endif
#if RUNEIO_CODESET_MSZ_7795_3
	{"MSZ77953", namekind::record, &rl_MSZ_7795_3, nullptr},
#endif
#if RUNEIO_CODESET_ANSI_X3_110
	{"NAPLPS", namekind::record, &rl_ANSI_X3_110, nullptr},
#endif
#if RUNEIO_CODESET_NATS_DANO
	{"NATSDANO", namekind::record, &rl_NATS_DANO, nullptr},
#endif
#if RUNEIO_CODESET_NATS_SEFI
	{"NATSSEFI", namekind::record, &rl_NATS_SEFI, nullptr},
#endif
#if RUNEIO_CODESET_NC_NC00_10
	{"NCNC0010", namekind::record, &rl_NC_NC00_10, nullptr},
#endif
#if RUNEIO_CODESET_NC_NC00_10
	{"NCNC0010:81", namekind::record, &rl_NC_NC00_10, nullptr},
#endif
#if RUNEIO_CODESET_NF_Z_62_010
	{"NFZ62010", namekind::record, &rl_NF_Z_62_010, nullptr},
#endif
#if RUNEIO_CODESET_NF_Z_62_010_1973
	{"NFZ62010(1973)", namekind::record, &rl_NF_Z_62_010_1973, nullptr},
#endif
#if RUNEIO_CODESET_NF_Z_62_010_1973
	{"NFZ620101973", namekind::record, &rl_NF_Z_62_010_1973, nullptr},
#endif
#if RUNEIO_CODESET_NS_4551_1
	{"NO", namekind::record, &rl_NS_4551_1, nullptr},
#endif
#if RUNEIO_CODESET_NS_4551_2
	{"NO2", namekind::record, &rl_NS_4551_2, nullptr},
#endif
#if RUNEIO_CODESET_NS_4551_1
	{"NS45511", namekind::record, &rl_NS_4551_1, nullptr},
#endif
#if RUNEIO_CODESET_NS_4551_2
	{"NS45512", namekind::record, &rl_NS_4551_2, nullptr},
#endif
#if RUNEIO_CODESET_IBM1004
	{"OS2LATIN1", namekind::record, &rl_IBM1004, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"OSF00010001", namekind::record, &rl_ISO_8859_1, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_2
	{"OSF00010002", namekind::record, &rl_ISO_8859_2, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_3
	{"OSF00010003", namekind::record, &rl_ISO_8859_3, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_4
	{"OSF00010004", namekind::record, &rl_ISO_8859_4, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_5
	{"OSF00010005", namekind::record, &rl_ISO_8859_5, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_6
	{"OSF00010006", namekind::record, &rl_ISO_8859_6, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_7
	{"OSF00010007", namekind::record, &rl_ISO_8859_7, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_8
	{"OSF00010008", namekind::record, &rl_ISO_8859_8, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_9
	{"OSF00010009", namekind::record, &rl_ISO_8859_9, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_10
	{"OSF0001000A", namekind::record, &rl_ISO_8859_10, nullptr},
#endif
#if RUNEIO_CODESET_ASCII
	{"OSF00010020", namekind::record, &rl_ASCII, nullptr},
#endif
#if RUNEIO_BIG_ENDIAN
#if RUNEIO_CODESET_UCS_2BE
	{"OSF00010100", namekind::record, &rl_UCS_2BE, nullptr},
#endif
#elif RUNEIO_CODESET_UCS_2LE
	{"OSF00010100", namekind::record, &rl_UCS_2LE, nullptr},
#endif
#if RUNEIO_BIG_ENDIAN
#if RUNEIO_CODESET_UCS_2BE
	{"OSF00010101", namekind::record, &rl_UCS_2BE, nullptr},
#endif
#elif RUNEIO_CODESET_UCS_2LE
	{"OSF00010101", namekind::record, &rl_UCS_2LE, nullptr},
#endif
#if RUNEIO_BIG_ENDIAN
#if RUNEIO_CODESET_UCS_2BE
	{"OSF00010102", namekind::record, &rl_UCS_2BE, nullptr},
#endif
#elif RUNEIO_CODESET_UCS_2LE
	{"OSF00010102", namekind::record, &rl_UCS_2LE, nullptr},
#endif
#if RUNEIO_CODESET_UTF_32BE
	{"OSF00010104", namekind::record, &rl_UTF_32BE, nullptr},
#endif
#if RUNEIO_CODESET_UTF_32BE
	{"OSF00010105", namekind::record, &rl_UTF_32BE, nullptr},
#endif
#if RUNEIO_CODESET_UTF_32BE
	{"OSF00010106", namekind::record, &rl_UTF_32BE, nullptr},
#endif
#if RUNEIO_CODESET_EUC_JP
	{"OSF00030010", namekind::record, &rl_EUC_JP, nullptr},
#endif
#if RUNEIO_CODESET_EUC_KR
	{"OSF0004000A", namekind::record, &rl_EUC_KR, nullptr},
#endif
#if RUNEIO_CODESET_EUC_TW
	{"OSF0005000A", namekind::record, &rl_EUC_TW, nullptr},
#endif
#if RUNEIO_CODESET_UTF_8
	{"OSF05010001", namekind::record, &rl_UTF_8, nullptr},
#endif
#if RUNEIO_CODESET_HP_ROMAN8
	{"OSF10010001", namekind::record, &rl_HP_ROMAN8, nullptr},
#endif
#if RUNEIO_CODESET_HP_GREEK8
	{"OSF10010004", namekind::record, &rl_HP_GREEK8, nullptr},
#endif
#if RUNEIO_CODESET_HP_TURKISH8
	{"OSF10010006", namekind::record, &rl_HP_TURKISH8, nullptr},
#endif
#if RUNEIO_CODESET_IBM037
	{"OSF10020025", namekind::record, &rl_IBM037, nullptr},
#endif
#if RUNEIO_CODESET_IBM273
	{"OSF10020111", namekind::record, &rl_IBM273, nullptr},
#endif
#if RUNEIO_CODESET_IBM277
	{"OSF10020115", namekind::record, &rl_IBM277, nullptr},
#endif
#if RUNEIO_CODESET_IBM278
	{"OSF10020116", namekind::record, &rl_IBM278, nullptr},
#endif
#if RUNEIO_CODESET_IBM280
	{"OSF10020118", namekind::record, &rl_IBM280, nullptr},
#endif
#if RUNEIO_CODESET_IBM284
	{"OSF1002011C", namekind::record, &rl_IBM284, nullptr},
#endif
#if RUNEIO_CODESET_IBM285
	{"OSF1002011D", namekind::record, &rl_IBM285, nullptr},
#endif
#if RUNEIO_CODESET_IBM290
	{"OSF10020122", namekind::record, &rl_IBM290, nullptr},
#endif
#if RUNEIO_CODESET_IBM297
	{"OSF10020129", namekind::record, &rl_IBM297, nullptr},
#endif
#if RUNEIO_CODESET_IBM420
	{"OSF100201A4", namekind::record, &rl_IBM420, nullptr},
#endif
#if RUNEIO_CODESET_IBM424
	{"OSF100201A8", namekind::record, &rl_IBM424, nullptr},
#endif
#if RUNEIO_CODESET_CP437
	{"OSF100201B5", namekind::record, &rl_CP437, nullptr},
#endif
#if RUNEIO_CODESET_IBM500
	{"OSF100201F4", namekind::record, &rl_IBM500, nullptr},
#endif
#if RUNEIO_CODESET_CP850
	{"OSF10020352", namekind::record, &rl_CP850, nullptr},
#endif
#if RUNEIO_CODESET_IBM852
	{"OSF10020354", namekind::record, &rl_IBM852, nullptr},
#endif
#if RUNEIO_CODESET_IBM855
	{"OSF10020357", namekind::record, &rl_IBM855, nullptr},
#endif
#if RUNEIO_CODESET_IBM857
	{"OSF10020359", namekind::record, &rl_IBM857, nullptr},
#endif
#if RUNEIO_CODESET_IBM861
	{"OSF1002035D", namekind::record, &rl_IBM861, nullptr},
#endif
#if RUNEIO_CODESET_IBM862
	{"OSF1002035E", namekind::record, &rl_IBM862, nullptr},
#endif
#if RUNEIO_CODESET_IBM863
	{"OSF1002035F", namekind::record, &rl_IBM863, nullptr},
#endif
#if RUNEIO_CODESET_IBM864
	{"OSF10020360", namekind::record, &rl_IBM864, nullptr},
#endif
#if RUNEIO_CODESET_IBM868
	{"OSF10020364", namekind::record, &rl_IBM868, nullptr},
#endif
#if RUNEIO_CODESET_IBM869
	{"OSF10020365", namekind::record, &rl_IBM869, nullptr},
#endif
#if RUNEIO_CODESET_IBM870
	{"OSF10020366", namekind::record, &rl_IBM870, nullptr},
#endif
#if RUNEIO_CODESET_IBM871
	{"OSF10020367", namekind::record, &rl_IBM871, nullptr},
#endif
#if RUNEIO_CODESET_IBM875
	{"OSF1002036B", namekind::record, &rl_IBM875, nullptr},
#endif
#if RUNEIO_CODESET_IBM880
	{"OSF10020370", namekind::record, &rl_IBM880, nullptr},
#endif
#if RUNEIO_CODESET_IBM891
	{"OSF1002037B", namekind::record, &rl_IBM891, nullptr},
#endif
#if RUNEIO_CODESET_IBM903
	{"OSF10020387", namekind::record, &rl_IBM903, nullptr},
#endif
#if RUNEIO_CODESET_IBM904
	{"OSF10020388", namekind::record, &rl_IBM904, nullptr},
#endif
#if RUNEIO_CODESET_IBM918
	{"OSF10020396", namekind::record, &rl_IBM918, nullptr},
#endif
#if RUNEIO_CODESET_CP949
	{"OSF100203B5", namekind::record, &rl_CP949, nullptr},
#endif
#if RUNEIO_CODESET_IBM1026
	{"OSF10020402", namekind::record, &rl_IBM1026, nullptr},
#endif
#if RUNEIO_CODESET_IBM1047
	{"OSF10020417", namekind::record, &rl_IBM1047, nullptr},
#endif
#if RUNEIO_CODESET_PT
	{"PT", namekind::record, &rl_PT, nullptr},
#endif
#if RUNEIO_CODESET_PT154
	{"PT154", namekind::record, &rl_PT154, nullptr},
#endif
#if RUNEIO_CODESET_PT2
	{"PT2", namekind::record, &rl_PT2, nullptr},
#endif
#if RUNEIO_CODESET_PT154
	{"PTCP154", namekind::record, &rl_PT154, nullptr},
#endif
#if RUNEIO_CODESET_HP_ROMAN8
	{"R8", namekind::record, &rl_HP_ROMAN8, nullptr},
#endif
#if RUNEIO_CODESET_HP_ROMAN9
	{"R9", namekind::record, &rl_HP_ROMAN9, nullptr},
#endif
#if RUNEIO_CODESET_RK1048
	{"RK1048", namekind::record, &rl_RK1048, nullptr},
#endif
#if RUNEIO_CODESET_HP_ROMAN8
	{"ROMAN8", namekind::record, &rl_HP_ROMAN8, nullptr},
#endif
#if RUNEIO_CODESET_HP_ROMAN9
	{"ROMAN9", namekind::record, &rl_HP_ROMAN9, nullptr},
#endif
#if RUNEIO_CODESET_CP1125
	{"RUSCII", namekind::record, &rl_CP1125, nullptr},
#endif
#if RUNEIO_CODESET_SEN_850200_B
	{"SE", namekind::record, &rl_SEN_850200_B, nullptr},
#endif
#if RUNEIO_CODESET_SEN_850200_C
	{"SE2", namekind::record, &rl_SEN_850200_C, nullptr},
#endif
#if RUNEIO_CODESET_SEN_850200_B
	{"SEN850200B", namekind::record, &rl_SEN_850200_B, nullptr},
#endif
#if RUNEIO_CODESET_SEN_850200_C
	{"SEN850200C", namekind::record, &rl_SEN_850200_C, nullptr},
#endif
#if RUNEIO_CODESET_SHIFT_JIS
	{"SHIFTJIS", namekind::record, &rl_SHIFT_JIS, nullptr},
#endif
#if RUNEIO_CODESET_SHIFT_JISX0213
	{"SHIFTJISX0213", namekind::record, &rl_SHIFT_JISX0213, nullptr},
#endif
#if RUNEIO_CODESET_SHIFT_JIS
	{"SJIS", namekind::record, &rl_SHIFT_JIS, nullptr},
#endif
#if RUNEIO_CODESET_CP932
	{"SJISOPEN", namekind::record, &rl_CP932, nullptr},
#endif
#if RUNEIO_CODESET_CP932
	{"SJISWIN", namekind::record, &rl_CP932, nullptr},
#endif
#if RUNEIO_CODESET_SHIFT_JISX0213
	{"SJISX0213", namekind::record, &rl_SHIFT_JISX0213, nullptr},
#endif
#if RUNEIO_CODESET_SEN_850200_B
	{"SS636127", namekind::record, &rl_SEN_850200_B, nullptr},
#endif
#if RUNEIO_CODESET_RK1048
	{"STRK10482002", namekind::record, &rl_RK1048, nullptr},
#endif
#if RUNEIO_CODESET_GOST_19768_74
	{"STSEV35888", namekind::record, &rl_GOST_19768_74, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_7
	{"SUNEUGREEK", namekind::record, &rl_ISO_8859_7, nullptr},
#endif
#if RUNEIO_CODESET_T_61_8BIT
	{"T61", namekind::record, &rl_T_61_8BIT, nullptr},
#endif
#if RUNEIO_CODESET_T_61_8BIT
	{"T618BIT", namekind::record, &rl_T_61_8BIT, nullptr},
#endif
#if RUNEIO_CODESET_TCVN5712_1
	{"TCVN", namekind::record, &rl_TCVN5712_1, nullptr},
#endif
#if RUNEIO_CODESET_TCVN5712_1
	{"TCVN5712", namekind::record, &rl_TCVN5712_1, nullptr},
#endif
#if RUNEIO_CODESET_TCVN5712_1
	{"TCVN57121", namekind::record, &rl_TCVN5712_1, nullptr},
#endif
#if RUNEIO_CODESET_TCVN5712_1
	{"TCVN57121:1993", namekind::record, &rl_TCVN5712_1, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_11
	{"THAI", namekind::record, &rl_ISO_8859_11, nullptr},
#endif
#if RUNEIO_CODESET_HP_THAI8
	{"THAI8", namekind::record, &rl_HP_THAI8, nullptr},
#endif
#if RUNEIO_CODESET_TIS_620
	{"TIS620", namekind::record, &rl_TIS_620, nullptr},
#endif
#if RUNEIO_CODESET_TIS_620
	{"TIS6200", namekind::record, &rl_TIS_620, nullptr},
#endif
#if RUNEIO_CODESET_TIS_620
	{"TIS62025290", namekind::record, &rl_TIS_620, nullptr},
#endif
#if RUNEIO_CODESET_TIS_620
	{"TIS62025291", namekind::record, &rl_TIS_620, nullptr},
#endif
#if RUNEIO_CODESET_TIS_620
	{"TIS62025330", namekind::record, &rl_TIS_620, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_9
	{"TS5881", namekind::record, &rl_ISO_8859_9, nullptr},
#endif
	{"TSCII", namekind::stateful, nullptr, nullptr, &rl_TSCII},
#if RUNEIO_CODESET_HP_TURKISH8
	{"TURKISH8", namekind::record, &rl_HP_TURKISH8, nullptr},
#endif
#if RUNEIO_CODESET_UTF_16LE && RUNEIO_CODESET_UTF_16BE
	{"U16", namekind::bom, inmachineorder(&rl_UTF_16LE, &rl_UTF_16BE), inmachineorder(&rl_UTF_16BE, &rl_UTF_16LE), &rl_UTF_16},
#else
	{"U16", namekind::bom, nullptr, nullptr, &rl_UTF_16},
#endif
#if RUNEIO_CODESET_UTF_32LE && RUNEIO_CODESET_UTF_32BE
	{"U32", namekind::bom, inmachineorder(&rl_UTF_32LE, &rl_UTF_32BE), inmachineorder(&rl_UTF_32BE, &rl_UTF_32LE), &rl_UTF_32},
#else
	{"U32", namekind::bom, nullptr, nullptr, &rl_UTF_32},
#endif
	{"U7", namekind::stateful, nullptr, nullptr, &rl_UTF_7},
#if RUNEIO_CODESET_UTF_8
	{"U8", namekind::record, &rl_UTF_8, nullptr},
#endif
#if RUNEIO_BIG_ENDIAN
#if RUNEIO_CODESET_UCS_2BE
	{"UCS2", namekind::record, &rl_UCS_2BE, nullptr},
#endif
#elif RUNEIO_CODESET_UCS_2LE
	{"UCS2", namekind::record, &rl_UCS_2LE, nullptr},
#endif
#if RUNEIO_CODESET_UCS_2BE
	{"UCS2BE", namekind::record, &rl_UCS_2BE, nullptr},
#endif
#if RUNEIO_CODESET_UCS_2LE
	{"UCS2LE", namekind::record, &rl_UCS_2LE, nullptr},
#endif
#if RUNEIO_CODESET_UTF_32BE
	{"UCS4", namekind::record, &rl_UTF_32BE, nullptr},
#endif
#if RUNEIO_CODESET_UTF_32BE
	{"UCS4BE", namekind::record, &rl_UTF_32BE, nullptr},
#endif
#if RUNEIO_CODESET_UTF_32LE
	{"UCS4LE", namekind::record, &rl_UTF_32LE, nullptr},
#endif
#if RUNEIO_CODESET_CP949
	{"UHC", namekind::record, &rl_CP949, nullptr},
#endif
#if RUNEIO_CODESET_EUC_JP
	{"UJIS", namekind::record, &rl_EUC_JP, nullptr},
#endif
#if RUNEIO_CODESET_BS_4730
	{"UK", namekind::record, &rl_BS_4730, nullptr},
#endif
	{"UNICODE", namekind::stateful, nullptr, nullptr, &rl_UNICODE},
	{"UNICODE11UTF7", namekind::stateful, nullptr, nullptr, &rl_UTF_7},
#if RUNEIO_CODESET_UTF_8
	{"UNICODE11UTF8", namekind::record, &rl_UTF_8, nullptr},
#endif
#if RUNEIO_CODESET_UTF_8
	{"UNICODE20UTF8", namekind::record, &rl_UTF_8, nullptr},
#endif
#if RUNEIO_CODESET_UCS_2BE
	{"UNICODEBIG", namekind::record, &rl_UCS_2BE, nullptr},
#endif
#if RUNEIO_CODESET_UTF_16BE
	{"UNICODEBIGUNMARKED", namekind::record, &rl_UTF_16BE, nullptr},
#endif
#if RUNEIO_CODESET_UTF_16LE
	{"UNICODEFEFF", namekind::record, &rl_UTF_16LE, nullptr},
#endif
#if RUNEIO_CODESET_UTF_16BE
	{"UNICODEFFFE", namekind::record, &rl_UTF_16BE, nullptr},
#endif
#if RUNEIO_CODESET_UCS_2LE
	{"UNICODELITTLE", namekind::record, &rl_UCS_2LE, nullptr},
#endif
#if RUNEIO_CODESET_UTF_16LE
	{"UNICODELITTLEUNMARKED", namekind::record, &rl_UTF_16LE, nullptr},
#endif
#if RUNEIO_CODESET_ASCII
	{"US", namekind::record, &rl_ASCII, nullptr},
#endif
#if RUNEIO_CODESET_ASCII
	{"USASCII", namekind::record, &rl_ASCII, nullptr},
#endif
#if RUNEIO_CODESET_UTF_8
	{"UTF", namekind::record, &rl_UTF_8, nullptr},
#endif
#if RUNEIO_CODESET_UTF_16LE && RUNEIO_CODESET_UTF_16BE
	{"UTF16", namekind::bom, inmachineorder(&rl_UTF_16LE, &rl_UTF_16BE), inmachineorder(&rl_UTF_16BE, &rl_UTF_16LE), &rl_UTF_16},
#else
	{"UTF16", namekind::bom, nullptr, nullptr, &rl_UTF_16},
#endif
#if RUNEIO_CODESET_UTF_16BE
	{"UTF16BE", namekind::record, &rl_UTF_16BE, nullptr},
#endif
#if RUNEIO_CODESET_UTF_16LE
	{"UTF16LE", namekind::record, &rl_UTF_16LE, nullptr},
#endif
#if RUNEIO_CODESET_UTF_32LE && RUNEIO_CODESET_UTF_32BE
	{"UTF32", namekind::bom, inmachineorder(&rl_UTF_32LE, &rl_UTF_32BE), inmachineorder(&rl_UTF_32BE, &rl_UTF_32LE), &rl_UTF_32},
#else
	{"UTF32", namekind::bom, nullptr, nullptr, &rl_UTF_32},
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
#if RUNEIO_CODESET_UTF_8
	{"UTF8SIG", namekind::bom, &rl_UTF_8, &rl_UTF_8},
#else
	{"UTF8SIG", namekind::bom, nullptr, nullptr},
#endif
#if RUNEIO_CODESET_UTF_8
	{"UTF8UCS2", namekind::record, &rl_UTF_8, nullptr},
#endif
#if RUNEIO_CODESET_UTF_8
	{"UTF8UCS4", namekind::record, &rl_UTF_8, nullptr},
#endif
#if RUNEIO_CODESET_VISCII
	{"VISCII", namekind::record, &rl_VISCII, nullptr},
#endif
#if RUNEIO_CODESET_ISO_8859_8
	{"VISUAL", namekind::record, &rl_ISO_8859_8, nullptr},
#endif
#if RUNEIO_BIG_ENDIAN
#if RUNEIO_CODESET_UTF_32BE
	{"WCHART", namekind::record, &rl_UTF_32BE, nullptr},
#endif
#elif RUNEIO_CODESET_UTF_32LE
	{"WCHART", namekind::record, &rl_UTF_32LE, nullptr},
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
#if RUNEIO_CODESET_IBM874
	{"WINDOWS874", namekind::record, &rl_IBM874, nullptr},
#endif
#if RUNEIO_CODESET_GBK
	{"WINDOWS936", namekind::record, &rl_GBK, nullptr},
#endif
#if RUNEIO_CODESET_EUC_KR
	{"WINDOWS949", namekind::record, &rl_EUC_KR, nullptr},
#endif
#if RUNEIO_CODESET_WIN_SAMI_2
	{"WINSAMI2", namekind::record, &rl_WIN_SAMI_2, nullptr},
#endif
#if RUNEIO_CODESET_WIN_SAMI_2
	{"WS2", namekind::record, &rl_WIN_SAMI_2, nullptr},
#endif
#if RUNEIO_CODESET_CP1250
	{"XCP1250", namekind::record, &rl_CP1250, nullptr},
#endif
#if RUNEIO_CODESET_CP1251
	{"XCP1251", namekind::record, &rl_CP1251, nullptr},
#endif
#if RUNEIO_CODESET_CP1252
	{"XCP1252", namekind::record, &rl_CP1252, nullptr},
#endif
#if RUNEIO_CODESET_CP1253
	{"XCP1253", namekind::record, &rl_CP1253, nullptr},
#endif
#if RUNEIO_CODESET_CP1254
	{"XCP1254", namekind::record, &rl_CP1254, nullptr},
#endif
#if RUNEIO_CODESET_CP1255
	{"XCP1255", namekind::record, &rl_CP1255, nullptr},
#endif
#if RUNEIO_CODESET_CP1256
	{"XCP1256", namekind::record, &rl_CP1256, nullptr},
#endif
#if RUNEIO_CODESET_CP1257
	{"XCP1257", namekind::record, &rl_CP1257, nullptr},
#endif
#if RUNEIO_CODESET_CP1258
	{"XCP1258", namekind::record, &rl_CP1258, nullptr},
#endif
#if RUNEIO_CODESET_EUC_JP
	{"XEUCJP", namekind::record, &rl_EUC_JP, nullptr},
#endif
#if RUNEIO_CODESET_GBK
	{"XGBK", namekind::record, &rl_GBK, nullptr},
#endif
#if RUNEIO_CODESET_SHIFT_JIS
	{"XMACJAPANESE", namekind::record, &rl_SHIFT_JIS, nullptr},
#endif
#if RUNEIO_CODESET_EUC_KR
	{"XMACKOREAN", namekind::record, &rl_EUC_KR, nullptr},
#endif
#if RUNEIO_CODESET_MACINTOSH
	{"XMACROMAN", namekind::record, &rl_MACINTOSH, nullptr},
#endif
#if RUNEIO_CODESET_GB2312
	{"XMACSIMPCHINESE", namekind::record, &rl_GB2312, nullptr},
#endif
#if RUNEIO_CODESET_BIG5
	{"XMACTRADCHINESE", namekind::record, &rl_BIG5, nullptr},
#endif
#if RUNEIO_CODESET_SHIFT_JIS
	{"XSJIS", namekind::record, &rl_SHIFT_JIS, nullptr},
#endif
#if RUNEIO_CODESET_UTF_8
	{"XUNICODE20UTF8", namekind::record, &rl_UTF_8, nullptr},
#endif
#if RUNEIO_CODESET_BIG5
	{"XXBIG5", namekind::record, &rl_BIG5, nullptr},
#endif
#if RUNEIO_CODESET_JUS_I_B1_002
	{"YU", namekind::record, &rl_JUS_I_B1_002, nullptr},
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
	{"bokmal", &rl_ISO_8859_1},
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
#if RUNEIO_CODESET_ISO_8859_1
	{"catalan", &rl_ISO_8859_1},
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
	{"croatian", &rl_ISO_8859_2},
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
#if RUNEIO_CODESET_ISO_8859_2
	{"czech", &rl_ISO_8859_2},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"da_DK", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"danish", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"dansk", &rl_ISO_8859_1},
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
#if RUNEIO_CODESET_ISO_8859_1
	{"deutsch", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_UTF_8
	{"doi_IN", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"dsb_DE", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"dutch", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_UTF_8
	{"dv_MV", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"dz_BT", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"eesti", &rl_ISO_8859_15},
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
#if RUNEIO_CODESET_ISO_8859_15
	{"estonian", &rl_ISO_8859_15},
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
	{"finnish", &rl_ISO_8859_1},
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
#if RUNEIO_CODESET_ISO_8859_1
	{"french", &rl_ISO_8859_1},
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
#if RUNEIO_CODESET_ISO_8859_1
	{"galego", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"galician", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_15
	{"gd_GB", &rl_ISO_8859_15},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"german", &rl_ISO_8859_1},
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
#if RUNEIO_CODESET_ISO_8859_7
	{"greek", &rl_ISO_8859_7},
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
#if RUNEIO_CODESET_ISO_8859_8
	{"hebrew", &rl_ISO_8859_8},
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
	{"hrvatski", &rl_ISO_8859_2},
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
#if RUNEIO_CODESET_ISO_8859_2
	{"hungarian", &rl_ISO_8859_2},
#endif
#if RUNEIO_CODESET_UTF_8
	{"hy_AM", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"ia_FR", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"icelandic", &rl_ISO_8859_1},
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
#if RUNEIO_CODESET_ISO_8859_1
	{"italian", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_UTF_8
	{"iu_CA", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_EUC_JP
	{"ja_JP", &rl_EUC_JP},
#endif
#if RUNEIO_CODESET_EUC_JP
	{"ja_JP.ujis", &rl_EUC_JP},
#endif
#if RUNEIO_CODESET_EUC_JP
	{"japanese", &rl_EUC_JP},
#endif
#if RUNEIO_CODESET_EUC_JP
	{"japanese.euc", &rl_EUC_JP},
#endif
#if RUNEIO_CODESET_SHIFT_JIS
	{"japanese.sjis", &rl_SHIFT_JIS},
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
#if RUNEIO_CODESET_EUC_KR
	{"korean", &rl_EUC_KR},
#endif
#if RUNEIO_CODESET_EUC_KR
	{"korean.euc", &rl_EUC_KR},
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
#if RUNEIO_CODESET_ISO_8859_13
	{"lithuanian", &rl_ISO_8859_13},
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
#if RUNEIO_CODESET_ISO_8859_1
	{"no_NO", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"no_NO.ISO-8859-1", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"norwegian", &rl_ISO_8859_1},
#endif
#if RUNEIO_CODESET_UTF_8
	{"nr_ZA", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_UTF_8
	{"nso_ZA", &rl_UTF_8},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"nynorsk", &rl_ISO_8859_1},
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
#if RUNEIO_CODESET_ISO_8859_2
	{"polish", &rl_ISO_8859_2},
#endif
#if RUNEIO_CODESET_ISO_8859_1
	{"portuguese", &rl_ISO_8859_1},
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
#if RUNEIO_CODESET_ISO_8859_2
	{"romanian", &rl_ISO_8859_2},
#endif
#if RUNEIO_CODESET_ISO_8859_5
	{"ru_RU", &rl_ISO_8859_5},
#endif
#if RUNEIO_CODESET_KOI8_U
	{"ru_UA", &rl_KOI8_U},
#endif
#if RUNEIO_CODESET_KOI8_R
	{"russian", &rl_KOI8_R},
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
#if RUNEIO_CODESET_ISO_8859_2
	{"slovak", &rl_ISO_8859_2},
#endif
#if RUNEIO_CODESET_ISO_8859_2
	{"slovene", &rl_ISO_8859_2},
#endif
#if RUNEIO_CODESET_ISO_8859_2
	{"slovenian", &rl_ISO_8859_2},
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
	{"spanish", &rl_ISO_8859_1},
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
#if RUNEIO_CODESET_ISO_8859_1
	{"swedish", &rl_ISO_8859_1},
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
#if RUNEIO_CODESET_TIS_620
	{"thai", &rl_TIS_620},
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
#if RUNEIO_CODESET_ISO_8859_9
	{"turkish", &rl_ISO_8859_9},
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
const char *const aliases_UTF_8[] = {"ISO-10646/UTF-8", "ISO-IR-193", "OSF05010001", "unicode-1-1-utf-8", "unicode20utf8", "x-unicode20utf8", "cp65001", "u8", "utf", "utf8_ucs2", "utf8_ucs4", nullptr};
#endif
#if RUNEIO_CODESET_ASCII
const char *const aliases_ASCII[] = {"ANSI_X3.4-1968", "ANSI_X3.4-1986", "ANSI_X3.4", "CP367", "CSASCII", "IBM367", "ISO-IR-6", "ISO646-US", "ISO_646.IRV:1991", "OSF00010020", "US-ASCII", "US", "646", "iso_646.irv_1991", nullptr};
#endif
#if RUNEIO_CODESET_ISO_8859_1
const char *const aliases_ISO_8859_1[] = {"8859_1", "CP819", "CSISOLATIN1", "IBM819", "ISO-IR-100", "ISO_8859-1:1987", "L1", "LATIN1", "OSF00010001", "8859", "iso8859", "iso_8859_1_1987", "latin", nullptr};
#endif
#if RUNEIO_CODESET_ISO_8859_2
const char *const aliases_ISO_8859_2[] = {"8859_2", "CP912", "CSISOLATIN2", "IBM912", "ISO-IR-101", "ISO_8859-2:1987", "L2", "LATIN2", "OSF00010002", "iso_8859_2_1987", nullptr};
#endif
#if RUNEIO_CODESET_ISO_8859_3
const char *const aliases_ISO_8859_3[] = {"8859_3", "CSISOLATIN3", "ISO-IR-109", "ISO_8859-3:1988", "L3", "LATIN3", "OSF00010003", "iso_8859_3_1988", nullptr};
#endif
#if RUNEIO_CODESET_ISO_8859_4
const char *const aliases_ISO_8859_4[] = {"8859_4", "CSISOLATIN4", "ISO-IR-110", "ISO_8859-4:1988", "L4", "LATIN4", "OSF00010004", "iso_8859_4_1988", nullptr};
#endif
#if RUNEIO_CODESET_ISO_8859_5
const char *const aliases_ISO_8859_5[] = {"8859_5", "CP915", "CSISOLATINCYRILLIC", "CYRILLIC", "IBM915", "ISO-IR-144", "ISO_8859-5:1988", "OSF00010005", "iso_8859_5_1988", nullptr};
#endif
#if RUNEIO_CODESET_ISO_8859_6
const char *const aliases_ISO_8859_6[] = {"8859_6", "ARABIC", "ASMO-708", "CP1089", "CSISOLATINARABIC", "ECMA-114", "IBM1089", "ISO-IR-127", "ISO_8859-6:1987", "OSF00010006", "csiso88596e", "csiso88596i", "iso-8859-6-e", "iso-8859-6-i", "iso_8859_6_1987", nullptr};
#endif
#if RUNEIO_CODESET_ISO_8859_7
const char *const aliases_ISO_8859_7[] = {"8859_7", "CP813", "CSISOLATINGREEK", "ECMA-118", "ELOT_928", "GREEK", "GREEK8", "IBM813", "ISO-IR-126", "ISO_8859-7:1987", "ISO_8859-7:2003", "OSF00010007", "sun_eu_greek", "iso_8859_7_1987", nullptr};
#endif
#if RUNEIO_CODESET_ISO_8859_8
const char *const aliases_ISO_8859_8[] = {"8859_8", "CP916", "CSISOLATINHEBREW", "HEBREW", "IBM916", "ISO-IR-138", "ISO_8859-8:1988", "OSF00010008", "csiso88598e", "iso-8859-8-e", "visual", "iso_8859_8_1988", nullptr};
#endif
#if RUNEIO_CODESET_ISO_8859_9
const char *const aliases_ISO_8859_9[] = {"8859_9", "CP920", "CSISOLATIN5", "ECMA-128", "IBM920", "ISO-IR-148", "ISO_8859-9:1989", "L5", "LATIN5", "OSF00010009", "TS-5881", "iso_8859_9_1989", nullptr};
#endif
#if RUNEIO_CODESET_ISO_8859_9E
const char *const aliases_ISO_8859_9E[] = {nullptr};
#endif
#if RUNEIO_CODESET_ISO_8859_10
const char *const aliases_ISO_8859_10[] = {"CSISOLATIN6", "ISO-IR-157", "ISO_8859-10:1992", "L6", "LATIN6", "OSF0001000A", "iso_8859_10_1992", nullptr};
#endif
#if RUNEIO_CODESET_ISO_8859_11
const char *const aliases_ISO_8859_11[] = {"iso_8859_11_2001", "thai", nullptr};
#endif
#if RUNEIO_CODESET_ISO_8859_13
const char *const aliases_ISO_8859_13[] = {"BALTIC", "ISO-IR-179", "L7", "LATIN7", nullptr};
#endif
#if RUNEIO_CODESET_ISO_8859_14
const char *const aliases_ISO_8859_14[] = {"ISO-CELTIC", "ISO-IR-199", "ISO_8859-14:1998", "L8", "LATIN8", "iso_8859_14_1998", nullptr};
#endif
#if RUNEIO_CODESET_ISO_8859_15
const char *const aliases_ISO_8859_15[] = {"LATIN0", "ISO-IR-203", "ISO_8859-15:1998", "LATIN-9", "csisolatin9", "l9", nullptr};
#endif
#if RUNEIO_CODESET_ISO_8859_16
const char *const aliases_ISO_8859_16[] = {"ISO-IR-226", "ISO_8859-16:2001", "L10", "LATIN10", "iso_8859_16_2001", nullptr};
#endif
#if RUNEIO_CODESET_KOI8_R
const char *const aliases_KOI8_R[] = {"CSKOI8R", "koi", nullptr};
#endif
#if RUNEIO_CODESET_KOI8_U
const char *const aliases_KOI8_U[] = {nullptr};
#endif
#if RUNEIO_CODESET_KOI8_T
const char *const aliases_KOI8_T[] = {nullptr};
#endif
#if RUNEIO_CODESET_CP1250
const char *const aliases_CP1250[] = {"MS-EE", "WINDOWS-1250", "x-cp1250", "1250", nullptr};
#endif
#if RUNEIO_CODESET_CP1251
const char *const aliases_CP1251[] = {"MS-CYRL", "WINDOWS-1251", "x-cp1251", "1251", nullptr};
#endif
#if RUNEIO_CODESET_CP1252
const char *const aliases_CP1252[] = {"MS-ANSI", "WINDOWS-1252", "x-cp1252", "1252", nullptr};
#endif
#if RUNEIO_CODESET_CP1253
const char *const aliases_CP1253[] = {"MS-GREEK", "WINDOWS-1253", "x-cp1253", "1253", nullptr};
#endif
#if RUNEIO_CODESET_CP1254
const char *const aliases_CP1254[] = {"MS-TURK", "WINDOWS-1254", "x-cp1254", "1254", nullptr};
#endif
#if RUNEIO_CODESET_CP1255
const char *const aliases_CP1255[] = {"MS-HEBR", "WINDOWS-1255", "x-cp1255", "1255", nullptr};
#endif
#if RUNEIO_CODESET_CP1256
const char *const aliases_CP1256[] = {"MS-ARAB", "WINDOWS-1256", "x-cp1256", "1256", nullptr};
#endif
#if RUNEIO_CODESET_CP1257
const char *const aliases_CP1257[] = {"WINBALTRIM", "WINDOWS-1257", "x-cp1257", "1257", nullptr};
#endif
#if RUNEIO_CODESET_CP1258
const char *const aliases_CP1258[] = {"WINDOWS-1258", "x-cp1258", "1258", nullptr};
#endif
#if RUNEIO_CODESET_CP866
const char *const aliases_CP866[] = {"866", "CSIBM866", "IBM866", nullptr};
#endif
#if RUNEIO_CODESET_PT154
const char *const aliases_PT154[] = {"cp154", "csptcp154", "cyrillic_asian", "ptcp154", nullptr};
#endif
#if RUNEIO_CODESET_RK1048
const char *const aliases_RK1048[] = {"STRK1048-2002", "kz_1048", nullptr};
#endif
#if RUNEIO_CODESET_GEORGIAN_PS
const char *const aliases_GEORGIAN_PS[] = {nullptr};
#endif
#if RUNEIO_CODESET_ARMSCII_8
const char *const aliases_ARMSCII_8[] = {nullptr};
#endif
#if RUNEIO_CODESET_TIS_620
const char *const aliases_TIS_620[] = {"ISO-IR-166", "TIS620-0", "TIS620.2529-1", "TIS620.2533-0", "tis_620_2529_0", nullptr};
#endif
#if RUNEIO_CODESET_CP437
const char *const aliases_CP437[] = {"437", "CSPC8CODEPAGE437", "IBM437", "OSF100201B5", nullptr};
#endif
#if RUNEIO_CODESET_CP850
const char *const aliases_CP850[] = {"850", "CSPC850MULTILINGUAL", "IBM850", "OSF10020352", nullptr};
#endif
#if RUNEIO_CODESET_MACINTOSH
const char *const aliases_MACINTOSH[] = {"CSMACINTOSH", "MAC", "x-mac-roman", "macroman", nullptr};
#endif
#if RUNEIO_CODESET_CP932
const char *const aliases_CP932[] = {"CSWINDOWS31J", "MS932", "SJIS-OPEN", "SJIS-WIN", "WINDOWS-31J", "932", nullptr};
#endif
#if RUNEIO_CODESET_SHIFT_JIS
const char *const aliases_SHIFT_JIS[] = {"CSSHIFTJIS", "MS_KANJI", "SJIS", "x-sjis", "x_mac_japanese", nullptr};
#endif
#if RUNEIO_CODESET_IBM943
const char *const aliases_IBM943[] = {"CSIBM943", nullptr};
#endif
#if RUNEIO_CODESET_EUC_JP
const char *const aliases_EUC_JP[] = {"CSEUCPKDFMTJAPANESE", "OSF00030010", "UJIS", "x-euc-jp", nullptr};
#endif
#if RUNEIO_CODESET_CP949
const char *const aliases_CP949[] = {"MSCP949", "OSF100203B5", "UHC", "949", "ms949", nullptr};
#endif
#if RUNEIO_CODESET_EUC_KR
const char *const aliases_EUC_KR[] = {"CSEUCKR", "OSF0004000A", "csksc56011987", "iso-ir-149", "korean", "ks_c_5601-1987", "ks_c_5601-1989", "ksc5601", "windows-949", "ks_x_1001", "x_mac_korean", nullptr};
#endif
#if RUNEIO_CODESET_JOHAB
const char *const aliases_JOHAB[] = {"CP1361", "MSCP1361", "ms1361", nullptr};
#endif
#if RUNEIO_CODESET_GB18030
const char *const aliases_GB18030[] = {"gb18030_2000", nullptr};
#endif
#if RUNEIO_CODESET_GBK
const char *const aliases_GBK[] = {"CP936", "GB13000", "MS936", "WINDOWS-936", "chinese", "csiso58gb231280", "gb_2312-80", "iso-ir-58", "x-gbk", "936", nullptr};
#endif
#if RUNEIO_CODESET_GB2312
const char *const aliases_GB2312[] = {"CN-GB", "CSGB2312", "EUC-CN", "eucgb2312_cn", "gb2312_1980", "x_mac_simp_chinese", nullptr};
#endif
#if RUNEIO_CODESET_BIG5_HKSCS
const char *const aliases_BIG5_HKSCS[] = {"hkscs", nullptr};
#endif
#if RUNEIO_CODESET_BIG5
const char *const aliases_BIG5[] = {"BIG-FIVE", "CN-BIG5", "CP950", "csbig5", "x-x-big5", "950", "big5_tw", "ms950", "x_mac_trad_chinese", nullptr};
#endif
#if RUNEIO_CODESET_EUC_TW
const char *const aliases_EUC_TW[] = {"CSEUCTW", "OSF0005000A", nullptr};
#endif
#if RUNEIO_CODESET_UTF_16LE
const char *const aliases_UTF_16LE[] = {"iso-10646-ucs-2", "unicodefeff", "unicodelittleunmarked", nullptr};
#endif
#if RUNEIO_CODESET_UTF_16BE
const char *const aliases_UTF_16BE[] = {"unicodefffe", "unicodebigunmarked", nullptr};
#endif
#if RUNEIO_CODESET_UTF_32LE
const char *const aliases_UTF_32LE[] = {"UCS-4LE",
#if !RUNEIO_BIG_ENDIAN
	"WCHAR_T",
#endif
	nullptr};
#endif
#if RUNEIO_CODESET_UTF_32BE
const char *const aliases_UTF_32BE[] = {"10646-1:1993", "10646-1:1993/UCS4", "CSUCS4", "ISO-10646", "ISO-10646/UCS4", "OSF00010104", "OSF00010105", "OSF00010106", "UCS-4", "UCS-4BE",
#if RUNEIO_BIG_ENDIAN
	"WCHAR_T",
#endif
	nullptr};
#endif
#if RUNEIO_CODESET_ASMO_449
const char *const aliases_ASMO_449[] = {"ARABIC7", "CSISO89ASMO449", "ISO-IR-89", "ISO_9036", nullptr};
#endif
#if RUNEIO_CODESET_BRF
const char *const aliases_BRF[] = {nullptr};
#endif
#if RUNEIO_CODESET_BS_4730
const char *const aliases_BS_4730[] = {"CSISO4UNITEDKINGDOM", "GB", "ISO-IR-4", "ISO646-GB", "UK", nullptr};
#endif
#if RUNEIO_CODESET_CP10007
const char *const aliases_CP10007[] = {"MS-MAC-CYRILLIC", nullptr};
#endif
#if RUNEIO_CODESET_CP1125
const char *const aliases_CP1125[] = {"IBM848", "RUSCII", "1125", "cp866u", "ibm1125", nullptr};
#endif
#if RUNEIO_CODESET_CP737
const char *const aliases_CP737[] = {nullptr};
#endif
#if RUNEIO_CODESET_CP770
const char *const aliases_CP770[] = {nullptr};
#endif
#if RUNEIO_CODESET_CP771
const char *const aliases_CP771[] = {nullptr};
#endif
#if RUNEIO_CODESET_CP772
const char *const aliases_CP772[] = {nullptr};
#endif
#if RUNEIO_CODESET_CP773
const char *const aliases_CP773[] = {nullptr};
#endif
#if RUNEIO_CODESET_CP774
const char *const aliases_CP774[] = {nullptr};
#endif
#if RUNEIO_CODESET_CP775
const char *const aliases_CP775[] = {"CSPC775BALTIC", "IBM775", "775", nullptr};
#endif
#if RUNEIO_CODESET_CSA_Z243_4_1985_1
const char *const aliases_CSA_Z243_4_1985_1[] = {"CA", "CSA7-1", "CSISO121CANADIAN1", "ISO-IR-121", "ISO646-CA", nullptr};
#endif
#if RUNEIO_CODESET_CSA_Z243_4_1985_2
const char *const aliases_CSA_Z243_4_1985_2[] = {"CSA7-2", "CSISO122CANADIAN2", "ISO-IR-122", "ISO646-CA2", nullptr};
#endif
#if RUNEIO_CODESET_CSN_369103
const char *const aliases_CSN_369103[] = {"CSISO139CSN369103", "ISO-IR-139", nullptr};
#endif
#if RUNEIO_CODESET_CWI
const char *const aliases_CWI[] = {"CP-HU", "CWI-2", nullptr};
#endif
#if RUNEIO_CODESET_DEC_MCS
const char *const aliases_DEC_MCS[] = {"CSDECMCS", "DEC", nullptr};
#endif
#if RUNEIO_CODESET_DIN_66003
const char *const aliases_DIN_66003[] = {"CSISO21GERMAN", "DE", "ISO-IR-21", "ISO646-DE", nullptr};
#endif
#if RUNEIO_CODESET_DS_2089
const char *const aliases_DS_2089[] = {"CSISO646DANISH", "DK", "ISO646-DK", nullptr};
#endif
#if RUNEIO_CODESET_EBCDIC_AT_DE
const char *const aliases_EBCDIC_AT_DE[] = {"CSEBCDICATDE", nullptr};
#endif
#if RUNEIO_CODESET_EBCDIC_AT_DE_A
const char *const aliases_EBCDIC_AT_DE_A[] = {"CSEBCDICATDEA", nullptr};
#endif
#if RUNEIO_CODESET_EBCDIC_CA_FR
const char *const aliases_EBCDIC_CA_FR[] = {"CSEBCDICCAFR", nullptr};
#endif
#if RUNEIO_CODESET_EBCDIC_DK_NO
const char *const aliases_EBCDIC_DK_NO[] = {"CSEBCDICDKNO", nullptr};
#endif
#if RUNEIO_CODESET_EBCDIC_DK_NO_A
const char *const aliases_EBCDIC_DK_NO_A[] = {"CSEBCDICDKNOA", nullptr};
#endif
#if RUNEIO_CODESET_EBCDIC_ES
const char *const aliases_EBCDIC_ES[] = {"CSEBCDICES", nullptr};
#endif
#if RUNEIO_CODESET_EBCDIC_ES_A
const char *const aliases_EBCDIC_ES_A[] = {"CSEBCDICESA", nullptr};
#endif
#if RUNEIO_CODESET_EBCDIC_ES_S
const char *const aliases_EBCDIC_ES_S[] = {"CSEBCDICESS", nullptr};
#endif
#if RUNEIO_CODESET_EBCDIC_FI_SE
const char *const aliases_EBCDIC_FI_SE[] = {"CSEBCDICFISE", nullptr};
#endif
#if RUNEIO_CODESET_EBCDIC_FI_SE_A
const char *const aliases_EBCDIC_FI_SE_A[] = {"CSEBCDICFISEA", nullptr};
#endif
#if RUNEIO_CODESET_EBCDIC_FR
const char *const aliases_EBCDIC_FR[] = {"CSEBCDICFR", nullptr};
#endif
#if RUNEIO_CODESET_EBCDIC_IS_FRISS
const char *const aliases_EBCDIC_IS_FRISS[] = {nullptr};
#endif
#if RUNEIO_CODESET_EBCDIC_IT
const char *const aliases_EBCDIC_IT[] = {"CSEBCDICIT", nullptr};
#endif
#if RUNEIO_CODESET_EBCDIC_PT
const char *const aliases_EBCDIC_PT[] = {"CSEBCDICPT", nullptr};
#endif
#if RUNEIO_CODESET_EBCDIC_UK
const char *const aliases_EBCDIC_UK[] = {"CSEBCDICUK", nullptr};
#endif
#if RUNEIO_CODESET_EBCDIC_US
const char *const aliases_EBCDIC_US[] = {"CSEBCDICUS", nullptr};
#endif
#if RUNEIO_CODESET_ECMA_CYRILLIC
const char *const aliases_ECMA_CYRILLIC[] = {"CSISO111ECMACYRILLIC", "ISO-IR-111", nullptr};
#endif
#if RUNEIO_CODESET_ES
const char *const aliases_ES[] = {"CSISO17SPANISH", "ISO-IR-17", "ISO646-ES", nullptr};
#endif
#if RUNEIO_CODESET_ES2
const char *const aliases_ES2[] = {"CSISO85SPANISH2", "ISO-IR-85", "ISO646-ES2", nullptr};
#endif
#if RUNEIO_CODESET_GB_1988_80
const char *const aliases_GB_1988_80[] = {"CN", "CSISO58GB1988", "ISO-IR-57", "ISO646-CN", nullptr};
#endif
#if RUNEIO_CODESET_GEORGIAN_ACADEMY
const char *const aliases_GEORGIAN_ACADEMY[] = {nullptr};
#endif
#if RUNEIO_CODESET_GOST_19768_74
const char *const aliases_GOST_19768_74[] = {"CSISO153GOST1976874", "GOST_19768", "ISO-IR-153", "ST_SEV_358-88", nullptr};
#endif
#if RUNEIO_CODESET_GREEK_CCITT
const char *const aliases_GREEK_CCITT[] = {"CSISO150", "CSISO150GREEKCCITT", "ISO-IR-150", nullptr};
#endif
#if RUNEIO_CODESET_GREEK7
const char *const aliases_GREEK7[] = {"CSISO88GREEK7", "ISO-IR-88", nullptr};
#endif
#if RUNEIO_CODESET_GREEK7_OLD
const char *const aliases_GREEK7_OLD[] = {"CSISO18GREEK7OLD", "ISO-IR-18", nullptr};
#endif
#if RUNEIO_CODESET_HP_GREEK8
const char *const aliases_HP_GREEK8[] = {"OSF10010004", nullptr};
#endif
#if RUNEIO_CODESET_HP_ROMAN8
const char *const aliases_HP_ROMAN8[] = {"CSHPROMAN8", "OSF10010001", "R8", "ROMAN8", "cp1051", "ibm1051", nullptr};
#endif
#if RUNEIO_CODESET_HP_ROMAN9
const char *const aliases_HP_ROMAN9[] = {"R9", "ROMAN9", nullptr};
#endif
#if RUNEIO_CODESET_HP_THAI8
const char *const aliases_HP_THAI8[] = {"THAI8", nullptr};
#endif
#if RUNEIO_CODESET_HP_TURKISH8
const char *const aliases_HP_TURKISH8[] = {"OSF10010006", "TURKISH8", nullptr};
#endif
#if RUNEIO_CODESET_IBM037
const char *const aliases_IBM037[] = {"CP037", "CP282", "CP1070", "CSIBM037", "EBCDIC-CP-CA", "EBCDIC-CP-NL", "EBCDIC-CP-US", "EBCDIC-CP-WT", "OSF10020025", "037", "ibm039", nullptr};
#endif
#if RUNEIO_CODESET_IBM038
const char *const aliases_IBM038[] = {"CP038", "CSIBM038", "EBCDIC-INT", nullptr};
#endif
#if RUNEIO_CODESET_IBM1004
const char *const aliases_IBM1004[] = {"CP1004", "OS2LATIN1", nullptr};
#endif
#if RUNEIO_CODESET_IBM1008
const char *const aliases_IBM1008[] = {"CP1008", "CSIBM1008", nullptr};
#endif
#if RUNEIO_CODESET_IBM1025
const char *const aliases_IBM1025[] = {"CP1025", "CSIBM1025", nullptr};
#endif
#if RUNEIO_CODESET_IBM1026
const char *const aliases_IBM1026[] = {"1026", "CP1026", "CSIBM1026", "OSF10020402", nullptr};
#endif
#if RUNEIO_CODESET_IBM1046
const char *const aliases_IBM1046[] = {"1046", "CP1046", nullptr};
#endif
#if RUNEIO_CODESET_IBM1047
const char *const aliases_IBM1047[] = {"1047", "CP1047", "OSF10020417", nullptr};
#endif
#if RUNEIO_CODESET_IBM1097
const char *const aliases_IBM1097[] = {"CP1097", "CSIBM1097", nullptr};
#endif
#if RUNEIO_CODESET_IBM1112
const char *const aliases_IBM1112[] = {"CP1112", "CSIBM1112", nullptr};
#endif
#if RUNEIO_CODESET_IBM1122
const char *const aliases_IBM1122[] = {"CP1122", "CSIBM1122", nullptr};
#endif
#if RUNEIO_CODESET_IBM1123
const char *const aliases_IBM1123[] = {"CP1123", "CSIBM1123", nullptr};
#endif
#if RUNEIO_CODESET_IBM1124
const char *const aliases_IBM1124[] = {"CP1124", "CSIBM1124", nullptr};
#endif
#if RUNEIO_CODESET_IBM1129
const char *const aliases_IBM1129[] = {"CP1129", "CSIBM1129", nullptr};
#endif
#if RUNEIO_CODESET_IBM1130
const char *const aliases_IBM1130[] = {"CP1130", "CSIBM1130", nullptr};
#endif
#if RUNEIO_CODESET_IBM1132
const char *const aliases_IBM1132[] = {"CP1132", "CSIBM1132", nullptr};
#endif
#if RUNEIO_CODESET_IBM1133
const char *const aliases_IBM1133[] = {"CP1133", "CSIBM1133", nullptr};
#endif
#if RUNEIO_CODESET_IBM1137
const char *const aliases_IBM1137[] = {"CP1137", "CSIBM1137", nullptr};
#endif
#if RUNEIO_CODESET_IBM1140
const char *const aliases_IBM1140[] = {"CP1140", "CSIBM1140", "1140", nullptr};
#endif
#if RUNEIO_CODESET_IBM1141
const char *const aliases_IBM1141[] = {"CP1141", "CSIBM1141", nullptr};
#endif
#if RUNEIO_CODESET_IBM1142
const char *const aliases_IBM1142[] = {"CP1142", "CSIBM1142", nullptr};
#endif
#if RUNEIO_CODESET_IBM1143
const char *const aliases_IBM1143[] = {"CP1143", "CSIBM1143", nullptr};
#endif
#if RUNEIO_CODESET_IBM1144
const char *const aliases_IBM1144[] = {"CP1144", "CSIBM1144", nullptr};
#endif
#if RUNEIO_CODESET_IBM1145
const char *const aliases_IBM1145[] = {"CP1145", "CSIBM1145", nullptr};
#endif
#if RUNEIO_CODESET_IBM1146
const char *const aliases_IBM1146[] = {"CP1146", "CSIBM1146", nullptr};
#endif
#if RUNEIO_CODESET_IBM1147
const char *const aliases_IBM1147[] = {"CP1147", "CSIBM1147", nullptr};
#endif
#if RUNEIO_CODESET_IBM1148
const char *const aliases_IBM1148[] = {"CP1148", "CSIBM1148", nullptr};
#endif
#if RUNEIO_CODESET_IBM1149
const char *const aliases_IBM1149[] = {"CP1149", "CSIBM1149", nullptr};
#endif
#if RUNEIO_CODESET_IBM1153
const char *const aliases_IBM1153[] = {"CP1153", "CSIBM1153", nullptr};
#endif
#if RUNEIO_CODESET_IBM1154
const char *const aliases_IBM1154[] = {"CP1154", "CSIBM1154", nullptr};
#endif
#if RUNEIO_CODESET_IBM1155
const char *const aliases_IBM1155[] = {"CP1155", "CSIBM1155", nullptr};
#endif
#if RUNEIO_CODESET_IBM1156
const char *const aliases_IBM1156[] = {"CP1156", "CSIBM1156", nullptr};
#endif
#if RUNEIO_CODESET_IBM1157
const char *const aliases_IBM1157[] = {"CP1157", "CSIBM1157", nullptr};
#endif
#if RUNEIO_CODESET_IBM1158
const char *const aliases_IBM1158[] = {"CP1158", "CSIBM1158", nullptr};
#endif
#if RUNEIO_CODESET_IBM1160
const char *const aliases_IBM1160[] = {"CP1160", "CSIBM1160", nullptr};
#endif
#if RUNEIO_CODESET_IBM1161
const char *const aliases_IBM1161[] = {"CP1161", "CSIBM1161", nullptr};
#endif
#if RUNEIO_CODESET_IBM1162
const char *const aliases_IBM1162[] = {"CP1162", "CSIBM11621162", nullptr};
#endif
#if RUNEIO_CODESET_IBM1163
const char *const aliases_IBM1163[] = {"CP1163", "CSIBM1163", nullptr};
#endif
#if RUNEIO_CODESET_IBM1164
const char *const aliases_IBM1164[] = {"CP1164", "CSIBM1164", nullptr};
#endif
#if RUNEIO_CODESET_IBM1166
const char *const aliases_IBM1166[] = {"CP1166", "CSIBM1166", nullptr};
#endif
#if RUNEIO_CODESET_IBM1167
const char *const aliases_IBM1167[] = {"CP1167", "CSIBM1167", nullptr};
#endif
#if RUNEIO_CODESET_IBM12712
const char *const aliases_IBM12712[] = {"CP12712", "CSIBM12712", nullptr};
#endif
#if RUNEIO_CODESET_IBM16804
const char *const aliases_IBM16804[] = {"CP16804", "CSIBM16804", nullptr};
#endif
#if RUNEIO_CODESET_IBM256
const char *const aliases_IBM256[] = {"EBCDIC-INT1", nullptr};
#endif
#if RUNEIO_CODESET_IBM273
const char *const aliases_IBM273[] = {"CP273", "CSIBM273", "OSF10020111", "273", nullptr};
#endif
#if RUNEIO_CODESET_IBM274
const char *const aliases_IBM274[] = {"CP274", "CSIBM274", "EBCDIC-BE", nullptr};
#endif
#if RUNEIO_CODESET_IBM275
const char *const aliases_IBM275[] = {"CP275", "CSIBM275", "EBCDIC-BR", nullptr};
#endif
#if RUNEIO_CODESET_IBM277
const char *const aliases_IBM277[] = {"CSIBM277", "EBCDIC-CP-DK", "EBCDIC-CP-NO", "OSF10020115", nullptr};
#endif
#if RUNEIO_CODESET_IBM278
const char *const aliases_IBM278[] = {"CP278", "CSIBM278", "EBCDIC-CP-FI", "EBCDIC-CP-SE", "OSF10020116", nullptr};
#endif
#if RUNEIO_CODESET_IBM280
const char *const aliases_IBM280[] = {"CP280", "CSIBM280", "EBCDIC-CP-IT", "OSF10020118", nullptr};
#endif
#if RUNEIO_CODESET_IBM281
const char *const aliases_IBM281[] = {"CP281", "CSIBM281", "EBCDIC-JP-E", nullptr};
#endif
#if RUNEIO_CODESET_IBM284
const char *const aliases_IBM284[] = {"CP284", "CP1079", "CSIBM284", "EBCDIC-CP-ES", "OSF1002011C", nullptr};
#endif
#if RUNEIO_CODESET_IBM285
const char *const aliases_IBM285[] = {"CP285", "CSIBM285", "EBCDIC-CP-GB", "OSF1002011D", nullptr};
#endif
#if RUNEIO_CODESET_IBM290
const char *const aliases_IBM290[] = {"CP290", "CSIBM290", "EBCDIC-JP-KANA", "OSF10020122", nullptr};
#endif
#if RUNEIO_CODESET_IBM297
const char *const aliases_IBM297[] = {"CP297", "CP1081", "CSIBM297", "EBCDIC-CP-FR", "OSF10020129", nullptr};
#endif
#if RUNEIO_CODESET_IBM420
const char *const aliases_IBM420[] = {"CP420", "CSIBM420", "EBCDIC-CP-AR1", "OSF100201A4", nullptr};
#endif
#if RUNEIO_CODESET_IBM423
const char *const aliases_IBM423[] = {"CP423", "CSIBM423", "EBCDIC-CP-GR", nullptr};
#endif
#if RUNEIO_CODESET_IBM424
const char *const aliases_IBM424[] = {"CP424", "CSIBM424", "EBCDIC-CP-HE", "OSF100201A8", "424", nullptr};
#endif
#if RUNEIO_CODESET_IBM4517
const char *const aliases_IBM4517[] = {"CP4517", "CSIBM4517", nullptr};
#endif
#if RUNEIO_CODESET_IBM4899
const char *const aliases_IBM4899[] = {"CP4899", "CSIBM4899", nullptr};
#endif
#if RUNEIO_CODESET_IBM4909
const char *const aliases_IBM4909[] = {"CP4909", "CSIBM4909", nullptr};
#endif
#if RUNEIO_CODESET_IBM4971
const char *const aliases_IBM4971[] = {"CP4971", "CSIBM4971", nullptr};
#endif
#if RUNEIO_CODESET_IBM500
const char *const aliases_IBM500[] = {"500", "500V1", "CP500", "CP1084", "CSIBM500", "EBCDIC-CP-BE", "EBCDIC-CP-CH", "OSF100201F4", nullptr};
#endif
#if RUNEIO_CODESET_IBM5347
const char *const aliases_IBM5347[] = {"CP5347", "CSIBM5347", nullptr};
#endif
#if RUNEIO_CODESET_IBM803
const char *const aliases_IBM803[] = {"CP803", "CSIBM803", nullptr};
#endif
#if RUNEIO_CODESET_IBM851
const char *const aliases_IBM851[] = {"851", "CP851", "CSIBM851", nullptr};
#endif
#if RUNEIO_CODESET_IBM852
const char *const aliases_IBM852[] = {"852", "CP852", "CSPCP852", "OSF10020354", nullptr};
#endif
#if RUNEIO_CODESET_IBM855
const char *const aliases_IBM855[] = {"855", "CP855", "CSIBM855", "OSF10020357", nullptr};
#endif
#if RUNEIO_CODESET_IBM856
const char *const aliases_IBM856[] = {"856", "CP856", "CSIBM856", nullptr};
#endif
#if RUNEIO_CODESET_IBM857
const char *const aliases_IBM857[] = {"857", "CP857", "CSIBM857", "OSF10020359", nullptr};
#endif
#if RUNEIO_CODESET_IBM858
const char *const aliases_IBM858[] = {"858", "CP858", "CSPC858MULTILINGUAL", "csibm858", nullptr};
#endif
#if RUNEIO_CODESET_IBM860
const char *const aliases_IBM860[] = {"860", "CP860", "CSIBM860", nullptr};
#endif
#if RUNEIO_CODESET_IBM861
const char *const aliases_IBM861[] = {"861", "CP861", "CPIBM861", "OSF1002035D", "cp_is", "csibm861", nullptr};
#endif
#if RUNEIO_CODESET_IBM862
const char *const aliases_IBM862[] = {"862", "CP862", "CSPC862LATINHEBREW", "OSF1002035E", nullptr};
#endif
#if RUNEIO_CODESET_IBM863
const char *const aliases_IBM863[] = {"863", "CP863", "CSIBM863", "OSF1002035F", nullptr};
#endif
#if RUNEIO_CODESET_IBM864
const char *const aliases_IBM864[] = {"864", "CP864", "CSIBM864", "OSF10020360", nullptr};
#endif
#if RUNEIO_CODESET_IBM865
const char *const aliases_IBM865[] = {"865", "CP865", "CSIBM865", nullptr};
#endif
#if RUNEIO_CODESET_IBM866NAV
const char *const aliases_IBM866NAV[] = {"866NAV", "CP866NAV", nullptr};
#endif
#if RUNEIO_CODESET_IBM868
const char *const aliases_IBM868[] = {"CP-AR", "CP868", "CSIBM868", "OSF10020364", nullptr};
#endif
#if RUNEIO_CODESET_IBM869
const char *const aliases_IBM869[] = {"869", "CP-GR", "CP869", "CSIBM869", "OSF10020365", nullptr};
#endif
#if RUNEIO_CODESET_IBM870
const char *const aliases_IBM870[] = {"CP870", "CSIBM870", "EBCDIC-CP-ROECE", "EBCDIC-CP-YU", "OSF10020366", nullptr};
#endif
#if RUNEIO_CODESET_IBM871
const char *const aliases_IBM871[] = {"CP871", "CSIBM871", "EBCDIC-CP-IS", "OSF10020367", nullptr};
#endif
#if RUNEIO_CODESET_IBM874
const char *const aliases_IBM874[] = {"874", "CP874", "WINDOWS-874", "dos-874", nullptr};
#endif
#if RUNEIO_CODESET_IBM875
const char *const aliases_IBM875[] = {"CP875", "EBCDIC-GREEK", "OSF1002036B", nullptr};
#endif
#if RUNEIO_CODESET_IBM880
const char *const aliases_IBM880[] = {"CP880", "CSIBM880", "EBCDIC-CYRILLIC", "OSF10020370", nullptr};
#endif
#if RUNEIO_CODESET_IBM891
const char *const aliases_IBM891[] = {"CP891", "CSIBM891", "OSF1002037B", nullptr};
#endif
#if RUNEIO_CODESET_IBM901
const char *const aliases_IBM901[] = {"CP901", "CSIBM901", nullptr};
#endif
#if RUNEIO_CODESET_IBM902
const char *const aliases_IBM902[] = {"CP902", "CSIBM902", nullptr};
#endif
#if RUNEIO_CODESET_IBM903
const char *const aliases_IBM903[] = {"CP903", "CSIBM903", "OSF10020387", nullptr};
#endif
#if RUNEIO_CODESET_IBM9030
const char *const aliases_IBM9030[] = {"CP9030", "CSIBM9030", nullptr};
#endif
#if RUNEIO_CODESET_IBM904
const char *const aliases_IBM904[] = {"904", "CP904", "CSIBM904", "OSF10020388", nullptr};
#endif
#if RUNEIO_CODESET_IBM905
const char *const aliases_IBM905[] = {"CP905", "CSIBM905", "EBCDIC-CP-TR", nullptr};
#endif
#if RUNEIO_CODESET_IBM9066
const char *const aliases_IBM9066[] = {"CP9066", "CSIBM9066", nullptr};
#endif
#if RUNEIO_CODESET_IBM918
const char *const aliases_IBM918[] = {"CP918", "CSIBM918", "EBCDIC-CP-AR2", "OSF10020396", nullptr};
#endif
#if RUNEIO_CODESET_IBM921
const char *const aliases_IBM921[] = {"CP921", "CSIBM921", nullptr};
#endif
#if RUNEIO_CODESET_IBM922
const char *const aliases_IBM922[] = {"CP922", "CSIBM922", nullptr};
#endif
#if RUNEIO_CODESET_IBM9448
const char *const aliases_IBM9448[] = {"CP9448", "CSIBM9448", nullptr};
#endif
#if RUNEIO_CODESET_IEC_P27_1
const char *const aliases_IEC_P27_1[] = {"CSISO143IECP271", "ISO-IR-143", nullptr};
#endif
#if RUNEIO_CODESET_INIS
const char *const aliases_INIS[] = {"CSISO49INIS", "ISO-IR-49", nullptr};
#endif
#if RUNEIO_CODESET_INIS_8
const char *const aliases_INIS_8[] = {"CSISO50INIS8", "ISO-IR-50", nullptr};
#endif
#if RUNEIO_CODESET_INIS_CYRILLIC
const char *const aliases_INIS_CYRILLIC[] = {"CSISO51INISCYRILLIC", "ISO-IR-51", nullptr};
#endif
#if RUNEIO_CODESET_ISIRI_3342
const char *const aliases_ISIRI_3342[] = {nullptr};
#endif
#if RUNEIO_CODESET_ISO_IR_197
const char *const aliases_ISO_IR_197[] = {nullptr};
#endif
#if RUNEIO_CODESET_ISO_IR_209
const char *const aliases_ISO_IR_209[] = {nullptr};
#endif
#if RUNEIO_CODESET_ISO_10367_BOX
const char *const aliases_ISO_10367_BOX[] = {"CSISO10367BOX", "ISO-IR-155", nullptr};
#endif
#if RUNEIO_CODESET_ISO_11548_1
const char *const aliases_ISO_11548_1[] = {"ISO/TR_11548-1", nullptr};
#endif
#if RUNEIO_CODESET_ISO_2033
const char *const aliases_ISO_2033[] = {"CSISO2033", "E13B", "ISO-IR-98", "ISO_2033-1983", nullptr};
#endif
#if RUNEIO_CODESET_ISO_5427
const char *const aliases_ISO_5427[] = {"CSISO5427CYRILLIC", "ISO-IR-37", "KOI-7", nullptr};
#endif
#if RUNEIO_CODESET_ISO_5427_EXT
const char *const aliases_ISO_5427_EXT[] = {"CSISO5427CYRILLIC1981", "ISO-IR-54", "ISO_5427:1981", nullptr};
#endif
#if RUNEIO_CODESET_ISO_5428
const char *const aliases_ISO_5428[] = {"CSISO5428GREEK", "ISO-IR-55", "ISO_5428:1980", nullptr};
#endif
#if RUNEIO_CODESET_IT
const char *const aliases_IT[] = {"CSISO15ITALIAN", "ISO-IR-15", "ISO646-IT", nullptr};
#endif
#if RUNEIO_CODESET_JIS_C6220_1969_RO
const char *const aliases_JIS_C6220_1969_RO[] = {"CSISO14JISC6220RO", "ISO-IR-14", "ISO646-JP", "JP", nullptr};
#endif
#if RUNEIO_CODESET_JIS_C6229_1984_B
const char *const aliases_JIS_C6229_1984_B[] = {"CSISO92JISC62991984B", "ISO-IR-92", "ISO646-JP-OCR-B", "JP-OCR-B", nullptr};
#endif
#if RUNEIO_CODESET_JUS_I_B1_002
const char *const aliases_JUS_I_B1_002[] = {"CSISO141JUSIB1002", "ISO-IR-141", "ISO646-YU", "JS", "YU", nullptr};
#endif
#if RUNEIO_CODESET_KOI_8
const char *const aliases_KOI_8[] = {nullptr};
#endif
#if RUNEIO_CODESET_KOI8_RU
const char *const aliases_KOI8_RU[] = {nullptr};
#endif
#if RUNEIO_CODESET_KSC5636
const char *const aliases_KSC5636[] = {"CSKSC5636", "ISO646-KR", nullptr};
#endif
#if RUNEIO_CODESET_LATIN_GREEK
const char *const aliases_LATIN_GREEK[] = {"CSISO19LATINGREEK", "ISO-IR-19", nullptr};
#endif
#if RUNEIO_CODESET_LATIN_GREEK_1
const char *const aliases_LATIN_GREEK_1[] = {"CSISO27LATINGREEK1", "ISO-IR-27", nullptr};
#endif
#if RUNEIO_CODESET_MAC_CENTRALEUROPE
const char *const aliases_MAC_CENTRALEUROPE[] = {"CP1282", "mac_centeuro", "maclatin2", nullptr};
#endif
#if RUNEIO_CODESET_MAC_IS
const char *const aliases_MAC_IS[] = {nullptr};
#endif
#if RUNEIO_CODESET_MAC_SAMI
const char *const aliases_MAC_SAMI[] = {nullptr};
#endif
#if RUNEIO_CODESET_MAC_UK
const char *const aliases_MAC_UK[] = {"MAC-CYRILLIC", "MACUKRAINIAN", nullptr};
#endif
#if RUNEIO_CODESET_MIK
const char *const aliases_MIK[] = {nullptr};
#endif
#if RUNEIO_CODESET_MSZ_7795_3
const char *const aliases_MSZ_7795_3[] = {"CSISO86HUNGARIAN", "HU", "ISO-IR-86", "ISO646-HU", nullptr};
#endif
#if RUNEIO_CODESET_NATS_DANO
const char *const aliases_NATS_DANO[] = {"CSNATSDANO", "ISO-IR-9-1", nullptr};
#endif
#if RUNEIO_CODESET_NATS_SEFI
const char *const aliases_NATS_SEFI[] = {"CSNATSSEFI", "ISO-IR-8-1", nullptr};
#endif
#if RUNEIO_CODESET_NC_NC00_10
const char *const aliases_NC_NC00_10[] = {"CSISO151CUBA", "CUBA", "ISO-IR-151", "ISO646-CU", "NC_NC00-10:81", nullptr};
#endif
#if RUNEIO_CODESET_NF_Z_62_010
const char *const aliases_NF_Z_62_010[] = {"CSISO69FRENCH", "FR", "ISO-IR-69", "ISO646-FR", nullptr};
#endif
#if RUNEIO_CODESET_NF_Z_62_010_1973
const char *const aliases_NF_Z_62_010_1973[] = {"CSISO25FRENCH", "ISO-IR-25", "ISO646-FR1", "NF_Z_62-010_(1973)", nullptr};
#endif
#if RUNEIO_CODESET_NS_4551_1
const char *const aliases_NS_4551_1[] = {"CSISO60DANISHNORWEGIAN", "CSISO60NORWEGIAN1", "ISO-IR-60", "ISO646-NO", "NO", nullptr};
#endif
#if RUNEIO_CODESET_NS_4551_2
const char *const aliases_NS_4551_2[] = {"CSISO61NORWEGIAN2", "ISO-IR-61", "ISO646-NO2", "NO2", nullptr};
#endif
#if RUNEIO_CODESET_PT
const char *const aliases_PT[] = {"CSISO16PORTUGESE", "ISO-IR-16", "ISO646-PT", nullptr};
#endif
#if RUNEIO_CODESET_PT2
const char *const aliases_PT2[] = {"CSISO84PORTUGUESE2", "ISO-IR-84", "ISO646-PT2", nullptr};
#endif
#if RUNEIO_CODESET_SEN_850200_B
const char *const aliases_SEN_850200_B[] = {"CSISO10SWEDISH", "FI", "ISO-IR-10", "ISO646-FI", "ISO646-SE", "SE", "SS636127", nullptr};
#endif
#if RUNEIO_CODESET_SEN_850200_C
const char *const aliases_SEN_850200_C[] = {"CSISO11SWEDISHFORNAMES", "ISO-IR-11", "ISO646-SE2", "SE2", nullptr};
#endif
#if RUNEIO_CODESET_TCVN5712_1
const char *const aliases_TCVN5712_1[] = {"TCVN-5712", "TCVN", "TCVN5712-1:1993", nullptr};
#endif
#if RUNEIO_CODESET_VISCII
const char *const aliases_VISCII[] = {nullptr};
#endif
#if RUNEIO_CODESET_WIN_SAMI_2
const char *const aliases_WIN_SAMI_2[] = {"WS2", nullptr};
#endif
#if RUNEIO_CODESET_IBM932
const char *const aliases_IBM932[] = {"CSIBM932", nullptr};
#endif
#if RUNEIO_CODESET_EUC_JP_MS
const char *const aliases_EUC_JP_MS[] = {"EUCJP-OPEN", "EUCJP-WIN", nullptr};
#endif
#if RUNEIO_CODESET_EUC_JISX0213
const char *const aliases_EUC_JISX0213[] = {nullptr};
#endif
#if RUNEIO_CODESET_SHIFT_JISX0213
const char *const aliases_SHIFT_JISX0213[] = {"s_jisx0213", nullptr};
#endif
#if RUNEIO_CODESET_ISO_6937
const char *const aliases_ISO_6937[] = {"ISO-IR-156", "ISO_6937:1992", nullptr};
#endif
#if RUNEIO_CODESET_ISO_6937_2
const char *const aliases_ISO_6937_2[] = {"CSISO90", "ISO-IR-90", "ISO_6937-2:1983", nullptr};
#endif
#if RUNEIO_CODESET_ANSI_X3_110
const char *const aliases_ANSI_X3_110[] = {"ANSI_X3.110-1983", "CSA_T500-1983", "CSA_T500", "CSISO99NAPLPS", "ISO-IR-99", "NAPLPS", nullptr};
#endif
#if RUNEIO_CODESET_T_61_8BIT
const char *const aliases_T_61_8BIT[] = {"CSISO103T618BIT", "ISO-IR-103", "T.61", nullptr};
#endif
#if RUNEIO_CODESET_UCS_2LE
const char *const aliases_UCS_2LE[] = {"UNICODELITTLE",
#if !RUNEIO_BIG_ENDIAN
	"ISO-10646/UCS2", "OSF00010100", "OSF00010101", "OSF00010102", "UCS-2",
#endif
	nullptr};
#endif
#if RUNEIO_CODESET_UCS_2BE
const char *const aliases_UCS_2BE[] = {"UNICODEBIG",
#if RUNEIO_BIG_ENDIAN
	"ISO-10646/UCS2", "OSF00010100", "OSF00010101", "OSF00010102", "UCS-2",
#endif
	nullptr};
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
#if RUNEIO_CODESET_IBM943
	{&rl_IBM943, aliases_IBM943},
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
#if RUNEIO_CODESET_ASMO_449
	{&rl_ASMO_449, aliases_ASMO_449},
#endif
#if RUNEIO_CODESET_BRF
	{&rl_BRF, aliases_BRF},
#endif
#if RUNEIO_CODESET_BS_4730
	{&rl_BS_4730, aliases_BS_4730},
#endif
#if RUNEIO_CODESET_CP10007
	{&rl_CP10007, aliases_CP10007},
#endif
#if RUNEIO_CODESET_CP1125
	{&rl_CP1125, aliases_CP1125},
#endif
#if RUNEIO_CODESET_CP737
	{&rl_CP737, aliases_CP737},
#endif
#if RUNEIO_CODESET_CP770
	{&rl_CP770, aliases_CP770},
#endif
#if RUNEIO_CODESET_CP771
	{&rl_CP771, aliases_CP771},
#endif
#if RUNEIO_CODESET_CP772
	{&rl_CP772, aliases_CP772},
#endif
#if RUNEIO_CODESET_CP773
	{&rl_CP773, aliases_CP773},
#endif
#if RUNEIO_CODESET_CP774
	{&rl_CP774, aliases_CP774},
#endif
#if RUNEIO_CODESET_CP775
	{&rl_CP775, aliases_CP775},
#endif
#if RUNEIO_CODESET_CSA_Z243_4_1985_1
	{&rl_CSA_Z243_4_1985_1, aliases_CSA_Z243_4_1985_1},
#endif
#if RUNEIO_CODESET_CSA_Z243_4_1985_2
	{&rl_CSA_Z243_4_1985_2, aliases_CSA_Z243_4_1985_2},
#endif
#if RUNEIO_CODESET_CSN_369103
	{&rl_CSN_369103, aliases_CSN_369103},
#endif
#if RUNEIO_CODESET_CWI
	{&rl_CWI, aliases_CWI},
#endif
#if RUNEIO_CODESET_DEC_MCS
	{&rl_DEC_MCS, aliases_DEC_MCS},
#endif
#if RUNEIO_CODESET_DIN_66003
	{&rl_DIN_66003, aliases_DIN_66003},
#endif
#if RUNEIO_CODESET_DS_2089
	{&rl_DS_2089, aliases_DS_2089},
#endif
#if RUNEIO_CODESET_EBCDIC_AT_DE
	{&rl_EBCDIC_AT_DE, aliases_EBCDIC_AT_DE},
#endif
#if RUNEIO_CODESET_EBCDIC_AT_DE_A
	{&rl_EBCDIC_AT_DE_A, aliases_EBCDIC_AT_DE_A},
#endif
#if RUNEIO_CODESET_EBCDIC_CA_FR
	{&rl_EBCDIC_CA_FR, aliases_EBCDIC_CA_FR},
#endif
#if RUNEIO_CODESET_EBCDIC_DK_NO
	{&rl_EBCDIC_DK_NO, aliases_EBCDIC_DK_NO},
#endif
#if RUNEIO_CODESET_EBCDIC_DK_NO_A
	{&rl_EBCDIC_DK_NO_A, aliases_EBCDIC_DK_NO_A},
#endif
#if RUNEIO_CODESET_EBCDIC_ES
	{&rl_EBCDIC_ES, aliases_EBCDIC_ES},
#endif
#if RUNEIO_CODESET_EBCDIC_ES_A
	{&rl_EBCDIC_ES_A, aliases_EBCDIC_ES_A},
#endif
#if RUNEIO_CODESET_EBCDIC_ES_S
	{&rl_EBCDIC_ES_S, aliases_EBCDIC_ES_S},
#endif
#if RUNEIO_CODESET_EBCDIC_FI_SE
	{&rl_EBCDIC_FI_SE, aliases_EBCDIC_FI_SE},
#endif
#if RUNEIO_CODESET_EBCDIC_FI_SE_A
	{&rl_EBCDIC_FI_SE_A, aliases_EBCDIC_FI_SE_A},
#endif
#if RUNEIO_CODESET_EBCDIC_FR
	{&rl_EBCDIC_FR, aliases_EBCDIC_FR},
#endif
#if RUNEIO_CODESET_EBCDIC_IS_FRISS
	{&rl_EBCDIC_IS_FRISS, aliases_EBCDIC_IS_FRISS},
#endif
#if RUNEIO_CODESET_EBCDIC_IT
	{&rl_EBCDIC_IT, aliases_EBCDIC_IT},
#endif
#if RUNEIO_CODESET_EBCDIC_PT
	{&rl_EBCDIC_PT, aliases_EBCDIC_PT},
#endif
#if RUNEIO_CODESET_EBCDIC_UK
	{&rl_EBCDIC_UK, aliases_EBCDIC_UK},
#endif
#if RUNEIO_CODESET_EBCDIC_US
	{&rl_EBCDIC_US, aliases_EBCDIC_US},
#endif
#if RUNEIO_CODESET_ECMA_CYRILLIC
	{&rl_ECMA_CYRILLIC, aliases_ECMA_CYRILLIC},
#endif
#if RUNEIO_CODESET_ES
	{&rl_ES, aliases_ES},
#endif
#if RUNEIO_CODESET_ES2
	{&rl_ES2, aliases_ES2},
#endif
#if RUNEIO_CODESET_GB_1988_80
	{&rl_GB_1988_80, aliases_GB_1988_80},
#endif
#if RUNEIO_CODESET_GEORGIAN_ACADEMY
	{&rl_GEORGIAN_ACADEMY, aliases_GEORGIAN_ACADEMY},
#endif
#if RUNEIO_CODESET_GOST_19768_74
	{&rl_GOST_19768_74, aliases_GOST_19768_74},
#endif
#if RUNEIO_CODESET_GREEK_CCITT
	{&rl_GREEK_CCITT, aliases_GREEK_CCITT},
#endif
#if RUNEIO_CODESET_GREEK7
	{&rl_GREEK7, aliases_GREEK7},
#endif
#if RUNEIO_CODESET_GREEK7_OLD
	{&rl_GREEK7_OLD, aliases_GREEK7_OLD},
#endif
#if RUNEIO_CODESET_HP_GREEK8
	{&rl_HP_GREEK8, aliases_HP_GREEK8},
#endif
#if RUNEIO_CODESET_HP_ROMAN8
	{&rl_HP_ROMAN8, aliases_HP_ROMAN8},
#endif
#if RUNEIO_CODESET_HP_ROMAN9
	{&rl_HP_ROMAN9, aliases_HP_ROMAN9},
#endif
#if RUNEIO_CODESET_HP_THAI8
	{&rl_HP_THAI8, aliases_HP_THAI8},
#endif
#if RUNEIO_CODESET_HP_TURKISH8
	{&rl_HP_TURKISH8, aliases_HP_TURKISH8},
#endif
#if RUNEIO_CODESET_IBM037
	{&rl_IBM037, aliases_IBM037},
#endif
#if RUNEIO_CODESET_IBM038
	{&rl_IBM038, aliases_IBM038},
#endif
#if RUNEIO_CODESET_IBM1004
	{&rl_IBM1004, aliases_IBM1004},
#endif
#if RUNEIO_CODESET_IBM1008
	{&rl_IBM1008, aliases_IBM1008},
#endif
#if RUNEIO_CODESET_IBM1025
	{&rl_IBM1025, aliases_IBM1025},
#endif
#if RUNEIO_CODESET_IBM1026
	{&rl_IBM1026, aliases_IBM1026},
#endif
#if RUNEIO_CODESET_IBM1046
	{&rl_IBM1046, aliases_IBM1046},
#endif
#if RUNEIO_CODESET_IBM1047
	{&rl_IBM1047, aliases_IBM1047},
#endif
#if RUNEIO_CODESET_IBM1097
	{&rl_IBM1097, aliases_IBM1097},
#endif
#if RUNEIO_CODESET_IBM1112
	{&rl_IBM1112, aliases_IBM1112},
#endif
#if RUNEIO_CODESET_IBM1122
	{&rl_IBM1122, aliases_IBM1122},
#endif
#if RUNEIO_CODESET_IBM1123
	{&rl_IBM1123, aliases_IBM1123},
#endif
#if RUNEIO_CODESET_IBM1124
	{&rl_IBM1124, aliases_IBM1124},
#endif
#if RUNEIO_CODESET_IBM1129
	{&rl_IBM1129, aliases_IBM1129},
#endif
#if RUNEIO_CODESET_IBM1130
	{&rl_IBM1130, aliases_IBM1130},
#endif
#if RUNEIO_CODESET_IBM1132
	{&rl_IBM1132, aliases_IBM1132},
#endif
#if RUNEIO_CODESET_IBM1133
	{&rl_IBM1133, aliases_IBM1133},
#endif
#if RUNEIO_CODESET_IBM1137
	{&rl_IBM1137, aliases_IBM1137},
#endif
#if RUNEIO_CODESET_IBM1140
	{&rl_IBM1140, aliases_IBM1140},
#endif
#if RUNEIO_CODESET_IBM1141
	{&rl_IBM1141, aliases_IBM1141},
#endif
#if RUNEIO_CODESET_IBM1142
	{&rl_IBM1142, aliases_IBM1142},
#endif
#if RUNEIO_CODESET_IBM1143
	{&rl_IBM1143, aliases_IBM1143},
#endif
#if RUNEIO_CODESET_IBM1144
	{&rl_IBM1144, aliases_IBM1144},
#endif
#if RUNEIO_CODESET_IBM1145
	{&rl_IBM1145, aliases_IBM1145},
#endif
#if RUNEIO_CODESET_IBM1146
	{&rl_IBM1146, aliases_IBM1146},
#endif
#if RUNEIO_CODESET_IBM1147
	{&rl_IBM1147, aliases_IBM1147},
#endif
#if RUNEIO_CODESET_IBM1148
	{&rl_IBM1148, aliases_IBM1148},
#endif
#if RUNEIO_CODESET_IBM1149
	{&rl_IBM1149, aliases_IBM1149},
#endif
#if RUNEIO_CODESET_IBM1153
	{&rl_IBM1153, aliases_IBM1153},
#endif
#if RUNEIO_CODESET_IBM1154
	{&rl_IBM1154, aliases_IBM1154},
#endif
#if RUNEIO_CODESET_IBM1155
	{&rl_IBM1155, aliases_IBM1155},
#endif
#if RUNEIO_CODESET_IBM1156
	{&rl_IBM1156, aliases_IBM1156},
#endif
#if RUNEIO_CODESET_IBM1157
	{&rl_IBM1157, aliases_IBM1157},
#endif
#if RUNEIO_CODESET_IBM1158
	{&rl_IBM1158, aliases_IBM1158},
#endif
#if RUNEIO_CODESET_IBM1160
	{&rl_IBM1160, aliases_IBM1160},
#endif
#if RUNEIO_CODESET_IBM1161
	{&rl_IBM1161, aliases_IBM1161},
#endif
#if RUNEIO_CODESET_IBM1162
	{&rl_IBM1162, aliases_IBM1162},
#endif
#if RUNEIO_CODESET_IBM1163
	{&rl_IBM1163, aliases_IBM1163},
#endif
#if RUNEIO_CODESET_IBM1164
	{&rl_IBM1164, aliases_IBM1164},
#endif
#if RUNEIO_CODESET_IBM1166
	{&rl_IBM1166, aliases_IBM1166},
#endif
#if RUNEIO_CODESET_IBM1167
	{&rl_IBM1167, aliases_IBM1167},
#endif
#if RUNEIO_CODESET_IBM12712
	{&rl_IBM12712, aliases_IBM12712},
#endif
#if RUNEIO_CODESET_IBM16804
	{&rl_IBM16804, aliases_IBM16804},
#endif
#if RUNEIO_CODESET_IBM256
	{&rl_IBM256, aliases_IBM256},
#endif
#if RUNEIO_CODESET_IBM273
	{&rl_IBM273, aliases_IBM273},
#endif
#if RUNEIO_CODESET_IBM274
	{&rl_IBM274, aliases_IBM274},
#endif
#if RUNEIO_CODESET_IBM275
	{&rl_IBM275, aliases_IBM275},
#endif
#if RUNEIO_CODESET_IBM277
	{&rl_IBM277, aliases_IBM277},
#endif
#if RUNEIO_CODESET_IBM278
	{&rl_IBM278, aliases_IBM278},
#endif
#if RUNEIO_CODESET_IBM280
	{&rl_IBM280, aliases_IBM280},
#endif
#if RUNEIO_CODESET_IBM281
	{&rl_IBM281, aliases_IBM281},
#endif
#if RUNEIO_CODESET_IBM284
	{&rl_IBM284, aliases_IBM284},
#endif
#if RUNEIO_CODESET_IBM285
	{&rl_IBM285, aliases_IBM285},
#endif
#if RUNEIO_CODESET_IBM290
	{&rl_IBM290, aliases_IBM290},
#endif
#if RUNEIO_CODESET_IBM297
	{&rl_IBM297, aliases_IBM297},
#endif
#if RUNEIO_CODESET_IBM420
	{&rl_IBM420, aliases_IBM420},
#endif
#if RUNEIO_CODESET_IBM423
	{&rl_IBM423, aliases_IBM423},
#endif
#if RUNEIO_CODESET_IBM424
	{&rl_IBM424, aliases_IBM424},
#endif
#if RUNEIO_CODESET_IBM4517
	{&rl_IBM4517, aliases_IBM4517},
#endif
#if RUNEIO_CODESET_IBM4899
	{&rl_IBM4899, aliases_IBM4899},
#endif
#if RUNEIO_CODESET_IBM4909
	{&rl_IBM4909, aliases_IBM4909},
#endif
#if RUNEIO_CODESET_IBM4971
	{&rl_IBM4971, aliases_IBM4971},
#endif
#if RUNEIO_CODESET_IBM500
	{&rl_IBM500, aliases_IBM500},
#endif
#if RUNEIO_CODESET_IBM5347
	{&rl_IBM5347, aliases_IBM5347},
#endif
#if RUNEIO_CODESET_IBM803
	{&rl_IBM803, aliases_IBM803},
#endif
#if RUNEIO_CODESET_IBM851
	{&rl_IBM851, aliases_IBM851},
#endif
#if RUNEIO_CODESET_IBM852
	{&rl_IBM852, aliases_IBM852},
#endif
#if RUNEIO_CODESET_IBM855
	{&rl_IBM855, aliases_IBM855},
#endif
#if RUNEIO_CODESET_IBM856
	{&rl_IBM856, aliases_IBM856},
#endif
#if RUNEIO_CODESET_IBM857
	{&rl_IBM857, aliases_IBM857},
#endif
#if RUNEIO_CODESET_IBM858
	{&rl_IBM858, aliases_IBM858},
#endif
#if RUNEIO_CODESET_IBM860
	{&rl_IBM860, aliases_IBM860},
#endif
#if RUNEIO_CODESET_IBM861
	{&rl_IBM861, aliases_IBM861},
#endif
#if RUNEIO_CODESET_IBM862
	{&rl_IBM862, aliases_IBM862},
#endif
#if RUNEIO_CODESET_IBM863
	{&rl_IBM863, aliases_IBM863},
#endif
#if RUNEIO_CODESET_IBM864
	{&rl_IBM864, aliases_IBM864},
#endif
#if RUNEIO_CODESET_IBM865
	{&rl_IBM865, aliases_IBM865},
#endif
#if RUNEIO_CODESET_IBM866NAV
	{&rl_IBM866NAV, aliases_IBM866NAV},
#endif
#if RUNEIO_CODESET_IBM868
	{&rl_IBM868, aliases_IBM868},
#endif
#if RUNEIO_CODESET_IBM869
	{&rl_IBM869, aliases_IBM869},
#endif
#if RUNEIO_CODESET_IBM870
	{&rl_IBM870, aliases_IBM870},
#endif
#if RUNEIO_CODESET_IBM871
	{&rl_IBM871, aliases_IBM871},
#endif
#if RUNEIO_CODESET_IBM874
	{&rl_IBM874, aliases_IBM874},
#endif
#if RUNEIO_CODESET_IBM875
	{&rl_IBM875, aliases_IBM875},
#endif
#if RUNEIO_CODESET_IBM880
	{&rl_IBM880, aliases_IBM880},
#endif
#if RUNEIO_CODESET_IBM891
	{&rl_IBM891, aliases_IBM891},
#endif
#if RUNEIO_CODESET_IBM901
	{&rl_IBM901, aliases_IBM901},
#endif
#if RUNEIO_CODESET_IBM902
	{&rl_IBM902, aliases_IBM902},
#endif
#if RUNEIO_CODESET_IBM903
	{&rl_IBM903, aliases_IBM903},
#endif
#if RUNEIO_CODESET_IBM9030
	{&rl_IBM9030, aliases_IBM9030},
#endif
#if RUNEIO_CODESET_IBM904
	{&rl_IBM904, aliases_IBM904},
#endif
#if RUNEIO_CODESET_IBM905
	{&rl_IBM905, aliases_IBM905},
#endif
#if RUNEIO_CODESET_IBM9066
	{&rl_IBM9066, aliases_IBM9066},
#endif
#if RUNEIO_CODESET_IBM918
	{&rl_IBM918, aliases_IBM918},
#endif
#if RUNEIO_CODESET_IBM921
	{&rl_IBM921, aliases_IBM921},
#endif
#if RUNEIO_CODESET_IBM922
	{&rl_IBM922, aliases_IBM922},
#endif
#if RUNEIO_CODESET_IBM9448
	{&rl_IBM9448, aliases_IBM9448},
#endif
#if RUNEIO_CODESET_IEC_P27_1
	{&rl_IEC_P27_1, aliases_IEC_P27_1},
#endif
#if RUNEIO_CODESET_INIS
	{&rl_INIS, aliases_INIS},
#endif
#if RUNEIO_CODESET_INIS_8
	{&rl_INIS_8, aliases_INIS_8},
#endif
#if RUNEIO_CODESET_INIS_CYRILLIC
	{&rl_INIS_CYRILLIC, aliases_INIS_CYRILLIC},
#endif
#if RUNEIO_CODESET_ISIRI_3342
	{&rl_ISIRI_3342, aliases_ISIRI_3342},
#endif
#if RUNEIO_CODESET_ISO_IR_197
	{&rl_ISO_IR_197, aliases_ISO_IR_197},
#endif
#if RUNEIO_CODESET_ISO_IR_209
	{&rl_ISO_IR_209, aliases_ISO_IR_209},
#endif
#if RUNEIO_CODESET_ISO_10367_BOX
	{&rl_ISO_10367_BOX, aliases_ISO_10367_BOX},
#endif
#if RUNEIO_CODESET_ISO_11548_1
	{&rl_ISO_11548_1, aliases_ISO_11548_1},
#endif
#if RUNEIO_CODESET_ISO_2033
	{&rl_ISO_2033, aliases_ISO_2033},
#endif
#if RUNEIO_CODESET_ISO_5427
	{&rl_ISO_5427, aliases_ISO_5427},
#endif
#if RUNEIO_CODESET_ISO_5427_EXT
	{&rl_ISO_5427_EXT, aliases_ISO_5427_EXT},
#endif
#if RUNEIO_CODESET_ISO_5428
	{&rl_ISO_5428, aliases_ISO_5428},
#endif
#if RUNEIO_CODESET_IT
	{&rl_IT, aliases_IT},
#endif
#if RUNEIO_CODESET_JIS_C6220_1969_RO
	{&rl_JIS_C6220_1969_RO, aliases_JIS_C6220_1969_RO},
#endif
#if RUNEIO_CODESET_JIS_C6229_1984_B
	{&rl_JIS_C6229_1984_B, aliases_JIS_C6229_1984_B},
#endif
#if RUNEIO_CODESET_JUS_I_B1_002
	{&rl_JUS_I_B1_002, aliases_JUS_I_B1_002},
#endif
#if RUNEIO_CODESET_KOI_8
	{&rl_KOI_8, aliases_KOI_8},
#endif
#if RUNEIO_CODESET_KOI8_RU
	{&rl_KOI8_RU, aliases_KOI8_RU},
#endif
#if RUNEIO_CODESET_KSC5636
	{&rl_KSC5636, aliases_KSC5636},
#endif
#if RUNEIO_CODESET_LATIN_GREEK
	{&rl_LATIN_GREEK, aliases_LATIN_GREEK},
#endif
#if RUNEIO_CODESET_LATIN_GREEK_1
	{&rl_LATIN_GREEK_1, aliases_LATIN_GREEK_1},
#endif
#if RUNEIO_CODESET_MAC_CENTRALEUROPE
	{&rl_MAC_CENTRALEUROPE, aliases_MAC_CENTRALEUROPE},
#endif
#if RUNEIO_CODESET_MAC_IS
	{&rl_MAC_IS, aliases_MAC_IS},
#endif
#if RUNEIO_CODESET_MAC_SAMI
	{&rl_MAC_SAMI, aliases_MAC_SAMI},
#endif
#if RUNEIO_CODESET_MAC_UK
	{&rl_MAC_UK, aliases_MAC_UK},
#endif
#if RUNEIO_CODESET_MIK
	{&rl_MIK, aliases_MIK},
#endif
#if RUNEIO_CODESET_MSZ_7795_3
	{&rl_MSZ_7795_3, aliases_MSZ_7795_3},
#endif
#if RUNEIO_CODESET_NATS_DANO
	{&rl_NATS_DANO, aliases_NATS_DANO},
#endif
#if RUNEIO_CODESET_NATS_SEFI
	{&rl_NATS_SEFI, aliases_NATS_SEFI},
#endif
#if RUNEIO_CODESET_NC_NC00_10
	{&rl_NC_NC00_10, aliases_NC_NC00_10},
#endif
#if RUNEIO_CODESET_NF_Z_62_010
	{&rl_NF_Z_62_010, aliases_NF_Z_62_010},
#endif
#if RUNEIO_CODESET_NF_Z_62_010_1973
	{&rl_NF_Z_62_010_1973, aliases_NF_Z_62_010_1973},
#endif
#if RUNEIO_CODESET_NS_4551_1
	{&rl_NS_4551_1, aliases_NS_4551_1},
#endif
#if RUNEIO_CODESET_NS_4551_2
	{&rl_NS_4551_2, aliases_NS_4551_2},
#endif
#if RUNEIO_CODESET_PT
	{&rl_PT, aliases_PT},
#endif
#if RUNEIO_CODESET_PT2
	{&rl_PT2, aliases_PT2},
#endif
#if RUNEIO_CODESET_SEN_850200_B
	{&rl_SEN_850200_B, aliases_SEN_850200_B},
#endif
#if RUNEIO_CODESET_SEN_850200_C
	{&rl_SEN_850200_C, aliases_SEN_850200_C},
#endif
#if RUNEIO_CODESET_TCVN5712_1
	{&rl_TCVN5712_1, aliases_TCVN5712_1},
#endif
#if RUNEIO_CODESET_VISCII
	{&rl_VISCII, aliases_VISCII},
#endif
#if RUNEIO_CODESET_WIN_SAMI_2
	{&rl_WIN_SAMI_2, aliases_WIN_SAMI_2},
#endif
#if RUNEIO_CODESET_IBM932
	{&rl_IBM932, aliases_IBM932},
#endif
#if RUNEIO_CODESET_EUC_JP_MS
	{&rl_EUC_JP_MS, aliases_EUC_JP_MS},
#endif
#if RUNEIO_CODESET_EUC_JISX0213
	{&rl_EUC_JISX0213, aliases_EUC_JISX0213},
#endif
#if RUNEIO_CODESET_SHIFT_JISX0213
	{&rl_SHIFT_JISX0213, aliases_SHIFT_JISX0213},
#endif
#if RUNEIO_CODESET_ISO_6937
	{&rl_ISO_6937, aliases_ISO_6937},
#endif
#if RUNEIO_CODESET_ISO_6937_2
	{&rl_ISO_6937_2, aliases_ISO_6937_2},
#endif
#if RUNEIO_CODESET_ANSI_X3_110
	{&rl_ANSI_X3_110, aliases_ANSI_X3_110},
#endif
#if RUNEIO_CODESET_T_61_8BIT
	{&rl_T_61_8BIT, aliases_T_61_8BIT},
#endif
#if RUNEIO_CODESET_UCS_2LE
	{&rl_UCS_2LE, aliases_UCS_2LE},
#endif
#if RUNEIO_CODESET_UCS_2BE
	{&rl_UCS_2BE, aliases_UCS_2BE},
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
#if RUNEIO_CODESET_IBM943
	&runeio::rl_IBM943,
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
#if RUNEIO_CODESET_ASMO_449
	&runeio::rl_ASMO_449,
#endif
#if RUNEIO_CODESET_BRF
	&runeio::rl_BRF,
#endif
#if RUNEIO_CODESET_BS_4730
	&runeio::rl_BS_4730,
#endif
#if RUNEIO_CODESET_CP10007
	&runeio::rl_CP10007,
#endif
#if RUNEIO_CODESET_CP1125
	&runeio::rl_CP1125,
#endif
#if RUNEIO_CODESET_CP737
	&runeio::rl_CP737,
#endif
#if RUNEIO_CODESET_CP770
	&runeio::rl_CP770,
#endif
#if RUNEIO_CODESET_CP771
	&runeio::rl_CP771,
#endif
#if RUNEIO_CODESET_CP772
	&runeio::rl_CP772,
#endif
#if RUNEIO_CODESET_CP773
	&runeio::rl_CP773,
#endif
#if RUNEIO_CODESET_CP774
	&runeio::rl_CP774,
#endif
#if RUNEIO_CODESET_CP775
	&runeio::rl_CP775,
#endif
#if RUNEIO_CODESET_CSA_Z243_4_1985_1
	&runeio::rl_CSA_Z243_4_1985_1,
#endif
#if RUNEIO_CODESET_CSA_Z243_4_1985_2
	&runeio::rl_CSA_Z243_4_1985_2,
#endif
#if RUNEIO_CODESET_CSN_369103
	&runeio::rl_CSN_369103,
#endif
#if RUNEIO_CODESET_CWI
	&runeio::rl_CWI,
#endif
#if RUNEIO_CODESET_DEC_MCS
	&runeio::rl_DEC_MCS,
#endif
#if RUNEIO_CODESET_DIN_66003
	&runeio::rl_DIN_66003,
#endif
#if RUNEIO_CODESET_DS_2089
	&runeio::rl_DS_2089,
#endif
#if RUNEIO_CODESET_EBCDIC_AT_DE
	&runeio::rl_EBCDIC_AT_DE,
#endif
#if RUNEIO_CODESET_EBCDIC_AT_DE_A
	&runeio::rl_EBCDIC_AT_DE_A,
#endif
#if RUNEIO_CODESET_EBCDIC_CA_FR
	&runeio::rl_EBCDIC_CA_FR,
#endif
#if RUNEIO_CODESET_EBCDIC_DK_NO
	&runeio::rl_EBCDIC_DK_NO,
#endif
#if RUNEIO_CODESET_EBCDIC_DK_NO_A
	&runeio::rl_EBCDIC_DK_NO_A,
#endif
#if RUNEIO_CODESET_EBCDIC_ES
	&runeio::rl_EBCDIC_ES,
#endif
#if RUNEIO_CODESET_EBCDIC_ES_A
	&runeio::rl_EBCDIC_ES_A,
#endif
#if RUNEIO_CODESET_EBCDIC_ES_S
	&runeio::rl_EBCDIC_ES_S,
#endif
#if RUNEIO_CODESET_EBCDIC_FI_SE
	&runeio::rl_EBCDIC_FI_SE,
#endif
#if RUNEIO_CODESET_EBCDIC_FI_SE_A
	&runeio::rl_EBCDIC_FI_SE_A,
#endif
#if RUNEIO_CODESET_EBCDIC_FR
	&runeio::rl_EBCDIC_FR,
#endif
#if RUNEIO_CODESET_EBCDIC_IS_FRISS
	&runeio::rl_EBCDIC_IS_FRISS,
#endif
#if RUNEIO_CODESET_EBCDIC_IT
	&runeio::rl_EBCDIC_IT,
#endif
#if RUNEIO_CODESET_EBCDIC_PT
	&runeio::rl_EBCDIC_PT,
#endif
#if RUNEIO_CODESET_EBCDIC_UK
	&runeio::rl_EBCDIC_UK,
#endif
#if RUNEIO_CODESET_EBCDIC_US
	&runeio::rl_EBCDIC_US,
#endif
#if RUNEIO_CODESET_ECMA_CYRILLIC
	&runeio::rl_ECMA_CYRILLIC,
#endif
#if RUNEIO_CODESET_ES
	&runeio::rl_ES,
#endif
#if RUNEIO_CODESET_ES2
	&runeio::rl_ES2,
#endif
#if RUNEIO_CODESET_GB_1988_80
	&runeio::rl_GB_1988_80,
#endif
#if RUNEIO_CODESET_GEORGIAN_ACADEMY
	&runeio::rl_GEORGIAN_ACADEMY,
#endif
#if RUNEIO_CODESET_GOST_19768_74
	&runeio::rl_GOST_19768_74,
#endif
#if RUNEIO_CODESET_GREEK_CCITT
	&runeio::rl_GREEK_CCITT,
#endif
#if RUNEIO_CODESET_GREEK7
	&runeio::rl_GREEK7,
#endif
#if RUNEIO_CODESET_GREEK7_OLD
	&runeio::rl_GREEK7_OLD,
#endif
#if RUNEIO_CODESET_HP_GREEK8
	&runeio::rl_HP_GREEK8,
#endif
#if RUNEIO_CODESET_HP_ROMAN8
	&runeio::rl_HP_ROMAN8,
#endif
#if RUNEIO_CODESET_HP_ROMAN9
	&runeio::rl_HP_ROMAN9,
#endif
#if RUNEIO_CODESET_HP_THAI8
	&runeio::rl_HP_THAI8,
#endif
#if RUNEIO_CODESET_HP_TURKISH8
	&runeio::rl_HP_TURKISH8,
#endif
#if RUNEIO_CODESET_IBM037
	&runeio::rl_IBM037,
#endif
#if RUNEIO_CODESET_IBM038
	&runeio::rl_IBM038,
#endif
#if RUNEIO_CODESET_IBM1004
	&runeio::rl_IBM1004,
#endif
#if RUNEIO_CODESET_IBM1008
	&runeio::rl_IBM1008,
#endif
#if RUNEIO_CODESET_IBM1025
	&runeio::rl_IBM1025,
#endif
#if RUNEIO_CODESET_IBM1026
	&runeio::rl_IBM1026,
#endif
#if RUNEIO_CODESET_IBM1046
	&runeio::rl_IBM1046,
#endif
#if RUNEIO_CODESET_IBM1047
	&runeio::rl_IBM1047,
#endif
#if RUNEIO_CODESET_IBM1097
	&runeio::rl_IBM1097,
#endif
#if RUNEIO_CODESET_IBM1112
	&runeio::rl_IBM1112,
#endif
#if RUNEIO_CODESET_IBM1122
	&runeio::rl_IBM1122,
#endif
#if RUNEIO_CODESET_IBM1123
	&runeio::rl_IBM1123,
#endif
#if RUNEIO_CODESET_IBM1124
	&runeio::rl_IBM1124,
#endif
#if RUNEIO_CODESET_IBM1129
	&runeio::rl_IBM1129,
#endif
#if RUNEIO_CODESET_IBM1130
	&runeio::rl_IBM1130,
#endif
#if RUNEIO_CODESET_IBM1132
	&runeio::rl_IBM1132,
#endif
#if RUNEIO_CODESET_IBM1133
	&runeio::rl_IBM1133,
#endif
#if RUNEIO_CODESET_IBM1137
	&runeio::rl_IBM1137,
#endif
#if RUNEIO_CODESET_IBM1140
	&runeio::rl_IBM1140,
#endif
#if RUNEIO_CODESET_IBM1141
	&runeio::rl_IBM1141,
#endif
#if RUNEIO_CODESET_IBM1142
	&runeio::rl_IBM1142,
#endif
#if RUNEIO_CODESET_IBM1143
	&runeio::rl_IBM1143,
#endif
#if RUNEIO_CODESET_IBM1144
	&runeio::rl_IBM1144,
#endif
#if RUNEIO_CODESET_IBM1145
	&runeio::rl_IBM1145,
#endif
#if RUNEIO_CODESET_IBM1146
	&runeio::rl_IBM1146,
#endif
#if RUNEIO_CODESET_IBM1147
	&runeio::rl_IBM1147,
#endif
#if RUNEIO_CODESET_IBM1148
	&runeio::rl_IBM1148,
#endif
#if RUNEIO_CODESET_IBM1149
	&runeio::rl_IBM1149,
#endif
#if RUNEIO_CODESET_IBM1153
	&runeio::rl_IBM1153,
#endif
#if RUNEIO_CODESET_IBM1154
	&runeio::rl_IBM1154,
#endif
#if RUNEIO_CODESET_IBM1155
	&runeio::rl_IBM1155,
#endif
#if RUNEIO_CODESET_IBM1156
	&runeio::rl_IBM1156,
#endif
#if RUNEIO_CODESET_IBM1157
	&runeio::rl_IBM1157,
#endif
#if RUNEIO_CODESET_IBM1158
	&runeio::rl_IBM1158,
#endif
#if RUNEIO_CODESET_IBM1160
	&runeio::rl_IBM1160,
#endif
#if RUNEIO_CODESET_IBM1161
	&runeio::rl_IBM1161,
#endif
#if RUNEIO_CODESET_IBM1162
	&runeio::rl_IBM1162,
#endif
#if RUNEIO_CODESET_IBM1163
	&runeio::rl_IBM1163,
#endif
#if RUNEIO_CODESET_IBM1164
	&runeio::rl_IBM1164,
#endif
#if RUNEIO_CODESET_IBM1166
	&runeio::rl_IBM1166,
#endif
#if RUNEIO_CODESET_IBM1167
	&runeio::rl_IBM1167,
#endif
#if RUNEIO_CODESET_IBM12712
	&runeio::rl_IBM12712,
#endif
#if RUNEIO_CODESET_IBM16804
	&runeio::rl_IBM16804,
#endif
#if RUNEIO_CODESET_IBM256
	&runeio::rl_IBM256,
#endif
#if RUNEIO_CODESET_IBM273
	&runeio::rl_IBM273,
#endif
#if RUNEIO_CODESET_IBM274
	&runeio::rl_IBM274,
#endif
#if RUNEIO_CODESET_IBM275
	&runeio::rl_IBM275,
#endif
#if RUNEIO_CODESET_IBM277
	&runeio::rl_IBM277,
#endif
#if RUNEIO_CODESET_IBM278
	&runeio::rl_IBM278,
#endif
#if RUNEIO_CODESET_IBM280
	&runeio::rl_IBM280,
#endif
#if RUNEIO_CODESET_IBM281
	&runeio::rl_IBM281,
#endif
#if RUNEIO_CODESET_IBM284
	&runeio::rl_IBM284,
#endif
#if RUNEIO_CODESET_IBM285
	&runeio::rl_IBM285,
#endif
#if RUNEIO_CODESET_IBM290
	&runeio::rl_IBM290,
#endif
#if RUNEIO_CODESET_IBM297
	&runeio::rl_IBM297,
#endif
#if RUNEIO_CODESET_IBM420
	&runeio::rl_IBM420,
#endif
#if RUNEIO_CODESET_IBM423
	&runeio::rl_IBM423,
#endif
#if RUNEIO_CODESET_IBM424
	&runeio::rl_IBM424,
#endif
#if RUNEIO_CODESET_IBM4517
	&runeio::rl_IBM4517,
#endif
#if RUNEIO_CODESET_IBM4899
	&runeio::rl_IBM4899,
#endif
#if RUNEIO_CODESET_IBM4909
	&runeio::rl_IBM4909,
#endif
#if RUNEIO_CODESET_IBM4971
	&runeio::rl_IBM4971,
#endif
#if RUNEIO_CODESET_IBM500
	&runeio::rl_IBM500,
#endif
#if RUNEIO_CODESET_IBM5347
	&runeio::rl_IBM5347,
#endif
#if RUNEIO_CODESET_IBM803
	&runeio::rl_IBM803,
#endif
#if RUNEIO_CODESET_IBM851
	&runeio::rl_IBM851,
#endif
#if RUNEIO_CODESET_IBM852
	&runeio::rl_IBM852,
#endif
#if RUNEIO_CODESET_IBM855
	&runeio::rl_IBM855,
#endif
#if RUNEIO_CODESET_IBM856
	&runeio::rl_IBM856,
#endif
#if RUNEIO_CODESET_IBM857
	&runeio::rl_IBM857,
#endif
#if RUNEIO_CODESET_IBM858
	&runeio::rl_IBM858,
#endif
#if RUNEIO_CODESET_IBM860
	&runeio::rl_IBM860,
#endif
#if RUNEIO_CODESET_IBM861
	&runeio::rl_IBM861,
#endif
#if RUNEIO_CODESET_IBM862
	&runeio::rl_IBM862,
#endif
#if RUNEIO_CODESET_IBM863
	&runeio::rl_IBM863,
#endif
#if RUNEIO_CODESET_IBM864
	&runeio::rl_IBM864,
#endif
#if RUNEIO_CODESET_IBM865
	&runeio::rl_IBM865,
#endif
#if RUNEIO_CODESET_IBM866NAV
	&runeio::rl_IBM866NAV,
#endif
#if RUNEIO_CODESET_IBM868
	&runeio::rl_IBM868,
#endif
#if RUNEIO_CODESET_IBM869
	&runeio::rl_IBM869,
#endif
#if RUNEIO_CODESET_IBM870
	&runeio::rl_IBM870,
#endif
#if RUNEIO_CODESET_IBM871
	&runeio::rl_IBM871,
#endif
#if RUNEIO_CODESET_IBM874
	&runeio::rl_IBM874,
#endif
#if RUNEIO_CODESET_IBM875
	&runeio::rl_IBM875,
#endif
#if RUNEIO_CODESET_IBM880
	&runeio::rl_IBM880,
#endif
#if RUNEIO_CODESET_IBM891
	&runeio::rl_IBM891,
#endif
#if RUNEIO_CODESET_IBM901
	&runeio::rl_IBM901,
#endif
#if RUNEIO_CODESET_IBM902
	&runeio::rl_IBM902,
#endif
#if RUNEIO_CODESET_IBM903
	&runeio::rl_IBM903,
#endif
#if RUNEIO_CODESET_IBM9030
	&runeio::rl_IBM9030,
#endif
#if RUNEIO_CODESET_IBM904
	&runeio::rl_IBM904,
#endif
#if RUNEIO_CODESET_IBM905
	&runeio::rl_IBM905,
#endif
#if RUNEIO_CODESET_IBM9066
	&runeio::rl_IBM9066,
#endif
#if RUNEIO_CODESET_IBM918
	&runeio::rl_IBM918,
#endif
#if RUNEIO_CODESET_IBM921
	&runeio::rl_IBM921,
#endif
#if RUNEIO_CODESET_IBM922
	&runeio::rl_IBM922,
#endif
#if RUNEIO_CODESET_IBM9448
	&runeio::rl_IBM9448,
#endif
#if RUNEIO_CODESET_IEC_P27_1
	&runeio::rl_IEC_P27_1,
#endif
#if RUNEIO_CODESET_INIS
	&runeio::rl_INIS,
#endif
#if RUNEIO_CODESET_INIS_8
	&runeio::rl_INIS_8,
#endif
#if RUNEIO_CODESET_INIS_CYRILLIC
	&runeio::rl_INIS_CYRILLIC,
#endif
#if RUNEIO_CODESET_ISIRI_3342
	&runeio::rl_ISIRI_3342,
#endif
#if RUNEIO_CODESET_ISO_IR_197
	&runeio::rl_ISO_IR_197,
#endif
#if RUNEIO_CODESET_ISO_IR_209
	&runeio::rl_ISO_IR_209,
#endif
#if RUNEIO_CODESET_ISO_10367_BOX
	&runeio::rl_ISO_10367_BOX,
#endif
#if RUNEIO_CODESET_ISO_11548_1
	&runeio::rl_ISO_11548_1,
#endif
#if RUNEIO_CODESET_ISO_2033
	&runeio::rl_ISO_2033,
#endif
#if RUNEIO_CODESET_ISO_5427
	&runeio::rl_ISO_5427,
#endif
#if RUNEIO_CODESET_ISO_5427_EXT
	&runeio::rl_ISO_5427_EXT,
#endif
#if RUNEIO_CODESET_ISO_5428
	&runeio::rl_ISO_5428,
#endif
#if RUNEIO_CODESET_IT
	&runeio::rl_IT,
#endif
#if RUNEIO_CODESET_JIS_C6220_1969_RO
	&runeio::rl_JIS_C6220_1969_RO,
#endif
#if RUNEIO_CODESET_JIS_C6229_1984_B
	&runeio::rl_JIS_C6229_1984_B,
#endif
#if RUNEIO_CODESET_JUS_I_B1_002
	&runeio::rl_JUS_I_B1_002,
#endif
#if RUNEIO_CODESET_KOI_8
	&runeio::rl_KOI_8,
#endif
#if RUNEIO_CODESET_KOI8_RU
	&runeio::rl_KOI8_RU,
#endif
#if RUNEIO_CODESET_KSC5636
	&runeio::rl_KSC5636,
#endif
#if RUNEIO_CODESET_LATIN_GREEK
	&runeio::rl_LATIN_GREEK,
#endif
#if RUNEIO_CODESET_LATIN_GREEK_1
	&runeio::rl_LATIN_GREEK_1,
#endif
#if RUNEIO_CODESET_MAC_CENTRALEUROPE
	&runeio::rl_MAC_CENTRALEUROPE,
#endif
#if RUNEIO_CODESET_MAC_IS
	&runeio::rl_MAC_IS,
#endif
#if RUNEIO_CODESET_MAC_SAMI
	&runeio::rl_MAC_SAMI,
#endif
#if RUNEIO_CODESET_MAC_UK
	&runeio::rl_MAC_UK,
#endif
#if RUNEIO_CODESET_MIK
	&runeio::rl_MIK,
#endif
#if RUNEIO_CODESET_MSZ_7795_3
	&runeio::rl_MSZ_7795_3,
#endif
#if RUNEIO_CODESET_NATS_DANO
	&runeio::rl_NATS_DANO,
#endif
#if RUNEIO_CODESET_NATS_SEFI
	&runeio::rl_NATS_SEFI,
#endif
#if RUNEIO_CODESET_NC_NC00_10
	&runeio::rl_NC_NC00_10,
#endif
#if RUNEIO_CODESET_NF_Z_62_010
	&runeio::rl_NF_Z_62_010,
#endif
#if RUNEIO_CODESET_NF_Z_62_010_1973
	&runeio::rl_NF_Z_62_010_1973,
#endif
#if RUNEIO_CODESET_NS_4551_1
	&runeio::rl_NS_4551_1,
#endif
#if RUNEIO_CODESET_NS_4551_2
	&runeio::rl_NS_4551_2,
#endif
#if RUNEIO_CODESET_PT
	&runeio::rl_PT,
#endif
#if RUNEIO_CODESET_PT2
	&runeio::rl_PT2,
#endif
#if RUNEIO_CODESET_SEN_850200_B
	&runeio::rl_SEN_850200_B,
#endif
#if RUNEIO_CODESET_SEN_850200_C
	&runeio::rl_SEN_850200_C,
#endif
#if RUNEIO_CODESET_TCVN5712_1
	&runeio::rl_TCVN5712_1,
#endif
#if RUNEIO_CODESET_VISCII
	&runeio::rl_VISCII,
#endif
#if RUNEIO_CODESET_WIN_SAMI_2
	&runeio::rl_WIN_SAMI_2,
#endif
#if RUNEIO_CODESET_IBM932
	&runeio::rl_IBM932,
#endif
#if RUNEIO_CODESET_EUC_JP_MS
	&runeio::rl_EUC_JP_MS,
#endif
#if RUNEIO_CODESET_EUC_JISX0213
	&runeio::rl_EUC_JISX0213,
#endif
#if RUNEIO_CODESET_SHIFT_JISX0213
	&runeio::rl_SHIFT_JISX0213,
#endif
#if RUNEIO_CODESET_ISO_6937
	&runeio::rl_ISO_6937,
#endif
#if RUNEIO_CODESET_ISO_6937_2
	&runeio::rl_ISO_6937_2,
#endif
#if RUNEIO_CODESET_ANSI_X3_110
	&runeio::rl_ANSI_X3_110,
#endif
#if RUNEIO_CODESET_T_61_8BIT
	&runeio::rl_T_61_8BIT,
#endif
#if RUNEIO_CODESET_UCS_2LE
	&runeio::rl_UCS_2LE,
#endif
#if RUNEIO_CODESET_UCS_2BE
	&runeio::rl_UCS_2BE,
#endif
	nullptr,
};
