"""The one list of codesets.

Every name the library, the README and runeconv show comes from here.
A codeset whose tables extend another's comes first in its group, so
that the other's rows are found inside its own.  Each entry: the canonical name, the engine that reads it, the sharing
group of its tables (multibyte codesets whose tables are generated
together so that rows and blocks that agree are stored once), and the
aliases findrunelocale accepts.  The host converter's name is the first
of the canonical name and the aliases that iconv knows.

Engines:
  c        every byte is its own rune (no converter)
  utf8     strict UTF-8 (algorithmic)
  utf16le, utf16be, utf32le, utf32be   fixed byte order (algorithmic)
  sbcs     one byte, one rune, by table
  dbcs     one byte or a lead byte and a trail byte, by table
  johab    dbcs, and the Hangul syllables by arithmetic on their jamo codes
  euc      dbcs plus a single shift to a three- or four-byte table
  gb18030  dbcs plus the four-byte forms, by ranges
  stateful a shift-state encoding: known, refused
  bom      byte order chosen by a byte-order mark: known, refused; the
           two fixed-order records named are the orders it chooses from
"""

# (canonical, engine, group, aliases)
CODESETS = [
    ("C", "c", None, []),
    ("UTF-8", "utf8", None, []),
    ("ASCII", "sbcs", None, ["US-ASCII", "ANSI_X3.4-1968", "ISO646-US", "CSASCII"]),
    ("ISO-8859-1", "sbcs", None, ["LATIN1", "L1", "IBM819", "CP819", "ISO-IR-100"]),
    ("ISO-8859-2", "sbcs", None, ["LATIN2", "L2", "ISO-IR-101"]),
    ("ISO-8859-3", "sbcs", None, ["LATIN3", "L3", "ISO-IR-109"]),
    ("ISO-8859-4", "sbcs", None, ["LATIN4", "L4", "ISO-IR-110"]),
    ("ISO-8859-5", "sbcs", None, ["CYRILLIC", "ISO-IR-144"]),
    ("ISO-8859-6", "sbcs", None, ["ARABIC", "ECMA-114", "ASMO-708", "ISO-IR-127"]),
    ("ISO-8859-7", "sbcs", None, ["GREEK", "GREEK8", "ECMA-118", "ELOT_928", "ISO-IR-126"]),
    ("ISO-8859-8", "sbcs", None, ["HEBREW", "ISO-IR-138"]),
    ("ISO-8859-9", "sbcs", None, ["LATIN5", "L5", "ISO-IR-148"]),
    ("ISO-8859-9E", "sbcs", None, []),
    ("ISO-8859-10", "sbcs", None, ["LATIN6", "L6", "ISO-IR-157"]),
    ("ISO-8859-11", "sbcs", None, []),
    ("ISO-8859-13", "sbcs", None, ["LATIN7", "L7", "ISO-IR-179"]),
    ("ISO-8859-14", "sbcs", None, ["LATIN8", "L8", "ISO-IR-199"]),
    ("ISO-8859-15", "sbcs", None, ["LATIN-9", "LATIN0", "ISO-IR-203"]),
    ("ISO-8859-16", "sbcs", None, ["LATIN10", "L10", "ISO-IR-226"]),
    ("KOI8-R", "sbcs", None, ["CSKOI8R"]),
    ("KOI8-U", "sbcs", None, []),
    ("KOI8-T", "sbcs", None, []),
    ("CP1250", "sbcs", None, ["WINDOWS-1250", "MS-EE"]),
    ("CP1251", "sbcs", None, ["WINDOWS-1251", "MS-CYRL"]),
    ("CP1252", "sbcs", None, ["WINDOWS-1252", "MS-ANSI"]),
    ("CP1253", "sbcs", None, ["WINDOWS-1253", "MS-GREEK"]),
    ("CP1254", "sbcs", None, ["WINDOWS-1254", "MS-TURK"]),
    ("CP1255", "sbcs", None, ["WINDOWS-1255", "MS-HEBR"]),
    ("CP1256", "sbcs", None, ["WINDOWS-1256", "MS-ARAB"]),
    ("CP1257", "sbcs", None, ["WINDOWS-1257", "WINBALTRIM"]),
    ("CP1258", "sbcs", None, ["WINDOWS-1258"]),
    ("CP866", "sbcs", None, ["IBM866", "866", "CSIBM866"]),
    ("PT154", "sbcs", None, ["PTCP154", "CP154", "CYRILLIC-ASIAN"]),
    ("RK1048", "sbcs", None, ["KZ-1048", "STRK1048-2002"]),
    ("GEORGIAN-PS", "sbcs", None, []),
    ("ARMSCII-8", "sbcs", None, []),
    ("TIS-620", "sbcs", None, ["TIS620-0", "TIS620.2529-1", "TIS620.2533-0", "ISO-IR-166"]),
    ("CP437", "sbcs", None, ["IBM437", "437", "CSPC8CODEPAGE437"]),
    ("CP850", "sbcs", None, ["IBM850", "850", "CSPC850MULTILINGUAL"]),
    ("MACINTOSH", "sbcs", None, ["MAC", "CSMACINTOSH"]),
    ("CP932", "dbcs", "jis", ["WINDOWS-31J", "MS932", "IBM-943"]),
    ("SHIFT_JIS", "dbcs", "jis", ["SJIS", "MS_KANJI", "CSSHIFTJIS"]),
    ("EUC-JP", "euc", "jis", ["UJIS", "CSEUCPKDFMTJAPANESE"]),
    ("CP949", "dbcs", "ks", ["UHC"]),
    ("EUC-KR", "dbcs", "ks", ["CSEUCKR"]),
    ("JOHAB", "johab", "ks", ["CP1361"]),
    ("GB18030", "gb18030", "gb", []),
    ("GBK", "dbcs", "gb", ["CP936", "MS936", "WINDOWS-936"]),
    ("GB2312", "dbcs", "gb", ["EUC-CN", "CSGB2312"]),
    ("BIG5-HKSCS", "dbcs", "big5", []),
    ("BIG5", "dbcs", "big5", ["BIG-FIVE", "CN-BIG5", "CSBIG5"]),
    ("EUC-TW", "euc", "cns", ["CSEUCTW"]),
    ("UTF-16LE", "utf16le", None, []),
    ("UTF-16BE", "utf16be", None, []),
    ("UTF-32LE", "utf32le", None, []),
    ("UTF-32BE", "utf32be", None, []),
    ("ISO-2022-JP", "stateful", None, ["CSISO2022JP"]),
    ("ISO-2022-JP-1", "stateful", None, []),
    ("ISO-2022-JP-2", "stateful", None, ["CSISO2022JP2"]),
    ("ISO-2022-JP-3", "stateful", None, []),
    ("ISO-2022-KR", "stateful", None, ["CSISO2022KR"]),
    ("ISO-2022-CN", "stateful", None, ["CSISO2022CN"]),
    ("ISO-2022-CN-EXT", "stateful", None, []),
    ("HZ", "stateful", None, ["HZ-GB-2312"]),
    ("UTF-7", "stateful", None, []),
    ("UTF-7-IMAP", "stateful", None, []),
    ("IBM930", "stateful", None, ["CSIBM930"]),
    ("IBM933", "stateful", None, ["CSIBM933"]),
    ("IBM935", "stateful", None, ["CSIBM935"]),
    ("IBM937", "stateful", None, ["CSIBM937"]),
    ("IBM939", "stateful", None, ["CSIBM939"]),
    ("IBM1364", "stateful", None, ["CSIBM1364"]),
    ("IBM1371", "stateful", None, ["CSIBM1371"]),
    ("IBM1388", "stateful", None, ["CSIBM1388"]),
    ("IBM1390", "stateful", None, ["CSIBM1390"]),
    ("IBM1399", "stateful", None, ["CSIBM1399"]),
    ("UNICODE", "stateful", None, []),
    ("UTF-16", "bom", ("UTF-16LE", "UTF-16BE"), []),
    ("UTF-32", "bom", ("UTF-32LE", "UTF-32BE"), []),
]

# The shifted forms of the euc codesets: after the single shift byte, a
# plane byte choosing one of several tables (None: no plane byte), then a
# lead and a trail byte.  Each is the range of bytes (lo, hi) the
# generator asks the converter about; the converter's mapped forms must
# have this shape.
EUC_FORMS = {
    "EUC-JP": {"shift": 0x8F, "plane": None, "lead": (0x00, 0xFF), "trail": (0x00, 0xFF)},  # JIS X 0212
    "EUC-TW": {"shift": 0x8E, "plane": (0xA1, 0xB0), "lead": (0x80, 0xFF),  # CNS 11643, plane PP - 0xA0
               "trail": (0x80, 0xFF)},
}

# Locale names that are not in the C library's list of supported locales.
LOCALES = [("C", "C"), ("POSIX", "C")]
