#!/usr/bin/env bash
# Output files: -o replaces FILE only when the run ended well, and never
# loses what was there; an input that is the output is left alone.
. "$(dirname "$0")/lib.sh"

# leftovers FILE: the files beside FILE that a run left (a temporary one).
leftovers() { ls -d "$1".?* 2>/dev/null; }

printf 'caf\xe9\n' >notes.txt
chmod 640 notes.txt
expect "-o in place" 0 "$empty" "$empty" -- "$tool" -f C -t UTF-8 -o notes.txt notes.txt
verdict "-o in place: converted, permissions kept" \
	test "$(od -An -c notes.txt)" = "$(od -An -c "$(want 'caf\xc3\xa9\n')")" -a "$(stat -c %a notes.txt)" = 640

printf 'caf\xe9\n' >target.txt
ln -s target.txt link.txt
expect "-o through a symbolic link" 0 "$empty" "$empty" -- "$tool" -f C -t UTF-8 -o link.txt link.txt
verdict "-o through a symbolic link: the link kept, its target converted" \
	eval '[ -L link.txt ] && cmp -s target.txt "$(want "caf\xc3\xa9\n")"'
mkdir sub
ln -s sub/made.txt dangling.txt
ln -s dangling.txt chain.txt
expect "-o onto a dangling link, through a chain of links" 0 "$empty" "$empty" -- \
	"$tool" -f UTF-8 -t UTF-8 -o chain.txt notes.txt
verdict "-o onto a dangling link: the links kept, the target created" \
	eval '[ -L chain.txt ] && [ -L dangling.txt ] && cmp -s sub/made.txt notes.txt && [ -z "$(leftovers sub/made.txt)" ]'
ln -s loop.b loop.a
ln -s loop.a loop.b
usage "-o onto a loop of links" "runeconv: loop.a: Too many levels of symbolic links" \
	"$tool" -f C -o loop.a notes.txt
cp notes.txt hard.txt
ln hard.txt hardlink.txt
"$tool" -f UTF-8 -t C -o hard.txt notes.txt
verdict "-o onto a hard link splits it: the other name keeps the old text" \
	eval 'cmp -s hardlink.txt notes.txt && cmp -s hard.txt "$(want "caf\xe9\n")"'

cp notes.txt before.txt
printf 'ab\ncd' >count2.txt
expect "-o after a failed read leaves FILE" 2 "$empty" "$(want '%s\n' \
	'runeconv: folder: Is a directory' \
	'runeconv: notes.txt: left as it was: the conversion did not finish')" -- \
	"$tool" -f UTF-8 -o notes.txt count2.txt folder
verdict "-o: FILE as it was after a failed read" cmp -s notes.txt before.txt
verdict "-o: no file left behind after a failed read" test -z "$(leftovers notes.txt)"

# A stop ends the conversion short: FILE keeps all it had.
printf 'line one\ncaf\xc3\xa9 \xe2\x82\xac 10\nline three\n' >stop.txt
cp stop.txt stop.orig
for policy in --unencodable=stop --invalid=stop; do
	printf '\xff' >>stop.txt
	cp stop.txt stop.orig
	expect "-o with $policy in place: exit 1, the report, FILE kept" 1 "$empty" - -- \
		"$tool" -f UTF-8 -t latin1 "$policy" -o stop.txt stop.txt
	verdict "-o with $policy: FILE untouched" cmp -s stop.txt stop.orig
	verdict "-o with $policy: no file left behind" test -z "$(leftovers stop.txt)"
	verdict "-o with $policy: the message says FILE was kept" \
		grep -qx 'runeconv: stop.txt: left as it was: the conversion did not finish' got.err
done
expect "-o new file with a stop: not written" 1 "$empty" "$(want '%s\n' \
	'mixed.txt:1:3: U+20AC cannot be encoded in C (byte offset 3)' \
	'runeconv: stopped.txt: not written: the conversion did not finish')" -- \
	"$tool" -f UTF-8 -t C --unencodable=stop -o stopped.txt mixed.txt
verdict "-o new file with a stop: no file made" test ! -e stopped.txt -a -z "$(leftovers stopped.txt)"

printf 'report\n' >report.txt
expect "-c -o with a stop: the report up to the problem replaces FILE" 1 "$empty" "$empty" -- \
	"$tool" -f UTF-8 -c --invalid=stop -o report.txt mixed.txt
verdict "-c -o with a stop: the report written" \
	cmp -s report.txt "$(want 'mixed.txt:1:4: invalid byte 0xFF (byte offset 6)\n')"

# Standard output's own file, and files that are not regular, are
# written through, never replaced.
printf 'caf\xe9\n' >in.txt
for path in /dev/stdout /dev/fd/1 /proc/self/fd/1 shared.txt; do
	: >shared.txt
	{ echo header; "$tool" -f latin1 -t UTF-8 -o "$path" in.txt; echo footer; } >>shared.txt
	verdict "-o $path, standard output's file: written to standard output" \
		cmp -s shared.txt "$(want 'header\ncaf\xc3\xa9\nfooter\n')"
done
mkfifo pipe
cat pipe >frompipe.txt &
reader=$!
expect "-o onto a FIFO" 0 "$empty" "$empty" -- "$tool" -f latin1 -t UTF-8 -o pipe in.txt
wait "$reader"
verdict "-o onto a FIFO: written through, the FIFO kept" \
	eval '[ -p pipe ] && cmp -s frompipe.txt "$(want "caf\xc3\xa9\n")"'

expect "-o - is standard output" 0 "$(want 'ab\ncd')" "$empty" -- "$tool" -f UTF-8 -o - count2.txt
verdict "-o - makes no file" test ! -e ./-
expect "-o to a new file" 1 "$(want '')" - -- "$tool" -f UTF-8 -t C -o new.txt mixed.txt
verdict "-o new file written" cmp -s new.txt "$(want 'a\xe9??')"
usage "-o in a missing folder" "runeconv: -o nosuch/x.txt: cannot create a file beside it: No such file or directory" \
	"$tool" -o nosuch/x.txt mixed.txt
expect "-o write error names the file" 2 "$empty" "$(want 'runeconv: /dev/full: write error: No space left on device\n')" -- \
	"$tool" -f UTF-8 -o /dev/full bytes.utf8

# A write past the file size limit fails (EFBIG, not SIGXFSZ): FILE as it
# was, or not made, and no file left behind.
head -c 100000 /dev/zero | tr '\0' a >large.txt
printf 'old\n' >limited.txt
for file in limited.txt unmade.txt; do
	[ "$file" = limited.txt ] && what="left as it was" || what="not written"
	expect "-o past ulimit -f: $file $what" 2 "$empty" "$(want '%s\n' \
		"runeconv: $file: write error: File too large" \
		"runeconv: $file: $what: the conversion did not finish")" -- \
		bash -c "ulimit -f 8 && exec '$tool' -f UTF-8 -o $file large.txt"
	verdict "-o past ulimit -f: no file left behind" test -z "$(leftovers "$file")"
done
verdict "-o past ulimit -f: FILE as it was" cmp -s limited.txt "$(want 'old\n')"
verdict "-o past ulimit -f: no new FILE" test ! -e unmade.txt

# A signal whose default action ends the program removes the temporary
# file, then ends the run as it would have: FILE as it was, the status the
# shell expects.
ulimit -c 0
printf 'old\n' >big.txt
mkfifo slow
for sig in INT TERM HUP QUIT ALRM USR1 USR2 PIPE ABRT XCPU RTMIN+1; do
	set -m  # else a background job ignores SIGINT
	"$tool" -f UTF-8 -o big.txt slow &
	pid=$!
	set +m
	exec 3>slow
	printf 'some text' >&3
	for ((i = 0; i < 100; i++)); do [ -n "$(leftovers big.txt)" ] && break; sleep 0.05; done
	kill -s "$sig" "$pid"
	wait "$pid"
	rc=$?
	exec 3>&-
	verdict "SIG$sig during -o: the status of death by SIG$sig" test "$rc" = $((128 + $(kill -l "$sig")))
	verdict "SIG$sig during -o: no file left behind, FILE as it was" \
		eval '[ -z "$(leftovers big.txt)" ] && cmp -s big.txt "$(want "old\n")"'
done

# An input that is the output is left alone, and the others are done.
printf 'keep\n' >self.txt
printf 'other\n' >other.txt
expect "input is output" 2 - "$(want 'runeconv: self.txt: input file is output file\n')" -- \
	bash -c "'$tool' -f UTF-8 self.txt other.txt >>self.txt"
verdict "input is output: not read" cmp -s self.txt "$(want 'keep\nother\n')"
expect "standard input is output" 2 - "$(want 'runeconv: -: input file is output file\n')" -- \
	bash -c "'$tool' -f UTF-8 <self.txt >>self.txt"
finish
