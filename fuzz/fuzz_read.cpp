// Reading arbitrary bytes to EOF under the C record, the UTF-8 record or a
// record whose verdicts come from the input.  Checks that every result
// consumed at least one byte and read at most RUNE_MAX_BYTES, that a bad
// result consumed exactly one, that a rune's bytes are its encoding, and
// that the results account for the whole input.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "check.h"
#include "frune.h"

namespace {

constexpr rune SCRIPT_BAD = -5;

const uint8_t *script;  // the scripted decoder's verdicts, one byte a call
size_t script_len;
size_t script_at;
const unsigned char elsewhere = 0;

// A verdict byte: low two bits the kind (rune, more, reject, reject far),
// the rest the rune value or where the end pointer goes.
rune scripted_decode(const unsigned char *s, size_t n, const unsigned char **end)
{
	uint8_t v = script[script_at++ % script_len];
	switch (v & 3) {
	case 0:
		return v >> 2;
	case 1:
		*end = s;
		return SCRIPT_BAD;
	case 2:
		*end = s + 1 + (v >> 2) % n;
		return SCRIPT_BAD;
	default:
		*end = (v & 4) != 0 ? nullptr : &elsewhere;  // a pointer outside the buffer
		return SCRIPT_BAD;
	}
}

int scripted_encode(rune, unsigned char *, size_t, unsigned char **) { return 0; }

const runelocale scripted = {"scripted", scripted_decode, scripted_encode, SCRIPT_BAD};

// Forwards to the record under test and remembers the longest offer.
const runelocale *inner;
size_t offered;

rune spy_decode(const unsigned char *s, size_t n, const unsigned char **end)
{
	FUZZ_CHECK(n >= 1 && n <= RUNE_MAX_BYTES);
	offered = n;
	return inner->decoderune(s, n, end);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	if (size < 2)
		return 0;
	const runelocale *const choices[] = {findrunelocale("C"), findrunelocale("UTF-8"),
	                                     &scripted};
	inner = choices[data[0] % 3];
	data++, size--;
	if (inner == &scripted) {
		script_len = 1 + data[0] % 16;
		if (size < 1 + script_len + 1)
			return 0;
		script = data + 1;
		script_at = 0;
		data += 1 + script_len, size -= 1 + script_len;
	}
	const runelocale spy = {"spy", spy_decode, inner->encoderune, inner->badrune};
	_CurrentRuneLocale = &spy;

	FILE *f = fmemopen(const_cast<uint8_t *>(data), size, "r");
	FUZZ_CHECK(f != nullptr);
	size_t pos = 0;
	for (;;) {
		offered = 0;
		rune r = fgetrune(f);
		if (r == EOF)
			break;
		long now = std::ftell(f);
		FUZZ_CHECK(now >= 0);
		size_t used = static_cast<size_t>(now) - pos;
		FUZZ_CHECK(used >= 1 && used <= RUNE_MAX_BYTES && offered <= RUNE_MAX_BYTES);
		if (r == spy.badrune) {
			FUZZ_CHECK(used == 1);
		} else if (inner == &scripted) {
			FUZZ_CHECK(used == offered);
		} else {
			unsigned char buf[RUNE_MAX_BYTES];
			int n = inner->encoderune(r, buf, sizeof buf, nullptr);
			FUZZ_CHECK(n > 0 && static_cast<size_t>(n) == used);
			FUZZ_CHECK(std::memcmp(buf, data + pos, used) == 0);
		}
		pos += used;
	}
	FUZZ_CHECK(pos == size);
	std::fclose(f);
	_CurrentRuneLocale = findrunelocale("C");
	return 0;
}
