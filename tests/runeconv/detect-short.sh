#!/usr/bin/env bash
# Detection of short texts (one line, and three) written for this test in
# 16 languages (tests/detect/short/), each converted by iconv into its
# usual legacy codesets, UTF-8, and UTF-16 and UTF-32 of both byte orders
# with no mark, against the uchardet command: runeconv must read the text
# under its answer at least as often, wherever uchardet's answer does, and
# in each UTF-16 and UTF-32 sample.
# With DETECT_TABLE=1 in the environment it also prints the README's
# summary of the comparison.
short=$(cd "$(dirname "$0")/../detect/short" && pwd)
. "$(dirname "$0")/lib.sh"
need uchardet "the short texts not compared with uchardet"
need iconv "the short texts not written in their codesets"
if printf 'Привет, как дела? Это проверка кодировки.\n' | iconv -t KOI8-R |
	"$tool" --detect | grep -q 'no detector'; then
	echo "SKIP runeconv is built without libuchardet: the short texts not compared with uchardet"
	exit "$SKIPPED"
fi
unicode="UTF-8 UTF-16LE UTF-16BE UTF-32LE UTF-32BE"

# Each sample file is NAME.CODESET, NAME the text's (LANG.LINES), and the
# text itself NAME.txt.
files=()
while read -r lang codesets; do
	case $lang in '#'* | '') continue ;; esac
	head -n 1 "$short/$lang.txt" >"$lang.1.txt"
	cp "$short/$lang.txt" "$lang.3.txt"
	for codeset in ${codesets/UNICODE/$unicode}; do
		if ! built "$codeset"; then
			skipped "$lang in $codeset: $codeset is not built in"
			continue
		fi
		for lines in 1 3; do
			iconv -f UTF-8 -t "$codeset" "$lang.$lines.txt" >"$lang.$lines.$codeset" ||
				fail "iconv cannot write $codeset"
			files+=("$lang.$lines.$codeset")
		done
	done
done <"$short/samples"

# Whether FILE, read under CODESET by iconv, is its text.
reads() { iconv -f "$2" -t UTF-8 "$1" 2>/dev/null | cmp -s - "${1%.*}.txt"; }
# Whether this build has a record for the codeset NAME.
knows() { "$tool" -f "$1" -c </dev/null >/dev/null 2>&1; }

"$tool" --detect "${files[@]}" >detected
ours=0 theirs=0
for f in "${files[@]}"; do
	line=$(grep -F "$f: " detected)
	got=${line#"$f: "}
	guess=$(uchardet "$f")
	ok=no tok=no
	reads "$f" "${got%% *}" && ok=yes && ours=$((ours + 1))
	if reads "$f" "$guess" && ! knows "$guess"; then
		skipped "$f: uchardet's $guess is not built in: not compared"
		continue
	fi
	reads "$f" "$guess" && tok=yes && theirs=$((theirs + 1))
	if [ $tok = yes ] && [ $ok = no ]; then
		fail "$f: runeconv says $got, uchardet $guess, which reads it"
	elif [ $ok = no ] && [[ $f = *.UTF-16* || $f = *.UTF-32* ]]; then
		fail "$f: runeconv says $got: its NUL bytes not told"
	elif [ $ok = yes ]; then
		ok "$f: $got (uchardet: $guess)"
	else
		echo "miss $f: $got (uchardet: $guess)"
	fi
done
# runeconv's conversion is its detection's: a sample of each kind.
for f in de.3.ISO-8859-1 ru.1.KOI8-R uk.3.KOI8-U ja.1.SHIFT_JIS zh_CN.3.UTF-16BE ar.1.UTF-32LE; do
	[ -e "$f" ] || continue
	expect "-f auto -t UTF-8 $f" 0 "${f%.*}.txt" "$empty" -- "$tool" -f auto -t UTF-8 "$f"
done
verdict "read as written: runeconv $ours, uchardet $theirs, of ${#files[@]}" [ "$ours" -ge "$theirs" ]
[ "${DETECT_TABLE:-}" = 1 ] && echo "| read as written | $ours of ${#files[@]} | $theirs of ${#files[@]} |"
finish
