// Writing and pushing back runes taken from the input.  Checks that what
// the real codecs can encode reads back as itself, that a run of pushed-back
// runes reads back in reverse order, and that an encoder answering any
// count makes the module emit all of a rune or none of it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "check.h"
#include "frune.h"

namespace {

// Runes from four bytes each: most in or near the Unicode range, some raw.
std::vector<rune> runes(const uint8_t *data, size_t size)
{
	std::vector<rune> out;
	for (size_t i = 0; i + 4 <= size; i += 4) {
		uint32_t v = 0;
		std::memcpy(&v, data + i, 4);
		out.push_back(static_cast<rune>((v & 0x80000000U) != 0 ? v : v & 0x1FFFFFU));
	}
	return out;
}

std::vector<unsigned char> encoding(const runelocale *rl, rune r)
{
	unsigned char buf[RUNE_MAX_BYTES];
	int n = rl->encoderune(r, buf, sizeof buf, nullptr);
	FUZZ_CHECK(n >= 0 && n <= RUNE_MAX_BYTES);
	return {buf, buf + n};
}

void roundtrip(const runelocale *rl, const std::vector<rune> &rs)
{
	char *text = nullptr;
	size_t len = 0;
	FILE *out = open_memstream(&text, &len);
	FUZZ_CHECK(out != nullptr);
	std::vector<unsigned char> want;
	std::vector<rune> encodable;
	for (rune r : rs) {
		FUZZ_CHECK(fputrune(r, out) == 0);
		auto e = encoding(rl, r);
		want.insert(want.end(), e.begin(), e.end());
		if (!e.empty())
			encodable.push_back(r);
	}
	std::fclose(out);
	FUZZ_CHECK(std::vector<unsigned char>(text, text + len) == want);

	FILE *in = fmemopen(text, len + 1, "r");  // one byte more: fmemopen needs one
	FUZZ_CHECK(in != nullptr);
	for (rune r : encodable)
		FUZZ_CHECK(fgetrune(in) == r);
	std::fclose(in);
	std::free(text);
}

void pushbacks(const runelocale *rl, const std::vector<rune> &rs)
{
	char tail[] = "end";
	FILE *in = fmemopen(tail, 3, "r");
	FUZZ_CHECK(in != nullptr);
	std::vector<rune> pushed;
	for (size_t i = 0; i < rs.size() && pushed.size() < 8; i++) {
		FUZZ_CHECK(fungetrune(rs[i], in) == 0);
		if (!encoding(rl, rs[i]).empty())
			pushed.push_back(rs[i]);
	}
	for (size_t i = pushed.size(); i-- > 0;)
		FUZZ_CHECK(fgetrune(in) == pushed[i]);
	FUZZ_CHECK(fgetrune(in) == 'e');
	std::fclose(in);
}

// The scripted encoder answers count and writes what fits of bytes.
int count;
unsigned char bytes[RUNE_MAX_BYTES];

int scripted_encode(rune, unsigned char *s, size_t size, unsigned char **)
{
	size_t n = count > 0 ? static_cast<size_t>(count) : 0;
	std::memcpy(s, bytes, n < size ? n : size);
	return count;
}

rune scripted_decode(const unsigned char *s, size_t, const unsigned char **end)
{
	*end = s + 1;
	return -3;
}

const runelocale scripted = {"scripted", scripted_decode, scripted_encode, -3};

void anycount(const uint8_t *data, size_t size)
{
	if (size < 4 + RUNE_MAX_BYTES)
		return;
	uint32_t v;
	std::memcpy(&v, data, 4);
	count = static_cast<int>((v & 0x80000000U) != 0 ? v : v % 16);
	std::memcpy(bytes, data + 4, RUNE_MAX_BYTES);
	_CurrentRuneLocale = &scripted;
	int want = count > RUNE_MAX_BYTES ? EOF : 0;
	size_t emitted = count > 0 && count <= RUNE_MAX_BYTES ? static_cast<size_t>(count) : 0;

	char *text = nullptr;
	size_t len = 0;
	FILE *out = open_memstream(&text, &len);
	FUZZ_CHECK(out != nullptr);
	FUZZ_CHECK(fputrune('x', out) == want);
	std::fclose(out);
	FUZZ_CHECK(std::vector<unsigned char>(text, text + len) ==
	           std::vector<unsigned char>(bytes, bytes + emitted));
	std::free(text);

	char tail[] = "!";
	FILE *in = fmemopen(tail, 1, "r");
	FUZZ_CHECK(in != nullptr);
	FUZZ_CHECK(fungetrune('x', in) == want);
	for (size_t i = 0; i < emitted; i++)
		FUZZ_CHECK(std::getc(in) == bytes[i]);
	FUZZ_CHECK(std::getc(in) == '!');
	std::fclose(in);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	if (size < 1)
		return 0;
	const runelocale *rl = findrunelocale((data[0] & 1) != 0 ? "UTF-8" : "C");
	_CurrentRuneLocale = rl;
	switch (data[0] >> 1 & 3) {
	case 0:
		roundtrip(rl, runes(data + 1, size - 1));
		break;
	case 1:
		pushbacks(rl, runes(data + 1, size - 1));
		break;
	default:
		anycount(data + 1, size - 1);
		break;
	}
	_CurrentRuneLocale = findrunelocale("C");
	return 0;
}
