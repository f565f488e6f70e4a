#!/usr/bin/env bash
# Transliteration and iconv's suffixes: -t NAME//TRANSLIT and
# --unencodable=translit against iconv -t NAME//TRANSLIT, in C.UTF-8 and
# in the locales of tests/translit-locales, whose tables differ; -t
# NAME//IGNORE against iconv -c.
locales=$(cd "$(dirname "$0")/.." && pwd)/translit-locales
. "$(dirname "$0")/lib.sh"
needbuilt ASCII

printf 'Gr\xc3\xbc\xc3\x9fe \xe2\x82\xac \xe2\x80\x9cquotes\xe2\x80\x9d \xe2\x80\x94 na\xc3\xafve\n' >issue.txt
# Letters, marks, ligatures, fractions, symbols and ideographs; a
# combining mark (dropped), a character with no transliteration (?), one
# whose replacement has a character ASCII lacks (?).
printf '\xc3\x85ngstr\xc3\xb6m e\xcc\x81 \xef\xac\x81 \xc2\xbd \xe2\x91\xa0 \xc2\xb5 \xe2\x84\x83 \xc7\x85 \xe4\xb8\xad \xc2\xa9 \xe2\x80\xa6 \xc3\x98\xc3\xa6\n' >mixed.txt

expect "-t ASCII//TRANSLIT: all written, exit 0" 0 "$(want 'Grusse EUR "quotes" -- naive\n')" \
	"$empty" -- "$tool" -f UTF-8 -t 'ASCII//TRANSLIT' issue.txt
expect "-c -t ASCII//TRANSLIT: each character reported, exit 1" 1 - "$empty" -- \
	"$tool" -c -f UTF-8 -t 'ASCII//TRANSLIT' issue.txt
verdict "-c -t ASCII//TRANSLIT: 7 lines" [ "$(wc -l <got.out)" = 7 ]
if have iconv && LC_ALL=C.UTF-8 iconv -f UTF-8 -t ASCII//TRANSLIT issue.txt >/dev/null 2>&1; then
	for codeset in ASCII ISO-8859-1 CP1252 KOI8-R SHIFT_JIS ISO-2022-JP ISO-2022-CN TSCII; do
		if ! built "$codeset"; then
			skipped "$codeset is not built in: its transliterations not compared"
			continue
		fi
		for f in issue.txt mixed.txt; do
			status=0
			LC_ALL=C.UTF-8 iconv -f UTF-8 -t "$codeset//TRANSLIT" "$f" >want.out || status=$?
			expect "-t $codeset//TRANSLIT as iconv's: $f" $status want.out - -- \
				"$tool" -f UTF-8 -t "$codeset//TRANSLIT" "$f"
		done
	done
	# -c is iconv's //IGNORE: bad bytes and unencodable characters dropped.
	printf 'a\xffb\xe4\xb8\xadc\xc3\xa9\n' >bad.txt
	iconv -c -f UTF-8 -t ISO-8859-1 bad.txt >want.out 2>/dev/null
	expect "-t latin1//IGNORE as iconv -c" 1 want.out - -- "$tool" -f UTF-8 -t latin1//IGNORE bad.txt
else
	skipped "iconv with //TRANSLIT in C.UTF-8 is not here: not compared with iconv"
fi

# In another locale, its own table: umlauts (de_DE), Nordic letters
# (da_DK), the lira and no default_missing (tr_TR).  Where the locale has
# no transliteration for a character, iconv stops there, exit 1; runeconv
# writes nothing for it, goes on, and exits 1.
printf '\xc3\x84rger \xc3\x98re \xc3\x85se \xe2\x80\x9eAnf\xc3\xbchrung\xe2\x80\x9c \xe2\x82\xba5 d\xc3\xa9j\xc3\xa0\n' >local.txt
# Letters whose marks every locale here drops, and the lira.
printf '\xc4\x88apelo \xc5\x9di \xc4\x9dis \xc5\xac \xe2\x82\xba5 \xc5\x94\xc3\xa9\n' >accents.txt
while read -r loc; do
	if ! have iconv || [ "$(LC_ALL=$loc locale charmap 2>/dev/null)" != UTF-8 ]; then
		skipped "no $loc locale or no iconv here: its transliterations not compared"
		continue
	fi
	for codeset in ASCII ISO-8859-1 ISO-8859-9 KOI8-R SHIFT_JIS ISO-2022-JP; do
		built "$codeset" || continue
		for f in issue.txt mixed.txt local.txt accents.txt; do
			status=0
			LC_ALL=$loc iconv -f UTF-8 -t "$codeset//TRANSLIT" "$f" >want.out 2>/dev/null ||
				status=$?
			if [ "$status" = 0 ]; then
				LC_ALL=$loc expect "$loc -t $codeset//TRANSLIT as iconv's: $f" 0 want.out \
					"$empty" -- "$tool" -f UTF-8 -t "$codeset//TRANSLIT" "$f"
				continue
			fi
			LC_ALL=$loc expect "$loc -t $codeset//TRANSLIT, some untransliterable: $f" 1 - - -- \
				"$tool" -f UTF-8 -t "$codeset//TRANSLIT" "$f"
			verdict "$loc -t $codeset//TRANSLIT: iconv's output up to where it stopped: $f" \
				cmp -s -n "$(wc -c <want.out)" want.out got.out
		done
	done
done <"$locales"

printf 'a\xffb\xe4\xb8\xad\xe2\x82\xac\n' >both.txt
for to in 'ASCII//TRANSLIT//IGNORE' 'ascii//ignore//translit' 'ASCII//TRANSLIT,IGNORE'; do
	expect "-t $to: bad bytes dropped, the rest transliterated" 1 "$(want 'ab?EUR\n')" - -- \
		"$tool" -f UTF-8 -t "$to" both.txt
done
expect "--unencodable=translit, bad bytes replaced" 1 "$(want 'a?b?EUR\n')" - -- \
	"$tool" -f UTF-8 -t ASCII --unencodable=translit both.txt
expect "a later --unencodable overrides //TRANSLIT" 1 "$(want 'a?b\\u4e2d\\u20ac\n')" - -- \
	"$tool" -f UTF-8 -t ASCII//TRANSLIT --unencodable=escape both.txt
expect "nothing to transliterate: exit 0" 0 "$(want 'plain\n')" "$empty" -- \
	"$tool" -f UTF-8 -t ASCII//TRANSLIT "$(want 'plain\n')"
usage "unknown suffix" "runeconv: -t ASCII//FOO: unknown suffix; give //TRANSLIT, //IGNORE or both" \
	"$tool" -f UTF-8 -t ASCII//FOO both.txt
usage "translit is no policy for bad bytes" \
	"runeconv: --invalid translit: unknown policy; give one of replace, skip, escape, stop" \
	"$tool" -f UTF-8 --invalid=translit both.txt
usage "a suffix on an unknown name" "runeconv: -t NOPE: unknown locale or codeset" \
	"$tool" -f UTF-8 -t NOPE//TRANSLIT both.txt

finish
