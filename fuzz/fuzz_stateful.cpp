// The stateful codecs of runecodecs[] through the buffer calls, and those
// of the records of runelocales[] that have one as well as their stream
// members (CP1258 composes a letter and a mark).  The input
// chooses the record (choose.h), then its next byte the size of the blocks
// the rest is handed over in; the checks:
//   decoding in blocks gives the same runes and problems as in one span;
//   each run of runes read, written and ended, reads back as the same
//     runes.  A run ends at a problem and at a rune the record cannot
//     write: bytes written across one need not read as the runes on its
//     two sides (TSCII reads 8B A5 as one sequence, not as 8B's then A5's).
#include <cstdint>
#include <vector>

#include "check.h"
#include "choose.h"
#include "runebuf.h"

namespace {

constexpr size_t ROOM = 64;

const std::vector<const runelocale *> &codecs()
{
	static const std::vector<const runelocale *> all = [] {
		std::vector<const runelocale *> v = fuzz::listed(runecodecs);
		for (const runelocale *rl : fuzz::builtin())
			if (rl->stateful != nullptr)
				v.push_back(rl);
		return v;
	}();
	return all;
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

// Writes the runes read a run at a time, each run ended and read back.
void roundtrip(const runelocale *rl, const std::vector<rune> &runes)
{
	std::vector<rune> run;
	std::vector<unsigned char> bytes;
	runestate st{};
	auto end = [&] {
		unsigned char buf[RUNESTATE_MAX_BYTES], *d = buf;
		FUZZ_CHECK(runeflush(&d, buf + sizeof buf, &st, rl) == RUNE_OK);
		bytes.insert(bytes.end(), buf, d);
		FUZZ_CHECK(decode(rl, bytes.data(), bytes.size(), bytes.size() + 1) == run);
		run.clear();
		bytes.clear();
	};
	for (rune r : runes) {
		if (r == RUNE_BAD) {
			end();
			continue;
		}
		unsigned char buf[RUNESTATE_MAX_BYTES], *d = buf;
		const rune *s = &r;
		int res = runeencode(&d, buf + sizeof buf, &s, &r + 1, &st, rl);
		FUZZ_CHECK(res == RUNE_OK || res == RUNE_UNENCODABLE);
		bytes.insert(bytes.end(), buf, d);
		if (res == RUNE_OK)
			run.push_back(r);
		else
			end();
	}
	end();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	fuzz::begin(data, size, nullptr, codecs());
	constexpr size_t LEAD = fuzz::CHOICE_BYTES + 1;
	if (size < LEAD)
		return 0;
	const runelocale *rl = fuzz::record(fuzz::choice(data));
	size_t block = size_t{data[fuzz::CHOICE_BYTES]} % 16 + 1;
	data += LEAD;
	size_t n = size - LEAD;
	std::vector<rune> whole = decode(rl, data, n, n + 1);
	FUZZ_CHECK(decode(rl, data, n, block) == whole);
	roundtrip(rl, whole);
	return 0;
}
