// Reading arbitrary bytes to EOF under a record of runelocales[] or a
// record whose verdicts come from the input, over a stream buffered as the
// input chooses.  Checks that every result consumed at least one byte and
// read at most RUNE_MAX_BYTES, that a bad result consumed exactly one, that
// a rune consumed exactly the bytes last offered, which decode to it
// afresh, that its encoding (where it has one) is those bytes or another
// sequence of the same rune, and that the results account for the whole
// input.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "check.h"
#include "choose.h"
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

const runelocale scripted = {"scripted", scripted_decode, scripted_encode,
                             SCRIPT_BAD, nullptr,         nullptr,
                             0,          nullptr,         nullptr};

// Forwards to the record under test and remembers the longest offer.
const runelocale *inner;
size_t offered;

rune spy_decode(const unsigned char *s, size_t n, const unsigned char **end)
{
	FUZZ_CHECK(n >= 1 && n <= RUNE_MAX_BYTES);
	offered = n;
	return inner->decoderune(s, n, end);
}

// Whether a rune read from bytes s[0..n) under rl is consistent with rl's
// encoder: its encoding is those bytes, or a sequence that decodes to the
// same rune (s is then one that only decodes) or, where the encoder is
// one-way, to another rune (IBM1046 reads 83 as U+FEB1 and writes U+FEB1
// as D3, which reads as U+0633), or it has none.
bool encodes_as(const runelocale *rl, rune r, const unsigned char *s, size_t n)
{
	unsigned char buf[RUNE_MAX_BYTES] = {};
	int len = rl->encoderune(r, buf, sizeof buf, nullptr);
	FUZZ_CHECK(len >= 0 && len <= RUNE_MAX_BYTES);
	if (len == 0 || (static_cast<size_t>(len) == n && std::memcmp(buf, s, n) == 0))
		return true;
	const unsigned char *end = nullptr;
	return rl->decoderune(buf, static_cast<size_t>(len), &end) != rl->badrune;
}

}  // namespace

// The first byte chooses the buffering, the next the record; under the
// scripted record a byte of script length and the script follow.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	fuzz::begin(data, size, &scripted);
	constexpr size_t LEAD = 1 + fuzz::CHOICE_BYTES;
	if (size < LEAD + 1)
		return 0;
	uint8_t buffering = data[0];
	inner = fuzz::record(fuzz::choice(data + 1));
	data += LEAD, size -= LEAD;
	if (inner == &scripted) {
		script_len = 1 + data[0] % 16;
		if (size < 1 + script_len + 1)
			return 0;
		script = data + 1;
		script_at = 0;
		data += 1 + script_len, size -= 1 + script_len;
	}
	const runelocale spy = {"spy",   spy_decode, inner->encoderune, inner->badrune, nullptr,
	                        nullptr, 0,          nullptr,           nullptr};
	const runelocale *saved = _CurrentRuneLocale;
	_CurrentRuneLocale = &spy;

	fuzz::stream f(fmemopen(const_cast<uint8_t *>(data), size, "r"), buffering);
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
		// The one-call decoder, offered all the rest, finds the same.
		size_t len = 0;
		rune first = inner->decodefirst != nullptr
		                     ? inner->decodefirst(data + pos, size - pos, &len)
		                     : r;
		FUZZ_CHECK(first == r && len <= size - pos);
		if (r == spy.badrune) {
			FUZZ_CHECK(used == 1);
		} else {
			FUZZ_CHECK(inner->decodefirst == nullptr || len == used);
			FUZZ_CHECK(used == offered);
			if (inner != &scripted) {
				const unsigned char *end = nullptr;
				FUZZ_CHECK(inner->decoderune(data + pos, used, &end) == r);
				FUZZ_CHECK(encodes_as(inner, r, data + pos, used));
			}
		}
		pos += used;
	}
	FUZZ_CHECK(pos == size && std::feof(f) && !std::ferror(f));
	_CurrentRuneLocale = saved;
	return 0;
}
