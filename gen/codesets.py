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
    ("ASCII", "sbcs", None, []),
    ("ISO-8859-1", "sbcs", None, []),
    ("ISO-8859-2", "sbcs", None, []),
    ("ISO-8859-3", "sbcs", None, []),
    ("ISO-8859-4", "sbcs", None, []),
    ("ISO-8859-5", "sbcs", None, []),
    ("ISO-8859-6", "sbcs", None, []),
    ("ISO-8859-7", "sbcs", None, []),
    ("ISO-8859-8", "sbcs", None, []),
    ("ISO-8859-9", "sbcs", None, []),
    ("ISO-8859-9E", "sbcs", None, []),
    ("ISO-8859-10", "sbcs", None, []),
    ("ISO-8859-11", "sbcs", None, []),
    ("ISO-8859-13", "sbcs", None, []),
    ("ISO-8859-14", "sbcs", None, []),
    ("ISO-8859-15", "sbcs", None, ["LATIN0"]),
    ("ISO-8859-16", "sbcs", None, []),
    ("KOI8-R", "sbcs", None, []),
    ("KOI8-U", "sbcs", None, []),
    ("KOI8-T", "sbcs", None, []),
    ("CP1250", "sbcs", None, []),
    ("CP1251", "sbcs", None, []),
    ("CP1252", "sbcs", None, []),
    ("CP1253", "sbcs", None, []),
    ("CP1254", "sbcs", None, []),
    ("CP1255", "sbcs", None, []),
    ("CP1256", "sbcs", None, []),
    ("CP1257", "sbcs", None, []),
    ("CP1258", "sbcs", None, []),
    ("CP866", "sbcs", None, []),
    ("PT154", "sbcs", None, []),
    ("RK1048", "sbcs", None, []),
    ("GEORGIAN-PS", "sbcs", None, []),
    ("ARMSCII-8", "sbcs", None, []),
    ("TIS-620", "sbcs", None, []),
    ("CP437", "sbcs", None, []),
    ("CP850", "sbcs", None, []),
    ("MACINTOSH", "sbcs", None, []),
    ("CP932", "dbcs", "jis", []),
    ("SHIFT_JIS", "dbcs", "jis", []),
    ("IBM943", "dbcs", "jis", []),
    ("EUC-JP", "euc", "jis", []),
    ("CP949", "dbcs", "ks", []),
    ("EUC-KR", "dbcs", "ks", []),
    ("JOHAB", "johab", "ks", []),
    ("GB18030", "gb18030", "gb", []),
    ("GBK", "dbcs", "gb", []),
    ("GB2312", "dbcs", "gb", []),
    ("BIG5-HKSCS", "dbcs", "big5", []),
    ("BIG5", "dbcs", "big5", []),
    ("EUC-TW", "euc", "cns", ["CSEUCTW"]),
    ("UTF-16LE", "utf16le", None, []),
    ("UTF-16BE", "utf16be", None, []),
    ("UTF-32LE", "utf32le", None, []),
    ("UTF-32BE", "utf32be", None, []),
    ("ISO-2022-JP", "stateful", None, []),
    ("ISO-2022-JP-1", "stateful", None, []),
    ("ISO-2022-JP-2", "stateful", None, []),
    ("ISO-2022-JP-3", "stateful", None, []),
    ("ISO-2022-KR", "stateful", None, []),
    ("ISO-2022-CN", "stateful", None, []),
    ("ISO-2022-CN-EXT", "stateful", None, []),
    ("HZ", "stateful", None, ["HZ-GB-2312"]),
    ("UTF-7", "stateful", None, []),
    ("UTF-16", "bom", ("UTF-16LE", "UTF-16BE"), []),
    ("UTF-32", "bom", ("UTF-32LE", "UTF-32BE"), []),
]

# Locale names that are not in the C library's list of supported locales.
LOCALES = [("C", "C"), ("POSIX", "C")]
