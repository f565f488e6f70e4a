"""The codesets whose converter reads some sequences otherwise than their
parts one by one: a letter and the combining marks after it as the
precomposed letter (CP1258, TCVN5712-1, CP1255), a double-byte code as
two code points, which it writes back as that code (BIG5-HKSCS and the
JIS X 0213 codesets).  Their records read and write one sequence per rune
through the stream calls; the buffer calls read them through a codec of
src/engines/sequence.h over the record, whose tables hold only what
differs, probed here from the host's converter: every pair of the
record's sequences, and the longer ones that extend an entry, read
otherwise than by the longest entries and the record; and every pair of
code points, one that may begin an entry first, written otherwise.
"""
import iconvdata
from tscii import entry

NAMES = ("CP1255", "CP1258", "TCVN5712-1", "BIG5-HKSCS", "EUC-JISX0213", "SHIFT_JISX0213")
SEQ_MAX = 4  # src/engines/sequence.h
SEP = bytes([iconvdata.SEPARATOR])
SEP32 = iconvdata.SEPARATOR.to_bytes(4, "little")
LEAD = 0x80  # the lowest first byte of a multi-byte code


def _units(out):
    return tuple(int.from_bytes(out[i:i + 4], "little") for i in range(0, len(out), 4))


def _each(c, pieces, sep, split, whole):
    """c's output for each piece alone, or None: in bulk, each followed
    by sep and split(output) cut at them, but one at a time, whole(output),
    for the pieces that hold sep themselves."""
    bulk = [i for i, p in enumerate(pieces) if sep not in p]
    outs = [None] * len(pieces)
    for i, out in zip(bulk, iconvdata._bulk(c, [pieces[i] for i in bulk], sep, split)):
        outs[i] = out
    for i in (i for i, p in enumerate(pieces) if sep in p):
        out, used, err = c.run(pieces[i])
        outs[i] = whole(out) if not err and used == len(pieces[i]) else None
    return outs


def decodeall(conv, pieces):
    """The code points the converter reads from each byte string alone,
    or None."""
    c = iconvdata._converter(iconvdata.UNICODE, conv)
    try:
        outs = _each(c, pieces, SEP, iconvdata._splitunits, _units)
    finally:
        c.close()
    return [tuple(o) if o is not None else None for o in outs]


def encodeall(conv, seqs):
    """The bytes the converter writes for each sequence of code points
    alone, or None."""
    c = iconvdata._converter(conv, iconvdata.UNICODE)
    pieces = [b"".join(cp.to_bytes(4, "little") for cp in seq) for seq in seqs]
    try:
        return _each(c, pieces, SEP32, lambda out: out.split(SEP)[:-1], bytes)
    finally:
        c.close()


def longest(table, seq, alone):
    """The pieces of seq through table, the longest entry first at each
    place and alone(x) where none matches; or None."""
    out, at = [], 0
    while at < len(seq):
        k = next((k for k in range(len(seq) - at, 0, -1) if tuple(seq[at:at + k]) in table), 0)
        got = table[tuple(seq[at:at + k])] if k else alone(seq[at])
        if got is None:
            return None
        out.append(got)
        at += k or 1
    return out


def split(s, decoded):
    """The code points of the bytes s read by the record alone, or None."""
    out, at = [], 0
    while at < len(s):
        k = next((k for k in range(1, SEQ_MAX + 1) if s[at:at + k] in decoded), 0)
        if k == 0:
            return None
        out.append(decoded[s[at:at + k]])
        at += k
    return tuple(out)


def grow(table, found, more, ask, want):
    """Extends each entry found by each of more, for as long as SEQ_MAX
    allows: an extension that the converter (ask) reads or writes
    otherwise than want says is an entry too, and is extended in turn."""
    while found:
        asked = [k + (x,) for k in found if len(k) < SEQ_MAX for x in more]
        found = []
        for seq, got in zip(asked, ask(asked)):
            if got is not None and got != want(seq):
                table[seq] = got
                found.append(seq)


def decoding(conv, decoded):
    """bytes -> code points: the codes that read as several code points,
    the pairs of the record's sequences that read otherwise than one by
    one, and their extensions that read otherwise than by the entries.
    An entry's bytes are whole sequences of the record, or one code it
    rejects."""
    singles = sorted(s[0] for s in decoded if len(s) == 1)
    codes = [bytes([a, b]) for a in range(LEAD, 256) if bytes([a]) not in decoded
             for b in range(256) if bytes([a, b]) not in decoded]
    pairs = [bytes([a, b]) for a in singles for b in singles]
    table = {}
    for s, got in zip(codes, decodeall(conv, codes)):
        if got is not None and len(got) > 1:
            table[tuple(s)] = got
    found = []
    for s, got in zip(pairs, decodeall(conv, pairs)):
        if got is not None and got != split(s, decoded):
            table[tuple(s)] = got
            found.append(tuple(s))
    byte = lambda b: (decoded[bytes([b])],)
    grow(table, found, singles, lambda seqs: decodeall(conv, [bytes(s) for s in seqs]),
         lambda seq: sum(longest(table, seq, byte) or [()], ()))
    return table


def encoding(conv, decoded, encoded, dec):
    """code points -> bytes: the sequences the converter writes otherwise
    than code point by code point.  The first code points asked are every
    one the record encodes when its bytes are single, else the first code
    points of the codes that read as several; the second, every one it
    encodes or reads."""
    cps = sorted(set(encoded) | {cp for v in dec.values() for cp in v})
    single = all(len(s) == 1 for s in decoded)
    firsts = cps if single else sorted({v[0] for v in dec.values() if len(v) > 1})
    table = {}
    alone = lambda cp: encoded.get(cp)
    joined = lambda seq: b"".join(longest(table, seq, alone) or [b""])
    asked = [(a, b) for a in firsts for b in cps]
    found = []
    for seq, got in zip(asked, encodeall(conv, asked)):
        if got is not None and got != joined(seq):
            table[seq] = got
            found.append(seq)
    grow(table, found, cps, lambda seqs: encodeall(conv, seqs), joined)
    return table


def ends(conv, encoded, enc):
    """Whether a code point the converter cannot write ends what it holds
    back (it writes those first), as it does after the first code point of
    each pair, skipping the one it cannot write; or keeps holding them,
    and writes the pair."""
    if not enc:
        return False
    lacking = next(cp for cp in range(0xE01, 0x110000) if cp not in encoded)
    # A letter at the end, which begins no pair: the converter, having
    # skipped, is not flushed.
    last = ord("A")
    c = iconvdata._converter(conv + "//IGNORE", iconvdata.UNICODE)
    found = set()
    try:
        for k, v in enc.items():
            seq = k[:1] + (lacking,) + k[1:] + (last,)
            out, _, _ = c.run(b"".join(cp.to_bytes(4, "little") for cp in seq))
            held = encoded[k[0]]
            rest = b"".join(encoded.get(cp, b"") for cp in k[1:] + (last,))
            found.add(True if out == held + rest else False if out == v + encoded[last] else None)
    finally:
        c.close()
    if len(found) != 1 or None in found:
        raise RuntimeError(f"{conv}: what it holds back is not ended alike by what it cannot write")
    return found.pop()


def entries(array, table):
    """The lines of the array of seqentry (src/engines/sequence.h) named
    array, of table, by its left sides."""
    return [f"constexpr seqentry {array}[] = {{"] + [entry(k, table[k]) for k in sorted(table)] + ["};"]


def text(name, conv, decoded, encoded, gen):
    """The codec's lines, in the record's source file before its record,
    and the number of entries each way (gen is generate.py)."""
    dec = decoding(conv, decoded)
    enc = encoding(conv, decoded, encoded, dec)
    for k, v in enc.items():
        if dec.get(tuple(v)) != k:
            raise RuntimeError(f"{name}: {v.hex()}, written for {k}, does not read back as one")
    held = {k[:i] for k in enc for i in range(1, len(k))}
    if any(longest(enc, seq, encoded.get) is None for seq in held):
        raise RuntimeError(f"{name}: a sequence the encoder holds back has no bytes")
    c = gen.ident(name)
    out = [f"#if {gen.guard(name)}"] + entries(f"joindec_{c}", dec)
    if enc:
        out += entries(f"joinenc_{c}", enc)
    encs = f"joinenc_{c}, sizeof joinenc_{c} / sizeof joinenc_{c}[0]" if enc else "nullptr, 0"
    flag = "true" if ends(conv, encoded, enc) else "false"
    out += [f"constexpr seq_codec join_{c} = {{joindec_{c}, sizeof joindec_{c} / sizeof joindec_{c}[0], "
            f"{encs}, &{gen.recordname(name)}, {flag}}};",
            f"constexpr runeshift s_{c} = {{seq_decode<join_{c}>, seq_encode<join_{c}>, "
            f"seq_reset<join_{c}>, 1}};", "#endif"]
    return "\n".join(out) + "\n", len(dec), len(enc)


def shift(name, ident):
    """The record's stateful codec."""
    return f"&s_{ident(name)}" if name in NAMES else "nullptr"
