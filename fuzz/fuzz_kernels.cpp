// The byte-run kernels on arbitrary bytes: every form this processor runs
// gives the portable form's answers, at each of the first few starts, and
// runedecode's UTF-8 runs give what the record's decodefirst gives a
// character at a time up to the first bad byte.
#include <cstdint>
#include <cstring>
#include <vector>

#include "check.h"
#include "kernels/runkernels.h"
#include "runebuf.h"

namespace {

using runeio::kernels::level;

constexpr size_t STARTS = 4;

void sameforms(const unsigned char *s, size_t n)
{
	size_t count = 0;
	const level *all = runeio::kernels::levels(&count);
	const level &plain = all[0];
	for (size_t i = 1; i < count; i++) {
		FUZZ_CHECK(all[i].ascii_prefix(s, n) == plain.ascii_prefix(s, n));
		FUZZ_CHECK(all[i].utf8_valid_prefix(s, n) == plain.utf8_valid_prefix(s, n));
		auto a = all[i].count_lines_and_chars(s, n);
		auto b = plain.count_lines_and_chars(s, n);
		FUZZ_CHECK(a.lines == b.lines && a.chars == b.chars);
	}
}

// The runes of the valid prefix, by decodefirst one character at a time.
std::vector<rune> bycharacters(const runelocale *rl, const unsigned char *s, size_t n)
{
	std::vector<rune> out;
	for (size_t i = 0, len = 0; i < n; i += len) {
		rune r = rl->decodefirst(s + i, n - i, &len);
		if (r == rl->badrune || len == 0)
			break;
		out.push_back(r);
	}
	return out;
}

void samedecoding(const unsigned char *s, size_t n)
{
	const runelocale *rl = findrunelocale("UTF-8");
	if (rl == nullptr)
		return;
	std::vector<rune> want = bycharacters(rl, s, n);
	std::vector<rune> got(n + 1);
	rune *d = got.data();
	const unsigned char *p = s;
	runestate st{};
	int res = runedecode(&d, got.data() + got.size(), &p, s + n, RUNE_FINAL, nullptr, &st, rl);
	got.resize(static_cast<size_t>(d - got.data()));
	FUZZ_CHECK(got == want);
	FUZZ_CHECK(res == (runeio::kernels::chosen().utf8_valid_prefix(s, n) == n ? RUNE_OK
	                                                                          : RUNE_INVALID));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	for (size_t at = 0; at < STARTS && at <= size; at++)
		sameforms(data + at, size - at);
	samedecoding(data, size);
	return 0;
}
