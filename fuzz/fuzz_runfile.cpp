// runeconv's per-input loop on arbitrary input under every action.
// Checks that the byte count is the input's size, that each bad byte is
// counted once, and that a clean conversion to the same codec is a copy.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "check.h"
#include "runeconv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	if (size < 2)
		return 0;
	using namespace runeconv;
	const action actions[] = {action::convert, action::check, action::dump, action::count};
	options o;
	o.from = findrunelocale((data[0] & 1) != 0 ? "UTF-8" : "C");
	o.to = findrunelocale((data[0] & 2) != 0 ? "UTF-8" : "C");
	o.act = actions[data[0] >> 2 & 3];
	o.skip = (data[0] & 16) != 0;
	o.replacement = '?';
	data++, size--;

	FILE *in = fmemopen(const_cast<uint8_t *>(data), size, "r");
	char *text = nullptr, *msgs = nullptr;
	size_t len = 0, msglen = 0;
	FILE *out = open_memstream(&text, &len);
	FILE *err = open_memstream(&msgs, &msglen);
	FUZZ_CHECK(in != nullptr && out != nullptr && err != nullptr);
	counts c;
	FUZZ_CHECK(runfile(o, in, "fuzz", out, err, c) == outcome::done);
	std::fclose(in);
	std::fclose(out);
	std::fclose(err);

	FUZZ_CHECK(c.bytes == size);
	FUZZ_CHECK(c.invalid <= size && c.runes <= size - c.invalid);
	if (o.from == findrunelocale("C"))
		FUZZ_CHECK(c.invalid == 0 && c.runes == size);
	if (o.act == action::check || o.act == action::count)
		FUZZ_CHECK(len == 0);
	if (o.act == action::convert && o.from == o.to) {
		FUZZ_CHECK(c.unencodable == 0);
		if (c.invalid == 0)
			FUZZ_CHECK(len == size && std::memcmp(text, data, size) == 0);
		if (!o.skip)
			FUZZ_CHECK(len == size);  // each bad byte became one '?'
	}
	std::free(text);
	std::free(msgs);
	return 0;
}
