#!/usr/bin/env bash
# Byte-order-mark signatures (UTF-8-SIG), -f auto and --detect, on files
# and pipes; and the detection of the sample texts of tests/detect/, each
# converted by iconv into a legacy codeset, against the uchardet command.
# With DETECT_TABLE=1 in the environment it also prints the README's
# table of the samples.
samples=$(cd "$(dirname "$0")/../detect" && pwd)
. "$(dirname "$0")/lib.sh"

# Signatures: -f UTF-8 keeps a mark, as iconv and Python do; UTF-8-SIG
# drops one as FROM and writes one as TO, as Python's utf-8-sig does.
printf '\xef\xbb\xbfabc\n' >sig.txt
expect "-f UTF-8 keeps the mark" 0 sig.txt "$empty" -- "$tool" -f UTF-8 -t UTF-8 sig.txt
expect "-f UTF-8-SIG -t ISO-8859-1 drops it" 0 "$(want 'abc\n')" "$empty" -- \
	"$tool" -f UTF-8-SIG -t ISO-8859-1 sig.txt
printf '\xef\xbb\xbf\xef\xbb\xbfabc\n' >sig2.txt
expect "-f UTF-8-SIG drops one mark only" 0 sig.txt "$empty" -- "$tool" -f UTF-8-SIG -t UTF-8 sig2.txt
expect "-f UTF-8-SIG without a mark" 0 "$(want 'abc\n')" "$empty" -- \
	"$tool" -f utf_8_sig -t UTF-8 "$(want 'abc\n')"
expect "-t UTF-8-SIG writes one" 0 sig.txt "$empty" -- "$tool" -f ISO-8859-1 -t UTF-8-SIG "$(want 'abc\n')"
expect "-f UTF-8-SIG -x shows the mark" 0 - "$empty" -- "$tool" -f UTF-8-SIG -x sig.txt
grep -q '^         0  EF BB BF .*byte-order mark, UTF-8$' got.out || fail "-x: no mark line"
if have python3; then
	for codec in utf-8 utf-8-sig; do
		python3 -c "import sys; sys.stdout.buffer.write(open('sig2.txt','rb').read().decode('$codec').encode('utf-8'))" >want.out
		[ "$codec" = utf-8 ] && name=UTF-8 || name=UTF-8-SIG
		expect "-f $name as Python's $codec" 0 want.out "$empty" -- "$tool" -f "$name" -t UTF-8 sig2.txt
	done
	python3 -c "import sys; sys.stdout.buffer.write('abc\n'.encode('utf-8-sig'))" >want.out
	expect "-t UTF-8-SIG as Python's utf-8-sig" 0 want.out "$empty" -- \
		"$tool" -f UTF-8 -t UTF-8-SIG "$(want 'abc\n')"
else
	skipped "python3 is not installed: UTF-8-SIG not compared with Python's codec"
fi

# -f auto: the mark decides and is dropped; then UTF-8; on a pipe too.
printf '\xff\xfea\x00\xe9\x00\n\x00' >le.txt
if built UTF-16LE; then
	expect "-f auto: a UTF-16LE mark" 0 "$(want 'a\xc3\xa9\n')" "$empty" -- "$tool" -f auto -t UTF-8 le.txt
else
	skipped "UTF-16LE is not built in: its mark not detected"
fi
expect "-f auto: a UTF-8 mark, on a pipe" 0 "$(want 'abc\n')" "$empty" -- \
	sh -c "\"$tool\" -f auto -t ISO-8859-1 <sig.txt"
expect "-f auto: UTF-8" 0 "$(want 'caf\xe9\n')" "$empty" -- \
	sh -c "printf 'caf\\303\\251\\n' | \"$tool\" -f auto -t ISO-8859-1"
expect "-f auto: TO is the environment's" 0 "$(want 'caf\xc3\xa9\n')" "$empty" -- \
	env LANG=C.UTF-8 "$tool" -f auto "$(want 'caf\xc3\xa9\n')"
if built UTF-16LE; then
	expect "--detect" 0 "$(want 'le.txt: UTF-16LE (byte-order mark)\nsig.txt: UTF-8 (byte-order mark)\n')" \
		"$empty" -- "$tool" --detect le.txt sig.txt
	printf '\xff\xfe\xac\x20' >euro.txt
	expect "--detect checks against UTF-8, whatever the locale" 0 \
		"$(want 'euro.txt: UTF-16LE (byte-order mark)\n')" "$empty" -- env LANG=C "$tool" --detect euro.txt
fi
printf 'caf\xc3\xa9\n' >u.txt
printf 'plain\n' >a.txt
: >e.txt
expect "--detect: UTF-8, ASCII, empty" 0 \
	"$(want 'u.txt: UTF-8 (valid UTF-8)\na.txt: UTF-8 (ASCII only)\ne.txt: UTF-8 (empty)\n')" \
	"$empty" -- "$tool" --detect u.txt a.txt e.txt
usage "--detect with another FROM" "runeconv: --detect and -f KOI8-R exclude each other" \
	"$tool" --detect -f KOI8-R a.txt
printf '\x80\x81\xfe\xff\x00\x01\x9f' >noise.bin
expect "-f auto cannot tell: exit 2, nothing written" 2 "$empty" - -- "$tool" -f auto -t UTF-8 noise.bin
grep -q '^runeconv: noise.bin: cannot tell its encoding: not UTF-8, .*; name it with -f$' got.err ||
	fail "-f auto cannot tell: $(cat got.err)"
expect "--detect cannot tell: a line, exit 2" 2 - "$empty" -- "$tool" --detect noise.bin a.txt
grep -q '^noise.bin: unknown (not UTF-8, .*)$' got.out && grep -q '^a.txt: UTF-8' got.out ||
	fail "--detect cannot tell: $(cat got.out)"

# Past its first 1 MiB, the sample detection looks at, an input is read on
# under the detection, which must hold to its end: where a byte breaks it,
# the text stops before that byte, the input is undecided (exit 2), and
# -o leaves its file as it was.
yes 'The quick brown fox jumps over the lazy dog.' | head -c 1500000 >ascii.big
{ cat ascii.big; printf 'caf'; } >latin1.want
{ cat latin1.want; printf '\xe9\n'; } >latin1.big
{ cat latin1.want; printf '\xc3\xa9\n'; } >utf8.big
why="detected as UTF-8 from its first 1 MiB, but byte offset 1500003 is invalid in it"
expect "-f auto: a byte past the sample breaks the detection" 2 latin1.want \
	"$(want "runeconv: latin1.big: cannot tell its encoding: $why; name it with -f\n")" -- \
	"$tool" -f auto -t UTF-8 latin1.big
expect "-f auto: the same on a pipe" 2 latin1.want \
	"$(want "runeconv: -: cannot tell its encoding: $why; name it with -f\n")" -- \
	sh -c '"$0" -f auto -t UTF-8 <latin1.big' "$tool"
printf 'old\n' >old.txt
expect "-f auto -o: the file left as it was" 2 "$empty" - -- "$tool" -f auto -t UTF-8 -o old.txt latin1.big
verdict "-f auto -o: old.txt as it was, nothing beside it" \
	[ "$(cat old.txt)" = old ] && [ -z "$(ls old.txt.* 2>/dev/null)" ]
grep -q '^runeconv: old.txt: left as it was' got.err || fail "-f auto -o: $(cat got.err)"
expect "--detect: unknown once broken, valid UTF-8 past an ASCII sample" 2 \
	"$(want "latin1.big: unknown ($why)\nutf8.big: UTF-8 (valid UTF-8)\n")" "$empty" -- \
	"$tool" --detect latin1.big utf8.big
expect "-f auto: UTF-8 past the sample, on a pipe" 0 utf8.big "$empty" -- \
	sh -c 'cat utf8.big | "$0" -f auto -t UTF-8' "$tool"
{ cat latin1.want; printf '\xe2\x82'; } >cut.big
expect "-f auto: a sequence cut by the end breaks it" 2 latin1.want - -- "$tool" -f auto -t UTF-8 cut.big
grep -q 'byte offset 1500003 is invalid in it' got.err || fail "cut at the end: $(cat got.err)"
# The characters that the sample's end cuts, of 2, 3 and 4 bytes.
for c in '\xc3\xa9' '\xe2\x82\xac' '\xf0\x9f\x98\x80'; do
	{ head -c 1048575 ascii.big; printf "$c and on\n"; } >across.big
	expect "-f auto: $c across the sample's end" 0 across.big "$empty" -- "$tool" -f auto -t UTF-8 across.big
done
{ cat ascii.big; printf '\x1b[1mbold\x1b[0m\n'; } >colour.big
expect "-f auto: terminal escapes past an ASCII sample" 0 colour.big "$empty" -- \
	"$tool" -f auto -t UTF-8 colour.big
{ cat ascii.big; printf '\x1b$B$3$s\x1b(B\n'; } >jis.big
expect "--detect: an escape to a multibyte set past an ASCII sample" 2 \
	"$(want "jis.big: unknown (detected as UTF-8 from its first 1 MiB, but byte offset 1500001 escapes to a multibyte set (ESC \$))\n")" \
	"$empty" -- "$tool" --detect jis.big
if built UTF-16LE; then
	iconv -f UTF-8 -t UTF-16LE ascii.big >wide.big 2>/dev/null && printf '\x00\xd8a\x00' >>wide.big
	expect "--detect: UTF-16LE by its NUL bytes, broken by a lone surrogate" 2 \
		"$(want "wide.big: unknown (detected as UTF-16LE from its first 1 MiB, but byte offset 3000000 is invalid in it)\n")" \
		"$empty" -- "$tool" --detect wide.big
fi
# Whether runeconv was built without libuchardet, as --detect says.
nodetector() {
	printf '\x80\x81\xfe\xff' | "$tool" --detect | grep -q 'no detector'
}
if have iconv && built ISO-8859-5 && ! nodetector; then
	yes "$(cat "$samples/texts/ru.txt")" | head -n 40000 | iconv -f UTF-8 -t ISO-8859-5 >cyr.big
	printf '\x85\n' >>cyr.big
	"$tool" --detect cyr.big >got.out
	if grep -q '^cyr.big: ISO-8859-5 (detected' got.out; then
		fail "--detect: a C1 control past the sample taken: $(cat got.out)"
	else
		verdict "--detect: a C1 control past a guess's sample breaks it" \
			grep -q "^cyr.big: unknown (detected as ISO-8859-5 from its first 1 MiB, but byte offset $(($(wc -c <cyr.big) - 2)) reads as a C1 control in it)$" got.out
	fi
	# A guess whose only doubt is a C1 control (no wider code page of
	# ISO-8859-5 reads it) is in doubt all the same, in every mode.
	head -n 50 "$samples/texts/ru.txt" | iconv -f UTF-8 -t ISO-8859-5 >cyr.txt
	printf '\x85\n' >>cyr.txt
	expect "--detect: a guess in doubt by a C1 control alone, exit 1" 1 \
		"$(want 'cyr.txt: ISO-8859-5 (detected, 1 byte invalid or C1 controls)\n')" "$empty" -- \
		"$tool" --detect cyr.txt
	expect "-f auto: that guess converts, exit 1" 1 - "$empty" -- "$tool" -f auto -t UTF-8 cyr.txt
	expect "-f auto -c: that guess, exit 1" 1 "$empty" "$empty" -- "$tool" -f auto -c cyr.txt
	# Two inputs whose records read the same bytes as other characters: a
	# dump of both is the dump of each under its own.
	iconv -f UTF-8 -t ISO-8859-1 "$samples/texts/fr.txt" >fr.lat
	{
		printf '==> cyr.txt <==\n'
		"$tool" -f ISO-8859-5 -x cyr.txt
		printf '\n==> fr.lat <==\n'
		"$tool" -f ISO-8859-1 -x fr.lat
	} >both.want
	"$tool" --detect fr.lat | grep -q '^fr.lat: ISO-8859-1 (' ||
		fail "--detect: French in ISO-8859-1 detected otherwise: $("$tool" --detect fr.lat)"
	expect "-f auto -x: each input under the record detected for it" 1 both.want - -- \
		"$tool" -f auto -x cyr.txt fr.lat
fi

# Memory: the sample and a block, never the input.  A sanitizer's build
# cannot run under ulimit -v at all.
limit=60000
if { sh -c 'ulimit -v '$limit' && exec "$0" --version' "$tool"; } >/dev/null 2>&1; then
	expect "-f auto on /dev/zero in $limit KiB: undecided, nothing written" 2 "$empty" - -- \
		sh -c 'ulimit -v '$limit' && exec "$0" -f auto -o zero.out /dev/zero' "$tool"
	grep -q '^runeconv: /dev/zero: cannot tell its encoding: only NUL bytes' got.err ||
		fail "/dev/zero: $(cat got.err)"
	verdict "-f auto -o on /dev/zero: no file left" [ -z "$(ls zero.out* 2>/dev/null)" ]
	expect "-f auto -c on 100 MB from a pipe in $limit KiB" 0 "$empty" "$empty" -- \
		sh -c 'yes "Ça va? The quick brown fox." | head -c 100000000 |
			(ulimit -v '$limit' && exec "$0" -f auto -c)' "$tool"
else
	skipped "runeconv cannot run under ulimit -v here (a sanitizer's build): memory not bounded"
fi

# The samples: a usable answer is one under which the sample reads as its
# text.  runeconv must give one wherever uchardet does.
if ! have uchardet || ! have iconv; then
	skipped "uchardet or iconv is not installed: the samples not compared with uchardet"
elif nodetector; then
	skipped "runeconv is built without libuchardet: the samples not compared with uchardet"
else
	[ "${DETECT_TABLE:-}" = 1 ] && printf '| Sample | runeconv --detect | uchardet |\n| --- | --- | --- |\n'
	ours=0 theirs=0 total=0
	while read -r lang codeset; do
		case $lang in '#'* | '') continue ;; esac
		if ! built "$codeset"; then
			skipped "$lang in $codeset: $codeset is not built in"
			continue
		fi
		text=$samples/texts/$lang.txt
		iconv -f UTF-8 -t "$codeset" "$text" >sample || { fail "iconv cannot write $codeset"; continue; }
		got=$("$tool" --detect sample | sed 's/^sample: //')
		"$tool" -f auto -t UTF-8 sample >ours.out 2>/dev/null
		ok=no; cmp -s ours.out "$text" && ok=yes
		guess=$(uchardet sample)
		iconv -f "$guess" -t UTF-8 sample >theirs.out 2>/dev/null
		tok=no; cmp -s theirs.out "$text" && tok=yes
		total=$((total + 1))
		[ $ok = yes ] && ours=$((ours + 1))
		[ $tok = yes ] && theirs=$((theirs + 1))
		mark() { [ "$1" = yes ] && echo "✓" || echo "✗"; }
		[ "${DETECT_TABLE:-}" = 1 ] && echo "| $lang in $codeset | $(mark $ok) $got | $(mark $tok) $guess |"
		if [ $tok = yes ] && [ $ok = no ]; then
			fail "$lang in $codeset: runeconv says $got, uchardet $guess, which reads it"
		else
			ok "$lang in $codeset: $got (uchardet: $guess)"
		fi
	done <"$samples/samples"
	[ "${DETECT_TABLE:-}" = 1 ] && echo "| read as written | $ours of $total | $theirs of $total |"
fi

finish
