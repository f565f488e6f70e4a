#!/usr/bin/env bash
# The README's recipe for one large file: GNU parallel cuts it after
# newlines into blocks, a runeconv converts each, and -k keeps their order;
# the result is one run's, byte for byte, where the README says it is, and
# not where it says it is not.
. "$(dirname "$0")/lib.sh"
parallel --version 2>/dev/null | grep -q 'GNU parallel' || {
	echo "SKIP GNU parallel is not installed: the parallel recipe is not checked"
	exit "$SKIPPED"
}

# About 3 MB of lines of every length up to 97 characters, of one to four
# bytes, with a bad byte and a cut sequence among them.
chunk=""
for ((n = 1; n < 98; n++)); do
	line=""
	for ((i = 0; i < n; i++)); do
		case $((i % 7)) in
		0) line+='a' ;; 1) line+='é' ;; 2) line+='€' ;; 3) line+='日本' ;;
		4) line+='λ' ;; 5) line+='ж' ;; 6) line+='😀' ;;
		esac
	done
	chunk+=$line$'\n'
done
printf '%s' "$chunk" >big.txt
printf 'x\xff\xe2\x82\n' >>big.txt
for ((i = 0; i < 8; i++)); do cat big.txt big.txt >twice.txt && mv twice.txt big.txt; done
block=64k

# recipe FILE ARGS...: the recipe's output on FILE, each block converted by
# runeconv ARGS.
recipe() {
	local file=$1
	shift
	parallel -j 3 --pipepart --block "$block" -k -a "$file" "$tool" "$@"
}
parts=$(parallel -j 3 --pipepart --block "$block" -k -a big.txt echo | wc -l)
if [ "$parts" -ge 20 ]; then
	ok "the recipe cuts $(wc -c <big.txt) bytes into $parts blocks"
else
	fail "the recipe cuts big.txt into $parts blocks only"
fi

# same NAME FILE ARGS... and differs NAME FILE ARGS...: whether the recipe
# gives one run's output.
compare() {
	local want=$1 name=$2 file=$3 got=no
	shift 3
	"$tool" "$@" "$file" >one.out 2>/dev/null
	recipe "$file" "$@" >parts.out 2>/dev/null
	cmp -s one.out parts.out && got=yes
	if [ $got = "$want" ]; then ok "$name"; else fail "$name: the recipe's output is one run's: $got"; fi
}
same() { compare yes "$@"; }
differs() { compare no "$@"; }

if ! built UTF-16LE UTF-16; then
	skipped "UTF-16LE or UTF-16 is not built in"
	finish
fi
same "UTF-8 to UTF-16LE, as one run" big.txt -f UTF-8 -t UTF-16LE
# from CODESET WHAT: the recipe reads big.txt in CODESET as one run does.
from() {
	if built "$1"; then
		"$tool" -f UTF-8 -t "$1" -s big.txt >"big.$1" 2>/dev/null
		same "$1 to UTF-8, $2, as one run" "big.$1" -f "$1" -t UTF-8
	else
		skipped "$1 is not built in: the recipe not checked reading it"
	fi
}
from SHIFT_JIS "a multibyte set"
from UTF-7 "base64 runs that a newline ends"
if built ISO-2022-JP; then
	same "UTF-8 to ISO-2022-JP, a state that a newline resets, as one run" big.txt -f UTF-8 -t ISO-2022-JP -s
else
	skipped "ISO-2022-JP is not built in: the recipe not checked writing it"
fi

# The limits: UTF-16 input cut after a byte 0A, and a mark for each block.
"$tool" -f UTF-8 -t UTF-16LE big.txt >big.utf16 2>/dev/null
differs "UTF-16LE input may not be cut at newlines" big.utf16 -f UTF-16LE -t UTF-8
differs "UTF-16 output writes a mark for each block" big.txt -f UTF-8 -t UTF-16
finish
