# The helpers of runeconv's command-line tests, sourced by each group
# (GROUP.sh), which CTest runs as one test:
#   GROUP.sh RUNECONV VERSION
# Each group runs the built runeconv as a user would, on files and pipes,
# in a folder of its own, and checks output, messages and exit status.  It
# exits 0 when every check passed, 1 when one failed, and SKIPPED when it
# could run none (a peer it compares with is not installed), saying why.
set -u
tool=$1
version=$2
SKIPPED=77
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
cd "$work" || exit 2
unset LC_ALL LC_CTYPE
export LANG=C.UTF-8
checks=0
failures=0

ok() {
	checks=$((checks + 1))
	echo "ok   $*"
}
fail() {
	checks=$((checks + 1))
	failures=$((failures + 1))
	echo "FAIL $*"
}
# verdict NAME COMMAND...: ok when COMMAND succeeds.
verdict() {
	local name=$1
	shift
	if "$@"; then ok "$name"; else fail "$name"; fi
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
		ok "$name"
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
		ok "$name"
	fi
}
# A check this group cannot make here, and why.
skipped() { echo "SKIP $*"; }
have() { command -v "$1" >/dev/null 2>&1; }
# need PROGRAM WHAT: the group compares with PROGRAM; without it, it is
# skipped as a whole.
need() {
	have "$1" && return
	echo "SKIP $1 is not installed: $2"
	exit "$SKIPPED"
}
# built CODESET...: whether this build has every one of these codesets
# (canonical names), as its configuration says, not runeconv; a name that
# no build has is a failure.
built() {
	"${CODESETBUILT:?the path of the tests\' codesetbuilt}" "$@"
	local rc=$?
	[ "$rc" != 2 ] || fail "built $*: the name of no codeset"
	return "$rc"
}
# needbuilt CODESET...: the group reads these codesets throughout; a build
# without one of them skips it as a whole.
needbuilt() {
	local c
	for c in "$@"; do
		built "$c" || {
			echo "SKIP $c is not built in"
			exit "$SKIPPED"
		}
	done
}
# A group with a line '# shards: N' runs as N tests, each given
# RUNECONV_SHARD=K/N, so that its long tables spread over the processors;
# ours INDEX says whether the INDEXth case of such a table is this shard's.
shard=${RUNECONV_SHARD%/*} shards=${RUNECONV_SHARD#*/}
[ -n "${RUNECONV_SHARD:-}" ] || shard=0 shards=1
ours() { [ $(($1 % shards)) = "$shard" ]; }
# The group's end: its checks counted, and its exit status.
finish() {
	echo "$checks checks, $failures failed"
	[ "$failures" = 0 ] || exit 1
	[ "$checks" -gt 0 ] || exit "$SKIPPED"
	exit 0
}

# Every group reads and writes UTF-8, the environment's codeset here.
needbuilt UTF-8

empty=$(want '')
printf 'a\xc3\xa9\xe2\x82\xac\xff' >mixed.txt
head -c 25 /dev/zero | tr '\0' '\377' >ff.bin
# Every byte, and each as the Latin-1 character of its value in UTF-8.
all="" latin1=""
for ((b = 0; b < 256; b++)); do
	printf -v byte '\\%03o' "$b"
	all+=$byte
	((b < 0x80)) || printf -v byte '\\%03o\\%03o' $((0xc0 | b >> 6)) $((0x80 | (b & 0x3f)))
	latin1+=$byte
done
printf "$all" >bytes.bin
printf "$latin1" >bytes.utf8
mkdir folder
