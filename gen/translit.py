"""The C library's transliterations, read from its compiled C.UTF-8
locale, the table iconv's //TRANSLIT consults, into src/tables/translit.cpp,
as the library's built-in runetranslit.

glibc keeps, per locale, a sorted table of source strings, each with a
list of candidate replacement strings; iconv writes the first candidate
whose every character the target encodes, and the locale's
default_missing ("?") where none is.  The table is written in the same
layout (include/runetranslit.h), which the library also reads from the
locale in force at run time.  The table is read with nl_langinfo, whose
LC_CTYPE items for it (_NL_CTYPE_TRANSLIT_*) are numbered by their place
in langinfo.h's enum.
"""
import ctypes
import os
import re

LOCALE = "C.UTF-8"
LANGINFO = "/usr/include/langinfo.h"
MAX_RUNES = 8  # RUNE_TRANSLIT_MAX_RUNES, include/runetranslit.h

_libc = ctypes.CDLL(None)
_libc.setlocale.restype = ctypes.c_char_p
_libc.setlocale.argtypes = [ctypes.c_int, ctypes.c_char_p]
_libc.nl_langinfo.restype = ctypes.c_void_p
_libc.nl_langinfo.argtypes = [ctypes.c_int]
_LC_ALL = 6
_WORD_MASK = 0xFFFFFFFF  # a word item comes back in the pointer's low 32 bits


def _items():
    """The LC_CTYPE item numbers by name, counted through langinfo.h's
    enum from _NL_CTYPE_CLASS, which is item 0 of LC_CTYPE (0)."""
    with open(LANGINFO) as f:
        text = f.read()
    start = text.index("_NL_CTYPE_CLASS = _NL_ITEM (__LC_CTYPE, 0)")
    items = {}
    for name in re.findall(r"^\s*(_NL_CTYPE_\w+)(?:\s*=\s*_NL_ITEM[^,]*)?,", text[start:], re.M):
        if name == "_NL_CTYPE_EXTRA_MAP_1":
            break
        items[name] = len(items)
    return items


def _string(table, at):
    out = []
    while table[at] != 0:
        out.append(table[at])
        at += 1
    return out


def missing():
    """What the host lacks to read the table, or None."""
    if not os.path.exists(LANGINFO):
        return f"no {LANGINFO}"
    saved = _libc.setlocale(_LC_ALL, None)
    found = _libc.setlocale(_LC_ALL, LOCALE.encode()) is not None
    _libc.setlocale(_LC_ALL, saved)
    return None if found else f"no {LOCALE} locale"


def table():
    """Code point -> its candidate replacements (lists of code points), in
    the order iconv tries them, and default_missing."""
    # The process's locale is put back before returning: Python's own
    # text files take their encoding from it.
    saved = _libc.setlocale(_LC_ALL, None)
    if _libc.setlocale(_LC_ALL, LOCALE.encode()) is None:
        raise OSError(f"no {LOCALE} locale")
    items = _items()
    if ctypes.string_at(_libc.nl_langinfo(items["_NL_CTYPE_CODESET_NAME"])) != b"UTF-8":
        raise RuntimeError(f"{LANGINFO}: its LC_CTYPE items are not counted right")

    def word(name):
        return (_libc.nl_langinfo(items[name]) or 0) & _WORD_MASK

    def words(name):
        return ctypes.cast(_libc.nl_langinfo(items[name]), ctypes.POINTER(ctypes.c_uint32))

    size = word("_NL_CTYPE_TRANSLIT_TAB_SIZE")
    from_idx, from_tbl = words("_NL_CTYPE_TRANSLIT_FROM_IDX"), words("_NL_CTYPE_TRANSLIT_FROM_TBL")
    to_idx, to_tbl = words("_NL_CTYPE_TRANSLIT_TO_IDX"), words("_NL_CTYPE_TRANSLIT_TO_TBL")
    missing_len = word("_NL_CTYPE_TRANSLIT_DEFAULT_MISSING_LEN")
    missing = words("_NL_CTYPE_TRANSLIT_DEFAULT_MISSING")
    if word("_NL_CTYPE_TRANSLIT_IGNORE_LEN"):
        raise RuntimeError(f"{LOCALE} has translit_ignore ranges, which the table does not hold")
    out = {}
    for k in range(size):
        source = _string(from_tbl, from_idx[k])
        if len(source) != 1:
            raise RuntimeError(f"{LOCALE}: a transliteration of {len(source)} characters")
        # The candidates, each ended by 0, the list by a second 0.  iconv
        # always tries the first, and an empty one converts (to nothing),
        # so none after it is ever reached.
        cands, at = [], to_idx[k]
        while True:
            c = _string(to_tbl, at)
            cands.append(c)
            at += len(c) + 1
            if not c or to_tbl[at] == 0:
                break
        out[source[0]] = cands
    _libc.setlocale(_LC_ALL, saved)
    return out, [missing[i] for i in range(missing_len)]


def _strings(strings):
    """Strings each ended by 0, in one list."""
    return [cp for st in strings for cp in st + [0]]


def source(header, numbers):
    """The text of src/tables/translit.cpp: the sources in order, each a
    string of one code point, and their candidates, each list ended by an
    empty string.  Equal lists are stored once."""
    entries, missing = table()
    to, where, toat = [], {}, []
    longest = 0
    for cp in sorted(entries):
        cands = entries[cp]
        longest = max([longest] + [len(c) for c in cands])
        t = tuple(_strings(cands + [[]]))
        if t not in where:
            where[t] = len(to)
            to += t
        toat.append(where[t])
    sources = [[cp] for cp in sorted(entries)]
    fromat = [2 * k for k in range(len(sources))]
    if not missing:
        raise RuntimeError(f"{LOCALE} has no default_missing")
    if longest > MAX_RUNES or len(missing) > MAX_RUNES:
        raise RuntimeError(f"a replacement longer than {MAX_RUNES} characters")
    text = header
    text += "\n#include \"runetranslit.h\"\n\nnamespace {\n\n"
    text += f"static_assert({longest} <= RUNE_TRANSLIT_MAX_RUNES);\n\n"
    for name, values, fmt in (("fromat", fromat, "{}"), ("from", _strings(sources), "0x{:X}"),
                              ("toat", toat, "{}"), ("to", to, "0x{:X}"),
                              ("missing", missing, "0x{:X}")):
        text += f"const uint32_t {name}[] = {{\n" + numbers(values, 12, fmt) + "\n};\n\n"
    text += "}  // namespace\n\n"
    text += "extern \"C\" const runetranslit builtintranslit = {\n"
    text += "\tsizeof fromat / sizeof fromat[0], fromat, from, toat, to,\n"
    text += "\tmissing, sizeof missing / sizeof missing[0]};\n"
    return text
