#!/usr/bin/env bash
# The command line: bad values of options (one line naming the option as
# written, exit 2, nothing written), getopt_long's own errors, names the
# library refuses, --help and --version (--list has list.sh).
. "$(dirname "$0")/lib.sh"

usage "replacement TO cannot encode" "runeconv: -r U+20AC: C cannot encode it" \
	"$tool" -f UTF-8 -t C -r U+20AC mixed.txt
while IFS='|' read -r value why; do
	usage "replacement '$value'" "runeconv: -r $value: $why" "$tool" -f UTF-8 -r "$value" mixed.txt
done <<'CASES'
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
CASES
usage "replacement as a long option" "runeconv: --replace U+110000: not a Unicode scalar value" \
	"$tool" --replace=U+110000 mixed.txt
usage "unknown policy" \
	"runeconv: --invalid ignore: unknown policy; give one of replace, skip, escape, stop" \
	"$tool" --invalid=ignore mixed.txt
usage "xml is for characters only" \
	"runeconv: --invalid xml: unknown policy; give one of replace, skip, escape, stop" \
	"$tool" --invalid=xml mixed.txt
usage "unknown unencodable policy" \
	"runeconv: --unencodable nope: unknown policy; give one of replace, skip, escape, xml, translit, stop" \
	"$tool" --unencodable=nope mixed.txt
for value in -1 x '' 1e3 99999999999999999999999; do
	usage "--max-errors=$value" "runeconv: --max-errors $value: give a number of problems, 0 for all" \
		"$tool" -c --max-errors="$value" mixed.txt
done
usage "-o onto a folder" "runeconv: -o folder: Is a directory" "$tool" -o folder mixed.txt
usage "--bom where TO has no U+FEFF" "runeconv: --bom: C cannot encode U+FEFF" "$tool" -t C --bom mixed.txt
usage "--bom where TO cannot encode U+FEFF" "runeconv: --bom: EUC-JP cannot encode U+FEFF" \
	"$tool" -t EUC-JP --bom mixed.txt
usage "-r and -s" "runeconv: -r and -s exclude each other" "$tool" -s -r '?' mixed.txt
usage "-c and -x" "runeconv: -c and --dump exclude each other" "$tool" -c --dump mixed.txt
expect "-c -c is -c" 1 - - -- "$tool" -f UTF-8 -c -c mixed.txt
expect "the last -t counts" 1 "$(want 'a\xe9??')" - -- "$tool" -f UTF-8 -t klingon -t C mixed.txt

# Option errors as getopt_long words them, naming the option as written.
while IFS='|' read -r arg line; do
	usage "option $arg" "$line" "$tool" "$arg" mixed.txt
done <<'CASES'
--check=yes|runeconv: option '--check' doesn't allow an argument
--skip=1|runeconv: option '--skip' doesn't allow an argument
--c|runeconv: option '--c' is ambiguous; possibilities: '--check' '--count'
--frobnicate|runeconv: unrecognized option '--frobnicate'
-q|runeconv: invalid option -- 'q'
CASES
usage "option without its value" "runeconv: option requires an argument -- 'f'" "$tool" -f

# iconv's spellings of the options, in both forms, as iconv takes them
# (a suffix after FROM included, which changes nothing), and named as
# written in a message.
printf 'caf\xc3\xa9 \xe2\x82\xac\n' >clean.txt
printf 'c\0a\0f\0\xe9\0 \0\xac\x20\n\0' >spelled.want
while read -r args; do
	# shellcheck disable=SC2086
	expect "$args: as -f UTF-8 -t UTF-16LE" 0 spelled.want "$empty" -- "$tool" $args clean.txt
done <<'CASES'
--from-code=UTF-8 --to-code=UTF-16LE
--from-code UTF-8 --to-code UTF-16LE
--from-code=UTF-8//IGNORE --to-code UTF-16LE
-f UTF-8//TRANSLIT,IGNORE -t UTF-16LE
CASES
usage "--from-code as written" "runeconv: --from-code klingon: unknown locale or codeset" \
	"$tool" --from-code klingon mixed.txt
usage "--to-code= as written" "runeconv: --to-code klingon: unknown locale or codeset" \
	"$tool" --to-code=klingon mixed.txt
usage "-f with a suffix that is not iconv's" \
	"runeconv: -f UTF-8//FOO: unknown suffix; give //TRANSLIT, //IGNORE or both" \
	"$tool" -f UTF-8//FOO mixed.txt
"$tool" -f UTF-8 -t UTF-16LE --output spelled.out clean.txt
verdict "--output, iconv's and ours" cmp -s spelled.out spelled.want
"$tool" -l >list.short
"$tool" --list >list.long
verdict "--list is -l" cmp -s list.short list.long
if have iconv; then
	iconv --from-code UTF-8 --to-code=UTF-16LE --output spelled.iconv clean.txt
	verdict "iconv reads these spellings as runeconv does" cmp -s spelled.iconv spelled.want
else
	skipped "iconv is not installed: its spellings not tried on it"
fi

# With standard output closed, no input passes for the output: writing
# fails, as it would have, and says why.
expect "standard output closed" 2 - "$(want 'runeconv: write error: Bad file descriptor\n')" -- \
	bash -c "'$tool' -f UTF-8 clean.txt >&-"
expect "standard output closed, -o FILE: written" 0 - "$empty" -- \
	bash -c "'$tool' -f UTF-8 -o closed.out clean.txt >&-"
verdict "standard output closed, -o FILE: the text in FILE" cmp -s closed.out clean.txt

# Names the library refuses, and why.
usage "unknown locale" "runeconv: -f klingon: unknown locale or codeset" "$tool" -f klingon mixed.txt
usage "unknown output locale" "runeconv: --to klingon-8: unknown locale or codeset" "$tool" --to=klingon-8 mixed.txt
while IFS='|' read -r opt name; do
	usage "$opt $name is stateful" "runeconv: $opt $name: stateful encoding, not supported" \
		"$tool" "$opt" "$name" mixed.txt
done <<'CASES'
-t|HZ
-f|HZ-GB-2312
-t|ISO-2022-JP-1
CASES
usage "a near name is unknown" "runeconv: -f ISO-2022-XX: unknown locale or codeset" "$tool" -f ISO-2022-XX mixed.txt

expect "version from the project" 0 "$(want 'runeconv (runeio) %s\n' "$version")" "$empty" -- "$tool" --version
expect "help" 0 - "$empty" -- "$tool" --help
for word in '^Usage: runeconv' '--check' '--dump' '--count' '^  escape' '^  xml' '^  stop' \
	"--to=NAME  *output locale or codeset (default: the environment's,"; do
	grep -q -e "$word" got.out && ok "help has $word" || fail "help lacks $word"
done
finish
