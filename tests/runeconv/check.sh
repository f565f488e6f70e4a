#!/usr/bin/env bash
# Checking: FILE:LINE:COLUMN on standard output, the name as written, and
# problems judged against TO, which is the environment's unless -t says.
. "$(dirname "$0")/lib.sh"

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
expect "check against the environment's codeset" 1 "$(want '%s\n' \
	'-:1:5: U+20AC cannot be encoded in ISO-8859-1 (byte offset 5)')" "$empty" -- \
	bash -c "printf 'caf\\xc3\\xa9\\xe2\\x82\\xac\\n' | LANG=en_US.ISO-8859-1 '$tool' -f UTF-8 -c"
# A TO that encodes neither U+FFFD nor '?': checking writes no replacement.
if built ASMO_449; then
	expect "check against a TO without a replacement" 1 "$(want '%s\n' \
		'-:1:1: U+0041 cannot be encoded in ASMO_449 (byte offset 0)' \
		'-:1:2: invalid byte 0xFF (byte offset 1)')" "$empty" -- \
		bash -c "printf 'A\\xff\\n' | '$tool' -f UTF-8 -t ASMO_449 -c"
else
	skipped "ASMO_449 is not built in: a TO without a replacement not checked"
fi
expect "check -t C on what C encodes" 0 "$empty" "$empty" -- bash -c "printf 'caf\\xc3\\xa9\\n' | '$tool' -f UTF-8 -t C -c"
{ for ((i = 0; i < 20; i++)); do printf 'ff.bin:1:%d: invalid byte 0xFF (byte offset %d)\n' $((i + 1)) $i; done
  printf 'ff.bin: 5 more problems not shown, 25 in all\n'; } >ff.want
expect "check reports 20, then counts" 1 ff.want "$empty" -- "$tool" -f UTF-8 -c ff.bin
expect "--max-errors=1" 1 "$(want 'ff.bin:1:1: invalid byte 0xFF (byte offset 0)\nff.bin: 24 more problems not shown, 25 in all\n')" - -- \
	"$tool" -f UTF-8 -c --max-errors=1 ff.bin
"$tool" -f UTF-8 -c --max-errors=0 ff.bin >all.out
[ "$(wc -l <all.out)" = 25 ] && ! grep -q 'not shown' all.out && ok "--max-errors=0 shows all" ||
	fail "--max-errors=0 shows $(wc -l <all.out) lines"
expect "check clean" 0 "$empty" "$empty" -- "$tool" -f UTF-8 -c bytes.utf8
printf 'a\xe2\x82b\xf0\x9f' >subparts.txt
expect "check --per-byte: each byte a problem and a column" 1 "$(want '%s\n' \
	'subparts.txt:1:2: invalid byte 0xE2 (byte offset 1)' \
	'subparts.txt:1:3: invalid byte 0x82 (byte offset 2)' \
	'subparts.txt:1:5: invalid byte 0xF0 (byte offset 4)' \
	'subparts.txt:1:6: invalid byte 0x9F (byte offset 5)')" "$empty" -- \
	"$tool" -f UTF-8 -c --per-byte subparts.txt
finish
