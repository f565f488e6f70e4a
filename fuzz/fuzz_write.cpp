// Writing and pushing back runes taken from the input, under a record of
// runelocales[], over streams buffered as the input chooses.  Checks that
// what the record can encode reads back as itself (or as the rune its
// encoding decodes to, for a rune whose encoding it shares with another),
// that a run of pushed-back runes reads back in reverse order, and that an
// encoder answering any count makes the module emit all of a rune or none
// of it.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "check.h"
#include "choose.h"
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

// The runes r's encoding reads back as on its own: r, or for a one-way
// mapping the rune, or the letter and marks, its bytes stand for.
std::vector<rune> readback(const runelocale *rl, rune r)
{
	std::vector<unsigned char> e = encoding(rl, r);
	std::vector<rune> out;
	for (size_t at = 0, k = 1; at < e.size(); k++) {
		const unsigned char *end = e.data() + at;
		rune got = rl->decoderune(e.data() + at, k, &end);
		if (got == rl->badrune && end == e.data() + at && at + k < e.size())
			continue;
		FUZZ_CHECK(got != rl->badrune);
		out.push_back(got);
		at += k;
		k = 0;
	}
	return out;
}

// Reads from in the runes r's encoding reads back as.
void readsback(FILE *in, const runelocale *rl, rune r)
{
	for (rune want : readback(rl, r))
		FUZZ_CHECK(fgetrune(in) == want);
}

// How the streams of one input are buffered.
uint8_t buffering;

// What write puts on a stream over room bytes of memory.  (A memory
// stream, unlike open_memstream's, takes a buffer of the caller's.)
template <class Write> std::vector<char> written(size_t room, Write write)
{
	std::vector<char> mem(room + 1);  // and one for the null fmemopen adds
	long len = 0;
	{
		fuzz::stream out(fmemopen(mem.data(), mem.size(), "w"), buffering);
		write(static_cast<FILE *>(out));
		FUZZ_CHECK(std::fflush(out) == 0 && !std::ferror(out));
		len = std::ftell(out);
	}
	FUZZ_CHECK(len >= 0);
	mem.resize(static_cast<size_t>(len));
	return mem;
}

void roundtrip(const runelocale *rl, const std::vector<rune> &rs)
{
	std::vector<unsigned char> want;
	std::vector<rune> encodable;
	auto text = written(rs.size() * RUNE_MAX_BYTES, [&](FILE *out) {
		for (rune r : rs) {
			FUZZ_CHECK(fputrune(r, out) == 0);
			auto e = encoding(rl, r);
			want.insert(want.end(), e.begin(), e.end());
			if (!e.empty())
				encodable.push_back(r);
		}
	});
	FUZZ_CHECK(std::vector<unsigned char>(text.begin(), text.end()) == want);

	text.push_back('\0');  // fmemopen needs one byte at least
	fuzz::stream in(fmemopen(text.data(), text.size(), "r"), buffering);
	for (rune r : encodable)
		readsback(in, rl, r);
}

void pushbacks(const runelocale *rl, const std::vector<rune> &rs)
{
	char tail[] = "end";
	fuzz::stream in(fmemopen(tail, 3, "r"), buffering);
	std::vector<rune> pushed;
	for (size_t i = 0; i < rs.size() && pushed.size() < 8; i++) {
		FUZZ_CHECK(fungetrune(rs[i], in) == 0);
		if (!encoding(rl, rs[i]).empty())
			pushed.push_back(rs[i]);
	}
	for (size_t i = pushed.size(); i-- > 0;)
		readsback(in, rl, pushed[i]);
	// Then the stream's own bytes, read as they read with nothing in front
	// (in UTF-16 and UTF-32, "e" is no rune by itself).
	char same[] = "end";
	fuzz::stream plain(fmemopen(same, 3, "r"), buffering);
	FUZZ_CHECK(fgetrune(in) == fgetrune(plain));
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

const runelocale scripted = {"scripted", scripted_decode, scripted_encode, -3, nullptr, nullptr,
                             0,          nullptr,         nullptr};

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

	auto text =
		written(RUNE_MAX_BYTES, [&](FILE *out) { FUZZ_CHECK(fputrune('x', out) == want); });
	FUZZ_CHECK(std::vector<unsigned char>(text.begin(), text.end()) ==
	           std::vector<unsigned char>(bytes, bytes + emitted));

	char tail[] = "!";
	fuzz::stream in(fmemopen(tail, 1, "r"), buffering);
	FUZZ_CHECK(fungetrune('x', in) == want);
	for (size_t i = 0; i < emitted; i++)
		FUZZ_CHECK(std::getc(in) == bytes[i]);
	FUZZ_CHECK(std::getc(in) == '!');
}

}  // namespace

// The first byte chooses the buffering, the second the test (its low two
// bits), the next the record.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	fuzz::begin(data, size);
	constexpr size_t LEAD = 2 + fuzz::CHOICE_BYTES;
	if (size < LEAD)
		return 0;
	buffering = data[0];
	const runelocale *rl = fuzz::record(fuzz::choice(data + 2));
	const runelocale *saved = _CurrentRuneLocale;
	_CurrentRuneLocale = rl;
	switch (data[1] & 3) {
	case 0:
		roundtrip(rl, runes(data + LEAD, size - LEAD));
		break;
	case 1:
		pushbacks(rl, runes(data + LEAD, size - LEAD));
		break;
	default:
		anycount(data + LEAD, size - LEAD);
		break;
	}
	_CurrentRuneLocale = saved;
	return 0;
}
