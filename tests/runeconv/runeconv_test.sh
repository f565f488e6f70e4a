#!/usr/bin/env bash
# Runs the built runeconv on files and pipes and checks its output, its
# messages and its exit status.
#   runeconv_test.sh RUNECONV
set -u
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 2
unset LC_ALL LC_CTYPE
export LANG=C.UTF-8
failures=0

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
		echo "FAIL $name:$bad"
		echo "  stdout:"; od -c got.out | head -8 | sed 's/^/    /'
		echo "  stderr:"; sed 's/^/    /' got.err | head -8
		failures=$((failures + 1))
	else
		echo "ok   $name"
	fi
}
# want FORMAT ARGS...: a new file holding printf's output; prints its name.
want() {
	local f
	f=$(mktemp -p . want.XXXXXX) && printf "$@" >"$f" && echo "$f"
}
empty=$(want '')

printf 'a\xc3\xa9\xe2\x82\xac\xff' >mixed.txt

# Converting: bad bytes and unencodable runes replaced, or dropped.
expect "utf8 to C replaces with ?" 1 "$(want 'a\xe9??')" \
	"$(want 'runeconv: mixed.txt: 1 invalid bytes, 1 unencodable runes\n')" -- \
	"$tool" -f UTF-8 -t C mixed.txt
expect "utf8 to C skips" 1 "$(want 'a\xe9')" - -- "$tool" -f UTF-8 -t C -s mixed.txt
expect "replacement as U+XXXX" 1 "$(want 'a\xe9**')" - -- "$tool" -f UTF-8 -t C -r U+2A mixed.txt
expect "replacement as a character" 1 "$(want 'a\xc3\xa9\xe2\x82\xac#')" - -- \
	"$tool" -f UTF-8 -r '#' mixed.txt
expect "utf8 to utf8 uses U+FFFD" 1 "$(want 'a\xc3\xa9\xe2\x82\xac\xef\xbf\xbd')" - -- \
	"$tool" -f UTF-8 mixed.txt
expect "replacement the output cannot encode" 2 "$empty" - -- "$tool" -f UTF-8 -t C -r U+20AC mixed.txt
expect "bad replacement" 2 "$empty" - -- "$tool" -r U+ZZ mixed.txt

# C to UTF-8: every byte is the character of the same value.
for ((b = 0; b < 256; b++)); do printf "\\x$(printf %02x $b)"; done >bytes.bin
iconv -f ISO-8859-1 -t UTF-8 bytes.bin >bytes.utf8
expect "C to utf8, all 256 bytes" 0 bytes.utf8 "$empty" -- "$tool" -f C -t UTF-8 bytes.bin
expect "utf8 back to C" 0 bytes.bin "$empty" -- "$tool" -f UTF-8 -t C bytes.utf8
expect "clean copy" 0 bytes.utf8 "$empty" -- "$tool" -f C.UTF-8 bytes.utf8

# Checking: offsets count bytes from 0, on a pipe too.
{ for ((i = 0; i < 1000; i++)); do printf '\xc3\xa9'; done; printf 'x\xe2\x82y\xff'; } >late.txt
expect "check on a pipe" 1 "$empty" \
	"$(want '(standard input):2001: invalid byte 0xE2\n(standard input):2002: invalid byte 0x82\n(standard input):2004: invalid byte 0xFF\n')" -- \
	bash -c "cat late.txt | '$tool' -f UTF-8 -c"
head -c 25 /dev/zero | tr '\0' '\377' >ff.bin
{ for ((i = 0; i < 20; i++)); do printf 'ff.bin:%d: invalid byte 0xFF\n' $i; done
  printf 'ff.bin: 25 invalid bytes (first 20 shown)\n'; } >ff.want
expect "check reports 20, then counts" 1 "$empty" ff.want -- "$tool" -f UTF-8 -c ff.bin
expect "check clean" 0 "$empty" "$empty" -- "$tool" -f UTF-8 -c bytes.utf8

# Dumping: offset, bytes, value and the character when printable.
printf 'A\xc3\xa9\t\xf0\x9f\x98\x80\xed\xa0\x80' >dump.txt
expect "dump" 1 "$(want '%s\n' \
	'         0  41                 U+0041  A' \
	'         1  C3 A9              U+00E9  é' \
	'         3  09                 U+0009' \
	'         4  F0 9F 98 80        U+1F600  😀' \
	'         8  ED                 invalid' \
	'         9  A0                 invalid' \
	'        10  80                 invalid')" "$empty" -- "$tool" -f UTF-8 -x dump.txt
expect "dump in C shows only ASCII" 0 "$(want '%s\n' \
	'         0  41                 U+0041  A' \
	'         1  E9                 U+00E9')" - -- bash -c "printf 'A\\xe9' | '$tool' -f C -x"

# Counting: runes, invalid bytes, lines, bytes; per file and in all.
printf 'one\ntwo \xce\xbb\n\xff' >count.txt
expect "count" 1 "$(want '%s\n' \
	'        10          1          2         12 count.txt' \
	'         5          0          1          5 mixed2.txt' \
	'        15          1          3         17 total')" "$empty" -- \
	bash -c "printf 'ab\\ncd' >mixed2.txt; '$tool' -f UTF-8 -n count.txt mixed2.txt"

# Trouble: exit status 2 with a message naming what went wrong.
expect "missing file, the others still done" 2 "$(want 'a\xc3\xa9\xe2\x82\xac')" \
	"$(want 'runeconv: nosuch: No such file or directory\n')" -- \
	bash -c "printf 'a\\xc3\\xa9' >one; printf '\\xe2\\x82\\xac' >two; '$tool' -f UTF-8 one nosuch two"
expect "unknown locale" 2 "$empty" \
	"$(want "runeconv: unknown locale 'klingon'\nTry 'runeconv --help' for more information.\n")" -- \
	"$tool" -f klingon mixed.txt
expect "unknown output locale" 2 "$empty" - -- "$tool" -t UTF-16 mixed.txt
expect "unknown environment locale" 2 "$empty" - -- env LANG=en_US.NO-SUCH-CODESET "$tool" mixed.txt
expect "environment locale used" 0 "$(want 'x\xc3\xa9')" - -- \
	bash -c "printf 'x\\xc3\\xa9' | LC_ALL=de_DE.utf8 '$tool' -t UTF-8"
expect "nothing set means C" 0 bytes.bin - -- env -u LANG "$tool" -t C bytes.bin
expect "write error" 2 - "$(want 'runeconv: write error: No space left on device\n')" -- \
	bash -c "'$tool' -f C bytes.utf8 >/dev/full"
expect "directory" 2 "$empty" "$(want 'runeconv: .: Is a directory\n')" -- "$tool" .
expect "-c and -x" 2 "$empty" - -- "$tool" -c -x mixed.txt
expect "-r and -s" 2 "$empty" - -- "$tool" -s -r '?' mixed.txt
expect "unknown option" 2 "$empty" - -- "$tool" --frobnicate
expect "help" 0 - "$empty" -- "$tool" --help
grep -q '^Usage: runeconv' got.out || { echo "FAIL help text"; failures=$((failures + 1)); }

# Every name --list gives is one that -f takes.
"$tool" --list | awk '{print $1}' | while read -r name; do
	case $name in *[!A-Za-z0-9-]*) continue ;; esac
	"$tool" -f "$name" -c </dev/null || echo "FAIL listed name $name"
done | grep FAIL && failures=$((failures + 1))

echo "$failures failed"
[ "$failures" = 0 ]
