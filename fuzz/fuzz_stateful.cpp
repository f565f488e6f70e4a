// The stateful codecs of runecodecs[] through the buffer calls.  The first
// byte of the input chooses the record, the second the size of the blocks
// the rest is handed over in; the checks:
//   decoding in blocks gives the same runes and problems as in one span;
//   the runes read, but those the record cannot write, are written and
//     read back as the same runes.
#include <cstdint>
#include <vector>

#include "check.h"
#include "runebuf.h"

namespace {

constexpr size_t ROOM = 64;

size_t records()
{
	size_t n = 0;
	while (runecodecs[n] != nullptr)
		n++;
	return n;
}

// Every result of decoding the n bytes at s in blocks of block bytes:
// each rune, and RUNE_BAD for each problem, whose rejected prefix it steps
// over.
std::vector<rune> decode(const runelocale *rl, const uint8_t *s, size_t n, size_t block)
{
	std::vector<rune> out;
	runestate st{};
	std::vector<unsigned char> pending;
	for (size_t at = 0;;) {
		size_t take = n - at < block ? n - at : block;
		pending.insert(pending.end(), s + at, s + at + take);
		at += take;
		int flags = at == n ? RUNE_FINAL : 0;
		const unsigned char *p = pending.data(), *end = p + pending.size();
		for (int res = RUNE_SHORTDST; res == RUNE_SHORTDST || res == RUNE_INVALID;) {
			rune buf[ROOM], *d = buf;
			runeread rd{};
			res = runedecode(&d, buf + ROOM, &p, end, flags, &rd, &st, rl);
			FUZZ_CHECK(flags == 0 || res != RUNE_SHORTSRC);
			out.insert(out.end(), buf, d);
			if (res == RUNE_INVALID) {
				out.push_back(RUNE_BAD);
				FUZZ_CHECK(rd.prefix >= rd.len &&
				           rd.prefix - rd.len <= size_t(end - p));
				p += rd.prefix - rd.len;
			}
		}
		pending.erase(pending.begin(), pending.begin() + (p - pending.data()));
		if (flags != 0)
			return out;
	}
}

// The runes the record can write, written and the text ended.
std::vector<unsigned char> encode(const runelocale *rl, std::vector<rune> &runes)
{
	std::vector<unsigned char> out;
	std::vector<rune> written;
	runestate st{};
	for (rune r : runes) {
		if (r == RUNE_BAD)
			continue;
		unsigned char buf[RUNESTATE_MAX_BYTES], *d = buf;
		const rune *s = &r;
		int res = runeencode(&d, buf + sizeof buf, &s, &r + 1, &st, rl);
		FUZZ_CHECK(res == RUNE_OK || res == RUNE_UNENCODABLE);
		if (res == RUNE_OK)
			written.push_back(r);
		out.insert(out.end(), buf, d);
	}
	unsigned char buf[RUNESTATE_MAX_BYTES], *d = buf;
	FUZZ_CHECK(runeflush(&d, buf + sizeof buf, &st, rl) == RUNE_OK);
	out.insert(out.end(), buf, d);
	runes = written;
	return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	if (size < 2)
		return 0;
	const runelocale *rl = runecodecs[data[0] % records()];
	size_t block = size_t{data[1]} % 16 + 1;
	data += 2;
	size_t n = size - 2;
	std::vector<rune> whole = decode(rl, data, n, n + 1);
	FUZZ_CHECK(decode(rl, data, n, block) == whole);
	std::vector<unsigned char> bytes = encode(rl, whole);
	FUZZ_CHECK(decode(rl, bytes.data(), bytes.size(), bytes.size() + 1) == whole);
	return 0;
}
