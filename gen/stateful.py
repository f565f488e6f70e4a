"""The records of the stateful codesets of codesets.py: which codec of
src/engines/ reads each, the built-in records it reads through (its
record is built when they are), and, for the byte-order-mark codecs,
the choices the host's converter makes (the order of a text without a
mark, the order it writes).  A stateful codeset not named here stays
known and refused.
"""
import iconvdata

# canonical name -> (unit engine, bytes per unit)
BOM = {
    "UTF-16": ("utf16", 2),
    "UTF-32": ("utf32", 4),
    "UNICODE": ("ucs2", 2),
}

# canonical name -> the sets of src/engines/iso2022.h it reads, ASCII
# first, in the order the encoder chooses them: (set, the record it reads
# through or None, whether the encoder writes it).  And the options: the
# sets the converter reads from G1 and G2 before any designation, whether
# the encoder announces G1's first, whether a newline ends its
# designations.
ISO2022 = {
    "ISO-2022-JP": ([("ascii", None, True), ("jisroman", None, True),
                     ("jisx0208", "EUC-JP", True), ("jisx0208_1978", "EUC-JP", False)],
                    {"lookahead": 3}),
    "ISO-2022-JP-2": ([("ascii", None, True), ("jisroman", None, True),
                       ("jisx0208", "EUC-JP", True), ("jisx0212", "EUC-JP", True),
                       ("gb2312g0", "GB2312", True), ("latin1g2", None, True),
                       ("greekg2", "ISO-8859-7", True), ("ksc5601g0", "EUC-KR", True),
                       ("jiskana", None, True), ("jisx0208_1978", "EUC-JP", False)],
                      {"lines": True, "lookahead": 3}),
    "ISO-2022-KR": ([("ascii", None, True), ("ksc5601g1", "EUC-KR", True)],
                    {"G1": "ksc5601g1", "announce": True}),
    "ISO-2022-CN": ([("ascii", None, True), ("gb2312g1", "GB2312", True),
                     ("cns1g1", "EUC-TW", True), ("cns2g2", "EUC-TW", True)],
                    {"G1": "gb2312g1", "G2": "cns2g2", "lines": True}),
    "ISO-2022-CN-EXT": ([("ascii", None, True), ("gb2312g1", "GB2312", True),
                         ("cns1g1", "EUC-TW", True), ("cns2g2", "EUC-TW", True)]
                        + [(f"cnsg3:{p}", "EUC-TW", True) for p in range(3, 8)],
                        {"G2": "cns2g2", "lines": True}),
}

# canonical name -> (the shift character, the digit of 63, whether IMAP's)
UTF7 = {
    "UTF-7": ("+", "/", False),
    "UTF-7-IMAP": ("&", ",", True),
}

ORDERS = ("little", "big")


def built(name):
    return name in BOM or name in ISO2022 or name in UTF7


def needs(name):
    if name in ISO2022:
        return sorted({r for _, r, _ in ISO2022[name][0] if r})
    return []


def order_read(name, unit):
    got = iconvdata.decodeone(name, ord("A").to_bytes(unit, "little"))
    return "little" if got == [ord("A")] else "big"


def order_written(name, unit):
    out = iconvdata.encode(name, [ord("A")])[ord("A")]
    return "little" if out[:unit] == (0xFEFF).to_bytes(unit, "little") else "big"


def bom(name, ident):
    unit, width = BOM[name]
    b = "b_" + ident(name)
    fns = lambda kind: ", ".join(f"{unit}_{kind}<byteorder::{o}>" for o in ORDERS)
    return [f"constexpr bom_codec {b} = {{{{{fns('first')}}}, {{{fns('encode')}}}, {width}, "
            f"byteorder::{order_read(name, width)}, byteorder::{order_written(name, width)}}};",
            f"constexpr runeshift s_{ident(name)} = {{bom_decode<{b}>, bom_encode<{b}>, bom_reset}};"]


def iso2022(name, ident, recordname):
    sets, options = ISO2022[name]
    i = ident(name)

    def ref(s, record):
        base, _, plane = s.partition(":")
        args = ", ".join(a for a in (record and recordname(record), plane) if a)
        return f"&iso2022_{base}" + (f"<{args}>" if args else "")
    names = [s for s, _, _ in sets]
    order = [str(k) for k, (_, _, enc) in enumerate(sets) if enc]
    initial = [str(names.index(options[g]) + 1) if g in options else "0"
               for g in ("G0", "G1", "G2", "G3")]
    flag = lambda k: "true" if options.get(k) else "false"
    c = "c_" + i
    return [f"constexpr const charset *sets_{i}[] = {{{', '.join(ref(s, r) for s, r, _ in sets)}}};",
            f"constexpr unsigned char order_{i}[] = {{{', '.join(order)}}};",
            f"constexpr iso2022_codec {c} = {{sets_{i}, {len(sets)}, order_{i}, {len(order)}, "
            f"{{{', '.join(initial)}}}, {flag('announce')}, {flag('lines')}, "
            f"{options.get('lookahead', 0)}}};",
            f"constexpr runeshift s_{i} = {{iso2022_decode<{c}>, iso2022_encode<{c}>, "
            "iso2022_reset};"]


def utf7(name, ident):
    shift, slash, imap = UTF7[name]
    c = "c_" + ident(name)
    return [f"constexpr utf7_codec {c} = {{'{shift}', '{slash}', {'true' if imap else 'false'}}};",
            f"constexpr runeshift s_{ident(name)} = {{utf7_decode<{c}>, utf7_encode<{c}>, "
            f"utf7_reset<{c}>}};"]


def text(entries, header, ident, recordname, guard):
    """src/tables/stateful.cpp: the records, and the codecs they name."""
    out = [header("The records of the stateful codesets.", "gen/codesets.py, gen/stateful.py"
                  " and iconv"), ""]
    out.append('#include "../engines/bom.h"\n#include "../engines/iso2022.h"\n'
               '#include "../engines/utf7.h"\n#include "runeio_codesets.h"\n')
    out.append("namespace runeio {\n")
    used = sorted({r for e in entries if built(e[0]) for r in needs(e[0])})
    for r in used:
        out += [f"#if {guard(r)}", f"extern const runelocale {recordname(r)};", "#endif"]
    out.append("")
    for entry in entries:
        name = entry[0]
        if not built(name):
            continue
        cond = " && ".join(guard(r) for r in needs(name))
        if cond:
            out.append(f"#if {cond}")
        if name in BOM:
            out += bom(name, ident)
        elif name in UTF7:
            out += utf7(name, ident)
        else:
            out += iso2022(name, ident, recordname)
        out.append(f"extern const runelocale {recordname(name)} = {{\n"
                   f"\t.codeset = {cstr(name)},\n"
                   f"\t.decoderune = decodeby<shift_first>,\n"
                   f"\t.encoderune = shift_encoderune,\n"
                   f"\t.badrune = RUNE_BAD,\n"
                   f"\t.decodefirst = shift_first,\n"
                   f"\t.stateful = &s_{ident(name)},\n"
                   f"}};")
        if cond:
            out.append("#endif")
        out.append("")
    out.append("}  // namespace runeio")
    return "\n".join(out) + "\n"


def cstr(s):
    return '"' + s + '"'


def declarations(entries, recordname):
    return [f"extern const runelocale {recordname(e[0])};" for e in entries if built(e[0])]


def names(entry, line, guard, recordname):
    """The registry's lines for a name of a stateful entry: line, the
    entry's fields up to its record, ended with the record when it is
    built."""
    if not built(entry[0]):
        return [line + "},"]
    with_record = f"{line}, &{recordname(entry[0])}}},"
    cond = " && ".join(guard(r) for r in needs(entry[0]))
    if not cond:
        return [with_record]
    return [f"#if {cond}", with_record, "#else", line + "},", "#endif"]
