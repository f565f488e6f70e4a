#!/usr/bin/env bash
# Sources runeconv's bash completion in bash with bash-completion and
# completes command lines, against the real runeconv and against a stand-in
# whose --help and --list differ, which the completion must follow.
#   completion_test.sh RUNECONV COMPLETION-FILE BASH-COMPLETION-SCRIPT
# Exits 77 (skipped) when bash-completion is not installed.
set -uo pipefail
runeconv=$1 completion=$2 framework=$3
if [ ! -f "$framework" ]; then
	echo "bash-completion is not installed ($framework): the completion is not tested"
	exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/input.txt" "$work/other.txt"

# shellcheck source=/dev/null
source "$framework"
# shellcheck source=/dev/null
source "$completion"
# Outside a completion bash refuses compopt; what it would set is not checked.
compopt() { :; }

# The words bash would offer for the command line WORD..., the last being
# the one completed; split at '=' as COMP_WORDBREAKS splits it.
offers() {
	local word prev=
	COMP_WORDS=("$@")
	COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
	COMP_LINE=
	for word in "$@"; do
		[[ -z $COMP_LINE || $word == = || $prev == = ]] || COMP_LINE+=" "
		COMP_LINE+=$word prev=$word
	done
	COMP_POINT=${#COMP_LINE}
	COMPREPLY=()
	_runeconv
	printf '%s\n' "${COMPREPLY[@]}" | sort
}

failed=0
# expect WHAT GREP-PATTERN... -- WORD...: every pattern is among the offers,
# as a whole line; "!PATTERN" is not.
expect() {
	local what=$1 patterns=() got p
	shift
	while [ "$1" != -- ]; do
		patterns+=("$1")
		shift
	done
	shift
	got=$(offers "$@")
	for p in "${patterns[@]}"; do
		if [[ $p == !* ]]; then
			! grep -qx -- "${p#!}" <<<"$got" && continue
		else
			grep -qx -- "$p" <<<"$got" && continue
		fi
		echo "FAIL: $what: '$*' offers [$(echo $got)], expected $p"
		failed=1
	done
}

rc=$runeconv
expect "a long option, '=' after one that takes a value" '--from=' -- "$rc" --fr
expect "every option, short and long" '-f' '--to=' '--check' '-x' '--bom' '--help' -- "$rc" -
expect "an option without a value has no '='" '--bom' '!--bom=' -- "$rc" --b
# built CODESET...: whether the build has these codesets (tests/codesetbuilt).
built() { "${CODESETBUILT:?the path of the tests\' codesetbuilt}" "$@"; }
if built UTF-16LE UTF-16BE; then
	expect "codesets after -f" 'UTF-16LE' 'UTF-16BE' '!UTF-8' -- "$rc" -f UTF-1
else
	echo "skipped: UTF-16LE and UTF-16BE are not both built in: not completed"
fi
if built ISO-8859-1 ISO-8859-2; then
	expect "aliases, in any case, after --to=" 'LATIN1' 'LATIN2' '!ISO-8859-1' -- "$rc" --to = lat
else
	echo "skipped: ISO-8859-1 and ISO-8859-2 are not both built in: not completed"
fi
if built EUC-JP EUC-KR; then
	expect "codesets after a separate --from" 'EUC-JP' 'EUC-KR' -- "$rc" --from EUC-
else
	echo "skipped: EUC-JP and EUC-KR are not both built in: not completed"
fi
expect "policies after --invalid=" 'replace' 'skip' 'escape' 'xml' 'stop' -- "$rc" --invalid = ''
expect "policies after --unencodable" 'escape' '!skip' '!else' -- "$rc" --unencodable e
expect "files after -o" "$work/input.txt" "$work/other.txt" -- "$rc" -o "$work/"
expect "files as operands" "$work/input.txt" -- "$rc" -f UTF-8 "$work/in"
expect "nothing for a rune" '!UTF-8' -- "$rc" -r U

# A stand-in with an option, a policy and a codeset of its own.
cat >"$work/runeconv" <<'TOOL'
#!/bin/sh
case $1 in
--help) printf '%s\n' 'Usage: runeconv' '  -q, --quux=NAME          a new option' \
	'      --invalid=POLICY     for bytes that form no character' '' \
	'Policies:' '  shout                    a new policy' '' 'Exit status: 0' ;;
--list) printf '%s\n' 'NEWCODE-1    NEW1, NEWONE' 'LL_TT.CODESET[@MOD]   a locale name' ;;
esac
TOOL
chmod +x "$work/runeconv"
st=$work/runeconv
expect "the stand-in's options" '--quux=' '!--from=' -- "$st" --
expect "the stand-in's codesets and aliases" 'NEWCODE-1' 'NEW1' 'NEWONE' '!LL_TT.CODESET[@MOD]' -- "$st" -q ''
expect "the stand-in's policies" 'shout' '!replace' -- "$st" --invalid = ''

[ "$failed" = 0 ] && echo "completion: all cases offered what they should"
exit "$failed"
