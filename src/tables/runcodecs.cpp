// The run codecs of the tables, a list for each source.
// GENERATED from gen/codesets.py by `python3 gen/generate.py` with glibc 2.36; do not edit.


#include "../engines/runs.h"
#include "runeio_codesets.h"

namespace runeio {

#if RUNEIO_CODESET_ASCII
extern const runcodecs runs_ascii[];
#endif
#if RUNEIO_CODESET_ISO_8859_1
extern const runcodecs runs_iso_8859_1[];
#endif
#if RUNEIO_CODESET_ISO_8859_2
extern const runcodecs runs_iso_8859_2[];
#endif
#if RUNEIO_CODESET_ISO_8859_3
extern const runcodecs runs_iso_8859_3[];
#endif
#if RUNEIO_CODESET_ISO_8859_4
extern const runcodecs runs_iso_8859_4[];
#endif
#if RUNEIO_CODESET_ISO_8859_5
extern const runcodecs runs_iso_8859_5[];
#endif
#if RUNEIO_CODESET_ISO_8859_6
extern const runcodecs runs_iso_8859_6[];
#endif
#if RUNEIO_CODESET_ISO_8859_7
extern const runcodecs runs_iso_8859_7[];
#endif
#if RUNEIO_CODESET_ISO_8859_8
extern const runcodecs runs_iso_8859_8[];
#endif
#if RUNEIO_CODESET_ISO_8859_9
extern const runcodecs runs_iso_8859_9[];
#endif
#if RUNEIO_CODESET_ISO_8859_9E
extern const runcodecs runs_iso_8859_9e[];
#endif
#if RUNEIO_CODESET_ISO_8859_10
extern const runcodecs runs_iso_8859_10[];
#endif
#if RUNEIO_CODESET_ISO_8859_11
extern const runcodecs runs_iso_8859_11[];
#endif
#if RUNEIO_CODESET_ISO_8859_13
extern const runcodecs runs_iso_8859_13[];
#endif
#if RUNEIO_CODESET_ISO_8859_14
extern const runcodecs runs_iso_8859_14[];
#endif
#if RUNEIO_CODESET_ISO_8859_15
extern const runcodecs runs_iso_8859_15[];
#endif
#if RUNEIO_CODESET_ISO_8859_16
extern const runcodecs runs_iso_8859_16[];
#endif
#if RUNEIO_CODESET_KOI8_R
extern const runcodecs runs_koi8_r[];
#endif
#if RUNEIO_CODESET_KOI8_U
extern const runcodecs runs_koi8_u[];
#endif
#if RUNEIO_CODESET_KOI8_T
extern const runcodecs runs_koi8_t[];
#endif
#if RUNEIO_CODESET_CP1250
extern const runcodecs runs_cp1250[];
#endif
#if RUNEIO_CODESET_CP1251
extern const runcodecs runs_cp1251[];
#endif
#if RUNEIO_CODESET_CP1252
extern const runcodecs runs_cp1252[];
#endif
#if RUNEIO_CODESET_CP1253
extern const runcodecs runs_cp1253[];
#endif
#if RUNEIO_CODESET_CP1254
extern const runcodecs runs_cp1254[];
#endif
#if RUNEIO_CODESET_CP1255
extern const runcodecs runs_cp1255[];
#endif
#if RUNEIO_CODESET_CP1256
extern const runcodecs runs_cp1256[];
#endif
#if RUNEIO_CODESET_CP1257
extern const runcodecs runs_cp1257[];
#endif
#if RUNEIO_CODESET_CP1258
extern const runcodecs runs_cp1258[];
#endif
#if RUNEIO_CODESET_CP866
extern const runcodecs runs_cp866[];
#endif
#if RUNEIO_CODESET_PT154
extern const runcodecs runs_pt154[];
#endif
#if RUNEIO_CODESET_RK1048
extern const runcodecs runs_rk1048[];
#endif
#if RUNEIO_CODESET_GEORGIAN_PS
extern const runcodecs runs_georgian_ps[];
#endif
#if RUNEIO_CODESET_ARMSCII_8
extern const runcodecs runs_armscii_8[];
#endif
#if RUNEIO_CODESET_TIS_620
extern const runcodecs runs_tis_620[];
#endif
#if RUNEIO_CODESET_CP437
extern const runcodecs runs_cp437[];
#endif
#if RUNEIO_CODESET_CP850
extern const runcodecs runs_cp850[];
#endif
#if RUNEIO_CODESET_MACINTOSH
extern const runcodecs runs_macintosh[];
#endif
#if RUNEIO_CODESET_CP932 || RUNEIO_CODESET_SHIFT_JIS || RUNEIO_CODESET_IBM943 || RUNEIO_CODESET_EUC_JP || RUNEIO_CODESET_IBM932 || RUNEIO_CODESET_EUC_JP_MS
extern const runcodecs runs_jis[];
#endif
#if RUNEIO_CODESET_CP949 || RUNEIO_CODESET_EUC_KR || RUNEIO_CODESET_JOHAB
extern const runcodecs runs_ks[];
#endif
#if RUNEIO_CODESET_GB18030 || RUNEIO_CODESET_GBK || RUNEIO_CODESET_GB2312
extern const runcodecs runs_gb[];
#endif
#if RUNEIO_CODESET_BIG5_HKSCS || RUNEIO_CODESET_BIG5
extern const runcodecs runs_big5[];
#endif
#if RUNEIO_CODESET_EUC_TW
extern const runcodecs runs_cns[];
#endif
#if RUNEIO_CODESET_ASMO_449
extern const runcodecs runs_asmo_449[];
#endif
#if RUNEIO_CODESET_BRF
extern const runcodecs runs_brf[];
#endif
#if RUNEIO_CODESET_BS_4730
extern const runcodecs runs_bs_4730[];
#endif
#if RUNEIO_CODESET_CP10007
extern const runcodecs runs_cp10007[];
#endif
#if RUNEIO_CODESET_CP1125
extern const runcodecs runs_cp1125[];
#endif
#if RUNEIO_CODESET_CP737
extern const runcodecs runs_cp737[];
#endif
#if RUNEIO_CODESET_CP770
extern const runcodecs runs_cp770[];
#endif
#if RUNEIO_CODESET_CP771
extern const runcodecs runs_cp771[];
#endif
#if RUNEIO_CODESET_CP772
extern const runcodecs runs_cp772[];
#endif
#if RUNEIO_CODESET_CP773
extern const runcodecs runs_cp773[];
#endif
#if RUNEIO_CODESET_CP774
extern const runcodecs runs_cp774[];
#endif
#if RUNEIO_CODESET_CP775
extern const runcodecs runs_cp775[];
#endif
#if RUNEIO_CODESET_CSA_Z243_4_1985_1
extern const runcodecs runs_csa_z243_4_1985_1[];
#endif
#if RUNEIO_CODESET_CSA_Z243_4_1985_2
extern const runcodecs runs_csa_z243_4_1985_2[];
#endif
#if RUNEIO_CODESET_CSN_369103
extern const runcodecs runs_csn_369103[];
#endif
#if RUNEIO_CODESET_CWI
extern const runcodecs runs_cwi[];
#endif
#if RUNEIO_CODESET_DEC_MCS
extern const runcodecs runs_dec_mcs[];
#endif
#if RUNEIO_CODESET_DIN_66003
extern const runcodecs runs_din_66003[];
#endif
#if RUNEIO_CODESET_DS_2089
extern const runcodecs runs_ds_2089[];
#endif
#if RUNEIO_CODESET_EBCDIC_AT_DE
extern const runcodecs runs_ebcdic_at_de[];
#endif
#if RUNEIO_CODESET_EBCDIC_AT_DE_A
extern const runcodecs runs_ebcdic_at_de_a[];
#endif
#if RUNEIO_CODESET_EBCDIC_CA_FR
extern const runcodecs runs_ebcdic_ca_fr[];
#endif
#if RUNEIO_CODESET_EBCDIC_DK_NO
extern const runcodecs runs_ebcdic_dk_no[];
#endif
#if RUNEIO_CODESET_EBCDIC_DK_NO_A
extern const runcodecs runs_ebcdic_dk_no_a[];
#endif
#if RUNEIO_CODESET_EBCDIC_ES
extern const runcodecs runs_ebcdic_es[];
#endif
#if RUNEIO_CODESET_EBCDIC_ES_A
extern const runcodecs runs_ebcdic_es_a[];
#endif
#if RUNEIO_CODESET_EBCDIC_ES_S
extern const runcodecs runs_ebcdic_es_s[];
#endif
#if RUNEIO_CODESET_EBCDIC_FI_SE
extern const runcodecs runs_ebcdic_fi_se[];
#endif
#if RUNEIO_CODESET_EBCDIC_FI_SE_A
extern const runcodecs runs_ebcdic_fi_se_a[];
#endif
#if RUNEIO_CODESET_EBCDIC_FR
extern const runcodecs runs_ebcdic_fr[];
#endif
#if RUNEIO_CODESET_EBCDIC_IS_FRISS
extern const runcodecs runs_ebcdic_is_friss[];
#endif
#if RUNEIO_CODESET_EBCDIC_IT
extern const runcodecs runs_ebcdic_it[];
#endif
#if RUNEIO_CODESET_EBCDIC_PT
extern const runcodecs runs_ebcdic_pt[];
#endif
#if RUNEIO_CODESET_EBCDIC_UK
extern const runcodecs runs_ebcdic_uk[];
#endif
#if RUNEIO_CODESET_EBCDIC_US
extern const runcodecs runs_ebcdic_us[];
#endif
#if RUNEIO_CODESET_ECMA_CYRILLIC
extern const runcodecs runs_ecma_cyrillic[];
#endif
#if RUNEIO_CODESET_ES
extern const runcodecs runs_es[];
#endif
#if RUNEIO_CODESET_ES2
extern const runcodecs runs_es2[];
#endif
#if RUNEIO_CODESET_GB_1988_80
extern const runcodecs runs_gb_1988_80[];
#endif
#if RUNEIO_CODESET_GEORGIAN_ACADEMY
extern const runcodecs runs_georgian_academy[];
#endif
#if RUNEIO_CODESET_GOST_19768_74
extern const runcodecs runs_gost_19768_74[];
#endif
#if RUNEIO_CODESET_GREEK_CCITT
extern const runcodecs runs_greek_ccitt[];
#endif
#if RUNEIO_CODESET_GREEK7
extern const runcodecs runs_greek7[];
#endif
#if RUNEIO_CODESET_GREEK7_OLD
extern const runcodecs runs_greek7_old[];
#endif
#if RUNEIO_CODESET_HP_GREEK8
extern const runcodecs runs_hp_greek8[];
#endif
#if RUNEIO_CODESET_HP_ROMAN8
extern const runcodecs runs_hp_roman8[];
#endif
#if RUNEIO_CODESET_HP_ROMAN9
extern const runcodecs runs_hp_roman9[];
#endif
#if RUNEIO_CODESET_HP_THAI8
extern const runcodecs runs_hp_thai8[];
#endif
#if RUNEIO_CODESET_HP_TURKISH8
extern const runcodecs runs_hp_turkish8[];
#endif
#if RUNEIO_CODESET_IBM037
extern const runcodecs runs_ibm037[];
#endif
#if RUNEIO_CODESET_IBM038
extern const runcodecs runs_ibm038[];
#endif
#if RUNEIO_CODESET_IBM1004
extern const runcodecs runs_ibm1004[];
#endif
#if RUNEIO_CODESET_IBM1008
extern const runcodecs runs_ibm1008[];
#endif
#if RUNEIO_CODESET_IBM1025
extern const runcodecs runs_ibm1025[];
#endif
#if RUNEIO_CODESET_IBM1026
extern const runcodecs runs_ibm1026[];
#endif
#if RUNEIO_CODESET_IBM1046
extern const runcodecs runs_ibm1046[];
#endif
#if RUNEIO_CODESET_IBM1047
extern const runcodecs runs_ibm1047[];
#endif
#if RUNEIO_CODESET_IBM1097
extern const runcodecs runs_ibm1097[];
#endif
#if RUNEIO_CODESET_IBM1112
extern const runcodecs runs_ibm1112[];
#endif
#if RUNEIO_CODESET_IBM1122
extern const runcodecs runs_ibm1122[];
#endif
#if RUNEIO_CODESET_IBM1123
extern const runcodecs runs_ibm1123[];
#endif
#if RUNEIO_CODESET_IBM1124
extern const runcodecs runs_ibm1124[];
#endif
#if RUNEIO_CODESET_IBM1129
extern const runcodecs runs_ibm1129[];
#endif
#if RUNEIO_CODESET_IBM1130
extern const runcodecs runs_ibm1130[];
#endif
#if RUNEIO_CODESET_IBM1132
extern const runcodecs runs_ibm1132[];
#endif
#if RUNEIO_CODESET_IBM1133
extern const runcodecs runs_ibm1133[];
#endif
#if RUNEIO_CODESET_IBM1137
extern const runcodecs runs_ibm1137[];
#endif
#if RUNEIO_CODESET_IBM1140
extern const runcodecs runs_ibm1140[];
#endif
#if RUNEIO_CODESET_IBM1141
extern const runcodecs runs_ibm1141[];
#endif
#if RUNEIO_CODESET_IBM1142
extern const runcodecs runs_ibm1142[];
#endif
#if RUNEIO_CODESET_IBM1143
extern const runcodecs runs_ibm1143[];
#endif
#if RUNEIO_CODESET_IBM1144
extern const runcodecs runs_ibm1144[];
#endif
#if RUNEIO_CODESET_IBM1145
extern const runcodecs runs_ibm1145[];
#endif
#if RUNEIO_CODESET_IBM1146
extern const runcodecs runs_ibm1146[];
#endif
#if RUNEIO_CODESET_IBM1147
extern const runcodecs runs_ibm1147[];
#endif
#if RUNEIO_CODESET_IBM1148
extern const runcodecs runs_ibm1148[];
#endif
#if RUNEIO_CODESET_IBM1149
extern const runcodecs runs_ibm1149[];
#endif
#if RUNEIO_CODESET_IBM1153
extern const runcodecs runs_ibm1153[];
#endif
#if RUNEIO_CODESET_IBM1154
extern const runcodecs runs_ibm1154[];
#endif
#if RUNEIO_CODESET_IBM1155
extern const runcodecs runs_ibm1155[];
#endif
#if RUNEIO_CODESET_IBM1156
extern const runcodecs runs_ibm1156[];
#endif
#if RUNEIO_CODESET_IBM1157
extern const runcodecs runs_ibm1157[];
#endif
#if RUNEIO_CODESET_IBM1158
extern const runcodecs runs_ibm1158[];
#endif
#if RUNEIO_CODESET_IBM1160
extern const runcodecs runs_ibm1160[];
#endif
#if RUNEIO_CODESET_IBM1161
extern const runcodecs runs_ibm1161[];
#endif
#if RUNEIO_CODESET_IBM1162
extern const runcodecs runs_ibm1162[];
#endif
#if RUNEIO_CODESET_IBM1163
extern const runcodecs runs_ibm1163[];
#endif
#if RUNEIO_CODESET_IBM1164
extern const runcodecs runs_ibm1164[];
#endif
#if RUNEIO_CODESET_IBM1166
extern const runcodecs runs_ibm1166[];
#endif
#if RUNEIO_CODESET_IBM1167
extern const runcodecs runs_ibm1167[];
#endif
#if RUNEIO_CODESET_IBM12712
extern const runcodecs runs_ibm12712[];
#endif
#if RUNEIO_CODESET_IBM16804
extern const runcodecs runs_ibm16804[];
#endif
#if RUNEIO_CODESET_IBM256
extern const runcodecs runs_ibm256[];
#endif
#if RUNEIO_CODESET_IBM273
extern const runcodecs runs_ibm273[];
#endif
#if RUNEIO_CODESET_IBM274
extern const runcodecs runs_ibm274[];
#endif
#if RUNEIO_CODESET_IBM275
extern const runcodecs runs_ibm275[];
#endif
#if RUNEIO_CODESET_IBM277
extern const runcodecs runs_ibm277[];
#endif
#if RUNEIO_CODESET_IBM278
extern const runcodecs runs_ibm278[];
#endif
#if RUNEIO_CODESET_IBM280
extern const runcodecs runs_ibm280[];
#endif
#if RUNEIO_CODESET_IBM281
extern const runcodecs runs_ibm281[];
#endif
#if RUNEIO_CODESET_IBM284
extern const runcodecs runs_ibm284[];
#endif
#if RUNEIO_CODESET_IBM285
extern const runcodecs runs_ibm285[];
#endif
#if RUNEIO_CODESET_IBM290
extern const runcodecs runs_ibm290[];
#endif
#if RUNEIO_CODESET_IBM297
extern const runcodecs runs_ibm297[];
#endif
#if RUNEIO_CODESET_IBM420
extern const runcodecs runs_ibm420[];
#endif
#if RUNEIO_CODESET_IBM423
extern const runcodecs runs_ibm423[];
#endif
#if RUNEIO_CODESET_IBM424
extern const runcodecs runs_ibm424[];
#endif
#if RUNEIO_CODESET_IBM4517
extern const runcodecs runs_ibm4517[];
#endif
#if RUNEIO_CODESET_IBM4899
extern const runcodecs runs_ibm4899[];
#endif
#if RUNEIO_CODESET_IBM4909
extern const runcodecs runs_ibm4909[];
#endif
#if RUNEIO_CODESET_IBM4971
extern const runcodecs runs_ibm4971[];
#endif
#if RUNEIO_CODESET_IBM500
extern const runcodecs runs_ibm500[];
#endif
#if RUNEIO_CODESET_IBM5347
extern const runcodecs runs_ibm5347[];
#endif
#if RUNEIO_CODESET_IBM803
extern const runcodecs runs_ibm803[];
#endif
#if RUNEIO_CODESET_IBM851
extern const runcodecs runs_ibm851[];
#endif
#if RUNEIO_CODESET_IBM852
extern const runcodecs runs_ibm852[];
#endif
#if RUNEIO_CODESET_IBM855
extern const runcodecs runs_ibm855[];
#endif
#if RUNEIO_CODESET_IBM856
extern const runcodecs runs_ibm856[];
#endif
#if RUNEIO_CODESET_IBM857
extern const runcodecs runs_ibm857[];
#endif
#if RUNEIO_CODESET_IBM858
extern const runcodecs runs_ibm858[];
#endif
#if RUNEIO_CODESET_IBM860
extern const runcodecs runs_ibm860[];
#endif
#if RUNEIO_CODESET_IBM861
extern const runcodecs runs_ibm861[];
#endif
#if RUNEIO_CODESET_IBM862
extern const runcodecs runs_ibm862[];
#endif
#if RUNEIO_CODESET_IBM863
extern const runcodecs runs_ibm863[];
#endif
#if RUNEIO_CODESET_IBM864
extern const runcodecs runs_ibm864[];
#endif
#if RUNEIO_CODESET_IBM865
extern const runcodecs runs_ibm865[];
#endif
#if RUNEIO_CODESET_IBM866NAV
extern const runcodecs runs_ibm866nav[];
#endif
#if RUNEIO_CODESET_IBM868
extern const runcodecs runs_ibm868[];
#endif
#if RUNEIO_CODESET_IBM869
extern const runcodecs runs_ibm869[];
#endif
#if RUNEIO_CODESET_IBM870
extern const runcodecs runs_ibm870[];
#endif
#if RUNEIO_CODESET_IBM871
extern const runcodecs runs_ibm871[];
#endif
#if RUNEIO_CODESET_IBM874
extern const runcodecs runs_ibm874[];
#endif
#if RUNEIO_CODESET_IBM875
extern const runcodecs runs_ibm875[];
#endif
#if RUNEIO_CODESET_IBM880
extern const runcodecs runs_ibm880[];
#endif
#if RUNEIO_CODESET_IBM891
extern const runcodecs runs_ibm891[];
#endif
#if RUNEIO_CODESET_IBM901
extern const runcodecs runs_ibm901[];
#endif
#if RUNEIO_CODESET_IBM902
extern const runcodecs runs_ibm902[];
#endif
#if RUNEIO_CODESET_IBM903
extern const runcodecs runs_ibm903[];
#endif
#if RUNEIO_CODESET_IBM9030
extern const runcodecs runs_ibm9030[];
#endif
#if RUNEIO_CODESET_IBM904
extern const runcodecs runs_ibm904[];
#endif
#if RUNEIO_CODESET_IBM905
extern const runcodecs runs_ibm905[];
#endif
#if RUNEIO_CODESET_IBM9066
extern const runcodecs runs_ibm9066[];
#endif
#if RUNEIO_CODESET_IBM918
extern const runcodecs runs_ibm918[];
#endif
#if RUNEIO_CODESET_IBM921
extern const runcodecs runs_ibm921[];
#endif
#if RUNEIO_CODESET_IBM922
extern const runcodecs runs_ibm922[];
#endif
#if RUNEIO_CODESET_IBM9448
extern const runcodecs runs_ibm9448[];
#endif
#if RUNEIO_CODESET_IEC_P27_1
extern const runcodecs runs_iec_p27_1[];
#endif
#if RUNEIO_CODESET_INIS
extern const runcodecs runs_inis[];
#endif
#if RUNEIO_CODESET_INIS_8
extern const runcodecs runs_inis_8[];
#endif
#if RUNEIO_CODESET_INIS_CYRILLIC
extern const runcodecs runs_inis_cyrillic[];
#endif
#if RUNEIO_CODESET_ISIRI_3342
extern const runcodecs runs_isiri_3342[];
#endif
#if RUNEIO_CODESET_ISO_IR_197
extern const runcodecs runs_iso_ir_197[];
#endif
#if RUNEIO_CODESET_ISO_IR_209
extern const runcodecs runs_iso_ir_209[];
#endif
#if RUNEIO_CODESET_ISO_10367_BOX
extern const runcodecs runs_iso_10367_box[];
#endif
#if RUNEIO_CODESET_ISO_11548_1
extern const runcodecs runs_iso_11548_1[];
#endif
#if RUNEIO_CODESET_ISO_2033
extern const runcodecs runs_iso_2033[];
#endif
#if RUNEIO_CODESET_ISO_5427
extern const runcodecs runs_iso_5427[];
#endif
#if RUNEIO_CODESET_ISO_5427_EXT
extern const runcodecs runs_iso_5427_ext[];
#endif
#if RUNEIO_CODESET_ISO_5428
extern const runcodecs runs_iso_5428[];
#endif
#if RUNEIO_CODESET_IT
extern const runcodecs runs_it[];
#endif
#if RUNEIO_CODESET_JIS_C6220_1969_RO
extern const runcodecs runs_jis_c6220_1969_ro[];
#endif
#if RUNEIO_CODESET_JIS_C6229_1984_B
extern const runcodecs runs_jis_c6229_1984_b[];
#endif
#if RUNEIO_CODESET_JUS_I_B1_002
extern const runcodecs runs_jus_i_b1_002[];
#endif
#if RUNEIO_CODESET_KOI_8
extern const runcodecs runs_koi_8[];
#endif
#if RUNEIO_CODESET_KOI8_RU
extern const runcodecs runs_koi8_ru[];
#endif
#if RUNEIO_CODESET_KSC5636
extern const runcodecs runs_ksc5636[];
#endif
#if RUNEIO_CODESET_LATIN_GREEK
extern const runcodecs runs_latin_greek[];
#endif
#if RUNEIO_CODESET_LATIN_GREEK_1
extern const runcodecs runs_latin_greek_1[];
#endif
#if RUNEIO_CODESET_MAC_CENTRALEUROPE
extern const runcodecs runs_mac_centraleurope[];
#endif
#if RUNEIO_CODESET_MAC_IS
extern const runcodecs runs_mac_is[];
#endif
#if RUNEIO_CODESET_MAC_SAMI
extern const runcodecs runs_mac_sami[];
#endif
#if RUNEIO_CODESET_MAC_UK
extern const runcodecs runs_mac_uk[];
#endif
#if RUNEIO_CODESET_MIK
extern const runcodecs runs_mik[];
#endif
#if RUNEIO_CODESET_MSZ_7795_3
extern const runcodecs runs_msz_7795_3[];
#endif
#if RUNEIO_CODESET_NATS_DANO
extern const runcodecs runs_nats_dano[];
#endif
#if RUNEIO_CODESET_NATS_SEFI
extern const runcodecs runs_nats_sefi[];
#endif
#if RUNEIO_CODESET_NC_NC00_10
extern const runcodecs runs_nc_nc00_10[];
#endif
#if RUNEIO_CODESET_NF_Z_62_010
extern const runcodecs runs_nf_z_62_010[];
#endif
#if RUNEIO_CODESET_NF_Z_62_010_1973
extern const runcodecs runs_nf_z_62_010_1973[];
#endif
#if RUNEIO_CODESET_NS_4551_1
extern const runcodecs runs_ns_4551_1[];
#endif
#if RUNEIO_CODESET_NS_4551_2
extern const runcodecs runs_ns_4551_2[];
#endif
#if RUNEIO_CODESET_PT
extern const runcodecs runs_pt[];
#endif
#if RUNEIO_CODESET_PT2
extern const runcodecs runs_pt2[];
#endif
#if RUNEIO_CODESET_SEN_850200_B
extern const runcodecs runs_sen_850200_b[];
#endif
#if RUNEIO_CODESET_SEN_850200_C
extern const runcodecs runs_sen_850200_c[];
#endif
#if RUNEIO_CODESET_TCVN5712_1
extern const runcodecs runs_tcvn5712_1[];
#endif
#if RUNEIO_CODESET_VISCII
extern const runcodecs runs_viscii[];
#endif
#if RUNEIO_CODESET_WIN_SAMI_2
extern const runcodecs runs_win_sami_2[];
#endif
#if RUNEIO_CODESET_EUC_JISX0213 || RUNEIO_CODESET_SHIFT_JISX0213
extern const runcodecs runs_jisx0213[];
#endif
#if RUNEIO_CODESET_ISO_6937 || RUNEIO_CODESET_ISO_6937_2 || RUNEIO_CODESET_ANSI_X3_110 || RUNEIO_CODESET_T_61_8BIT
extern const runcodecs runs_iso6937[];
#endif

const runcodecs *const tableruns[] = {
#if RUNEIO_CODESET_ASCII
	runs_ascii,
#endif
#if RUNEIO_CODESET_ISO_8859_1
	runs_iso_8859_1,
#endif
#if RUNEIO_CODESET_ISO_8859_2
	runs_iso_8859_2,
#endif
#if RUNEIO_CODESET_ISO_8859_3
	runs_iso_8859_3,
#endif
#if RUNEIO_CODESET_ISO_8859_4
	runs_iso_8859_4,
#endif
#if RUNEIO_CODESET_ISO_8859_5
	runs_iso_8859_5,
#endif
#if RUNEIO_CODESET_ISO_8859_6
	runs_iso_8859_6,
#endif
#if RUNEIO_CODESET_ISO_8859_7
	runs_iso_8859_7,
#endif
#if RUNEIO_CODESET_ISO_8859_8
	runs_iso_8859_8,
#endif
#if RUNEIO_CODESET_ISO_8859_9
	runs_iso_8859_9,
#endif
#if RUNEIO_CODESET_ISO_8859_9E
	runs_iso_8859_9e,
#endif
#if RUNEIO_CODESET_ISO_8859_10
	runs_iso_8859_10,
#endif
#if RUNEIO_CODESET_ISO_8859_11
	runs_iso_8859_11,
#endif
#if RUNEIO_CODESET_ISO_8859_13
	runs_iso_8859_13,
#endif
#if RUNEIO_CODESET_ISO_8859_14
	runs_iso_8859_14,
#endif
#if RUNEIO_CODESET_ISO_8859_15
	runs_iso_8859_15,
#endif
#if RUNEIO_CODESET_ISO_8859_16
	runs_iso_8859_16,
#endif
#if RUNEIO_CODESET_KOI8_R
	runs_koi8_r,
#endif
#if RUNEIO_CODESET_KOI8_U
	runs_koi8_u,
#endif
#if RUNEIO_CODESET_KOI8_T
	runs_koi8_t,
#endif
#if RUNEIO_CODESET_CP1250
	runs_cp1250,
#endif
#if RUNEIO_CODESET_CP1251
	runs_cp1251,
#endif
#if RUNEIO_CODESET_CP1252
	runs_cp1252,
#endif
#if RUNEIO_CODESET_CP1253
	runs_cp1253,
#endif
#if RUNEIO_CODESET_CP1254
	runs_cp1254,
#endif
#if RUNEIO_CODESET_CP1255
	runs_cp1255,
#endif
#if RUNEIO_CODESET_CP1256
	runs_cp1256,
#endif
#if RUNEIO_CODESET_CP1257
	runs_cp1257,
#endif
#if RUNEIO_CODESET_CP1258
	runs_cp1258,
#endif
#if RUNEIO_CODESET_CP866
	runs_cp866,
#endif
#if RUNEIO_CODESET_PT154
	runs_pt154,
#endif
#if RUNEIO_CODESET_RK1048
	runs_rk1048,
#endif
#if RUNEIO_CODESET_GEORGIAN_PS
	runs_georgian_ps,
#endif
#if RUNEIO_CODESET_ARMSCII_8
	runs_armscii_8,
#endif
#if RUNEIO_CODESET_TIS_620
	runs_tis_620,
#endif
#if RUNEIO_CODESET_CP437
	runs_cp437,
#endif
#if RUNEIO_CODESET_CP850
	runs_cp850,
#endif
#if RUNEIO_CODESET_MACINTOSH
	runs_macintosh,
#endif
#if RUNEIO_CODESET_CP932 || RUNEIO_CODESET_SHIFT_JIS || RUNEIO_CODESET_IBM943 || RUNEIO_CODESET_EUC_JP || RUNEIO_CODESET_IBM932 || RUNEIO_CODESET_EUC_JP_MS
	runs_jis,
#endif
#if RUNEIO_CODESET_CP949 || RUNEIO_CODESET_EUC_KR || RUNEIO_CODESET_JOHAB
	runs_ks,
#endif
#if RUNEIO_CODESET_GB18030 || RUNEIO_CODESET_GBK || RUNEIO_CODESET_GB2312
	runs_gb,
#endif
#if RUNEIO_CODESET_BIG5_HKSCS || RUNEIO_CODESET_BIG5
	runs_big5,
#endif
#if RUNEIO_CODESET_EUC_TW
	runs_cns,
#endif
#if RUNEIO_CODESET_ASMO_449
	runs_asmo_449,
#endif
#if RUNEIO_CODESET_BRF
	runs_brf,
#endif
#if RUNEIO_CODESET_BS_4730
	runs_bs_4730,
#endif
#if RUNEIO_CODESET_CP10007
	runs_cp10007,
#endif
#if RUNEIO_CODESET_CP1125
	runs_cp1125,
#endif
#if RUNEIO_CODESET_CP737
	runs_cp737,
#endif
#if RUNEIO_CODESET_CP770
	runs_cp770,
#endif
#if RUNEIO_CODESET_CP771
	runs_cp771,
#endif
#if RUNEIO_CODESET_CP772
	runs_cp772,
#endif
#if RUNEIO_CODESET_CP773
	runs_cp773,
#endif
#if RUNEIO_CODESET_CP774
	runs_cp774,
#endif
#if RUNEIO_CODESET_CP775
	runs_cp775,
#endif
#if RUNEIO_CODESET_CSA_Z243_4_1985_1
	runs_csa_z243_4_1985_1,
#endif
#if RUNEIO_CODESET_CSA_Z243_4_1985_2
	runs_csa_z243_4_1985_2,
#endif
#if RUNEIO_CODESET_CSN_369103
	runs_csn_369103,
#endif
#if RUNEIO_CODESET_CWI
	runs_cwi,
#endif
#if RUNEIO_CODESET_DEC_MCS
	runs_dec_mcs,
#endif
#if RUNEIO_CODESET_DIN_66003
	runs_din_66003,
#endif
#if RUNEIO_CODESET_DS_2089
	runs_ds_2089,
#endif
#if RUNEIO_CODESET_EBCDIC_AT_DE
	runs_ebcdic_at_de,
#endif
#if RUNEIO_CODESET_EBCDIC_AT_DE_A
	runs_ebcdic_at_de_a,
#endif
#if RUNEIO_CODESET_EBCDIC_CA_FR
	runs_ebcdic_ca_fr,
#endif
#if RUNEIO_CODESET_EBCDIC_DK_NO
	runs_ebcdic_dk_no,
#endif
#if RUNEIO_CODESET_EBCDIC_DK_NO_A
	runs_ebcdic_dk_no_a,
#endif
#if RUNEIO_CODESET_EBCDIC_ES
	runs_ebcdic_es,
#endif
#if RUNEIO_CODESET_EBCDIC_ES_A
	runs_ebcdic_es_a,
#endif
#if RUNEIO_CODESET_EBCDIC_ES_S
	runs_ebcdic_es_s,
#endif
#if RUNEIO_CODESET_EBCDIC_FI_SE
	runs_ebcdic_fi_se,
#endif
#if RUNEIO_CODESET_EBCDIC_FI_SE_A
	runs_ebcdic_fi_se_a,
#endif
#if RUNEIO_CODESET_EBCDIC_FR
	runs_ebcdic_fr,
#endif
#if RUNEIO_CODESET_EBCDIC_IS_FRISS
	runs_ebcdic_is_friss,
#endif
#if RUNEIO_CODESET_EBCDIC_IT
	runs_ebcdic_it,
#endif
#if RUNEIO_CODESET_EBCDIC_PT
	runs_ebcdic_pt,
#endif
#if RUNEIO_CODESET_EBCDIC_UK
	runs_ebcdic_uk,
#endif
#if RUNEIO_CODESET_EBCDIC_US
	runs_ebcdic_us,
#endif
#if RUNEIO_CODESET_ECMA_CYRILLIC
	runs_ecma_cyrillic,
#endif
#if RUNEIO_CODESET_ES
	runs_es,
#endif
#if RUNEIO_CODESET_ES2
	runs_es2,
#endif
#if RUNEIO_CODESET_GB_1988_80
	runs_gb_1988_80,
#endif
#if RUNEIO_CODESET_GEORGIAN_ACADEMY
	runs_georgian_academy,
#endif
#if RUNEIO_CODESET_GOST_19768_74
	runs_gost_19768_74,
#endif
#if RUNEIO_CODESET_GREEK_CCITT
	runs_greek_ccitt,
#endif
#if RUNEIO_CODESET_GREEK7
	runs_greek7,
#endif
#if RUNEIO_CODESET_GREEK7_OLD
	runs_greek7_old,
#endif
#if RUNEIO_CODESET_HP_GREEK8
	runs_hp_greek8,
#endif
#if RUNEIO_CODESET_HP_ROMAN8
	runs_hp_roman8,
#endif
#if RUNEIO_CODESET_HP_ROMAN9
	runs_hp_roman9,
#endif
#if RUNEIO_CODESET_HP_THAI8
	runs_hp_thai8,
#endif
#if RUNEIO_CODESET_HP_TURKISH8
	runs_hp_turkish8,
#endif
#if RUNEIO_CODESET_IBM037
	runs_ibm037,
#endif
#if RUNEIO_CODESET_IBM038
	runs_ibm038,
#endif
#if RUNEIO_CODESET_IBM1004
	runs_ibm1004,
#endif
#if RUNEIO_CODESET_IBM1008
	runs_ibm1008,
#endif
#if RUNEIO_CODESET_IBM1025
	runs_ibm1025,
#endif
#if RUNEIO_CODESET_IBM1026
	runs_ibm1026,
#endif
#if RUNEIO_CODESET_IBM1046
	runs_ibm1046,
#endif
#if RUNEIO_CODESET_IBM1047
	runs_ibm1047,
#endif
#if RUNEIO_CODESET_IBM1097
	runs_ibm1097,
#endif
#if RUNEIO_CODESET_IBM1112
	runs_ibm1112,
#endif
#if RUNEIO_CODESET_IBM1122
	runs_ibm1122,
#endif
#if RUNEIO_CODESET_IBM1123
	runs_ibm1123,
#endif
#if RUNEIO_CODESET_IBM1124
	runs_ibm1124,
#endif
#if RUNEIO_CODESET_IBM1129
	runs_ibm1129,
#endif
#if RUNEIO_CODESET_IBM1130
	runs_ibm1130,
#endif
#if RUNEIO_CODESET_IBM1132
	runs_ibm1132,
#endif
#if RUNEIO_CODESET_IBM1133
	runs_ibm1133,
#endif
#if RUNEIO_CODESET_IBM1137
	runs_ibm1137,
#endif
#if RUNEIO_CODESET_IBM1140
	runs_ibm1140,
#endif
#if RUNEIO_CODESET_IBM1141
	runs_ibm1141,
#endif
#if RUNEIO_CODESET_IBM1142
	runs_ibm1142,
#endif
#if RUNEIO_CODESET_IBM1143
	runs_ibm1143,
#endif
#if RUNEIO_CODESET_IBM1144
	runs_ibm1144,
#endif
#if RUNEIO_CODESET_IBM1145
	runs_ibm1145,
#endif
#if RUNEIO_CODESET_IBM1146
	runs_ibm1146,
#endif
#if RUNEIO_CODESET_IBM1147
	runs_ibm1147,
#endif
#if RUNEIO_CODESET_IBM1148
	runs_ibm1148,
#endif
#if RUNEIO_CODESET_IBM1149
	runs_ibm1149,
#endif
#if RUNEIO_CODESET_IBM1153
	runs_ibm1153,
#endif
#if RUNEIO_CODESET_IBM1154
	runs_ibm1154,
#endif
#if RUNEIO_CODESET_IBM1155
	runs_ibm1155,
#endif
#if RUNEIO_CODESET_IBM1156
	runs_ibm1156,
#endif
#if RUNEIO_CODESET_IBM1157
	runs_ibm1157,
#endif
#if RUNEIO_CODESET_IBM1158
	runs_ibm1158,
#endif
#if RUNEIO_CODESET_IBM1160
	runs_ibm1160,
#endif
#if RUNEIO_CODESET_IBM1161
	runs_ibm1161,
#endif
#if RUNEIO_CODESET_IBM1162
	runs_ibm1162,
#endif
#if RUNEIO_CODESET_IBM1163
	runs_ibm1163,
#endif
#if RUNEIO_CODESET_IBM1164
	runs_ibm1164,
#endif
#if RUNEIO_CODESET_IBM1166
	runs_ibm1166,
#endif
#if RUNEIO_CODESET_IBM1167
	runs_ibm1167,
#endif
#if RUNEIO_CODESET_IBM12712
	runs_ibm12712,
#endif
#if RUNEIO_CODESET_IBM16804
	runs_ibm16804,
#endif
#if RUNEIO_CODESET_IBM256
	runs_ibm256,
#endif
#if RUNEIO_CODESET_IBM273
	runs_ibm273,
#endif
#if RUNEIO_CODESET_IBM274
	runs_ibm274,
#endif
#if RUNEIO_CODESET_IBM275
	runs_ibm275,
#endif
#if RUNEIO_CODESET_IBM277
	runs_ibm277,
#endif
#if RUNEIO_CODESET_IBM278
	runs_ibm278,
#endif
#if RUNEIO_CODESET_IBM280
	runs_ibm280,
#endif
#if RUNEIO_CODESET_IBM281
	runs_ibm281,
#endif
#if RUNEIO_CODESET_IBM284
	runs_ibm284,
#endif
#if RUNEIO_CODESET_IBM285
	runs_ibm285,
#endif
#if RUNEIO_CODESET_IBM290
	runs_ibm290,
#endif
#if RUNEIO_CODESET_IBM297
	runs_ibm297,
#endif
#if RUNEIO_CODESET_IBM420
	runs_ibm420,
#endif
#if RUNEIO_CODESET_IBM423
	runs_ibm423,
#endif
#if RUNEIO_CODESET_IBM424
	runs_ibm424,
#endif
#if RUNEIO_CODESET_IBM4517
	runs_ibm4517,
#endif
#if RUNEIO_CODESET_IBM4899
	runs_ibm4899,
#endif
#if RUNEIO_CODESET_IBM4909
	runs_ibm4909,
#endif
#if RUNEIO_CODESET_IBM4971
	runs_ibm4971,
#endif
#if RUNEIO_CODESET_IBM500
	runs_ibm500,
#endif
#if RUNEIO_CODESET_IBM5347
	runs_ibm5347,
#endif
#if RUNEIO_CODESET_IBM803
	runs_ibm803,
#endif
#if RUNEIO_CODESET_IBM851
	runs_ibm851,
#endif
#if RUNEIO_CODESET_IBM852
	runs_ibm852,
#endif
#if RUNEIO_CODESET_IBM855
	runs_ibm855,
#endif
#if RUNEIO_CODESET_IBM856
	runs_ibm856,
#endif
#if RUNEIO_CODESET_IBM857
	runs_ibm857,
#endif
#if RUNEIO_CODESET_IBM858
	runs_ibm858,
#endif
#if RUNEIO_CODESET_IBM860
	runs_ibm860,
#endif
#if RUNEIO_CODESET_IBM861
	runs_ibm861,
#endif
#if RUNEIO_CODESET_IBM862
	runs_ibm862,
#endif
#if RUNEIO_CODESET_IBM863
	runs_ibm863,
#endif
#if RUNEIO_CODESET_IBM864
	runs_ibm864,
#endif
#if RUNEIO_CODESET_IBM865
	runs_ibm865,
#endif
#if RUNEIO_CODESET_IBM866NAV
	runs_ibm866nav,
#endif
#if RUNEIO_CODESET_IBM868
	runs_ibm868,
#endif
#if RUNEIO_CODESET_IBM869
	runs_ibm869,
#endif
#if RUNEIO_CODESET_IBM870
	runs_ibm870,
#endif
#if RUNEIO_CODESET_IBM871
	runs_ibm871,
#endif
#if RUNEIO_CODESET_IBM874
	runs_ibm874,
#endif
#if RUNEIO_CODESET_IBM875
	runs_ibm875,
#endif
#if RUNEIO_CODESET_IBM880
	runs_ibm880,
#endif
#if RUNEIO_CODESET_IBM891
	runs_ibm891,
#endif
#if RUNEIO_CODESET_IBM901
	runs_ibm901,
#endif
#if RUNEIO_CODESET_IBM902
	runs_ibm902,
#endif
#if RUNEIO_CODESET_IBM903
	runs_ibm903,
#endif
#if RUNEIO_CODESET_IBM9030
	runs_ibm9030,
#endif
#if RUNEIO_CODESET_IBM904
	runs_ibm904,
#endif
#if RUNEIO_CODESET_IBM905
	runs_ibm905,
#endif
#if RUNEIO_CODESET_IBM9066
	runs_ibm9066,
#endif
#if RUNEIO_CODESET_IBM918
	runs_ibm918,
#endif
#if RUNEIO_CODESET_IBM921
	runs_ibm921,
#endif
#if RUNEIO_CODESET_IBM922
	runs_ibm922,
#endif
#if RUNEIO_CODESET_IBM9448
	runs_ibm9448,
#endif
#if RUNEIO_CODESET_IEC_P27_1
	runs_iec_p27_1,
#endif
#if RUNEIO_CODESET_INIS
	runs_inis,
#endif
#if RUNEIO_CODESET_INIS_8
	runs_inis_8,
#endif
#if RUNEIO_CODESET_INIS_CYRILLIC
	runs_inis_cyrillic,
#endif
#if RUNEIO_CODESET_ISIRI_3342
	runs_isiri_3342,
#endif
#if RUNEIO_CODESET_ISO_IR_197
	runs_iso_ir_197,
#endif
#if RUNEIO_CODESET_ISO_IR_209
	runs_iso_ir_209,
#endif
#if RUNEIO_CODESET_ISO_10367_BOX
	runs_iso_10367_box,
#endif
#if RUNEIO_CODESET_ISO_11548_1
	runs_iso_11548_1,
#endif
#if RUNEIO_CODESET_ISO_2033
	runs_iso_2033,
#endif
#if RUNEIO_CODESET_ISO_5427
	runs_iso_5427,
#endif
#if RUNEIO_CODESET_ISO_5427_EXT
	runs_iso_5427_ext,
#endif
#if RUNEIO_CODESET_ISO_5428
	runs_iso_5428,
#endif
#if RUNEIO_CODESET_IT
	runs_it,
#endif
#if RUNEIO_CODESET_JIS_C6220_1969_RO
	runs_jis_c6220_1969_ro,
#endif
#if RUNEIO_CODESET_JIS_C6229_1984_B
	runs_jis_c6229_1984_b,
#endif
#if RUNEIO_CODESET_JUS_I_B1_002
	runs_jus_i_b1_002,
#endif
#if RUNEIO_CODESET_KOI_8
	runs_koi_8,
#endif
#if RUNEIO_CODESET_KOI8_RU
	runs_koi8_ru,
#endif
#if RUNEIO_CODESET_KSC5636
	runs_ksc5636,
#endif
#if RUNEIO_CODESET_LATIN_GREEK
	runs_latin_greek,
#endif
#if RUNEIO_CODESET_LATIN_GREEK_1
	runs_latin_greek_1,
#endif
#if RUNEIO_CODESET_MAC_CENTRALEUROPE
	runs_mac_centraleurope,
#endif
#if RUNEIO_CODESET_MAC_IS
	runs_mac_is,
#endif
#if RUNEIO_CODESET_MAC_SAMI
	runs_mac_sami,
#endif
#if RUNEIO_CODESET_MAC_UK
	runs_mac_uk,
#endif
#if RUNEIO_CODESET_MIK
	runs_mik,
#endif
#if RUNEIO_CODESET_MSZ_7795_3
	runs_msz_7795_3,
#endif
#if RUNEIO_CODESET_NATS_DANO
	runs_nats_dano,
#endif
#if RUNEIO_CODESET_NATS_SEFI
	runs_nats_sefi,
#endif
#if RUNEIO_CODESET_NC_NC00_10
	runs_nc_nc00_10,
#endif
#if RUNEIO_CODESET_NF_Z_62_010
	runs_nf_z_62_010,
#endif
#if RUNEIO_CODESET_NF_Z_62_010_1973
	runs_nf_z_62_010_1973,
#endif
#if RUNEIO_CODESET_NS_4551_1
	runs_ns_4551_1,
#endif
#if RUNEIO_CODESET_NS_4551_2
	runs_ns_4551_2,
#endif
#if RUNEIO_CODESET_PT
	runs_pt,
#endif
#if RUNEIO_CODESET_PT2
	runs_pt2,
#endif
#if RUNEIO_CODESET_SEN_850200_B
	runs_sen_850200_b,
#endif
#if RUNEIO_CODESET_SEN_850200_C
	runs_sen_850200_c,
#endif
#if RUNEIO_CODESET_TCVN5712_1
	runs_tcvn5712_1,
#endif
#if RUNEIO_CODESET_VISCII
	runs_viscii,
#endif
#if RUNEIO_CODESET_WIN_SAMI_2
	runs_win_sami_2,
#endif
#if RUNEIO_CODESET_EUC_JISX0213 || RUNEIO_CODESET_SHIFT_JISX0213
	runs_jisx0213,
#endif
#if RUNEIO_CODESET_ISO_6937 || RUNEIO_CODESET_ISO_6937_2 || RUNEIO_CODESET_ANSI_X3_110 || RUNEIO_CODESET_T_61_8BIT
	runs_iso6937,
#endif
	nullptr,
};

}  // namespace runeio
