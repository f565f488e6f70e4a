"""Every name an encoding goes by, harvested at generation time: the C
library converter's own names (the alias and module lines of its
gconv-modules files, and `iconv -l` for the converters built into it),
the web's encoding labels (weblabels.txt, from the npm package
whatwg-encoding), Python's codec aliases (encodings.aliases), and the C
library's locale aliases (locale.alias).

A name goes to the record whose converter it reaches: the same gconv
module, or for a built-in converter, the same answers to a fixed set of
probes.  The converter's names come first; a web label or a Python alias
whose key is free goes to the record its encoding names; one whose key a
name before it took is recorded as a conflict and follows the earlier
name.
"""
import encodings.aliases
import glob
import os
import re
import subprocess

import iconvdata

HERE = os.path.dirname(os.path.abspath(__file__))
GCONV_FILES = ("/usr/lib/*/gconv/gconv-modules", "/usr/lib/*/gconv/gconv-modules.d/*.conf")
WEBLABELS = os.path.join(HERE, "weblabels.txt")
LOCALE_ALIAS = "/usr/share/locale/locale.alias"


def key(name):
    return "".join(c for c in name.upper() if c not in "-_.")


def gconv():
    """The converter's alias lines (NAME -> module NAME) and modules."""
    aliases, modules = {}, set()
    for pattern in GCONV_FILES:
        for path in sorted(glob.glob(pattern)):
            with open(path) as f:
                for line in f:
                    parts = line.split()
                    if len(parts) >= 3 and parts[0] == "alias":
                        aliases[parts[1].rstrip("/").upper()] = parts[2].rstrip("/").upper()
                    elif len(parts) >= 4 and parts[0] == "module":
                        modules.update(p.rstrip("/").upper() for p in parts[1:3])
    modules.discard("INTERNAL")
    return aliases, modules


def iconvnames():
    """Every name `iconv -l` prints, as it prints it."""
    out = subprocess.run(["iconv", "-l"], capture_output=True, text=True, check=True).stdout
    return [n.rstrip("/") for n in re.split(r"[,\s]+", out) if n.rstrip("/")]


def weblabels():
    with open(WEBLABELS) as f:
        return [tuple(line.split("\t")) for line in f.read().splitlines()
                if line and not line.startswith("#")]


def localealiases():
    """(alias, locale) pairs of the C library's locale alias file."""
    pairs = []
    if os.path.exists(LOCALE_ALIAS):
        with open(LOCALE_ALIAS, encoding="latin-1") as f:
            for line in f:
                parts = line.split()
                if len(parts) == 2 and not parts[0].startswith("#"):
                    pairs.append((parts[0], parts[1]))
    return pairs


# --- which converter a name reaches -------------------------------------------

PAIR_LEADS = (0x00, 0x0A, 0x41, 0x7F, 0x80, 0x8E, 0x8F, 0xA1, 0xC3, 0xD8, 0xDC, 0xE0, 0xFE, 0xFF)
WIDE_PROBES = (0x41, 0xE9, 0x20AC, 0xD800, 0xFEFF, 0xFFFE, 0x1F600, 0x10FFFF, 0x110000)
ENCODE_PROBES = tuple(range(0x400)) + (0x20AC, 0x3042, 0x4E00, 0xAC00, 0xD7FF, 0xE000, 0xFEFF,
                                       0xFFFD, 0xFFFE, 0x10000, 0x1F600, 0x10FFFF)


def _answers(name, sequences, codepoints):
    return (tuple(tuple(iconvdata.decodeone(name, s) or ()) for s in sequences),
            tuple(iconvdata.encodeone(name, cp) for cp in codepoints))


def quickprint(name):
    """Answers to a few probes: names that differ here differ."""
    return _answers(name, [bytes([a]) for a in range(256)], range(0x80, 0x180))


def fullprint(name):
    """Answers to the probes that tell the built-in converters apart."""
    pairs = [bytes([a, b]) for a in PAIR_LEADS for b in range(256)]
    wide = [v.to_bytes(4, order) for v in WIDE_PROBES for order in ("big", "little")]
    return _answers(name, [bytes([a]) for a in range(256)] + pairs + wide, ENCODE_PROBES)


class converters:
    """The converter each name reaches."""

    def __init__(self):
        self.aliases, self.modules = gconv()
        self.quick, self.full = {}, {}

    def module(self, name):
        n = name.upper()
        n = self.aliases.get(n, n)
        return n if n in self.modules else None

    def same(self, a, b):
        """Whether names a and b reach the same converter."""
        ma, mb = self.module(a), self.module(b)
        if ma is not None and mb is not None:
            return ma == mb
        for n in (a, b):
            if n not in self.quick:
                self.quick[n] = quickprint(n)
        if self.quick[a] != self.quick[b]:
            return False
        for n in (a, b):
            if n not in self.full:
                self.full[n] = fullprint(n)
        return self.full[a] == self.full[b]

    def samedecode(self, a, b):
        """Whether a and b decode every one- and two-byte offer alike."""
        offers = [bytes([x]) for x in range(256)] + [bytes([x, y]) for x in range(256) for y in range(256)]
        return iconvdata.decode(a, offers) == iconvdata.decode(b, offers)


# --- the names of each record ---------------------------------------------------

class assignment:
    """The names of each entry of the codeset list, and the conflicts."""

    def __init__(self, entries, converter):
        self.names = {e[0]: [] for e in entries}
        self.taken = {}       # key -> (entry, source)
        self.conflicts = []   # (name, source, its encoding, the entry that has it)
        self.unmatched = []   # iconv names of no entry
        self.conv = converters()
        convs = [(e, converter(e)) for e in entries]
        convs = [(e, c) for e, c in convs if c is not None]
        for e in entries:
            self.give(e, e[0], "list")
            for a in e[3]:
                self.check(e, converter(e), a)
                self.give(e, a, "list")
        for n in iconvnames():
            owners = [e for e, c in convs if self.reaches(n, c)]
            if len(owners) > 1 and self.conv.module(n) is None:
                # Among converters that answer alike, a built-in name is
                # one of the built-in converters'.
                owners = [e for e in owners if self.conv.module(converter(e)) is None]
            if len(owners) > 1:
                raise RuntimeError(f"{n} reaches the converters of "
                                   + ", ".join(e[0] for e in owners))
            if owners:
                self.give(owners[0], n, "iconv")
            elif key(n) not in self.taken:
                # The converter's name for an encoding with no record is
                # still its name: no other source may take it.
                self.taken[key(n)] = ((n, None, None, []), "iconv")
                self.unmatched.append(n)
        withconv = {e[0] for e, _ in convs}
        for label, encoding in weblabels():
            owner = self.owner(encoding)
            if owner is not None and owner[0] in withconv:
                self.give(owner, label, "web", encoding)
        codecs = sorted(set(encodings.aliases.aliases.values()))
        owners = {c: self.pythonowner(c) for c in codecs}
        for alias, codec in sorted(encodings.aliases.aliases.items()) + [(c, c) for c in codecs]:
            owner = owners[codec]
            if owner is not None and owner[0] in withconv:
                self.give(owner, alias, "python", codec)

    def reaches(self, name, conv):
        m = self.conv.module(name)
        if m is not None:
            return m == self.conv.module(conv)
        return self.conv.same(name, conv)

    def check(self, entry, conv, alias):
        """A hand-written alias the converter knows names the entry's converter."""
        if conv is None or not iconvdata.known(alias) or self.reaches(alias, conv):
            return
        if not self.conv.samedecode(alias, conv):
            raise RuntimeError(f"{entry[0]}: alias {alias} is another converter than {conv}")

    def owner(self, name):
        t = self.taken.get(key(name))
        return t[0] if t else None

    def pythonowner(self, codec):
        """The entry of a Python codec: its own name's, or the one entry
        that those of its aliases taken before name."""
        own = self.owner(codec)
        if own is not None:
            return own
        owners = {self.taken[key(a)][0][0]: self.taken[key(a)][0]
                  for a, c in encodings.aliases.aliases.items()
                  if c == codec and key(a) in self.taken and self.taken[key(a)][1] != "python"}
        return next(iter(owners.values())) if len(owners) == 1 else None

    def give(self, entry, name, source, encoding=None):
        k = key(name)
        if k in self.taken:
            had = self.taken[k][0]
            if had[0] != entry[0]:
                if source == "list":
                    raise RuntimeError(f"{name} is a name of {had[0]} and {entry[0]}")
                self.conflicts.append((name, source, encoding, had[0]))
            return
        self.taken[k] = (entry, source)
        if name != entry[0]:
            self.names[entry[0]].append(name)

    def locales(self, supported):
        """Locale aliases as (name, canonical codeset), for those whose
        codeset has a record and whose name no supported locale has."""
        found = []
        for alias, locale in localealiases():
            codeset = locale.partition(".")[2].partition("@")[0]
            owner = self.owner(codeset) if codeset else None
            if owner is not None and alias not in supported:
                found.append((alias, owner))
        return found
