#!/usr/bin/env bash
# Counting: lines, characters, bytes (wc's order), invalid, unencodable.
. "$(dirname "$0")/lib.sh"

printf 'one\ntwo \xce\xbb\n\xff\xe2\x82\xac' >count.txt
printf 'ab\ncd' >count2.txt
expect "count, per file and in all" 1 "$(want '%s\n' \
	'         2         11         15          1          2 count.txt' \
	'         1          5          5          0          0 count2.txt' \
	'         3         16         20          1          2 total')" "$empty" -- \
	"$tool" -f UTF-8 -t C -n count.txt count2.txt
expect "count of a folder: reported, no line, nothing in total" 2 "$(want '%s\n' \
	'         1          5          5          0          0 count2.txt' \
	'         1          5          5          0          0 total')" \
	"$(want 'runeconv: folder: Is a directory\n')" -- "$tool" -f UTF-8 -n folder count2.txt
finish
