"""TSCII: the sequence tables of src/engines/sequence.h, probed from the
host's converter.  A byte may stand for several code points, and some
pairs and triples of bytes for others than their bytes one by one (a
prefix vowel sign before a consonant, a vowel sign that joins it); the
encoder holds code points back while they may begin a longer sequence.
Both directions take the longest entry that matches, which the codec
tests compare with the converter.
"""
import iconvdata

NAME = "TSCII"
SCALARS = [cp for cp in range(0x110000) if not 0xD800 <= cp <= 0xDFFF]


def _decode(data):
    conv = iconvdata._converter(iconvdata.UNICODE, NAME)
    try:
        out, used, err = conv.run(data)
    finally:
        conv.close()
    if err or used != len(data):
        return None
    return tuple(int.from_bytes(out[i:i + 4], "little") for i in range(0, len(out), 4))


def _encode(codepoints):
    conv = iconvdata._converter(NAME, iconvdata.UNICODE)
    try:
        out, _, err = conv.run(b"".join(cp.to_bytes(4, "little") for cp in codepoints))
    finally:
        conv.close()
    return None if err else bytes(out)


def longest(table, seq):
    """seq through table, the longest entry first at each place, or None."""
    out, at = [], 0
    while at < len(seq):
        for k in range(len(seq) - at, 0, -1):
            if tuple(seq[at:at + k]) in table:
                out.append(table[tuple(seq[at:at + k])])
                at += k
                break
        else:
            return None
    return out


def decoding():
    """byte sequence -> code points: every byte, and the pairs and the
    triples that extend them that convert otherwise than their parts."""
    table = {}
    for b in range(256):
        got = _decode(bytes([b]))
        if got:
            table[(b,)] = got
    singles = [k[0] for k in table]
    joined = lambda seq: sum(longest(table, seq) or [()], ())
    pairs = []
    for a in singles:
        for b in singles:
            got = _decode(bytes([a, b]))
            if got is not None and got != joined([a, b]):
                table[(a, b)] = got
                pairs.append((a, b))
    for a, b in pairs:
        for c in singles:
            got = _decode(bytes([a, b, c]))
            if got is not None and got != joined([a, b, c]):
                table[(a, b, c)] = got
    return table


def encoding(decoded):
    """code points -> bytes: every code point the converter writes alone,
    and the sequences it writes otherwise than their parts: pairs from the
    block the decoded sequences use (a sign it writes only after a letter
    too), the pairs' extensions, and the longer
    decoded sequences."""
    table = {(cp,): b for cp, b in iconvdata.encodeall(NAME, SCALARS).items() if b}
    joined = lambda seq: b"".join(longest(table, seq) or [b""])
    block = {cp >> 7 for seq in decoded.values() if len(seq) > 1 for cp in seq}
    letters = [cp for b in sorted(block) for cp in range(b << 7, (b + 1) << 7)]
    for a in letters:
        for b in letters:
            got = _encode([a, b])
            if got is not None and got != joined([a, b]):
                table[(a, b)] = got
    longer = {seq for seq in decoded.values() if len(seq) > 2}
    longer |= {k + (c,) for k in list(table) if len(k) == 2 for c in letters}
    for seq in sorted(longer):
        for k in range(3, len(seq) + 1):
            got = _encode(seq[:k])
            if got is not None and got != joined(seq[:k]):
                table[seq[:k]] = got
    return table


def entry(left, right):
    """A line of a table of seqentry (src/engines/sequence.h)."""
    l = ", ".join(f"0x{x:X}" for x in left)
    r = ", ".join(f"0x{x:X}" for x in right)
    return f"\t{{{{{l}}}, {len(left)}, {{{r}}}, {len(right)}}},"


def text(ident):
    """The codec's lines of src/tables/stateful.cpp."""
    dec = decoding()
    enc = encoding(dec)
    held = {k[:i] for k in enc for i in range(1, len(k))}
    if any(longest(enc, seq) is None for seq in held):
        raise RuntimeError(f"{NAME}: a sequence the encoder holds back has no bytes")
    c = ident(NAME)
    out = [f"constexpr seqentry dec_{c}[] = {{"]
    out += [entry(k, dec[k]) for k in sorted(dec)]
    out += ["};", f"constexpr seqentry enc_{c}[] = {{"]
    out += [entry(k, enc[k]) for k in sorted(enc)]
    out += ["};",
            f"constexpr seq_codec c_{c} = {{dec_{c}, sizeof dec_{c} / sizeof dec_{c}[0], "
            f"enc_{c}, sizeof enc_{c} / sizeof enc_{c}[0], nullptr, false}};",
            f"constexpr runeshift s_{c} = {{seq_decode<c_{c}>, seq_encode<c_{c}>, seq_reset<c_{c}>, 0}};"]
    return out
