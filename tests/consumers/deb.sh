#!/usr/bin/env bash
# Checks the Debian packages of runeio (cmake/package.cmake) in FOLDER: the
# shared library's, the -dev one and runeconv's; each one's files and
# dependencies; lintian, which must find no error and no warning; and the
# consumers (run.sh) built against them unpacked in a scratch folder.
# With --install it then installs the three with dpkg -i, builds a C
# program with pkg-config and the CMake project against the shared and the
# static library as installed, runs them and the installed runeconv, and
# removes the packages again (CI does: it changes the machine).
#   deb.sh [--install] FOLDER
set -euo pipefail
install=false
if [ "${1:-}" = --install ]; then
	install=true
	shift
fi
dir=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "deb: $*" >&2; exit 1; }

# The one package named NAME (a pattern) in the folder.
one() {
	# shellcheck disable=SC2206  # NAME is a pattern
	local debs=("$dir"/$1_*.deb)
	if [ ${#debs[@]} != 1 ] || [ ! -f "${debs[0]}" ]; then fail "not one $1 package in $dir"; fi
	echo "${debs[0]}"
}
runtime=$(one 'libruneio[0-9]*')
dev=$(one libruneio-dev)
tool=$(one runeconv)
name=$(dpkg-deb -f "$runtime" Package)
version=$(dpkg-deb -f "$runtime" Version)
triplet=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
lib=usr/lib/$triplet

# holds PACKAGE PATH...: each PATH (an extended regular expression) is a
# file of the package.
holds() {
	local deb=$1 part
	shift
	dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./||' >"$work/files"
	for part in "$@" "usr/share/doc/$(dpkg-deb -f "$deb" Package)/copyright"; do
		grep -Eqx "$part" "$work/files" || fail "no $part in $(basename "$deb")"
	done
}
holds "$runtime" "$lib/libruneio\.so\.[0-9.]+"
holds "$dev" usr/include/frune.h usr/include/runelocale.h "$lib/libruneio\.so" "$lib/libruneio\.a" \
	"$lib/pkgconfig/runeio\.pc" "$lib/cmake/runeio/runeioConfig\.cmake" \
	usr/share/man/man3/fgetrune.3.gz usr/share/man/man3/runelocale.3.gz
holds "$tool" usr/bin/runeconv usr/share/man/man1/runeconv.1.gz usr/share/bash-completion/completions/runeconv
dpkg-deb -c "$runtime" | grep -Eq '\.(a|h)$|libruneio\.so( |$)' && fail "$name holds development files"

# depends PACKAGE DEPENDENCY...: each is declared, as dpkg-shlibdeps or the
# packages' own versions give them.
depends() {
	local deb=$1 need
	shift
	local declared
	declared=$(dpkg-deb -f "$deb" Depends)
	echo "$(dpkg-deb -f "$deb" Package) depends on $declared"
	for need in "$@"; do
		[[ ", $declared," == *", $need"[\ ,]* ]] || fail "$(basename "$deb") does not depend on $need"
	done
}
depends "$runtime" libc6
depends "$dev" "$name (= $version)"
depends "$tool" "$name (= $version)" libc6

lintian --fail-on error,warning "$runtime" "$dev" "$tool"

for deb in "$runtime" "$dev" "$tool"; do
	dpkg-deb -x "$deb" "$work/root"
done
LD_LIBRARY_PATH=$work/root/$lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH} "$here/run.sh" "$work/root/usr"
echo "deb: $(basename "$runtime"), $(basename "$dev") and $(basename "$tool") checked unpacked"
$install || exit 0

# Installed: found where a program looks by default, with no path given.
sudo=""
[ "$(id -u)" = 0 ] || sudo=sudo
trap '$sudo dpkg -r runeconv libruneio-dev "$name" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
$sudo dpkg -i "$runtime" "$dev" "$tool"
# shellcheck disable=SC2046
cc -std=c11 -Wall -Werror "$here/main.c" -o "$work/pkgconfig" $(pkg-config --cflags --libs runeio)
"$work/pkgconfig"
readelf -d "$work/pkgconfig" | grep -q "NEEDED.*libruneio\.so" || fail "pkg-config's program does not use the shared library"
# The CMake package: runeio::runeio is the shared library, or the static
# one where it is asked for.
for shared in ON OFF; do
	cmake -S "$here/cmake" -B "$work/cmake-$shared" -G Ninja -Druneio_SHARED_LIBS=$shared >/dev/null
	cmake --build "$work/cmake-$shared" >"$work/build.log" ||
		{ cat "$work/build.log"; fail "runeio_SHARED_LIBS=$shared: the CMake project does not build"; }
	"$work/cmake-$shared/consumer"
	uses=OFF
	readelf -d "$work/cmake-$shared/consumer" | grep -q "NEEDED.*libruneio\.so" && uses=ON
	[ $uses = $shared ] || fail "runeio_SHARED_LIBS=$shared: the program's use of the shared library is $uses"
done
[ "$(command -v runeconv)" = /usr/bin/runeconv ] || fail "runeconv is not installed in /usr/bin"
printf 'caf\xc3\xa9\n' | runeconv -f UTF-8 -t ISO-8859-1 | cmp - <(printf 'caf\xe9\n')
runeconv --version

$sudo dpkg -r runeconv libruneio-dev "$name"
for path in /usr/bin/runeconv "/$lib/libruneio.so" /usr/include/frune.h; do
	[ ! -e "$path" ] || fail "$path is left after the packages are removed"
done
echo "deb: installed, used and removed"
