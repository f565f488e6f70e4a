// The byte-run kernels on arbitrary bytes: every form this processor runs
// gives the portable form's answers, at each of the first few starts, and
// runedecode's UTF-8 runs give what the record's decodefirst gives a
// character at a time up to the first bad byte; runeconvert's transcoders
// give what its general path gives records that read and write through
// codecs of their own.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "check.h"
#include "kernels/runkernels.h"
#include "runebuf.h"
#include "runeconvert.h"

namespace {

using runeio::kernels::level;

constexpr size_t STARTS = 4;

// Each transcoder of form l as the portable form's, into a room that
// holds all and one that cuts it short; to Latin-1 under each policy for
// what it lacks.
void sametranscoders(const level &l, const level &plain, const unsigned char *s, size_t n)
{
	using runeio::kernels::transcoded;
	using runeio::kernels::transcoder;
	const struct {
		transcoder level::*f;
		size_t width, at;
	} forms[] = {
		{&level::utf8_to_units, 2, 0},  {&level::utf8_to_units, 2, 1},
		{&level::utf8_to_units, 4, 3},  {&level::units_to_utf8, 2, 0},
		{&level::units_to_utf8, 2, 1},  {&level::units_to_utf8, 4, 0},
		{&level::latin1_to_utf8, 1, 0}, {&level::utf8_to_latin1, 1, 0},
	};
	std::vector<unsigned char> a(2 * n + 1), b(2 * n + 1);
	for (const auto &f : forms)
		for (size_t room : {2 * n, n / 3}) {
			transcoded x = (l.*f.f)(a.data(), room, s, n, f.width, f.at);
			transcoded y = (plain.*f.f)(b.data(), room, s, n, f.width, f.at);
			FUZZ_CHECK(x.read == y.read && x.written == y.written && x.written <= room);
			FUZZ_CHECK(std::memcmp(a.data(), b.data(), x.written) == 0);
		}
	for (int lacking : {runeio::kernels::LATIN1_STOP, runeio::kernels::LATIN1_SKIP, int{'?'}})
		for (size_t room : {2 * n, n / 3}) {
			size_t p = 0, q = 0;
			transcoded x = l.utf8_to_latin1_taking(a.data(), room, s, n, lacking, &p);
			transcoded y =
				plain.utf8_to_latin1_taking(b.data(), room, s, n, lacking, &q);
			FUZZ_CHECK(x.read == y.read && x.written == y.written && p == q);
			FUZZ_CHECK(std::memcmp(a.data(), b.data(), x.written) == 0);
		}
}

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
		std::vector<unsigned char> x(n), y(n);
		auto cx = all[i].utf8_copy_valid(x.data(), s, n);
		auto cy = plain.utf8_copy_valid(y.data(), s, n);
		FUZZ_CHECK(cx.bytes == cy.bytes && cx.count.lines == cy.count.lines &&
		           cx.count.chars == cy.count.chars);
		FUZZ_CHECK(cx.bytes == 0 || std::memcmp(x.data(), y.data(), cx.bytes) == 0);
		sametranscoders(all[i], plain, s, n);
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

// Records that read and write through codecs of their own, which call the
// built-in records': runeconvert takes them by its general path.
const runelocale *ownfrom, *ownto;

rune owndecode(const unsigned char *s, size_t n, const unsigned char **end)
{
	return ownfrom->decoderune(s, n, end);
}

int ownencode(rune r, unsigned char *s, size_t size, unsigned char **end)
{
	return ownto->encoderune(r, s, size, end);
}

struct outcome {
	std::vector<unsigned char> out;
	std::vector<uint64_t> seen;  // each call's answer, and a problem's place and rune
	runeconvstate st{};
};

// runeconvert over the n bytes at s, a block of block bytes at a time into
// a room of room bytes, each problem marked in the output.
outcome convert(const unsigned char *s, size_t n, int flags, size_t block, size_t room,
                const runelocale *from, const runelocale *to)
{
	outcome o;
	o.st.replacement = '?';
	std::vector<unsigned char> buf(room);
	size_t held = 0;  // bytes given, of those at s
	const unsigned char *p = s;
	for (bool final = false; !final;) {
		held = std::min(n, held + block);
		final = held == n;
		for (;;) {
			unsigned char *d = buf.data();
			runeproblem pb{};
			int res =
				runeconvert(&d, buf.data() + room, &p, s + held,
			                    flags | (final ? RUNE_FINAL : 0), &pb, &o.st, from, to);
			o.out.insert(o.out.end(), buf.data(), d);
			o.seen.push_back(static_cast<uint64_t>(res));
			if (res == RUNE_INVALID || res == RUNE_UNENCODABLE) {
				o.seen.insert(o.seen.end(),
				              {pb.bytes, pb.lines, pb.column, pb.read.len,
				               static_cast<uint64_t>(pb.r)});
				o.out.push_back('!');
				continue;
			}
			if (res != RUNE_SHORTDST || d == buf.data())
				break;
		}
	}
	return o;
}

// The first bytes choose a pair, the policy, the block and the room; the
// rest is the text.
void sametranscoding(const uint8_t *data, size_t size)
{
	static const char *const pairs[][2] = {
		{"UTF-8", "UTF-16LE"}, {"UTF-16BE", "UTF-8"},   {"UTF-8", "UTF-32BE"},
		{"UTF-32LE", "UTF-8"}, {"ISO-8859-1", "UTF-8"}, {"UTF-8", "ISO-8859-1"},
		{"UTF-16LE", "UTF-8"}, {"UTF-8", "C"},
	};
	constexpr size_t CHOICES = 4;
	if (size < CHOICES)
		return;
	const auto &pair = pairs[data[0] % std::size(pairs)];
	const runelocale *from = findrunelocale(pair[0]);
	const runelocale *to = findrunelocale(pair[1]);
	if (from == nullptr || to == nullptr)
		return;
	int flags = data[1] & (RUNE_PERBYTE | RUNE_INVALID_REPLACE | RUNE_INVALID_SKIP |
	                       RUNE_UNENCODABLE_REPLACE | RUNE_UNENCODABLE_SKIP);
	size_t block = 1 + data[2] % 64;
	size_t room = RUNESTATE_MAX_BYTES + data[3] % 64;
	runelocale myfrom = *from, myto = *to;
	myfrom.decoderune = owndecode;
	myto.encoderune = ownencode;
	ownfrom = from;
	ownto = to;
	const unsigned char *s = data + CHOICES;
	size_t n = size - CHOICES;
	outcome a = convert(s, n, flags, block, room, from, to);
	outcome b = convert(s, n, flags, block, room, &myfrom, &myto);
	FUZZ_CHECK(a.out == b.out && a.seen == b.seen);
	FUZZ_CHECK(a.st.bytes == b.st.bytes && a.st.runes == b.st.runes &&
	           a.st.lines == b.st.lines && a.st.column == b.st.column &&
	           a.st.invalid == b.st.invalid && a.st.unencodable == b.st.unencodable &&
	           a.st.problems == b.st.problems);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	for (size_t at = 0; at < STARTS && at <= size; at++)
		sameforms(data + at, size - at);
	samedecoding(data, size);
	sametranscoding(data, size);
	return 0;
}
