#!/usr/bin/env bash
# Converting: bad bytes and unencodable runes replaced, dropped, escaped or
# stopped at, as each policy says.
. "$(dirname "$0")/lib.sh"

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
expect "replacement as a character of the environment's codeset" 1 "$(want 'a\xe9\xe9\xe9')" - -- \
	env LANG=en_US.ISO-8859-1 "$tool" -f UTF-8 -t C -r "$(printf '\xe9')" mixed.txt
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
printf a >a.txt
printf b >b.txt
expect "--bom writes U+FEFF first, once" 0 "$(want '\xef\xbb\xbfab')" - -- \
	"$tool" -f UTF-8 --bom a.txt b.txt
expect "--bom on empty input writes nothing" 0 "$empty" "$empty" -- "$tool" -f UTF-8 --bom "$empty"
expect "--bom: the mark before a replacement too" 1 "$(want '\xef\xbb\xbf\xef\xbf\xbd')" - -- \
	bash -c "printf '\\xff' | '$tool' -f UTF-8 --bom"
expect "--bom: nothing skipped writes nothing" 1 "$empty" - -- \
	bash -c "printf '\\xff' | '$tool' -f UTF-8 -s --bom"
finish
