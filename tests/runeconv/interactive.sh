#!/usr/bin/env bash
# Reading a pipe as a user types into it: what was converted comes out
# before the tool waits for more, and the end of the input ends the run.
. "$(dirname "$0")/lib.sh"

# Waits up to ten seconds for file to hold text.
appears() {
	local i
	for i in $(seq 100); do
		grep -q "$2" "$1" 2>/dev/null && return 0
		sleep 0.1
	done
	return 1
}

for mode in "" -x -c; do
	rm -f typed live.out
	mkfifo typed
	"$tool" -f UTF-8 -t ISO-8859-1 $mode <typed >live.out 2>live.err &
	pid=$!
	exec 4>typed
	printf 'caf\xc3\xa9 \xe2\x82\xac\n' >&4
	want=$(printf 'caf\xe9') after=more
	[ "$mode" = -x ] && want="U+00E9" after="U+0065  e"
	[ "$mode" = -c ] && want=":1:6: U+20AC cannot be encoded"
	if appears live.out "$want"; then
		ok "a line typed into a pipe comes out before its end (${mode:-convert})"
	else
		fail "a line typed into a pipe comes out before its end (${mode:-convert}): $(od -c live.out | head -3)"
	fi
	printf 'more\n' >&4
	exec 4>&-
	wait "$pid"
	rc=$?
	verdict "the end of the pipe ends the run (${mode:-convert}), status $rc" [ "$rc" = 1 ]
	[ "$mode" = -c ] || verdict "and what came after is there (${mode:-convert})" grep -q "$after" live.out
done
finish
