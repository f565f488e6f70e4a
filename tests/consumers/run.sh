#!/usr/bin/env bash
# Builds the consumer program against an installed runeio, once through
# find_package and once through pkg-config, and runs both.
#   run.sh PREFIX
set -euo pipefail
prefix=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S "$here/cmake" -B "$work/cmake" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cmake" >/dev/null
"$work/cmake/consumer"

pcdir=$(dirname "$(find "$prefix" -name runeio.pc | head -n 1)")
# shellcheck disable=SC2046
cc -std=c11 -Wall -Werror "$here/main.c" -o "$work/pkgconfig" \
	$(PKG_CONFIG_PATH="$pcdir" pkg-config --cflags --libs runeio)
"$work/pkgconfig"

# A manual page as installed, or as a package compresses it.
page() { test -f "$1" || test -f "$1.gz"; }
test -x "$prefix/bin/runeconv"
test -f "$prefix/share/bash-completion/completions/runeconv"
page "$prefix/share/man/man1/runeconv.1"
for name in fgetrune fungetrune fputrune freadrune fputrune_l runelocale setrunelocale findrunelocale \
	runealiases findbomrunelocale; do
	page "$prefix/share/man/man3/$name.3"
done
"$prefix/bin/runeconv" --version
