// The work per input byte is bounded whatever the input: a spy record
// counts the decoder's calls (one per byte the module reads from the
// stream), and a stream that counts what it delivers shows that every
// input byte is fetched from the device once, however often it is read
// again after being pushed back.
#include <cstring>

#include "scripted.h"

namespace {

[[maybe_unused]] ::testing::Environment *const needs_utf8 =
	::testing::AddGlobalTestEnvironment(new runeio::test::throughout("UTF-8"));

struct counted {
	const unsigned char *data;
	size_t size, pos = 0;
	unsigned long reads = 0;  // read calls, EOF answers included
};

ssize_t countedread(void *cookie, char *buf, size_t size)
{
	auto *c = static_cast<counted *>(cookie);
	c->reads++;
	size_t n = std::min(size, c->size - c->pos);
	std::memcpy(buf, c->data + c->pos, n);
	c->pos += n;
	return static_cast<ssize_t>(n);
}

}  // namespace

namespace runeio::test {
namespace {

using S = scripted;

const runelocale *inner = nullptr;
unsigned long decodes = 0;

rune spy_decode(const unsigned char *s, size_t n, const unsigned char **end)
{
	decodes++;
	return inner->decoderune(s, n, end);
}

struct worstcase {
	const char *what;
	const runelocale *record;
	bytes unit;  // repeated to make the input
};

TEST(BoundedWork, AtMostSixDecoderCallsAndOneDeviceReadPerInputByte)
{
	S::reset();
	S::verdicts = {{S::MORE}};  // always asks for more
	const worstcase cases[] = {
		{"runs of proper prefixes F0 90 80", findrunelocale("UTF-8"), "\xF0\x90\x80"_b},
		{"runs of E1 80 cut by E1", findrunelocale("UTF-8"), "\xE1\x80"_b},
		{"lone lead bytes", findrunelocale("UTF-8"), "\xF4"_b},
		{"a decoder that always asks for more", &scripted_locale, "ab"_b},
	};
	for (const auto &t : cases) {
		bytes input;
		while (input.size() < 3000)
			input += t.unit;
		inner = t.record;
		const runelocale spy = {
			"spy",   spy_decode, inner->encoderune, inner->badrune, nullptr,
			nullptr, 0,          nullptr,           nullptr};
		uselocale use(&spy);
		counted dev{input.data(), input.size()};
		FILE *in = fopencookie(&dev, "r", {countedread, nullptr, nullptr, nullptr});
		ASSERT_NE(in, nullptr);
		setvbuf(in, nullptr, _IONBF, 0);  // one device read per byte fetched
		decodes = 0;
		size_t results = readall(in).size();
		std::fclose(in);
		EXPECT_EQ(results, input.size()) << t.what << ": every byte is one bad result";
		EXPECT_EQ(dev.pos, input.size()) << t.what;
		// Past the bytes, every call that met the end after pushing back asks again.
		EXPECT_LE(dev.reads, input.size() + RUNE_MAX_BYTES)
			<< t.what << ": each byte fetched once";
		EXPECT_LE(decodes, 6 * input.size()) << t.what;
		EXPECT_GE(decodes, input.size()) << t.what;
	}
}

}  // namespace
}  // namespace runeio::test
