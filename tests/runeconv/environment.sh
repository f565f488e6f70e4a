#!/usr/bin/env bash
# The environment's locale: the default FROM and TO, and the messages
# that name the variable that gave a locale refused.
. "$(dirname "$0")/lib.sh"

usage "unknown environment codeset" 'runeconv: LANG=xx_YY.FOO: unknown codeset "FOO"' \
	env LANG=xx_YY.FOO "$tool" mixed.txt
usage "-t '' says what -f says" 'runeconv: LANG=xx_YY.FOO: unknown codeset "FOO"' \
	env LANG=xx_YY.FOO "$tool" -f UTF-8 -t '' mixed.txt
usage "-f '' says what -f says" 'runeconv: LANG=xx_YY.FOO: unknown codeset "FOO"' \
	env LANG=xx_YY.FOO "$tool" -f '' -t UTF-8 mixed.txt
usage "the default TO is the environment's too" 'runeconv: LANG=xx_YY.FOO: unknown codeset "FOO"' \
	env LANG=xx_YY.FOO "$tool" -f UTF-8 mixed.txt
usage "LC_ALL before LANG" 'runeconv: LC_ALL=de_DE.BAR@euro: unknown codeset "BAR"' \
	env LANG=C.UTF-8 LC_ALL=de_DE.BAR@euro "$tool" mixed.txt
usage "LC_CTYPE before LANG" 'runeconv: LC_CTYPE=klingon: unknown locale; name a codeset with -f and -t' \
	env LANG=C.UTF-8 LC_CTYPE=klingon "$tool" mixed.txt
usage "stateful environment locale" "runeconv: LANG=ja_JP.ISO-2022-JP: stateful encoding, not supported" \
	env LANG=ja_JP.ISO-2022-JP "$tool" mixed.txt
if built UTF-16; then
	usage "UTF-16 in the environment: a mark chooses its byte order" \
		"runeconv: LANG=en_US.UTF-16: no locale's codeset: a byte-order mark chooses its byte order (name it with -f or -t)" \
		env LANG=en_US.UTF-16 "$tool" mixed.txt
else
	skipped "UTF-16 is not built in: not named by the environment"
fi
# A mode that writes no text needs no TO of the environment's: it judges
# against UTF-8, as where the environment names no locale.
for mode in -n -c -x; do
	env -i "$tool" -f UTF-8 "$mode" mixed.txt >plain.out 2>&1
	expect "LANG=xx_YY.FOO -f UTF-8 $mode: no TO needed" 1 plain.out "$empty" -- \
		env LANG=xx_YY.FOO "$tool" -f UTF-8 "$mode" mixed.txt
done
usage "LANG=xx_YY.FOO -n: FROM still the environment's" 'runeconv: LANG=xx_YY.FOO: unknown codeset "FOO"' \
	env LANG=xx_YY.FOO "$tool" -n mixed.txt
expect "-f and -t given: a bad environment does not matter" 0 "$(want 'x')" "$empty" -- \
	bash -c "printf x | LANG=xx_YY.FOO '$tool' -f UTF-8 -t C"
expect "environment locale used" 0 "$(want 'x\xc3\xa9')" - -- \
	bash -c "printf 'x\\xc3\\xa9' | LC_ALL=de_DE.utf8 '$tool' -t UTF-8"

# No locale, C or POSIX: the tool reads and writes UTF-8; -f C is still
# the byte-transparent record.
printf 'caf\xc3\xa9\n' >utf8.txt
printf 'caf\xe9\n' >latin1.txt
for setting in "env -i" "env -i LANG=C" "env -i LC_ALL=POSIX" "env -i LANG=C.UTF-8 LC_CTYPE=C"; do
	expect "$setting: UTF-8 read as UTF-8" 0 utf8.txt "$empty" -- $setting "$tool" utf8.txt
	expect "$setting: Latin-1 checked as UTF-8 is bad input" 1 \
		"$(want 'latin1.txt:1:4: invalid byte 0xE9 (byte offset 3)\n')" "$empty" -- \
		$setting "$tool" -c latin1.txt
	expect "$setting: a binary file is not clean" 1 - "$empty" -- $setting "$tool" -c bytes.bin
done
expect "-f C still names the byte-transparent record" 0 bytes.utf8 "$empty" -- env -i "$tool" -f C bytes.bin
expect "-f C -t C: every byte through" 0 bytes.bin "$empty" -- env -i "$tool" -f C -t C bytes.bin

# TO defaults to the environment's codeset, not to FROM.
expect "-f ISO-8859-1 alone writes the environment's UTF-8" 0 utf8.txt "$empty" -- \
	"$tool" -f ISO-8859-1 latin1.txt
expect "-f alone in a Latin-1 environment writes Latin-1" 0 latin1.txt "$empty" -- \
	env LANG=en_US.ISO-8859-1 "$tool" -f UTF-8 utf8.txt
finish
