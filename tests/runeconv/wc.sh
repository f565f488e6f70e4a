#!/usr/bin/env bash
# Counting against wc -lmc.
. "$(dirname "$0")/lib.sh"
need wc "counts not compared with wc"

printf 'ab\ncd' >count2.txt
printf 'one\ntwo \xce\xbb\n\xe2\x82\xac\n\xf0\x9f\x98\x80' >count.txt
"$tool" -f UTF-8 -n bytes.utf8 count.txt count2.txt | awk '{print $1, $2, $3, $6}' >ours.count
LC_ALL=C.UTF-8 wc -l -m -c bytes.utf8 count.txt count2.txt | awk '{print $1, $2, $3, $4}' >wc.count
verdict "count as wc -lmc" cmp ours.count wc.count
finish
