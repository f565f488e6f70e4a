#!/usr/bin/env bash
# Byte-order marks against iconv: -f UTF-16 and -f UTF-32 read each file's
# leading mark and drop it, and -t UTF-16 and -t UTF-32 write one, as
# iconv does.
. "$(dirname "$0")/lib.sh"
need iconv "byte-order marks not compared with iconv"

printf '\xef\xbb\xbfhi' >bom.txt
printf 'h\xc3\xa9llo \xf0\x9f\x98\x80 \xe2\x82\xac\n\xef\xbb\xbfend\n' >text.u8
for form in 16 32; do
	if ! built "UTF-${form}LE" "UTF-${form}BE"; then
		skipped "UTF-${form}LE and UTF-${form}BE are not both built in: UTF-$form not compared"
		continue
	fi
	for order in LE BE; do
		iconv -f UTF-8 -t "UTF-$form$order" text.u8 >"$form$order.bare"
		printf '\xef\xbb\xbf' | iconv -f UTF-8 -t "UTF-$form$order" >"$form$order.mark"
		cat "$form$order.mark" "$form$order.bare" >"$form$order.marked"
		expect "--bom -t UTF-$form$order" 0 "$form$order.marked" "$empty" -- \
			"$tool" -f UTF-8 -t "UTF-$form$order" --bom text.u8
	done
	for input in "${form}LE.marked" "${form}BE.marked" "${form}LE.bare" "${form}BE.bare" "${form}LE.mark"; do
		if iconv -f "UTF-$form" -t UTF-8 "$input" >"$input.iconv" 2>/dev/null; then
			expect "-f UTF-$form $input as iconv" 0 "$input.iconv" "$empty" -- \
				"$tool" -f "UTF-$form" -t UTF-8 "$input"
			expect "-f UTF-$form $input on a pipe" 0 "$input.iconv" "$empty" -- \
				bash -c "cat '$input' | '$tool' -f UTF-$form -t UTF-8"
		else
			# Not in the order iconv reads without a mark: bad input for both.
			expect "-f UTF-$form $input: not the order read without a mark" 1 - - -- \
				"$tool" -f "UTF-$form" -t UTF-8 "$input"
		fi
	done
	iconv -f UTF-8 -t "UTF-$form" text.u8 >"$form.iconv"
	expect "-t UTF-$form byte for byte as iconv" 0 "$form.iconv" "$empty" -- \
		"$tool" -f UTF-8 -t "UTF-$form" text.u8
	expect "--bom -t UTF-$form: one mark" 0 "$form.iconv" "$empty" -- \
		"$tool" -f UTF-8 -t "UTF-$form" --bom text.u8
	iconv -f "UTF-$form" -t "UTF-$form" "${form}BE.marked" >"$form.again"
	expect "-f UTF-$form -t UTF-$form: BE in, as iconv out" 0 "$form.again" "$empty" -- \
		"$tool" -f "UTF-$form" -t "UTF-$form" "${form}BE.marked"
	iconv -f "UTF-$form" "${form}BE.marked" >"$form.to-locale"
	expect "-f UTF-$form alone writes the environment's codeset, as iconv" 0 "$form.to-locale" "$empty" -- \
		"$tool" -f "UTF-$form" "${form}BE.marked"
	iconv -f UTF-8 -t "UTF-$form" "$empty" >"$form.empty"
	expect "-t UTF-$form on empty input writes what iconv writes: nothing" 0 "$form.empty" "$empty" -- \
		"$tool" -f UTF-8 -t "UTF-$form" "$empty"
	cat "${form}LE.marked.iconv" "${form}BE.marked.iconv" >"$form.both"
	expect "-f UTF-$form: a mark per file" 0 "$form.both" "$empty" -- \
		"$tool" -f "UTF-$form" -t UTF-8 "${form}LE.marked" "${form}BE.marked"
done
if built GB18030; then
	printf '\xef\xbb\xbf' | iconv -f UTF-8 -t GB18030 >gb.mark
	iconv -f UTF-8 -t GB18030 text.u8 | cat gb.mark - >gb.want
	expect "--bom -t GB18030, which encodes all of Unicode" 0 gb.want "$empty" -- \
		"$tool" -f UTF-8 -t GB18030 --bom text.u8
else
	skipped "GB18030 is not built in: --bom -t GB18030 not compared"
fi
if built UTF-16LE UTF-16BE; then
	printf '\xfe\xff\xfe\xff\x00a\xfe\xff\x00b' >twomarks.txt
	iconv -f UTF-16 -t UTF-8 twomarks.txt >twomarks.iconv
	expect "a mark after the first is a character, as iconv reads it" 0 twomarks.iconv "$empty" -- \
		"$tool" -f UTF-16 -t UTF-8 twomarks.txt
	iconv -f UTF-8 -t UTF-16 bom.txt >bom16.iconv
	expect "a leading U+FEFF from UTF-8 kept, -t UTF-16 as iconv" 0 bom16.iconv "$empty" -- \
		"$tool" -f UTF-8 -t UTF-16 bom.txt
else
	skipped "UTF-16LE and UTF-16BE are not both built in: UTF-16's marks not compared"
fi
finish
