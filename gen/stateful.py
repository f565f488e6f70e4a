"""The records of the stateful codesets of codesets.py: which codec of
src/engines/ reads each, the built-in records it reads through (its
record is built when they are), and, for the byte-order-mark codecs,
the choices the host's converter makes (the order of a text without a
mark, the order it writes).  A stateful codeset not named here stays
known and refused.
"""
import functools
import sys

import iconvdata
import joins
import tscii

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
# designations, and the set the encoder tries first outside SO for a set
# in G1 where it is not that set.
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
    "ISO-2022-JP-3": ([("ascii", None, True), ("jisroman", None, True),
                       ("jisx0208", "EUC-JP", True), ("jisx0213p1_2000", "JISX0213-1-2000", True),
                       ("jisx0213p1", "JISX0213-1", True), ("jisx0213p2", "JISX0213-2", True),
                       ("jiskana", None, True), ("jisx0208_1978", "EUC-JP", False)],
                      {"lookahead": 3}),
    "ISO-2022-KR": ([("ascii", None, True), ("ksc5601g1", "EUC-KR", True)],
                    {"G1": "ksc5601g1", "announce": True}),
    "ISO-2022-CN": ([("ascii", None, True), ("gb2312g1", "GB2312", True),
                     ("cns1g1", "EUC-TW", True), ("cns2g2", "EUC-TW", True)],
                    {"G1": "gb2312g1", "G2": "cns2g2", "lines": True}),
    "ISO-2022-CN-EXT": ([("ascii", None, True), ("gb2312g1", "GB2312", True),
                         ("cns2g2", "EUC-TW", True), ("isoir165g1", "ISO-IR-165", True),
                         ("cns1g1", "EUC-TW", True)]
                        + [(f"cnsg3:{p}", "EUC-TW", True) for p in range(3, 8)],
                        {"G2": "cns2g2", "lines": True, "resume": {"isoir165g1": "cns1g1"}}),
}

# canonical name -> (the shift character, the digit of 63, whether IMAP's)
UTF7 = {
    "UTF-7": ("+", "/", False),
    "UTF-7-IMAP": ("&", ",", True),
}

# The EBCDIC code pages that mix single and double bytes, read by the
# ebcdic engine from one double-byte table each, generated together.
EBCDIC = ["IBM930", "IBM939", "IBM933", "IBM1364", "IBM935", "IBM1388", "IBM937", "IBM1371",
          "IBM1390", "IBM1399"]
SO, SI = 0x0E, 0x0F
TRAIL_LO = 0x40  # the lowest lead and trail byte of a pair

ORDERS = ("little", "big")


# The codesets whose bytes stand for sequences of code points, read by the
# sequence engine from tables their module probes.
SEQUENCE = {tscii.NAME: tscii}


def built(name):
    return (name in BOM or name in ISO2022 or name in UTF7 or name in EBCDIC
            or name in SEQUENCE)


# The sets no codeset of their own holds, generated here as hidden
# records in EUC form (each byte with the high bit set), always built:
# name -> (the codeset whose converter reads them, the bytes that put the
# set in force and those that end the text after it, and a character the
# converter writes in no other set: after it, what the converter writes
# in the set without a new designation is the set's).
HIDDEN = {
    "ISO-IR-165": ("ISO-2022-CN-EXT", b"\x1b$)E\x0e", b"\x0f", 0xA2),
    "JISX0213-1-2000": ("ISO-2022-JP-3", b"\x1b$(O", b"\x1b(B", 0xE9),
    "JISX0213-1": ("ISO-2022-JP-3", b"\x1b$(Q", b"\x1b(B", 0x4FF1),
    "JISX0213-2": ("ISO-2022-JP-3", b"\x1b$(P", b"\x1b(B", 0x4E02),
}


def needs(name):
    """The built-in records the record of name reads through."""
    if name in ISO2022:
        return sorted({r for _, r, _ in ISO2022[name][0] if r and r not in HIDDEN})
    return []


def order_read(name, unit):
    got = iconvdata.decodeone(name, ord("A").to_bytes(unit, "little"))
    return "little" if got == [ord("A")] else "big"


def order_written(name, unit):
    out = iconvdata.encode(name, [ord("A")])[ord("A")]
    return "little" if out[:unit] == (0xFEFF).to_bytes(unit, "little") else "big"


def order(found):
    """An order the converter chose by itself: glibc's is the machine's,
    which a build for the other order takes as its own."""
    return "machineorder" if found == sys.byteorder else f"byteorder::{found}"


def bom(name, ident):
    unit, width = BOM[name]
    b = "b_" + ident(name)
    fns = lambda kind: ", ".join(f"{unit}_{kind}<byteorder::{o}>" for o in ORDERS)
    return [f"constexpr bom_codec {b} = {{{{{fns('first')}}}, {{{fns('encode')}}}, {width}, "
            f"{order(order_read(name, width))}, {order(order_written(name, width))}}};",
            f"constexpr runeshift s_{ident(name)} = {{bom_decode<{b}>, bom_encode<{b}>, bom_reset, 0}};"]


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
    resume = options.get("resume")
    joined, mask = iso2022_joins(name, sets)
    lines = join_lines(i, *joined) if joined else []
    lines += [f"constexpr const charset *sets_{i}[] = {{{', '.join(ref(s, r) for s, r, _ in sets)}}};",
             f"constexpr unsigned char order_{i}[] = {{{', '.join(order)}}};"]
    if resume:
        entries = [str(names.index(resume[s]) + 1) if s in resume else "0" for s in names]
        lines.append(f"constexpr unsigned char resume_{i}[] = {{{', '.join(entries)}}};")
    lines += [f"constexpr iso2022_codec {c} = {{sets_{i}, {len(sets)}, order_{i}, {len(order)}, "
              f"{{{', '.join(initial)}}}, {flag('announce')}, {flag('lines')}, "
              f"{options.get('lookahead', 0)}, {f'resume_{i}' if resume else 'nullptr'}, "
              f"{f'&join_{i}' if joined else 'nullptr'}, {mask}}};",
              f"constexpr runeshift s_{i} = {{iso2022_decode<{c}>, iso2022_encode<{c}>, "
              f"iso2022_reset<{c}>, 0}};"]
    return lines


def iso2022_joins(name, sets):
    """The codes of name's sets that read as two code points, the same in
    each set that has any, and the pairs written as them, and the mask of
    those sets: ((dec, enc) or None, mask)."""
    found = {k: hidden_reads(r)[1] for k, (_, r, _) in enumerate(sets)
             if r in HIDDEN and HIDDEN[r][0] == name}
    found = {k: v for k, v in found.items() if v}
    if not found:
        return None, 0
    dec = next(iter(found.values()))
    if any(v != dec for v in found.values()):
        raise RuntimeError(f"{name}: its sets read their codes of two code points otherwise")
    # The encoder writes a pair in the set in force, else in the first of
    # its order that reads them: the one the converter writes alone.
    first = min(found, key=lambda k: (not sets[k][2], k))
    _, start, end, _ = HIDDEN[sets[first][1]]
    return (dec, joined_writes(name, dec, start, end)), sum(1 << k for k in found)


def joined_writes(conv, dec, start, end):
    """The pairs of code points the converter writes alone as one code of
    dec, between the bytes start and end: pair -> that code."""
    firsts = sorted({v[0] for v in dec.values()})
    seconds = sorted({v[1] for v in dec.values()})
    c = iconvdata._converter(conv, "UTF-32LE")
    enc = {}
    try:
        for a in firsts:
            out, _, err = c.run(a.to_bytes(4, "little"))
            if err:
                raise RuntimeError(f"{conv}: U+{a:04X}, which begins a pair, is not written alone")
            for b in seconds:
                out, _, err = c.run(a.to_bytes(4, "little") + b.to_bytes(4, "little"))
                code = out[len(start):len(out) - len(end)]
                if (not err and out.startswith(start) and out.endswith(end)
                        and dec.get(code) == (a, b)):
                    enc[(a, b)] = code
    finally:
        c.close()
    return enc


def join_lines(c, dec, enc):
    """The lines of the join codec join_c (src/engines/sequence.h) of the
    codes dec and the pairs enc."""
    return joins.entries(f"joindec_{c}", dec) + joins.entries(f"joinenc_{c}", enc) + [
        f"constexpr seq_codec join_{c} = {{joindec_{c}, {len(dec)}, joinenc_{c}, {len(enc)}, "
        f"nullptr, true}};"]


def one(conv, data):
    """The code points conv reads from data, or None on any problem."""
    out, used, err = conv.run(data)
    if err or used != len(data):
        return None
    return [int.from_bytes(out[i:i + 4], "little") for i in range(0, len(out), 4)]


def ebcdic_mapping(name):
    """The single bytes read after SI and the pairs after SO that decode
    to one code point, the form the converter writes each in, and the
    pairs after SO that decode to two code points."""
    dec = iconvdata._converter("UTF-32LE", name)
    decoded, joined = {}, {}
    for b in range(256):
        got = one(dec, bytes([b])) if b not in (SO, SI) else None
        if got and len(got) == 1:
            decoded[bytes([b])] = got[0]
    for a in range(TRAIL_LO, 256):
        for b in range(TRAIL_LO, 256):
            got = one(dec, bytes([SO, a, b, SI]))
            if got and len(got) == 1:
                decoded[bytes([a, b])] = got[0]
            elif got and len(got) == 2:
                joined[bytes([a, b])] = tuple(got)
    dec.close()
    enc = iconvdata._converter(name, "UTF-32LE")
    encoded = {}
    for s, cp in sorted(decoded.items(), key=lambda x: (len(x[0]), x[0])):
        if cp in encoded:
            continue
        out, _, err = enc.run(cp.to_bytes(4, "little"))
        form = out.strip(bytes([SO, SI])) if not err else b""
        encoded[cp] = form if decoded.get(form) == cp else s
    enc.close()
    return decoded, encoded, joined


def ebcdic(gen):
    """src/tables/ebcdic.cpp: the tables and records of the EBCDIC code
    pages, through generate.py's pools (gen is that module)."""
    g = gen.group("ebcdic")
    for name in EBCDIC:
        decoded, encoded, joined = ebcdic_mapping(name)
        g.sources.append(f'iconv "{name}"')
        t = "t_" + gen.ident(name)
        g.single(t, decoded)
        pairs = g.narrow({(s[0], s[1]): cp for s, cp in decoded.items() if len(s) == 2})
        rows = gen.rows_of(pairs, g.dec)
        g.parts.append(f"constexpr row {t}_rows[ROWS] = {{\n{gen.rows_text(rows)}\n}};\n")
        enc = g.encoding(t, 2, encoded)
        g.parts.append(f"constexpr dbcs_table {t} = {gen.twotable(t, enc)};\n")
        j = "ebcdic_nojoins"
        if joined:
            j = "join_" + gen.ident(name)
            lines = join_lines(gen.ident(name), joined,
                               joined_writes(name, joined, bytes([SO]), bytes([SI])))
            g.parts.append("\n".join(lines) + "\n")
        g.parts.append(f"constexpr runeshift s_{gen.ident(name)} = {{ebcdic_decode<{t}, {j}>, "
                       f"ebcdic_encode<{t}, {j}>, ebcdic_reset<{t}>, 0}};\n")
        print(f"{name}: {len(decoded)} sequences", file=sys.stderr)
    out = [gen.header("The tables and records of the EBCDIC code pages with SO and SI.",
                      ", ".join(g.sources)), ""]
    out.append('#include "../engines/ebcdic.h"\n')
    out.append("namespace runeio {\n")
    for check in gen.ENGINE_CHECKS["table"]:
        out.append(f'static_assert({check}, "the engine is not what gen/generate.py built for");')
    out += g.tables()
    out += [record(gen, name) for name in EBCDIC]
    out.append("\n}  // namespace runeio")
    return "\n".join(out) + "\n"


@functools.lru_cache(maxsize=None)
def hidden_reads(name):
    """What the codeset of the set name of HIDDEN reads with the set in
    force: the pairs (with the high bit set) read as one code point, and
    the pairs read as two, those code points."""
    codeset, start, end, _ = HIDDEN[name]
    dec = iconvdata._converter("UTF-32LE", codeset)
    decoded, joined = {}, {}
    for a in range(0x21, 0x7F):
        for b in range(0x21, 0x7F):
            got = one(dec, start + bytes([a, b]) + end)
            if got and len(got) == 1:
                decoded[bytes([a | 0x80, b | 0x80])] = got[0]
            elif got and len(got) == 2:
                joined[bytes([a, b])] = tuple(got)
    dec.close()
    return decoded, joined


def hidden(gen):
    """src/tables/hidden.cpp: the sets of HIDDEN, from the pairs their
    codeset's converter reads with them in force (a pair it reads as two
    code points is the ISO-2022 codec's, not the set's) and writes in them."""
    g = gen.group("hidden")
    out_records = []
    for name, (codeset, start, end, only) in HIDDEN.items():
        decoded = hidden_reads(name)[0]
        enc = iconvdata._converter(codeset, "UTF-32LE")
        lead, err = enc.run(only.to_bytes(4, "little"))[::2]
        if err or not lead.startswith(start) or not lead.endswith(end):
            raise RuntimeError(f"{name}: U+{only:04X} is not written in it alone")
        lead = lead[:len(lead) - len(end)]
        encoded = {}
        for cp in sorted(set(decoded.values())):
            out, _, err = enc.run(only.to_bytes(4, "little") + cp.to_bytes(4, "little"))
            pair = out[len(lead):len(out) - len(end)]
            if not err and out.startswith(lead) and out.endswith(end) and len(pair) == 2:
                encoded[cp] = bytes([pair[0] | 0x80, pair[1] | 0x80])
        enc.close()
        t = "t_" + gen.ident(name)
        g.sources.append(f'iconv "{codeset}"')
        g.dbcs(t, decoded, encoded)
        out_records.append(gen.record((name,), None, f"dbcs_first<{t}>", f"dbcs_encode<{t}>"))
        print(f"{name}: {len(decoded)} sequences", file=sys.stderr)
    out = [gen.header("The character sets no codeset of their own holds, for the ISO-2022 "
                      "codecs.", ", ".join(g.sources)), ""]
    out.append('#include "../engines/dbcs.h"\n')
    out.append("namespace runeio {\n")
    out += g.tables()
    out += out_records
    out.append("\n}  // namespace runeio")
    return "\n".join(out) + "\n"


def record(gen, name):
    """The record of a stateful codeset: its stream members refuse every
    byte and rune, its codec is s_NAME."""
    return gen.record((name,), None, "shift_first", "shift_encoderune",
                      shift=f"&s_{gen.ident(name)}")


def utf7(name, ident):
    shift, slash, imap = UTF7[name]
    c = "c_" + ident(name)
    return [f"constexpr utf7_codec {c} = {{'{shift}', '{slash}', {'true' if imap else 'false'}}};",
            f"constexpr runeshift s_{ident(name)} = {{utf7_decode<{c}>, utf7_encode<{c}>, "
            f"utf7_reset<{c}>, 0}};"]


def text(entries, gen):
    """src/tables/stateful.cpp: the records, and the codecs they name
    (gen is generate.py)."""
    header, ident, recordname, guard = gen.header, gen.ident, gen.recordname, gen.guard
    out = [header("The records of the stateful codesets.", "gen/codesets.py, gen/stateful.py"
                  " and iconv"), ""]
    out.append('#include "../engines/bom.h"\n#include "../engines/iso2022.h"\n'
               '#include "../engines/sequence.h"\n#include "../engines/shiftrun.h"\n'
               '#include "../engines/utf7.h"\n'
               '#include "runebuf.h"\n#include "runeio_codesets.h"\n')
    out.append("namespace runeio {\n")
    used = sorted({r for e in entries if built(e[0]) for r in needs(e[0])})
    for r in used:
        out += [f"#if {guard(r)}", f"extern const runelocale {recordname(r)};", "#endif"]
    out += [f"extern const runelocale {recordname(r)};" for r in HIDDEN]
    out += [f"extern const runelocale {recordname(r)};" for r in EBCDIC]
    out.append("")
    for entry in entries:
        name = entry[0]
        if not built(name) or name in EBCDIC:
            continue
        cond = " && ".join(guard(r) for r in needs(name))
        if cond:
            out.append(f"#if {cond}")
        if name in BOM:
            out += bom(name, ident)
        elif name in UTF7:
            out += utf7(name, ident)
        elif name in SEQUENCE:
            out += SEQUENCE[name].text(ident)
        else:
            out += iso2022(name, ident, recordname)
        out.append(record(gen, name))
        if cond:
            out.append("#endif")
        out.append("")
    out.append("// The runs of the codecs that have them, by their decode and encode.")
    out.append("extern const shiftrunentry shiftruns[] = {")
    for entry in entries:
        name = entry[0]
        if not built(name) or kind(name) != "iso2022":
            continue
        cond = " && ".join(guard(r) for r in needs(name))
        c = "c_" + ident(name)
        line = (f"\t{{iso2022_decode<{c}>, iso2022_decoderun<{c}>, iso2022_encode<{c}>, "
                f"iso2022_encoderunof<{c}>, iso2022_asciirun<{c}>}},")
        out += [f"#if {cond}", line, "#endif"] if cond else [line]
    out.append("\t{nullptr, nullptr, nullptr, nullptr, nullptr},\n};\n")
    out.append("}  // namespace runeio\n")
    out.append("// The built-in records of the stateful encodings.")
    out.append("const runelocale *const runecodecs[] = {")
    for entry in entries:
        if not built(entry[0]):
            continue
        cond = " && ".join(guard(r) for r in needs(entry[0]))
        line = f"\t&runeio::{recordname(entry[0])},"
        out += [f"#if {cond}", line, "#endif"] if cond else [line]
    out.append("\tnullptr,\n};")
    return "\n".join(out) + "\n"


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


KINDS = {
    "bom": "byte order chosen by a byte-order mark",
    "iso2022": "ISO-2022 designations and shifts",
    "utf7": "UTF-7 base64 runs",
    "ebcdic": "EBCDIC with SO and SI",
    "sequence": "bytes that stand for sequences of code points, reordered",
}


def kind(name):
    for k, table in (("bom", BOM), ("iso2022", ISO2022), ("utf7", UTF7), ("ebcdic", EBCDIC),
                     ("sequence", SEQUENCE)):
        if name in table:
            return k
    return None


def readme(entries):
    """The lines of doc/codesets.md on the stateful codesets: those the buffer calls
    read and write, and those known and refused."""
    def named(e):
        return f"`{e[0]}`" + (f" ({', '.join('`' + a + '`' for a in e[3])})" if e[3] else "")
    signatures = [e for e in entries if e[1] == "bom" and e[2][0] == e[2][1]]
    stateful = [e for e in entries if e[1] in ("stateful", "bom") and e not in signatures]
    lines = ["", "Stateful: `findrunelocale` refuses them (`ENOTSUP`), `findrunecodec` gives "
             "the buffer calls of `runebuf.h` their records:", ""]
    for k, why in KINDS.items():
        names = ", ".join(named(e) for e in stateful if kind(e[0]) == k)
        lines.append(f"- {why}: {names}")
    lines += ["", "A mark read and written as a signature (`findrunelocale` refuses it, "
              "`findbomrunelocale` gives the record it reads and writes after the mark): "
              + ", ".join(named(e) for e in signatures)]
    refused = ", ".join(named(e) for e in stateful if not built(e[0]))
    lines += ["", f"Known and refused by both (`ENOTSUP`): {refused}"]
    return lines
