#!/usr/bin/env bash
# Byte-order marks where no peer is needed: a prefix of a mark is text,
# offsets count a dropped mark's bytes, columns count characters.
. "$(dirname "$0")/lib.sh"
needbuilt UTF-16LE UTF-16BE UTF-32LE UTF-32BE

expect "-f UTF-16, a mark alone" 0 "$empty" "$empty" -- bash -c "printf '\\xff\\xfe' | '$tool' -f UTF-16 -t UTF-8"
expect "-f UTF-16, one byte" 1 "$(want '\xef\xbf\xbd')" - -- bash -c "printf '\\xff' | '$tool' -f UTF-16 -t UTF-8"
expect "-f UTF-32, half a mark" 1 "$(want '\xef\xbf\xbd')" - -- bash -c "printf '\\xff\\xfe' | '$tool' -f UTF-32 -t UTF-8"
expect "-f UTF-32, a big-endian mark then text" 0 "$(want 'a')" "$empty" -- \
	bash -c "printf '\\x00\\x00\\xfe\\xff\\x00\\x00\\x00a' | '$tool' -f UTF-32 -t UTF-8"
expect "-f UTF-16, empty" 0 "$empty" "$empty" -- "$tool" -f UTF-16 -t UTF-8 "$empty"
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
	'         2  61 00              U+0061')" "$empty" -- bash -c "printf '\\xff\\xfea\\x00' | '$tool' -f UTF-16 -t UTF-16 -x"
expect "count -f UTF-16: the mark's bytes, no character" 1 "$(want '%s\n' \
	'         1          3         10          2          0 marked16.txt')" "$empty" -- \
	"$tool" -f UTF-16 -t UTF-8 -n marked16.txt
finish
