#!/usr/bin/env bash
# The C record against iconv's ISO-8859-1: every byte is the character of
# the same value; and a leading U+FEFF kept, as iconv keeps it.
. "$(dirname "$0")/lib.sh"
need iconv "C to UTF-8 not compared with iconv"

iconv -f ISO-8859-1 -t UTF-8 bytes.bin >bytes.iconv
verdict "the tests' own UTF-8 of every byte is iconv's" cmp -s bytes.utf8 bytes.iconv
expect "C to utf8, all 256 bytes, as iconv" 0 bytes.utf8 "$empty" -- "$tool" -f C -t UTF-8 bytes.bin
expect "utf8 back to C" 0 bytes.bin "$empty" -- "$tool" -f UTF-8 -t C bytes.utf8
expect "clean copy" 0 bytes.utf8 "$empty" -- "$tool" -f C.UTF-8 bytes.utf8
printf '\xef\xbb\xbfhi' >bom.txt
iconv -f UTF-8 -t UTF-8 bom.txt >bom.iconv
expect "a leading U+FEFF is kept, as iconv keeps it" 0 bom.iconv - -- "$tool" -f UTF-8 bom.txt
iconv -f ISO-8859-1 bytes.bin >bytes.iconv-to-locale
expect "no -t: the environment's codeset, as iconv with no -t" 0 bytes.iconv-to-locale "$empty" -- \
	"$tool" -f ISO-8859-1 bytes.bin
finish
