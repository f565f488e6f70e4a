# The helpers of the runeconv tests: a scratch directory to work in, the
# locale they run under, and the checks that count failures.  Sourced
# by each test script, which ends with `finish`.
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
cd "$work" || exit 2
unset LC_ALL LC_CTYPE
export LANG=C.UTF-8
failures=0

fail() {
	echo "FAIL $*"
	failures=$((failures + 1))
}
# expect NAME STATUS STDOUT-FILE STDERR-FILE -- COMMAND...: runs COMMAND
# and compares. A file argument of '-' skips that comparison.
expect() {
	local name=$1 status=$2 out=$3 err=$4
	shift 5
	"$@" >got.out 2>got.err
	local rc=$?
	local bad=""
	[ "$rc" = "$status" ] || bad="$bad status $rc (want $status);"
	[ "$out" = - ] || cmp -s got.out "$out" || bad="$bad stdout differs;"
	[ "$err" = - ] || cmp -s got.err "$err" || bad="$bad stderr differs;"
	if [ -n "$bad" ]; then
		fail "$name:$bad"
		echo "  stdout:"; od -c got.out | head -8 | sed 's/^/    /'
		echo "  stderr:"; sed 's/^/    /' got.err | head -8
	else
		echo "ok   $name"
	fi
}
# want FORMAT ARGS...: a new file holding printf's output; prints its name.
want() {
	local f
	f=$(mktemp -p . want.XXXXXX) && printf "$@" >"$f" && echo "$f"
}
# usage NAME STDERR-LINE COMMAND...: a usage error: exit 2, nothing on
# standard output, and STDERR-LINE as the first line of standard error.
usage() {
	local name=$1 line=$2
	shift 2
	"$@" >got.out 2>got.err
	local rc=$?
	if [ "$rc" != 2 ] || [ -s got.out ] || [ "$(head -n 1 got.err)" != "$line" ]; then
		fail "$name: status $rc, stdout $(wc -c <got.out) bytes, stderr:"
		sed 's/^/    /' got.err | head -4
	else
		echo "ok   $name"
	fi
}
skipped() { echo "SKIP $*"; }
have() { command -v "$1" >/dev/null 2>&1; }
empty=$(want '')

# The closing line, and the exit status: 0 when nothing failed.
finish() {
	echo "$failures failed"
	[ "$failures" = 0 ]
}
