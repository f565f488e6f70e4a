#!/usr/bin/env bash
# Runs the built runeconv as a user would, on files and pipes, and checks
# its output, its messages and its exit status; against iconv, wc and
# Python where they are installed (each comparison says so when skipped).
#   runeconv_test.sh RUNECONV VERSION
set -u
tool=$1
version=$2
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
cd "$work" || exit 2
unset LC_ALL LC_CTYPE
export LANG=C.UTF-8
failures=0

fail() {
	echo "FAIL $*"
	failures=$((failures + 1))
}
# expect NAME STATUS STDOUT-FILE STDERR-FILE -- COMMAND...: runs COMMAND
# and compares. A file argument of '-' skips that comparison.
expect() {
	local name=$1 status=$2 out=$3 err=$4
	shift 5
	"$@" >got.out 2>got.err
	local rc=$?
	local bad=""
	[ "$rc" = "$status" ] || bad="$bad status $rc (want $status);"
	[ "$out" = - ] || cmp -s got.out "$out" || bad="$bad stdout differs;"
	[ "$err" = - ] || cmp -s got.err "$err" || bad="$bad stderr differs;"
	if [ -n "$bad" ]; then
		fail "$name:$bad"
		echo "  stdout:"; od -c got.out | head -8 | sed 's/^/    /'
		echo "  stderr:"; sed 's/^/    /' got.err | head -8
	else
		echo "ok   $name"
	fi
}
# want FORMAT ARGS...: a new file holding printf's output; prints its name.
want() {
	local f
	f=$(mktemp -p . want.XXXXXX) && printf "$@" >"$f" && echo "$f"
}
# usage NAME STDERR-LINE COMMAND...: a usage error: exit 2, nothing on
# standard output, and STDERR-LINE as the first line of standard error.
usage() {
	local name=$1 line=$2
	shift 2
	"$@" >got.out 2>got.err
	local rc=$?
	if [ "$rc" != 2 ] || [ -s got.out ] || [ "$(head -n 1 got.err)" != "$line" ]; then
		fail "$name: status $rc, stdout $(wc -c <got.out) bytes, stderr:"
		sed 's/^/    /' got.err | head -4
	else
		echo "ok   $name"
	fi
}
skipped() { echo "SKIP $*"; }
have() { command -v "$1" >/dev/null 2>&1; }
empty=$(want '')

printf 'a\xc3\xa9\xe2\x82\xac\xff' >mixed.txt

# Converting: bad bytes and unencodable runes replaced, dropped or escaped.
expect "utf8 to C replaces with ?" 1 "$(want 'a\xe9??')" \
	"$(want 'runeconv: mixed.txt: 1 invalid byte, 1 unencodable rune\n')" -- \
	"$tool" -f UTF-8 -t C mixed.txt
printf '\xff\xfe\xe2\x82\xac\xe2\x82\xac' >two.txt
expect "plural counts" 1 - "$(want 'runeconv: two.txt: 2 invalid bytes, 2 unencodable runes\n')" -- \
	"$tool" -f UTF-8 -t C two.txt
expect "utf8 to C skips" 1 "$(want 'a\xe9')" - -- "$tool" -f UTF-8 -t C -s mixed.txt
expect "replacement as U+XXXX" 1 "$(want 'a\xe9**')" - -- "$tool" -f UTF-8 -t C -r U+2A mixed.txt
expect "replacement, leading zeros" 1 "$(want 'a\xe9AA')" - -- "$tool" -f UTF-8 -t C -r U+000000041 mixed.txt
expect "replacement as a character" 1 "$(want 'a\xc3\xa9\xe2\x82\xac#')" - -- \
	"$tool" -f UTF-8 -r '#' mixed.txt
expect "utf8 to utf8 uses U+FFFD" 1 "$(want 'a\xc3\xa9\xe2\x82\xac\xef\xbf\xbd')" - -- \
	"$tool" -f UTF-8 mixed.txt
expect "escape both" 1 "$(want 'a\xe9\\u20ac\\xff')" - -- \
	"$tool" -f UTF-8 -t C --invalid=escape --unencodable=escape mixed.txt
expect "xml for unencodable, skip for invalid" 1 "$(want 'a\xe9&#8364;')" - -- \
	"$tool" -f UTF-8 -t C -r U+2A --invalid=skip --unencodable=xml mixed.txt
expect "-r after a policy sets both to replace" 1 "$(want 'a\xe9**')" - -- \
	"$tool" -f UTF-8 -t C --invalid=skip --unencodable=xml -r U+2A mixed.txt
expect "xml keeps what TO encodes" 1 "$(want 'a\xe9&#8364;?')" - -- \
	"$tool" -f UTF-8 -t C --unencodable=xml mixed.txt
printf 'ok\nab\xe2\x82\xacc\n' >stop1.txt
printf 'never read\n' >stop2.txt
expect "stop: output up to the problem, then the report" 1 "$(want 'ok\nab')" \
	"$(want 'stop1.txt:2:3: U+20AC cannot be encoded in C (byte offset 5)\n')" -- \
	"$tool" -f UTF-8 -t C --unencodable=stop stop1.txt stop2.txt
expect "stop at a bad byte" 1 "$(want 'a\xc3\xa9\xe2\x82\xac')" \
	"$(want -- '-:1:4: invalid byte 0xFF (byte offset 6)\n')" -- \
	bash -c "'$tool' -f UTF-8 --invalid=stop <mixed.txt"
printf 'a\xe2\x82b\xf0\x9f' >subparts.txt
expect "one replacement per maximal subpart" 1 "$(want 'a?b?')" - -- "$tool" -f UTF-8 -t C subparts.txt
expect "--per-byte: one per byte" 1 "$(want 'a??b??')" - -- "$tool" -f UTF-8 -t C --per-byte subparts.txt

# Bad values of options: one line naming the option, exit 2, nothing written.
usage "replacement TO cannot encode" "runeconv: -r U+20AC: C cannot encode it" \
	"$tool" -f UTF-8 -t C -r U+20AC mixed.txt
while IFS='|' read -r value why; do
	usage "replacement '$value'" "runeconv: -r $value: $why" "$tool" -f UTF-8 -r "$value" mixed.txt
done <<'EOF'
U+ 43|give U+XXXX or 0xXXXX (one to six hex digits) or one character
0x0x42|give U+XXXX or 0xXXXX (one to six hex digits) or one character
U+0x41|give U+XXXX or 0xXXXX (one to six hex digits) or one character
U+ZZ|give U+XXXX or 0xXXXX (one to six hex digits) or one character
U+|give U+XXXX or 0xXXXX (one to six hex digits) or one character
U+1000041|give U+XXXX or 0xXXXX (one to six hex digits) or one character
ab|give U+XXXX or 0xXXXX (one to six hex digits) or one character
U+D800|not a Unicode scalar value
U+DFFF|not a Unicode scalar value
U+110000|not a Unicode scalar value
EOF
usage "replacement as a long option" "runeconv: --replace U+110000: not a Unicode scalar value" \
	"$tool" --replace=U+110000 mixed.txt
usage "unknown policy" \
	"runeconv: --invalid ignore: unknown policy; give one of replace, skip, escape, stop" \
	"$tool" --invalid=ignore mixed.txt
usage "xml is for characters only" \
	"runeconv: --invalid xml: unknown policy; give one of replace, skip, escape, stop" \
	"$tool" --invalid=xml mixed.txt
usage "unknown unencodable policy" \
	"runeconv: --unencodable nope: unknown policy; give one of replace, skip, escape, xml, stop" \
	"$tool" --unencodable=nope mixed.txt
for value in -1 x '' 1e3; do
	usage "--max-errors=$value" "runeconv: --max-errors $value: give a number of problems, 0 for all" \
		"$tool" -c --max-errors="$value" mixed.txt
done
mkdir folder
usage "-o onto a folder" "runeconv: -o folder: Is a directory" "$tool" -o folder mixed.txt
usage "--bom where TO has no U+FEFF" "runeconv: --bom: C cannot encode U+FEFF" "$tool" -t C --bom mixed.txt
usage "-r and -s" "runeconv: -r and -s exclude each other" "$tool" -s -r '?' mixed.txt
usage "-c and -x" "runeconv: -c and --dump exclude each other" "$tool" -c --dump mixed.txt
expect "-c -c is -c" 1 - - -- "$tool" -f UTF-8 -c -c mixed.txt

# Option errors as getopt_long words them, naming the option as written.
while IFS='|' read -r arg line; do
	usage "option $arg" "$line" "$tool" "$arg" mixed.txt
done <<'EOF'
--check=yes|runeconv: option '--check' doesn't allow an argument
--skip=1|runeconv: option '--skip' doesn't allow an argument
--c|runeconv: option '--c' is ambiguous; possibilities: '--check' '--count'
--frobnicate|runeconv: unrecognized option '--frobnicate'
-q|runeconv: invalid option -- 'q'
EOF
usage "option without its value" "runeconv: option requires an argument -- 'f'" "$tool" -f

# C to UTF-8: every byte is the character of the same value.
for ((b = 0; b < 256; b++)); do printf "\\x$(printf %02x $b)"; done >bytes.bin
if have iconv; then
	iconv -f ISO-8859-1 -t UTF-8 bytes.bin >bytes.utf8
	expect "C to utf8, all 256 bytes, as iconv" 0 bytes.utf8 "$empty" -- "$tool" -f C -t UTF-8 bytes.bin
	expect "utf8 back to C" 0 bytes.bin "$empty" -- "$tool" -f UTF-8 -t C bytes.utf8
	expect "clean copy" 0 bytes.utf8 "$empty" -- "$tool" -f C.UTF-8 bytes.utf8
	printf '\xef\xbb\xbfhi' >bom.txt
	iconv -f UTF-8 -t UTF-8 bom.txt >bom.iconv
	expect "a leading U+FEFF is kept, as iconv keeps it" 0 bom.iconv - -- "$tool" -f UTF-8 bom.txt
else
	skipped "iconv is not installed: no comparison of C to UTF-8 with iconv"
	"$tool" -f C -t UTF-8 bytes.bin >bytes.utf8
fi
expect "--bom writes U+FEFF first, once" 0 "$(want '\xef\xbb\xbfab')" - -- \
	bash -c "printf a >a.txt; printf b >b.txt; '$tool' -f UTF-8 --bom a.txt b.txt"

# Maximal subparts and policies, against Python's codecs.
if have python3; then
	cat >oracle.py <<'EOF'
import random, subprocess, sys
tool = sys.argv[1]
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
for what, data in cases:
    for policy, handler in handlers:
        got = subprocess.run([tool, "-f", "UTF-8", "-t", "UTF-8", "--invalid=" + policy],
                             input=data, capture_output=True).stdout
        if got != data.decode("utf-8", handler).encode("utf-8"):
            print("FAIL Python %s, --invalid=%s: %r gives %r" % (what, policy, data, got))
            bad += 1
# Unencodable characters: -t C is Latin-1, as Python's latin-1 codec.
text = "a\xe9\u20ac\U0001f600\xff\u0100"
for policy, handler in [("escape", "backslashreplace"), ("xml", "xmlcharrefreplace")]:
    got = subprocess.run([tool, "-f", "UTF-8", "-t", "C", "--unencodable=" + policy],
                         input=text.encode("utf-8"), capture_output=True).stdout
    if got != text.encode("latin-1", handler):
        print("FAIL Python --unencodable=%s: %r" % (policy, got))
        bad += 1
# UTF-16 with lone and misplaced surrogates, in whole units: the tool keeps
# in step with the units, one replacement per bad unit, as Python does.
units = [b"a\x00", b"\x00\xd8", b"\x00\xdc", b"\x3d\xd8", b"\x00\xde", b"\xe9\x00", b"\n\x00"]
for i in range(200):
    le = b"".join(rng.choice(units) for _ in range(rng.randrange(12)))
    be = bytes(b for j in range(0, len(le), 2) for b in (le[j + 1], le[j]))
    for order, data in (("le", le), ("be", be)):
        got = subprocess.run([tool, "-f", "UTF-16" + order.upper(), "-t", "UTF-8"],
                             input=data, capture_output=True).stdout
        if got != data.decode("utf-16-" + order, "replace").encode("utf-8"):
            print("FAIL Python utf-16-%s: %r gives %r" % (order, data, got))
            bad += 1
print("%d cases, %d failed" % (len(cases), bad))
sys.exit(1 if bad else 0)
EOF
	if python3 oracle.py "$tool"; then echo "ok   policies and maximal subparts as Python"; else fail "Python oracle"; fi
else
	skipped "python3 is not installed: maximal subparts and policies not compared with Python"
fi

# Checking: FILE:LINE:COLUMN on standard output; the name as written.
{ printf 'first line\n'; for ((i = 0; i < 1000; i++)); do printf '\xc3\xa9'; done
  printf 'x\xe2\x82y\xff\n\xe2\x82\xac'; } >late.txt
expect "check on a pipe" 1 "$(want '%s\n' \
	'-:2:1002: invalid sequence 0xE2 0x82 (byte offset 2012)' \
	'-:2:1005: invalid byte 0xFF (byte offset 2015)')" "$empty" -- \
	bash -c "cat late.txt | '$tool' -f UTF-8 -c"
expect "check against TO" 1 "$(want '%s\n' \
	'late.txt:2:1002: invalid sequence 0xE2 0x82 (byte offset 2012)' \
	'late.txt:2:1005: invalid byte 0xFF (byte offset 2015)' \
	'late.txt:3:1: U+20AC cannot be encoded in C (byte offset 2017)')" "$empty" -- \
	"$tool" -f UTF-8 -t C -c late.txt
expect "check -t C on what C encodes" 0 "$empty" "$empty" -- bash -c "printf 'caf\\xc3\\xa9\\n' | '$tool' -f UTF-8 -t C -c"
head -c 25 /dev/zero | tr '\0' '\377' >ff.bin
{ for ((i = 0; i < 20; i++)); do printf 'ff.bin:1:%d: invalid byte 0xFF (byte offset %d)\n' $((i + 1)) $i; done
  printf 'ff.bin: 5 more problems not shown, 25 in all\n'; } >ff.want
expect "check reports 20, then counts" 1 ff.want "$empty" -- "$tool" -f UTF-8 -c ff.bin
expect "--max-errors=1" 1 "$(want 'ff.bin:1:1: invalid byte 0xFF (byte offset 0)\nff.bin: 24 more problems not shown, 25 in all\n')" - -- \
	"$tool" -f UTF-8 -c --max-errors=1 ff.bin
"$tool" -f UTF-8 -c --max-errors=0 ff.bin >all.out
[ "$(wc -l <all.out)" = 25 ] && ! grep -q 'not shown' all.out && echo "ok   --max-errors=0 shows all" ||
	fail "--max-errors=0 shows $(wc -l <all.out) lines"
expect "check clean" 0 "$empty" "$empty" -- "$tool" -f UTF-8 -c bytes.utf8
expect "check --per-byte: each byte a problem and a column" 1 "$(want '%s\n' \
	'subparts.txt:1:2: invalid byte 0xE2 (byte offset 1)' \
	'subparts.txt:1:3: invalid byte 0x82 (byte offset 2)' \
	'subparts.txt:1:5: invalid byte 0xF0 (byte offset 4)' \
	'subparts.txt:1:6: invalid byte 0x9F (byte offset 5)')" "$empty" -- \
	"$tool" -f UTF-8 -c --per-byte subparts.txt

# Dumping: offset, bytes, value, and the character as a terminal can show it.
printf 'A\xc3\xa9\t\xf0\x9f\x98\x80\xed\xa0\x80e\xcc\x81\xe2\x80\x8b\xe2\x80\xae\xcd\xb8\xe2\x82' >dump.txt
expect "dump" 1 "$(want '%s\n' \
	'         0  41                 U+0041  A' \
	'         1  C3 A9              U+00E9  é' \
	'         3  09                 U+0009' \
	'         4  F0 9F 98 80        U+1F600  😀' \
	'         8  ED                 invalid' \
	'         9  A0                 invalid' \
	'        10  80                 invalid' \
	'        11  65                 U+0065  e' \
	'        12  CC 81              U+0301  ◌́' \
	'        14  E2 80 8B           U+200B' \
	'        17  E2 80 AE           U+202E' \
	'        20  CD B8              U+0378' \
	'        22  E2 82              invalid')" "$empty" -- "$tool" -f UTF-8 -x dump.txt
expect "dump -t C marks what C cannot encode" 1 "$(want '%s\n%s\xe9\n%s\n' \
	'         0  41                 U+0041  A' \
	'         1  C3 A9              U+00E9  ' \
	'         3  E2 82 AC           U+20AC  unencodable in C')" - -- \
	bash -c "printf 'A\\xc3\\xa9\\xe2\\x82\\xac' | '$tool' -f UTF-8 -t C -x"
expect "dump of several files, offsets restarting" 0 "$(want '%s\n' \
	'==> a.txt <==' \
	'         0  61                 U+0061  a' \
	'' \
	'==> b.txt <==' \
	'         0  62                 U+0062  b')" "$empty" -- "$tool" -f UTF-8 -x a.txt b.txt

# Counting: lines, characters, bytes (wc's order), invalid, unencodable.
printf 'one\ntwo \xce\xbb\n\xff\xe2\x82\xac' >count.txt
printf 'ab\ncd' >count2.txt
expect "count, per file and in all" 1 "$(want '%s\n' \
	'         2         11         15          1          2 count.txt' \
	'         1          5          5          0          0 count2.txt' \
	'         3         16         20          1          2 total')" "$empty" -- \
	"$tool" -f UTF-8 -t C -n count.txt count2.txt
expect "count of a folder: reported, no line, nothing in total" 2 "$(want '%s\n' \
	'         1          5          5          0          0 count2.txt' \
	'         1          5          5          0          0 total')" \
	"$(want 'runeconv: folder: Is a directory\n')" -- "$tool" -f UTF-8 -n folder count2.txt
if have wc; then
	"$tool" -f UTF-8 -n bytes.utf8 count2.txt | awk '{print $1, $2, $3, $6}' >ours.count
	LC_ALL=C.UTF-8 wc -l -m -c bytes.utf8 count2.txt | awk '{print $1, $2, $3, $4}' >wc.count
	if cmp -s ours.count wc.count; then echo "ok   count as wc -lmc"; else fail "count differs from wc -lmc"; fi
else
	skipped "wc is not installed: counts not compared with wc"
fi

# Output files: -o replaces FILE only when all went well.
printf 'caf\xe9\n' >notes.txt
chmod 640 notes.txt
expect "-o in place" 0 "$empty" "$empty" -- "$tool" -f C -t UTF-8 -o notes.txt notes.txt
if cmp -s notes.txt "$(want 'caf\xc3\xa9\n')" && [ "$(stat -c %a notes.txt)" = 640 ]; then
	echo "ok   -o in place: converted, permissions kept"
else
	fail "-o in place: $(od -c notes.txt | head -1), mode $(stat -c %a notes.txt)"
fi
printf 'caf\xe9\n' >target.txt
ln -s target.txt link.txt
expect "-o through a symbolic link" 0 "$empty" "$empty" -- "$tool" -f C -t UTF-8 -o link.txt link.txt
if [ -L link.txt ] && cmp -s target.txt "$(want 'caf\xc3\xa9\n')"; then
	echo "ok   -o through a symbolic link: the link kept, its target converted"
else
	fail "-o through a symbolic link: $(ls -l link.txt target.txt)"
fi
cp notes.txt before.txt
expect "-o after a failed read leaves FILE" 2 "$empty" - -- "$tool" -f UTF-8 -o notes.txt count2.txt folder
cmp -s notes.txt before.txt && echo "ok   -o: FILE as it was" || fail "-o changed FILE after a failure"
[ "$(ls notes.txt* | wc -l)" = 1 ] && echo "ok   -o: no file left behind" || fail "-o left $(ls notes.txt*)"
expect "-o - is standard output" 0 "$(want 'ab\ncd')" "$empty" -- "$tool" -f UTF-8 -o - count2.txt
[ ! -e ./- ] && echo "ok   -o - makes no file" || fail "-o - made a file named -"
expect "-o to a new file" 1 "$(want '')" - -- "$tool" -f UTF-8 -t C -o new.txt mixed.txt
cmp -s new.txt "$(want 'a\xe9??')" && echo "ok   -o new file written" || fail "-o new file"
usage "-o in a missing folder" "runeconv: -o nosuch/x.txt: cannot create a file beside it: No such file or directory" \
	"$tool" -o nosuch/x.txt mixed.txt
if [ "$(id -u)" != 0 ]; then
	mkdir ro && chmod 555 ro
	usage "-o in a read-only folder" "runeconv: -o ro/x.txt: cannot create a file beside it: Permission denied" \
		"$tool" -o ro/x.txt mixed.txt
else
	skipped "running as root: a read-only folder cannot be tested"
fi

# An input that is the output is left alone, and the others are done.
printf 'keep\n' >self.txt
printf 'other\n' >other.txt
expect "input is output" 2 - "$(want 'runeconv: self.txt: input file is output file\n')" -- \
	bash -c "'$tool' -f UTF-8 self.txt other.txt >>self.txt"
cmp -s self.txt "$(want 'keep\nother\n')" && echo "ok   input is output: not read" || fail "input is output: $(cat self.txt)"
expect "standard input is output" 2 - "$(want 'runeconv: -: input file is output file\n')" -- \
	bash -c "'$tool' -f UTF-8 <self.txt >>self.txt"

# Trouble: exit status 2 with a message naming what went wrong.
expect "missing file, the others still done" 2 "$(want 'a\xc3\xa9\xe2\x82\xac')" \
	"$(want 'runeconv: nosuch: No such file or directory\n')" -- \
	bash -c "printf 'a\\xc3\\xa9' >one; printf '\\xe2\\x82\\xac' >two; '$tool' -f UTF-8 one nosuch two"
usage "unknown locale" "runeconv: -f klingon: unknown locale or codeset" "$tool" -f klingon mixed.txt
usage "unknown output locale" "runeconv: --to klingon-8: unknown locale or codeset" "$tool" --to=klingon-8 mixed.txt
usage "unknown environment codeset" 'runeconv: LANG=xx_YY.FOO: unknown codeset "FOO"' \
	env LANG=xx_YY.FOO "$tool" mixed.txt
usage "LC_ALL before LANG" 'runeconv: LC_ALL=de_DE.BAR@euro: unknown codeset "BAR"' \
	env LANG=C.UTF-8 LC_ALL=de_DE.BAR@euro "$tool" mixed.txt
expect "environment locale used" 0 "$(want 'x\xc3\xa9')" - -- \
	bash -c "printf 'x\\xc3\\xa9' | LC_ALL=de_DE.utf8 '$tool' -t UTF-8"
expect "nothing set means C" 0 bytes.bin - -- env -u LANG "$tool" -t C bytes.bin
for m in "" -c -x -n; do
	expect "write error ${m:-converting}" 2 - "$(want 'runeconv: write error: No space left on device\n')" -- \
		bash -c "'$tool' -f UTF-8 $m ff.bin bytes.utf8 2>&1 >/dev/full | grep -v ': [0-9]* invalid' >&2; exit \${PIPESTATUS[0]}"
done
expect "directory" 2 "$empty" "$(want 'runeconv: .: Is a directory\n')" -- "$tool" .
expect "version from the project" 0 "$(want 'runeconv (runeio) %s\n' "$version")" "$empty" -- "$tool" --version
expect "help" 0 - "$empty" -- "$tool" --help
for word in '^Usage: runeconv' -- '--check' '--dump' '--count' '^  escape' '^  xml' '^  stop'; do
	[ "$word" = -- ] && continue
	grep -q -e "$word" got.out || fail "help lacks $word"
done

# Every name --list gives is one that -f takes.
"$tool" --list | awk '{print $1}' | while read -r name; do
	case $name in *[!A-Za-z0-9-]*) continue ;; esac
	"$tool" -f "$name" -t UTF-8 -c </dev/null || echo "FAIL listed name $name"
done | grep FAIL && failures=$((failures + 1))

# --list: a line per codeset, its aliases after it, each a name that -f and
# -t take for that codeset's record (a record that cannot encode U+FEFF
# names itself in --bom's refusal).
"$tool" --list >list.out
grep -v '^LL_TT\|^""' list.out | while read -r codeset aliases; do
	for name in "$codeset" $(printf '%s' "$aliases" | tr -d ,); do
		"$tool" -f "$name" -t UTF-8 -c </dev/null || echo "FAIL listed name $name: not taken by -f"
		said=$("$tool" -t "$name" --bom </dev/null 2>&1 >/dev/null)
		case $said in
		"" | "runeconv: --bom: $codeset "*) ;;
		"runeconv: the replacement U+003F: $codeset cannot encode it"*) ;;
		*) echo "FAIL listed name $name (of $codeset): $said" ;;
		esac
	done
done >list.fails
if [ -s list.fails ]; then cat list.fails; fail "--list"; else echo "ok   --list: each alias is its codeset's"; fi
for line in '^EUC-JP  .*UJIS' '^SHIFT_JIS  .*SJIS, ' '^CP1252  .*WINDOWS-1252' '^ISO-8859-1  .*LATIN1' '^UTF-8  .*cp65001' '^CP932  .*WINDOWS-31J'; do
	grep -q -e "$line" list.out || fail "--list has no line $line"
done

# Stateful encodings are known and refused as such; unknown names stay unknown.
while IFS='|' read -r opt name; do
	usage "$opt $name is stateful" "runeconv: $opt $name: stateful encoding, not supported" \
		"$tool" "$opt" "$name" mixed.txt
done <<'EOF'
-f|ISO-2022-JP
-f|csISO2022KR
-t|HZ
-t|UTF-7
-f|ja_JP.ISO-2022-JP
EOF
usage "stateful environment locale" "runeconv: LANG=ja_JP.ISO-2022-JP: stateful encoding, not supported" \
	env LANG=ja_JP.ISO-2022-JP "$tool" mixed.txt
usage "a near name is unknown" "runeconv: -f ISO-2022-XX: unknown locale or codeset" "$tool" -f ISO-2022-XX mixed.txt

# Byte-order marks: -f UTF-16 and -f UTF-32 read each file's leading mark
# and drop it, and -t UTF-16 and -t UTF-32 write one, as iconv does.
if have iconv; then
	printf 'h\xc3\xa9llo \xf0\x9f\x98\x80 \xe2\x82\xac\n\xef\xbb\xbfend\n' >text.u8
	for form in 16 32; do
		for order in LE BE; do
			iconv -f UTF-8 -t "UTF-$form$order" text.u8 >"$form$order.bare"
			printf '\xef\xbb\xbf' | iconv -f UTF-8 -t "UTF-$form$order" >"$form$order.mark"
			cat "$form$order.mark" "$form$order.bare" >"$form$order.marked"
			expect "--bom -t UTF-$form$order" 0 "$form$order.marked" "$empty" -- \
				"$tool" -f UTF-8 -t "UTF-$form$order" --bom text.u8
		done
		for input in "${form}LE.marked" "${form}BE.marked" "${form}LE.bare" "${form}BE.bare" "${form}LE.mark"; do
			if iconv -f "UTF-$form" -t UTF-8 "$input" >"$input.iconv" 2>/dev/null; then
				expect "-f UTF-$form $input as iconv" 0 "$input.iconv" "$empty" -- \
					"$tool" -f "UTF-$form" -t UTF-8 "$input"
				expect "-f UTF-$form $input on a pipe" 0 "$input.iconv" "$empty" -- \
					bash -c "cat '$input' | '$tool' -f UTF-$form -t UTF-8"
			else
				# Not in the order iconv reads without a mark: bad input for both.
				expect "-f UTF-$form $input: not the order read without a mark" 1 - - -- \
					"$tool" -f "UTF-$form" -t UTF-8 "$input"
			fi
		done
		iconv -f UTF-8 -t "UTF-$form" text.u8 >"$form.iconv"
		expect "-t UTF-$form byte for byte as iconv" 0 "$form.iconv" "$empty" -- \
			"$tool" -f UTF-8 -t "UTF-$form" text.u8
		expect "--bom -t UTF-$form: one mark" 0 "$form.iconv" "$empty" -- \
			"$tool" -f UTF-8 -t "UTF-$form" --bom text.u8
		iconv -f "UTF-$form" -t "UTF-$form" "${form}BE.marked" >"$form.again"
		expect "-f UTF-$form -t UTF-$form: BE in, as iconv out" 0 "$form.again" "$empty" -- \
			"$tool" -f "UTF-$form" -t "UTF-$form" "${form}BE.marked"
		expect "-f UTF-$form alone writes UTF-$form" 0 "$form.again" "$empty" -- \
			"$tool" -f "UTF-$form" "${form}BE.marked"
		cat "${form}LE.marked.iconv" "${form}BE.marked.iconv" >"$form.both"
		expect "-f UTF-$form: a mark per file" 0 "$form.both" "$empty" -- \
			"$tool" -f "UTF-$form" -t UTF-8 "${form}LE.marked" "${form}BE.marked"
	done
	printf '\xef\xbb\xbf' | iconv -f UTF-8 -t GB18030 >gb.mark
	iconv -f UTF-8 -t GB18030 text.u8 | cat gb.mark - >gb.want
	expect "--bom -t GB18030, which encodes all of Unicode" 0 gb.want "$empty" -- \
		"$tool" -f UTF-8 -t GB18030 --bom text.u8
	printf '\xfe\xff\xfe\xff\x00a\xfe\xff\x00b' >twomarks.txt
	iconv -f UTF-16 -t UTF-8 twomarks.txt >twomarks.iconv
	expect "a mark after the first is a character, as iconv reads it" 0 twomarks.iconv "$empty" -- \
		"$tool" -f UTF-16 -t UTF-8 twomarks.txt
	iconv -f UTF-8 -t UTF-16 bom.txt >bom16.iconv
	expect "a leading U+FEFF from UTF-8 kept, -t UTF-16 as iconv" 0 bom16.iconv "$empty" -- \
		"$tool" -f UTF-8 -t UTF-16 bom.txt
else
	skipped "iconv is not installed: byte-order marks not compared with iconv"
fi
usage "--bom where TO cannot encode U+FEFF" "runeconv: --bom: EUC-JP cannot encode U+FEFF" \
	"$tool" -t EUC-JP --bom mixed.txt
# Short inputs under a mark-chosen order: a prefix of a mark is text.
expect "-f UTF-16, a mark alone" 0 "$empty" "$empty" -- bash -c "printf '\\xff\\xfe' | '$tool' -f UTF-16 -t UTF-8"
expect "-f UTF-16, one byte" 1 "$(want '\xef\xbf\xbd')" - -- bash -c "printf '\\xff' | '$tool' -f UTF-16 -t UTF-8"
expect "-f UTF-32, half a mark" 1 "$(want '\xef\xbf\xbd')" - -- bash -c "printf '\\xff\\xfe' | '$tool' -f UTF-32 -t UTF-8"
expect "-f UTF-32, a big-endian mark then text" 0 "$(want 'a')" "$empty" -- \
	bash -c "printf '\\x00\\x00\\xfe\\xff\\x00\\x00\\x00a' | '$tool' -f UTF-32 -t UTF-8"
expect "-f UTF-16, empty" 0 "$empty" "$empty" -- "$tool" -f UTF-16 -t UTF-8 "$empty"
# Offsets count a dropped mark's bytes; columns count characters.
printf '\xfe\xff\x00a\xd8\x3d\x00b\x00\n' >marked16.txt
expect "check -f UTF-16: offsets after the mark" 1 \
	"$(want 'marked16.txt:1:2: invalid sequence 0xD8 0x3D (byte offset 4)\n')" "$empty" -- \
	"$tool" -f UTF-16 -t UTF-8 -c marked16.txt
expect "dump -f UTF-16 shows the mark" 1 "$(want '%s\n' \
	'         0  FE FF              byte-order mark, UTF-16BE' \
	'         2  00 61              U+0061  a' \
	'         4  D8 3D              invalid' \
	'         6  00 62              U+0062  b' \
	'         8  00 0A              U+000A')" "$empty" -- "$tool" -f UTF-16 -t UTF-8 -x marked16.txt
expect "dump in UTF-16 shows no characters" 0 "$(want '%s\n' \
	'         0  FF FE              byte-order mark, UTF-16LE' \
	'         2  61 00              U+0061')" "$empty" -- bash -c "printf '\\xff\\xfea\\x00' | '$tool' -f UTF-16 -x"
expect "count -f UTF-16: the mark's bytes, no character" 1 "$(want '%s\n' \
	'         1          3         10          2          0 marked16.txt')" "$empty" -- \
	"$tool" -f UTF-16 -t UTF-8 -n marked16.txt

# The codesets: real text each way, byte for byte as iconv, with -f and -t
# and through the environment's locale.
if have iconv; then
	while IFS='|' read -r codeset text; do
		printf '%s\n' "$text" >sample.utf8
		if ! iconv -f UTF-8 -t "$codeset" sample.utf8 >"sample.$codeset" 2>/dev/null; then
			skipped "iconv has no $codeset, or cannot write the sample: not compared"
			continue
		fi
		expect "$codeset to UTF-8 as iconv" 0 sample.utf8 "$empty" -- "$tool" -f "$codeset" -t UTF-8 "sample.$codeset"
		expect "UTF-8 to $codeset as iconv" 0 "sample.$codeset" "$empty" -- "$tool" -f UTF-8 -t "$codeset" sample.utf8
		cp sample.utf8 "sample.$codeset.utf8"
	done <<'EOF'
EUC-JP|日本語のテキスト、ｶﾀｶﾅと漢字、丂(JIS X 0212)。
SHIFT_JIS|日本語のテキスト、ｶﾀｶﾅと漢字。
CP932|①日本語のテキスト、ｶﾀｶﾅと漢字。
GB18030|中文文本，简体字。€ 😀 ᠠ
GBK|中文文本，简体字。
GB2312|中文文本，简体字。
BIG5|中文文本，繁體字。
BIG5-HKSCS|中文文本，繁體字，香港。
EUC-TW|中文文本，繁體字。
EUC-KR|한국어 텍스트, 漢字.
CP949|똠방각하 한국어.
JOHAB|한국어 텍스트.
ASCII|Plain text, 7 bits.
ISO-8859-1|Grüße, café, naïve.
ISO-8859-15|€ œuvre.
CP1252|“Quotes” – €, café.
KOI8-R|Привет, мир.
CP1251|Привет, мир.
ISO-8859-7|Ελληνικά.
TIS-620|ภาษาไทย
UTF-16BE|h€llo 😀
EOF
	while IFS='|' read -r var locale codeset; do
		if [ ! -f "sample.$codeset.utf8" ]; then
			skipped "no $codeset sample: $var=$locale not tried"
			continue
		fi
		expect "$var=$locale reads $codeset" 0 "sample.$codeset.utf8" "$empty" -- \
			env -u LANG "$var=$locale" "$tool" -t UTF-8 "sample.$codeset"
		expect "$var=$locale writes $codeset (-t '')" 0 "sample.$codeset" "$empty" -- \
			env -u LANG "$var=$locale" "$tool" -f UTF-8 -t '' "sample.$codeset.utf8"
		expect "$var=$locale copies $codeset" 0 "sample.$codeset" "$empty" -- \
			env -u LANG "$var=$locale" "$tool" "sample.$codeset"
	done <<'EOF'
LANG|ja_JP.eucJP|EUC-JP
LC_ALL|ja_JP.SJIS|SHIFT_JIS
LANG|zh_CN.GB18030|GB18030
LC_CTYPE|zh_TW|BIG5
LANG|ko_KR.euckr|EUC-KR
LANG|en_US|ISO-8859-1
LANG|ru_RU.KOI8-R|KOI8-R
EOF
	if [ -f sample.BIG5 ]; then
		expect "-t zh_TW.Big5, a locale name" 0 sample.BIG5 "$empty" -- \
			"$tool" -f UTF-8 -t zh_TW.Big5 sample.BIG5.utf8
	fi
	# A byte that begins no character, between characters: -s drops it,
	# as iconv -c does.  (After a byte that could begin one the two part:
	# iconv -c may drop the byte after it too, runeconv reads that byte
	# again.)
	while IFS='|' read -r codeset byte; do
		if [ ! -f "sample.$codeset" ]; then
			skipped "no $codeset sample: -s not compared with iconv -c"
			continue
		fi
		head -c 6 "sample.$codeset.utf8" | iconv -f UTF-8 -t "$codeset" >bad.in
		printf "$byte" >>bad.in
		tail -c +7 "sample.$codeset.utf8" | iconv -f UTF-8 -t "$codeset" >>bad.in
		iconv -c -f "$codeset" -t UTF-8 bad.in >bad.iconv 2>/dev/null
		if ! cmp -s bad.iconv "sample.$codeset.utf8"; then
			skipped "iconv -c drops more than $byte in $codeset here: not compared"
			continue
		fi
		expect "-s as iconv -c: $codeset $byte" 1 bad.iconv - -- "$tool" -s -f "$codeset" -t UTF-8 bad.in
	done <<'EOF'
EUC-JP|\xff
SHIFT_JIS|\xff
CP932|\xfd
GB18030|\xff
GB18030|\x80
GBK|\xff
BIG5|\xff
ISO-8859-7|\xff
ASCII|\xe9
EOF
else
	skipped "iconv is not installed: the codesets not compared with iconv"
fi

echo "$failures failed"
[ "$failures" = 0 ]
