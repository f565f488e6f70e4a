// The work per input byte is bounded whatever the input: getc is wrapped at
// link time to count the library's calls, and a spy record counts the
// decoder's.
#include "scripted.h"

extern "C" int __real_getc(FILE *stream);

namespace {
unsigned long getcs = 0;
}

extern "C" int __wrap_getc(FILE *stream)
{
	getcs++;
	return __real_getc(stream);
}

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

TEST(BoundedWork, AtMostSixGetcAndDecoderCallsPerInputByte)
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
		const runelocale spy = {"spy", spy_decode, inner->encoderune, inner->badrune};
		uselocale use(&spy);
		instream in(input);
		getcs = decodes = 0;
		size_t results = readall(in).size();
		EXPECT_EQ(results, input.size()) << t.what << ": every byte is one bad result";
		EXPECT_LE(getcs, 6 * input.size() + 1) << t.what;
		EXPECT_LE(decodes, 6 * input.size()) << t.what;
		EXPECT_GE(getcs, input.size()) << t.what;
	}
}

}  // namespace
}  // namespace runeio::test
