// runeconv's per-input loop on arbitrary input under every mode.
// Checks that the byte count is the input's size, that each bad byte is
// counted once, that a maximal subpart is one problem of one to
// RUNE_MAX_BYTES bytes, and that a conversion to the same codec is a copy
// with each problem replaced or dropped.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "check.h"
#include "runeconv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	if (size < 2)
		return 0;
	using namespace runeconv;
	options o;
	o.from = findrunelocale((data[0] & 1) != 0 ? "UTF-8" : "C");
	o.to = findrunelocale((data[0] & 2) != 0 ? "UTF-8" : "C");
	o.act = &modes[(data[0] >> 2 & 3) % modes.size()];
	o.invalid = o.unencodable = findpolicy((data[0] & 16) != 0 ? "skip" : "replace");
	o.perbyte = (data[0] & 32) != 0;
	o.maxerrors = 0;
	o.replacement = '?';
	o.files.push_back("fuzz");
	data++, size--;

	FILE *in = fmemopen(const_cast<uint8_t *>(data), size, "r");
	char *text = nullptr, *msgs = nullptr;
	size_t len = 0, msglen = 0;
	FILE *out = open_memstream(&text, &len);
	FILE *err = open_memstream(&msgs, &msglen);
	FUZZ_CHECK(in != nullptr && out != nullptr && err != nullptr);
	run rn(o, out, err);
	FUZZ_CHECK(begin(rn));
	FUZZ_CHECK(runfile(rn, in, "fuzz") == outcome::done);
	FUZZ_CHECK(finish(rn));
	std::fclose(in);
	std::fclose(out);
	std::fclose(err);

	const counts &c = rn.file;
	FUZZ_CHECK(c.bytes == size);
	FUZZ_CHECK(c.invalid <= size && c.runes <= size - c.invalid);
	// Each bad result is one problem of 1 to RUNE_MAX_BYTES bytes.
	FUZZ_CHECK(rn.problems >= c.unencodable);
	unsigned long long bad = rn.problems - c.unencodable;
	FUZZ_CHECK(bad <= c.invalid && c.invalid <= RUNE_MAX_BYTES * bad);
	if (o.perbyte)
		FUZZ_CHECK(bad == c.invalid);
	if (o.from == findrunelocale("C"))
		FUZZ_CHECK(c.invalid == 0 && c.runes == size);
	if (o.act->name == std::string_view("convert") && o.from == o.to) {
		FUZZ_CHECK(c.unencodable == 0);
		if (c.invalid == 0)
			FUZZ_CHECK(len == size && std::memcmp(text, data, size) == 0);
		size_t replaced = o.invalid->replaces ? rn.problems : 0;
		FUZZ_CHECK(len == size - c.invalid + replaced);
	}
	std::free(text);
	std::free(msgs);
	return 0;
}
