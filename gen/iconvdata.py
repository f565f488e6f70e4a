"""The host converter, glibc's iconv(3) through ctypes, asked in bulk.

A byte sequence is mapped when iconv converts exactly those bytes to
exactly one code point with no error; a code point is encoded as the
bytes iconv gives for it alone.
"""
import array
import bisect
import ctypes
import errno
import functools
import sys

_libc = ctypes.CDLL(None, use_errno=True)
_libc.iconv_open.restype = ctypes.c_void_p
_libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
_libc.iconv_close.argtypes = [ctypes.c_void_p]
_libc.iconv.restype = ctypes.c_size_t
_libc.iconv.argtypes = [ctypes.c_void_p,
                        ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_size_t),
                        ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_size_t)]
_FAIL = ctypes.c_void_p(-1).value
UNICODE = "UTF-32LE"
SEPARATOR = 0x0A  # one byte and one code point in every codeset converted in bulk


def known(name):
    cd = _libc.iconv_open(UNICODE.encode(), name.encode())
    if cd == _FAIL:
        return False
    _libc.iconv_close(cd)
    return True


class _converter:
    def __init__(self, to, frm):
        self.cd = _libc.iconv_open(to.encode(), frm.encode())
        if self.cd == _FAIL:
            raise OSError(f"iconv cannot convert {frm} to {to}")
        self.out = ctypes.create_string_buffer(64)

    def close(self):
        _libc.iconv_close(self.cd)

    def run(self, data, start=0, room=None):
        """Converts data[start:] and flushes; returns (output, bytes consumed,
        errno or 0).  data may be a ctypes buffer, kept between calls."""
        if isinstance(data, bytes):
            data = ctypes.create_string_buffer(data, len(data))
        size = len(data) - start
        room = room if room is not None else 8 * size + 64
        if len(self.out) < room:
            self.out = ctypes.create_string_buffer(room)
        ip = ctypes.c_char_p(ctypes.addressof(data) + start)
        il = ctypes.c_size_t(size)
        op = ctypes.c_char_p(ctypes.addressof(self.out))
        ol = ctypes.c_size_t(room)
        err = 0
        if _libc.iconv(self.cd, ctypes.byref(ip), ctypes.byref(il), ctypes.byref(op), ctypes.byref(ol)) == _FAIL:
            err = ctypes.get_errno()
        elif _libc.iconv(self.cd, None, None, ctypes.byref(op), ctypes.byref(ol)) == _FAIL:
            err = ctypes.get_errno()
        _libc.iconv(self.cd, None, None, None, None)
        return ctypes.string_at(self.out, room - ol.value), size - il.value, err


def _bulk(conv, pieces, sep_in, split):
    """Converts each piece alone, many at a time: the pieces are joined,
    each followed by sep_in, and one that fails is dropped and the rest
    converted again.  split(output) cuts the output at the converted
    separators.  Returns, for each piece, its output or None."""
    results = [None] * len(pieces)
    offsets = [0]
    for p in pieces:
        offsets.append(offsets[-1] + len(p) + len(sep_in))
    joined = sep_in.join(pieces) + sep_in
    data = ctypes.create_string_buffer(joined, len(joined))
    room = 8 * len(joined) + 64
    first = 0
    while first < len(pieces):
        out, used, err = conv.run(data, offsets[first], room)
        if err == 0:
            done = len(pieces)
        elif err in (errno.EILSEQ, errno.EINVAL):
            done = bisect.bisect_right(offsets, offsets[first] + used) - 1
        else:
            raise OSError(err, "iconv")
        outs = split(out)
        if len(outs) < done - first:
            raise RuntimeError("iconv output does not line up with its input")
        results[first:done] = outs[:done - first]
        first = done + 1 if err else done
    return results


def _splitunits(out):
    units = array.array("I", out)
    if units.itemsize != 4 or sys.byteorder != "little":
        raise RuntimeError("needs a little-endian host with 32-bit unsigned int")
    pieces, current = [], []
    for u in units:
        if u == SEPARATOR:
            pieces.append(current)
            current = []
        else:
            current.append(u)
    return pieces


def decode(codeset, sequences):
    """The code point each byte sequence decodes to alone, or None."""
    # Few sequences go one at a time: some converters answer a byte
    # otherwise after a line feed (ISIRI-3342 E8), and EBCDIC has none.
    cut = len(sequences) > 256 and decodeone(codeset, bytes([SEPARATOR])) == [SEPARATOR]
    conv = _converter(UNICODE, codeset)
    mapped = {}
    bulk = [s for s in sequences if cut and SEPARATOR not in s]
    single = [s for s in sequences if not cut or SEPARATOR in s]
    try:
        for s, out in zip(bulk, _bulk(conv, bulk, bytes([SEPARATOR]), _splitunits)):
            if out is not None and len(out) == 1:
                mapped[s] = out[0]
        for s in single:
            out, used, err = conv.run(s, 0)
            if err == 0 and used == len(s) and len(out) == 4:
                mapped[s] = int.from_bytes(out, "little")
    finally:
        conv.close()
    return mapped


def decodeone(codeset, sequence):
    """The code points iconv gives for one byte sequence, or None."""
    conv = _converter(UNICODE, codeset)
    try:
        out, used, err = conv.run(sequence)
    finally:
        conv.close()
    if err or used != len(sequence):
        return None
    return [int.from_bytes(out[i:i + 4], "little") for i in range(0, len(out), 4)]


def encodeone(codeset, codepoint):
    """The bytes iconv gives for one code point alone, or None."""
    conv = _converter(codeset, UNICODE)
    try:
        out, _, err = conv.run(codepoint.to_bytes(4, "little"))
    finally:
        conv.close()
    return None if err else out


@functools.lru_cache(maxsize=2)
def _joined(codepoints, separator):
    """Code points as UTF-32, each followed by the separator, and a buffer
    of them."""
    sep = separator.to_bytes(4, "little")
    joined = b"".join(cp.to_bytes(4, "little") + sep for cp in codepoints)
    return joined, ctypes.create_string_buffer(joined, len(joined))


# Separators to try, in turn: one whose bytes no other code point shares.
CUTS = (SEPARATOR, ord("A"), ord("0"))


def encodeall(codeset, codepoints, cuts=CUTS):
    """The bytes iconv gives for each code point alone, or None: in one
    pass that skips what it cannot convert (//IGNORE, which changes
    nothing else), each code point followed by a separator whose bytes in
    the codeset cut the output into the pieces: the first of cuts that
    does."""
    for separator in cuts:
        result = _encodecut(codeset, codepoints, separator)
        if result is not None:
            return result
    raise RuntimeError(f"{codeset}: iconv output does not line up with its input")


def _encodecut(codeset, codepoints, separator):
    cut = encodeone(codeset, separator)
    if not cut:
        return None
    bulk = tuple(cp for cp in codepoints if cp != separator)
    joined, data = _joined(bulk, separator)
    conv = _converter(codeset + "//IGNORE", UNICODE)
    out, start = [], 0
    try:
        while start < len(joined):
            got, used, err = conv.run(data, start, 8 * (len(joined) - start) + 64)
            if err not in (0, errno.EILSEQ) or (err and used == 0):
                raise OSError(err, f"iconv {codeset}")
            out.append(got)
            start += used
    finally:
        conv.close()
    pieces = b"".join(out).split(cut)[:-1]
    if len(pieces) != len(bulk):
        return None
    result = {cp: p or None for cp, p in zip(bulk, pieces)}
    if separator in codepoints:
        result[separator] = cut
    return result


def encode(codeset, codepoints):
    """The bytes iconv gives for each code point alone, or None."""
    conv = _converter(codeset, UNICODE)
    bulk = [cp for cp in codepoints if cp != SEPARATOR]
    try:
        pieces = [cp.to_bytes(4, "little") for cp in bulk]
        outs = _bulk(conv, pieces, SEPARATOR.to_bytes(4, "little"),
                     lambda out: out.split(bytes([SEPARATOR]))[:-1])
        result = dict(zip(bulk, outs))
        if SEPARATOR in codepoints:
            out, _, err = conv.run(SEPARATOR.to_bytes(4, "little"))
            result[SEPARATOR] = out if err == 0 else None
    finally:
        conv.close()
    return result
