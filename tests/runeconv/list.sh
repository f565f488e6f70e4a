#!/usr/bin/env bash
# --list: a line per codeset, its aliases after it, each a name that -f and
# -t take for that codeset's record (a record that cannot encode U+FEFF
# names itself in --bom's refusal); the names are shared among the shards.
# shards: 4
. "$(dirname "$0")/lib.sh"

"$tool" --list >list.out
index=0
grep -v '^LL_TT\|^""' list.out | while read -r codeset aliases; do
	for name in "$codeset" $(printf '%s' "$aliases" | tr -d ,); do
		index=$((index + 1))
		ours "$index" || continue
		"$tool" -f "$name" -c </dev/null || echo "FAIL listed name $name: not taken by -f"
		said=$("$tool" -t "$name" --bom </dev/null 2>&1 >/dev/null)
		case $said in
		"" | "runeconv: --bom: $codeset "*) ;;
		"runeconv: the replacement U+003F: $codeset cannot encode it"*) ;;
		*) echo "FAIL listed name $name (of $codeset): $said" ;;
		esac
	done
done >list.fails
if [ -s list.fails ]; then cat list.fails; fail "--list"; else ok "--list: each alias of shard $shard/$shards is its codeset's"; fi
ours 0 || finish
for line in '^EUC-JP  .*UJIS' '^SHIFT_JIS  .*SJIS, ' '^CP1252  .*WINDOWS-1252' '^ISO-8859-1  .*LATIN1' \
	'^UTF-8  .*cp65001' '^CP932  .*WINDOWS-31J'; do
	codeset=${line#^}
	codeset=${codeset%%  *}
	if ! built "$codeset"; then
		skipped "$codeset is not built in: --list not searched for it"
		continue
	fi
	grep -q -e "$line" list.out && ok "--list has $line" || fail "--list has no line $line"
done
finish
