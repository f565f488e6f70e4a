#!/usr/bin/env bash
# The codesets: real text each way, byte for byte as iconv, with -f and -t
# and through the environment's locale.
. "$(dirname "$0")/lib.sh"
need iconv "the codesets not compared with iconv"

while IFS='|' read -r codeset text; do
	if ! built "$codeset"; then
		skipped "$codeset is not built in: not compared"
		continue
	fi
	printf '%s\n' "$text" >sample.utf8
	if ! iconv -f UTF-8 -t "$codeset" sample.utf8 >"sample.$codeset" 2>/dev/null; then
		skipped "iconv has no $codeset, or cannot write the sample: not compared"
		continue
	fi
	expect "$codeset to UTF-8 as iconv" 0 sample.utf8 "$empty" -- "$tool" -f "$codeset" -t UTF-8 "sample.$codeset"
	expect "UTF-8 to $codeset as iconv" 0 "sample.$codeset" "$empty" -- "$tool" -f UTF-8 -t "$codeset" sample.utf8
	iconv -f "$codeset" "sample.$codeset" >"sample.$codeset.to-locale"
	expect "-f $codeset with no -t: the environment's codeset, as iconv" 0 "sample.$codeset.to-locale" "$empty" -- \
		"$tool" -f "$codeset" "sample.$codeset"
	cp sample.utf8 "sample.$codeset.utf8"
done <<'EOF'
EUC-JP|日本語のテキスト、ｶﾀｶﾅと漢字、丂(JIS X 0212)。
SHIFT_JIS|日本語のテキスト、ｶﾀｶﾅと漢字。
CP932|①日本語のテキスト、ｶﾀｶﾅと漢字。
GB18030|中文文本，简体字。€ 😀 ᠠ
GBK|中文文本，简体字。
GB2312|中文文本，简体字。
BIG5|中文文本，繁體字。
BIG5-HKSCS|中文文本，繁體字，香港。
EUC-TW|中文文本，繁體字。
EUC-KR|한국어 텍스트, 漢字.
CP949|똠방각하 한국어.
JOHAB|한국어 텍스트.
ASCII|Plain text, 7 bits.
ISO-8859-1|Grüße, café, naïve.
ISO-8859-15|€ œuvre.
CP1252|“Quotes” – €, café.
KOI8-R|Привет, мир.
CP1251|Привет, мир.
ISO-8859-7|Ελληνικά.
TIS-620|ภาษาไทย
UTF-16BE|h€llo 😀
EOF
while IFS='|' read -r var locale codeset; do
	if [ ! -f "sample.$codeset.utf8" ]; then
		skipped "no $codeset sample: $var=$locale not tried"
		continue
	fi
	expect "$var=$locale reads $codeset" 0 "sample.$codeset.utf8" "$empty" -- \
		env -u LANG "$var=$locale" "$tool" -t UTF-8 "sample.$codeset"
	expect "$var=$locale writes $codeset (-t '')" 0 "sample.$codeset" "$empty" -- \
		env -u LANG "$var=$locale" "$tool" -f UTF-8 -t '' "sample.$codeset.utf8"
	expect "$var=$locale copies $codeset" 0 "sample.$codeset" "$empty" -- \
		env -u LANG "$var=$locale" "$tool" "sample.$codeset"
done <<'EOF'
LANG|ja_JP.eucJP|EUC-JP
LC_ALL|ja_JP.SJIS|SHIFT_JIS
LANG|zh_CN.GB18030|GB18030
LC_CTYPE|zh_TW|BIG5
LANG|ko_KR.euckr|EUC-KR
LANG|en_US|ISO-8859-1
LANG|ru_RU.KOI8-R|KOI8-R
EOF
if [ -f sample.BIG5 ]; then
	expect "-t zh_TW.Big5, a locale name" 0 sample.BIG5 "$empty" -- \
		"$tool" -f UTF-8 -t zh_TW.Big5 sample.BIG5.utf8
fi
# A byte that begins no character, between characters: -s drops it,
# as iconv -c does.  (After a byte that could begin one the two part:
# iconv -c may drop the byte after it too, runeconv reads that byte
# again.)
while IFS='|' read -r codeset byte; do
	if [ ! -f "sample.$codeset" ]; then
		skipped "no $codeset sample: -s not compared with iconv -c"
		continue
	fi
	head -c 6 "sample.$codeset.utf8" | iconv -f UTF-8 -t "$codeset" >bad.in
	printf "$byte" >>bad.in
	tail -c +7 "sample.$codeset.utf8" | iconv -f UTF-8 -t "$codeset" >>bad.in
	iconv -c -f "$codeset" -t UTF-8 bad.in >bad.iconv 2>/dev/null
	if ! cmp -s bad.iconv "sample.$codeset.utf8"; then
		skipped "iconv -c drops more than $byte in $codeset here: not compared"
		continue
	fi
	expect "-s as iconv -c: $codeset $byte" 1 bad.iconv - -- "$tool" -s -f "$codeset" -t UTF-8 bad.in
done <<'EOF'
EUC-JP|\xff
SHIFT_JIS|\xff
CP932|\xfd
GB18030|\xff
GB18030|\x80
GBK|\xff
BIG5|\xff
ISO-8859-7|\xff
ASCII|\xe9
EOF
finish
