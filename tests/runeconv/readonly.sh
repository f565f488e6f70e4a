#!/usr/bin/env bash
# -o in a folder the user cannot write to.
. "$(dirname "$0")/lib.sh"
if [ "$(id -u)" = 0 ]; then
	echo "SKIP running as root: a read-only folder cannot be tested"
	exit "$SKIPPED"
fi
mkdir ro && chmod 555 ro
usage "-o in a read-only folder" "runeconv: -o ro/x.txt: cannot create a file beside it: Permission denied" \
	"$tool" -o ro/x.txt mixed.txt
finish
