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
finish
