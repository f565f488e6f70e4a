#!/usr/bin/env bash
# Dumping: offset, bytes, value, and the character as a terminal can show it.
. "$(dirname "$0")/lib.sh"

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
printf a >a.txt
printf b >b.txt
expect "dump of several files, offsets restarting" 0 "$(want '%s\n' \
	'==> a.txt <==' \
	'         0  61                 U+0061  a' \
	'' \
	'==> b.txt <==' \
	'         0  62                 U+0062  b')" "$empty" -- "$tool" -f UTF-8 -x a.txt b.txt
# Offsets that carry into every digit: each line's column, against awk's.
awk 'BEGIN { for (k = 0; k < 150000; k++) printf "a\303\251\360\237\230\200\n" }' >long.txt
"$tool" -f UTF-8 -x long.txt | cut -c1-10 >long.offsets
awk 'BEGIN { for (k = 0; k < 150000; k++) printf "%10d\n%10d\n%10d\n%10d\n", 8 * k, 8 * k + 1, 8 * k + 3, 8 * k + 7 }' >long.want
verdict "the offsets of a long dump, 0 to 1199999" cmp -s long.offsets long.want
# tiles INPUT DUMP: whether the dump's lines hold the input's bytes, each
# line's offset where the last line's bytes end, every byte once, in order.
tiles() {
	od -An -v -tx1 "$1" | tr ' ' '\n' | sed '/^$/d' | tr a-f A-F >tiles.want
	LC_ALL=C awk '
		$1 != at { print "line " NR ": offset " $1 ", not " at > "/dev/stderr"; bad = 1 }
		{ for (i = 2; i <= NF && $i ~ /^[0-9A-F][0-9A-F]$/; i++) { print $i; at++ } }
		END { exit bad }' at=0 "$2" >tiles.got && cmp -s tiles.want tiles.got
}
# trickle N FILE: FILE written N bytes at a time, with a pause between
# writes so that a reader meets the pieces apart (most of the time: the
# check holds either way).
trickle() {
	local size i
	size=$(wc -c <"$2")
	for ((i = 0; i * $1 < size; i++)); do
		dd if="$2" bs="$1" skip="$i" count=1 status=none
		sleep 0.02
	done
}
# Every byte on exactly one line, from a file, a pipe and a pipe that
# holds a few bytes at a time: escapes and shifts before a problem, at the
# end, or too many in a row to leave for the next block, on lines of
# their own.
while IFS='|' read -r codeset bytes what; do
	if ! built "$codeset"; then
		skipped "$codeset is not built in: $what not dumped"
		continue
	fi
	printf "$bytes" >tiled.in
	"$tool" -f "$codeset" -x tiled.in >tiled.file
	verdict "-x -f $codeset tiles $what, from a file" tiles tiled.in tiled.file
	"$tool" -f "$codeset" -x <tiled.in >tiled.pipe
	verdict "-x -f $codeset tiles $what, from a pipe" tiles tiled.in tiled.pipe
	trickle 2 tiled.in | "$tool" -f "$codeset" -x >tiled.trickle
	verdict "-x -f $codeset tiles $what, two bytes at a time" tiles tiled.in tiled.trickle
done <<'CASES'
ISO-2022-JP|a\x1b$B\xff|an escape before a bad byte
ISO-2022-JP|ab\x1b$B0!\x1b(B|an escape at the end
ISO-2022-JP|\x1b$B\x1b(B\x1b$B\x1b(Bx\x1b$B0!\x1b(B\x1b$B\x1b(B\x1b$B|escapes in a row
ISO-2022-JP|ab\x1b$B0|a sequence cut at the end, after an escape
ISO-2022-KR|\x1b$)Ca\x0e0!\x0fb\x0e|a shift out at the end
IBM930|b\x0eEbEf\x0fc\x0e\x0f\x0e\xff|shifts, then a bad byte
UTF-7|x+2D3eAA-|the end of a base64 run
UTF-7|a+ZeV|a base64 run cut at the end
UTF-7|+AGEAYgBj-x+-+AGE\xff|a bad byte after base64
UTF-7-IMAP|a&ZeU-b&|a run begun at the end
UNICODE|\xff\xfea\x00\x00\xd8b\x00x|a mark, a lone surrogate and an odd byte
UTF-8|a\xc3\xa9\xe2\x82\xff\xf0\x9f\x98|cut and bad sequences
UTF-16|\xff\xfea\x00\x00\xd8b\x00x|a mark, a lone surrogate and an odd byte
SHIFT_JIS|\x93\xfa\x96\x7b\x80\xa0\x93|a lead byte at the end
GB18030|a\x81\x30\x81\x30\x81\x30\xff|a four-byte sequence, then a cut one
CASES

# A character whose bytes in TO hold a control (ISO_11548-1 writes U+280A
# as 0A, a newline) is shown by its code alone, so that no line breaks.
if built ISO_11548-1; then
	printf '\x1f\x0a\x41' >braille.in
	expect "-x shows none of TO's control bytes" 0 \
		"$(want '         0  1F                 U+281F\n         1  0A                 U+280A\n         2  41                 U+2841  A\n')" \
		"$empty" -- "$tool" -f ISO_11548-1 -t ISO_11548-1 -x braille.in
else
	skipped "ISO_11548-1 is not built in: its control bytes not dumped"
fi
finish
