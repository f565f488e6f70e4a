#!/usr/bin/env bash
# The stateful encodings against iconv: -f and -t take them, converting
# byte for byte as iconv does, the return to the initial state at the end
# of the output included, but where iconv misreads its own output, which
# it reads back from -t; problems are reported at FILE:LINE:COLUMN.
. "$(dirname "$0")/lib.sh"
need iconv "stateful encodings not compared with iconv"

printf '吾輩は猫である。名前はまだ無い。\nABC ¥ ‾ end\n' >ja.txt
printf '대한민국의 수도는 서울이다.\nHangul 한글\n' >ko.txt
printf '中华人民共和国。\n繁體 ASCII\n' >zh.txt
printf '從a中資\n師笫 臺灣，資訊\n' >tw.txt
printf 'Hi Mom -☺-! 日本語 1 + 1 = 2\n' >mixed7.txt
printf 'INBOX/“Entwürfe” & Co/日本&語 a&b\n' >imap.txt
printf 'தமிழ் கொடை க்ஷேத்திரம் ஸ்ரீ கெ\nக்\n' >ta.txt
while IFS='|' read -r codeset text; do
	if ! built "$codeset"; then
		skipped "$codeset is not built in: not compared"
		continue
	fi
	iconv -f UTF-8 -t "$codeset" "$text" >"$codeset.iconv"
	if iconv -f "$codeset" -t UTF-8 "$codeset.iconv" | cmp -s - "$text"; then
		expect "-t $codeset as iconv" 0 "$codeset.iconv" "$empty" -- \
			"$tool" -f UTF-8 -t "$codeset" "$text"
	else
		expect "-t $codeset: what iconv reads back" 0 "$text" "$empty" -- \
			bash -c "'$tool' -f UTF-8 -t '$codeset' '$text' | iconv -f '$codeset' -t UTF-8"
	fi
	expect "-f $codeset as iconv" 0 "$text" "$empty" -- \
		"$tool" -f "$codeset" -t UTF-8 "$codeset.iconv"
	expect "-f $codeset on a pipe" 0 "$text" "$empty" -- \
		bash -c "cat '$codeset.iconv' | '$tool' -f '$codeset' -t UTF-8"
	expect "-f $codeset -n" 0 "$(want '%10s %10s %10s %10s %10s %s\n' \
		"$(wc -l <"$text")" "$(wc -m <"$text")" "$(wc -c <"$codeset.iconv")" 0 0 "$codeset.iconv")" \
		"$empty" -- env LC_ALL=C.UTF-8 "$tool" -n -f "$codeset" "$codeset.iconv"
done <<'CASES'
ISO-2022-JP|ja.txt
ISO-2022-JP-2|ja.txt
ISO-2022-KR|ko.txt
ISO-2022-CN|zh.txt
ISO-2022-CN|tw.txt
ISO-2022-CN-EXT|zh.txt
ISO-2022-CN-EXT|tw.txt
UTF-7|mixed7.txt
UTF-7-IMAP|imap.txt
IBM930|ja.txt
UNICODE|ko.txt
TSCII|ta.txt
CASES

# A virama TSCII writes after a consonant only, in each mode that asks.
printf 'க் ்\n' >virama.txt
expect "-c -t TSCII: a virama alone" 1 \
	"$(want -- '-:1:4: U+0BCD cannot be encoded in TSCII (byte offset 7)\n')" "$empty" -- \
	bash -c "'$tool' -c -f UTF-8 -t TSCII <virama.txt"

# A bad byte inside JIS X 0208, and reading going on after it.
printf 'ab\n\x1b$BF|\x80F|\x1b(Bx\n' >bad.jis
expect "-c: a bad byte after an escape" 1 \
	"$(want 'bad.jis:2:2: invalid byte 0x80 (byte offset 8)\n')" "$empty" -- \
	"$tool" -c -f ISO-2022-JP bad.jis
# A bad byte right after an escape: the escape is taken (a line of its own
# in a dump), the byte alone is bad, in every mode.
printf 'ab\n\x1b$B\x80F|\x1b(Bx\n' >escaped.jis
expect "-c: a bad byte right after an escape" 1 \
	"$(want 'escaped.jis:2:1: invalid byte 0x80 (byte offset 6)\n')" "$empty" -- \
	"$tool" -c -f ISO-2022-JP escaped.jis
expect "-s: a bad byte right after an escape, as iconv -c" 1 "$(want 'ab\n日x\n')" - -- \
	"$tool" -s -f ISO-2022-JP -t UTF-8 escaped.jis
expect "-n: a bad byte right after an escape" 1 \
	"$(want '%10s %10s %10s %10s %10s %s\n' 2 6 14 1 0 escaped.jis)" - -- \
	"$tool" -n -f ISO-2022-JP escaped.jis
expect "-x: a bad byte right after an escape" 1 \
	"$(want '%10s  %-17s  %s\n' 0 61 'U+0061  a' 1 62 'U+0062  b' 2 0A U+000A 3 '1B 24 42' 'escape or shift' 6 80 invalid \
		7 '46 7C' 'U+65E5  日' 9 '1B 28 42 78' 'U+0078  x' 13 0A U+000A)" - -- \
	"$tool" -x -f ISO-2022-JP escaped.jis
# An escape read before the block that ends inside the character after it.
expect "-x on a pipe: a sequence cut after an escape" 1 \
	"$(want '%10s  %-17s  %s\n' 0 61 'U+0061  a' 1 62 'U+0062  b' 2 '1B 24 42' 'escape or shift' \
		5 30 invalid)" - -- \
	bash -c "printf 'ab\x1b\$B\x30' | '$tool' -x -f ISO-2022-JP"
# An escape and a character cut by the end of what a pipe holds: the dump
# shows them on one line, as it does from a file.
printf 'ab\x1b$BF|\n' >cut2.jis
"$tool" -x -f ISO-2022-JP cut2.jis >cut2.want
mkfifo typed
"$tool" -x -f ISO-2022-JP <typed >cut2.out &
exec 4>typed
printf 'ab\x1b$BF' >&4
for ((i = 0; i < 100; i++)); do grep -q U+0062 cut2.out && break; sleep 0.1; done
printf '|\n' >&4
exec 4>&-
wait
verdict "-x on a pipe: an escape and a character cut by what it holds" cmp -s cut2.out cut2.want
# A character after escapes that make it longer than six bytes: each of its
# bytes on its line, however many.
expect "-x: a character after escapes, on one line" 0 \
	"$(want '%10s  %s  %s\n' 0 '1B 24 42 1B 24 42 46 7C' 'U+65E5  日' 8 '1B 28 42 0A      ' U+000A)" "$empty" -- \
	"$tool" -x -f ISO-2022-JP "$(want '\x1b$B\x1b$BF|\x1b(B\n')"
printf '%10s  ' 0 >escapes.dump
: >escapes.jis
for ((i = 0; i < 100; i++)); do
	printf '1B 28 42 ' >>escapes.dump
	printf '\x1b(B' >>escapes.jis
done
printf '61  U+0061  a\n%10s  %-17s  U+000A\n' 301 0A >>escapes.dump
printf 'a\n' >>escapes.jis
expect "-x: a character after 100 escapes" 0 escapes.dump "$empty" -- "$tool" -x -f ISO-2022-JP escapes.jis
# A UTF-7 text that ends with bits of a base64 run left over: no byte of it
# is bad, but it is a problem in every mode.
printf 'a+ZeV' >cut.utf7
expect "-f UTF-7: a text cut inside a base64 run" 1 "$(want 'a日\xef\xbf\xbd')" \
	"$(want 'runeconv: cut.utf7: the text ends inside a sequence\n')" -- "$tool" -f UTF-7 -t UTF-8 cut.utf7
expect "-f UTF-7 --per-byte: a text cut inside a base64 run, no byte to step over" 1 \
	"$(want -- '-:1:3: invalid sequence (byte offset 5)\n')" "$empty" -- \
	bash -c "'$tool' -c --per-byte -f UTF-7 <cut.utf7"
printf 'a+++++6+' >cut2.utf7
expect "-f UTF-7 -c: the last character of a cut run, then the cut" 1 "$(want '%s\n' \
	'cut2.utf7:1:2: U+FBEF cannot be encoded in ISO-8859-1 (byte offset 1)' \
	'cut2.utf7:1:3: U+BEEB cannot be encoded in ISO-8859-1 (byte offset 5)' \
	'cut2.utf7:1:4: invalid sequence (byte offset 8)')" "$empty" -- \
	"$tool" -c -f UTF-7 -t ISO-8859-1 cut2.utf7
expect "-f UTF-7 -n: a text cut inside a base64 run" 1 \
	"$(want '%10s %10s %10s %10s %10s %s\n' 0 2 5 0 0 cut.utf7)" "$empty" -- "$tool" -n -f UTF-7 cut.utf7
# The replacement written in the stateful TO, and the run closed after it.
expect "-t UTF-7 -r: the replacement inside a base64 run" 1 "$(want 'a+Jjo-b')" - -- \
	"$tool" -f UTF-8 -t UTF-7 -r 0x263A "$(want 'a\xffb')"
finish
