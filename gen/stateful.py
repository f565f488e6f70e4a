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

# canonical name -> (codec in src/engines/, the records it reads through)
CODECS = {
}

ORDERS = ("little", "big")


def needs(name):
    return CODECS[name][1] if name in CODECS else []


def built(name):
    return name in BOM or name in CODECS


def order_read(name, unit):
    got = iconvdata.decodeone(name, ord("A").to_bytes(unit, "little"))
    return "little" if got == [ord("A")] else "big"


def order_written(name, unit):
    out = iconvdata.encode(name, [ord("A")])[ord("A")]
    return "little" if out[:unit] == (0xFEFF).to_bytes(unit, "little") else "big"


def text(entries, header, ident, recordname, guard):
    """src/tables/stateful.cpp: the records, and the byte-order-mark codecs."""
    out = [header("The records of the stateful codesets.", "gen/codesets.py, gen/stateful.py"
                  " and iconv"), ""]
    out.append('#include "../engines/bom.h"\n#include "runeio_codesets.h"\n')
    out.append("namespace runeio {\n")
    for entry in entries:
        name = entry[0]
        if not built(name):
            continue
        if name in CODECS:
            codec, records = CODECS[name]
            out.append(f"extern const runeshift {codec};")
            shift = codec
        else:
            unit, width = BOM[name]
            b = "b_" + ident(name)
            fns = lambda kind: ", ".join(f"{unit}_{kind}<byteorder::{o}>" for o in ORDERS)
            out.append(f"constexpr bom_codec {b} = {{{{{fns('decode')}}}, {{{fns('encode')}}}, {width}, "
                       f"byteorder::{order_read(name, width)}, byteorder::{order_written(name, width)}}};")
            shift = "s_" + ident(name)
            out.append(f"constexpr runeshift {shift} = {{bom_decode<{b}>, bom_encode<{b}>, bom_reset}};")
            records = []
        cond = " && ".join(guard(r) for r in records)
        if cond:
            out.append(f"#if {cond}")
        out.append(f"extern const runelocale {recordname(name)} = {{{cstr(name)}, shift_decoderune, "
                   f"shift_encoderune, RUNE_BAD, nullptr, &{shift}}};")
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
