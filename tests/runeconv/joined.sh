#!/usr/bin/env bash
# The codesets iconv reads some sequences of otherwise than one by one,
# against iconv: a letter and the combining marks after it as the
# precomposed letter (CP1258, TCVN5712-1, CP1255), a double-byte code as
# two code points, written back as the code (BIG5-HKSCS, EUC-JISX0213,
# SHIFT_JISX0213, and the stateful ISO-2022-JP-3, IBM1390 and IBM1399).  Every pair of bytes, and prose, both ways, on files
# and pipes, and each codeset to itself.
. "$(dirname "$0")/lib.sh"
need iconv "composed and two-code-point sequences not compared with iconv"
need awk "no awk to write every pair of bytes"

# fails COMMAND...: 1 when COMMAND fails, else 0.
fails() {
	"$@" >/dev/null 2>&1 && echo 0 || echo 1
}

LC_ALL=C awk 'BEGIN { for (a = 1; a < 256; a++) for (b = 1; b < 256; b++) printf "%c%c\n", a, b }' >pairs.bin
# Without ESC, for ISO-2022: the record refuses to write U+001B, which
# would read back as an escape (the converter writes it).
LC_ALL=C tr -d '\033' <pairs.bin >pairs-noesc.bin
printf 'Tiếng Việt là ngôn ngữ của người Việt, chính thức tại Việt Nam.\nỨng dụng\n' >vi.txt
printf 'בְּרֵאשִׁית בָּרָא אֱלֹהִים אֵת הַשָּׁמַיִם\nשּׁ שּׂ\n' >he.txt
printf 'か゚き゚く゚け゚こ゚ カ゚キ゚ ㇷ゚ æ̀ ɔ́ ˩˥ ˥˩ か\nか\n' >ja.txt
printf 'Ê̄ Ê̌ ê̄ ê̌ Ê ê\n' >hk.txt
while IFS='|' read -r codeset text other; do
	if ! built "$codeset"; then
		skipped "$codeset is not built in: not compared"
		continue
	fi
	pairs=pairs.bin
	[[ $codeset == ISO-2022-* ]] && pairs=pairs-noesc.bin
	# -s, as -c, drops the bad bytes, and ends with status 1 after any.
	iconv -c -f "$codeset" -t UTF-8 "$pairs" >"$codeset.pairs" 2>/dev/null
	expect "-s -f $codeset: every pair of bytes as iconv -c" "$(fails iconv -f "$codeset" -t UTF-8 "$pairs")" \
		"$codeset.pairs" - -- "$tool" -s -f "$codeset" -t UTF-8 "$pairs"
	iconv -c -f UTF-8 -t "$codeset" "$codeset.pairs" >"$codeset.back" 2>/dev/null
	expect "-s -t $codeset: what every pair reads as, as iconv -c" \
		"$(fails iconv -f UTF-8 -t "$codeset" "$codeset.pairs")" "$codeset.back" - -- \
		"$tool" -s -f UTF-8 -t "$codeset" "$codeset.pairs"
	iconv -f "$codeset" -t "$codeset" "$codeset.back" >"$codeset.same"
	expect "-f $codeset -t $codeset as iconv" 0 "$codeset.same" "$empty" -- \
		"$tool" -f "$codeset" -t "$codeset" "$codeset.back"
	iconv -f UTF-8 -t "$codeset" "$text" >"$codeset.text"
	expect "-t $codeset: $text as iconv" 0 "$codeset.text" "$empty" -- \
		"$tool" -f UTF-8 -t "$codeset" "$text"
	iconv -f "$codeset" -t UTF-8 "$codeset.text" >"$codeset.read"
	expect "-f $codeset: $text as iconv" 0 "$codeset.read" "$empty" -- \
		"$tool" -f "$codeset" -t UTF-8 "$codeset.text"
	expect "-f $codeset on a pipe a byte at a time" 0 "$codeset.read" "$empty" -- \
		bash -c "export LC_ALL=C; while IFS= read -r -d '' -n 1 c; do printf %s \"\$c\"; done <'$codeset.text' | '$tool' -f '$codeset' -t UTF-8"
	iconv -f "$codeset" -t "$other" "$codeset.text" >"$codeset.other"
	if built "$other"; then
		expect "-f $codeset -t $other: $text as iconv" 0 "$codeset.other" "$empty" -- \
			"$tool" -f "$codeset" -t "$other" "$codeset.text"
	fi
	expect "-f $codeset -n counts the runes iconv reads" 0 "$(want '%10s %10s %10s %10s %10s %s\n' \
		"$(wc -l <"$codeset.read")" "$(wc -m <"$codeset.read")" "$(wc -c <"$codeset.text")" 0 0 "$codeset.text")" \
		"$empty" -- env LC_ALL=C.UTF-8 "$tool" -n -f "$codeset" "$codeset.text"
done <<'CASES'
CP1258|vi.txt|VISCII
TCVN5712-1|vi.txt|VISCII
CP1255|he.txt|UTF-16LE
BIG5-HKSCS|hk.txt|UTF-16LE
EUC-JISX0213|ja.txt|SHIFT_JISX0213
SHIFT_JISX0213|ja.txt|EUC-JISX0213
ISO-2022-JP-3|ja.txt|EUC-JISX0213
IBM1390|ja.txt|IBM1399
IBM1399|ja.txt|ISO-2022-JP-3
CASES

# A character TO lacks between the two of a pair, skipped: the first is
# written alone, and the second alone if at all, as iconv -c writes them.
printf 'か\xe0\xb8\x81\xe3\x82\x9a \xc3\x8a\xe0\xb8\x81\xcc\x84 \xc3\x8a\xcc\x84\n' >held.txt
for codeset in BIG5-HKSCS EUC-JISX0213 SHIFT_JISX0213; do
	built "$codeset" || continue
	iconv -c -f UTF-8 -t "$codeset" held.txt >"$codeset.held" 2>/dev/null
	expect "-s -t $codeset: a character it lacks after a letter held back" 1 "$codeset.held" - -- \
		"$tool" -s -f UTF-8 -t "$codeset" held.txt
done

# A Vietnamese letter and its tone mark, to a codeset with the letter.
if built CP1258 VISCII; then
	printf 'Vi\xea\xf2t\n' >viet.1258
	expect "-f CP1258 -t VISCII: ê and a dot below as ệ" 0 "$(want 'Vi\xaet\n')" "$empty" -- \
		"$tool" -f CP1258 -t VISCII viet.1258
else
	skipped "CP1258 and VISCII are not both built in: a letter and its mark not converted"
fi
finish
