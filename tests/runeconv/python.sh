#!/usr/bin/env bash
# Maximal subparts and policies, against Python's codecs; the cases are
# shared among the shards.
# shards: 3
. "$(dirname "$0")/lib.sh"
need python3 "maximal subparts and policies not compared with Python"

cat >oracle.py <<'EOF'
import random, subprocess, sys
tool, utf16 = sys.argv[1], sys.argv[2] == "built"
shard, shards = int(sys.argv[3]), int(sys.argv[4])
# Each case: what it covers, and its bytes.
cases = [
    ("truncated 3-byte", b"a\xe2\x82b"), ("truncated at end", b"\xf0\x9f\x98"),
    ("surrogate", b"\xed\xa0\x80"), ("overlong 2-byte", b"\xc0\xaf"),
    ("overlong 3-byte", b"\xe0\x80\xaf"), ("above U+10FFFF", b"\xf4\x90\x80\x80"),
    ("5-byte form", b"\xf8\x88\x80\x80\x80"), ("lone continuations", b"\x80\xbf\x80"),
    ("F5-FF", b"\xf5\xfe\xff"), ("prefix then ASCII", b"\xf0\x90\x80A"),
    ("two prefixes", b"\xe2\x82\xe2\x82\xac"), ("last valid", b"\xf4\x8f\xbf\xbf"),
    ("U+FFFD itself", b"\xef\xbf\xbd"), ("BOM kept", b"\xef\xbb\xbfx"),
]
pieces = [c for _, c in cases] + [b"a", b"\xc3\xa9", b"\xe2\x82\xac", b"\xf0\x9f\x98\x80", b"\n"]
rng = random.Random(11)
for i in range(150):
    if i % 2:
        data = bytes(rng.randrange(256) for _ in range(rng.randrange(60)))
    else:
        data = b"".join(rng.choice(pieces) for _ in range(rng.randrange(20)))
    cases.append(("random %d" % i, data))
handlers = [("replace", "replace"), ("escape", "backslashreplace"), ("skip", "ignore")]
bad = 0
for what, data in cases[shard::shards]:
    for policy, handler in handlers:
        got = subprocess.run([tool, "-f", "UTF-8", "-t", "UTF-8", "--invalid=" + policy],
                             input=data, capture_output=True).stdout
        if got != data.decode("utf-8", handler).encode("utf-8"):
            print("FAIL Python %s, --invalid=%s: %r gives %r" % (what, policy, data, got))
            bad += 1
# Unencodable characters: -t C is Latin-1, as Python's latin-1 codec.
text = "a\xe9\u20ac\U0001f600\xff\u0100"
for policy, handler in [("escape", "backslashreplace"), ("xml", "xmlcharrefreplace")][shard::shards]:
    got = subprocess.run([tool, "-f", "UTF-8", "-t", "C", "--unencodable=" + policy],
                         input=text.encode("utf-8"), capture_output=True).stdout
    if got != text.encode("latin-1", handler):
        print("FAIL Python --unencodable=%s: %r" % (policy, got))
        bad += 1
# UTF-16 with lone and misplaced surrogates, in whole units: the tool keeps
# in step with the units, one replacement per bad unit, as Python does.
units = [b"a\x00", b"\x00\xd8", b"\x00\xdc", b"\x3d\xd8", b"\x00\xde", b"\xe9\x00", b"\n\x00"]
for i in range(200 if utf16 else 0):
    le = b"".join(rng.choice(units) for _ in range(rng.randrange(12)))
    be = bytes(b for j in range(0, len(le), 2) for b in (le[j + 1], le[j]))
    if i % shards != shard:
        continue
    for order, data in (("le", le), ("be", be)):
        got = subprocess.run([tool, "-f", "UTF-16" + order.upper(), "-t", "UTF-8"],
                             input=data, capture_output=True).stdout
        if got != data.decode("utf-16-" + order, "replace").encode("utf-8"):
            print("FAIL Python utf-16-%s: %r gives %r" % (order, data, got))
            bad += 1
print("%d cases of shard %d/%d, %d failed" % (len(cases[shard::shards]), shard, shards, bad))
sys.exit(1 if bad else 0)
EOF
utf16=built
built UTF-16LE UTF-16BE || {
	utf16="not built in"
	skipped "UTF-16LE and UTF-16BE are not both built in: their units not compared"
}
verdict "policies and maximal subparts as Python" python3 oracle.py "$tool" "$utf16" "$shard" "$shards"
finish
