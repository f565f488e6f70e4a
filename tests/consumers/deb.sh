#!/usr/bin/env bash
# Checks a Debian package of runeio without installing it: its dependencies
# are declared, it holds each part, unpacked into a scratch folder it
# builds and runs the consumers (run.sh), and lintian finds no error.
#   deb.sh PACKAGE.deb
set -euo pipefail
deb=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
[[ $depends == *libc6* ]] || { echo "deb: no dependency on the C library declared" >&2; exit 1; }

dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./||' >"$work/files"
for part in usr/bin/runeconv usr/include/frune.h usr/include/runelocale.h \
	'usr/lib/(.*/)?libruneio\.(a|so)' 'usr/lib/(.*/)?pkgconfig/runeio\.pc' \
	'usr/lib/(.*/)?cmake/runeio/runeioConfig\.cmake' usr/share/man/man1/runeconv.1.gz \
	usr/share/man/man3/fgetrune.3.gz usr/share/man/man3/runelocale.3.gz \
	usr/share/bash-completion/completions/runeconv usr/share/doc/runeio/copyright; do
	grep -Eqx "$part" "$work/files" || { echo "deb: no $part in $deb" >&2; exit 1; }
done

dpkg-deb -x "$deb" "$work/root"
# A shared library is found where it was unpacked.
libdir=$(dirname "$(find "$work/root/usr/lib" -name 'libruneio.*' | head -n 1)")
export LD_LIBRARY_PATH=$libdir${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}
"$here/run.sh" "$work/root/usr"
printf 'caf\xc3\xa9\n' | "$work/root/usr/bin/runeconv" -f UTF-8 -t ISO-8859-1 | cmp - <(printf 'caf\xe9\n')

lintian --fail-on error "$deb"
echo "deb: $(basename "$deb") checked"
