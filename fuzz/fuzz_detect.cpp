// runeconv's detection on arbitrary input.  Checks that an answer is what
// it says: a mark is the record's own at the start, UTF-8 and ASCII are
// valid, UTF-16 or UTF-32 told by its NUL bytes reads the input, a
// confirmed guess reads the whole input cleanly and a doubtful one has
// between 1 and n bytes against it, and that an input left undecided
// says why.
#include <cstdint>
#include <cstring>

#include "check.h"
#include "detect.h"
#include "runebuf.h"
#include "runeconv.h"

namespace {

// Whether the n bytes at s read under rl with no bad result.
bool reads(const runelocale *rl, const unsigned char *s, size_t n)
{
	runestate st{};
	const unsigned char *p = s, *end = s + n;
	for (int res = RUNE_SHORTDST; res == RUNE_SHORTDST;) {
		rune buf[64], *d = buf;
		res = runedecode(&d, buf + 64, &p, end, RUNE_FINAL, nullptr, &st, rl);
		if (res == RUNE_INVALID)
			return false;
	}
	return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	using runeconv::detection;
	const detection d = runeconv::detect(data, size);
	FUZZ_CHECK((d.rl == nullptr) == (d.sure == detection::undecided));
	switch (d.sure) {
	case detection::mark: {
		unsigned char m[RUNE_MAX_BYTES];
		FUZZ_CHECK(d.marklen > 0 && d.marklen <= size);
		FUZZ_CHECK(runeconv::markof(d.rl, m) == d.marklen &&
		           std::memcmp(m, data, d.marklen) == 0);
		break;
	}
	case detection::empty:
		FUZZ_CHECK(size == 0);
		break;
	case detection::ascii:
	case detection::utf8:
		FUZZ_CHECK(std::strcmp(d.rl->codeset, "UTF-8") == 0 && reads(d.rl, data, size));
		break;
	case detection::pattern:
		FUZZ_CHECK(std::strncmp(d.rl->codeset, "UTF-", 4) == 0 && reads(d.rl, data, size));
		break;
	case detection::clean:
		FUZZ_CHECK(d.invalid == 0 && reads(d.rl, data, size));
		break;
	case detection::doubtful:
		FUZZ_CHECK(d.invalid > 0 && d.invalid <= size);
		break;
	case detection::undecided:
		FUZZ_CHECK(!d.why.empty());
		break;
	}
	FUZZ_CHECK(d.sure == detection::mark || d.marklen == 0);
	return 0;
}
