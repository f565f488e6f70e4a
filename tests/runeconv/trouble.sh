#!/usr/bin/env bash
# Trouble: exit status 2 with a message naming what went wrong.
. "$(dirname "$0")/lib.sh"

expect "missing file, the others still done" 2 "$(want 'a\xc3\xa9\xe2\x82\xac')" \
	"$(want 'runeconv: nosuch: No such file or directory\n')" -- \
	bash -c "printf 'a\\xc3\\xa9' >one; printf '\\xe2\\x82\\xac' >two; '$tool' -f UTF-8 one nosuch two"
for m in "" -c -x -n; do
	expect "write error ${m:-converting}" 2 - "$(want 'runeconv: write error: No space left on device\n')" -- \
		bash -c "'$tool' -f UTF-8 $m ff.bin bytes.utf8 2>&1 >/dev/full | grep -v ': [0-9]* invalid' >&2; exit \${PIPESTATUS[0]}"
done
expect "directory" 2 "$empty" "$(want 'runeconv: .: Is a directory\n')" -- "$tool" .
finish
