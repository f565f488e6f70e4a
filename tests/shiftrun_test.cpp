// The stateful codecs' runs: runedecode and runeencode under each record
// of runecodecs[] answer, call for call, as under a twin whose codec is
// the same codec called through functions of the test's own, which no run
// belongs to, so that each result comes from the codec one at a time.
// Every character of each set the codec designates, and random texts of
// escapes, shifts, characters and bad bytes, cut at every byte and read
// with little room and with much; every code point of the planes the sets
// reach, and random texts of runes, cut at every rune and written with
// little room and with much.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "runebuf.h"
#include "support.h"

namespace runeio::test {
namespace {

constexpr unsigned char ESC = 0x1B, SO = 0x0E, SI = 0x0F;
constexpr unsigned char GL_MIN = 0x21, GL_MAX = 0x7E;
constexpr size_t BYTES = 256;

// What one call of runedecode answered: its result, the runes it stored,
// the bytes it consumed, what it reported and the state it left.
struct step {
	int res;
	std::vector<rune> runes;
	size_t consumed;
	size_t len, prefix;
	bytes rejected;
	bytes state;
	bool operator==(const step &) const = default;
};

void PrintTo(const step &x, std::ostream *os)
{
	*os << "result " << x.res << ", " << x.runes.size() << " runes, " << x.consumed
	    << " bytes consumed, rejected " << x.prefix << "/" << x.len;
}

bytes stateof(const runestate &st)
{
	return {reinterpret_cast<const unsigned char *>(&st), sizeof st};
}

// Every answer of reading text in blocks ending at ends (the last at its
// end), room runes a call, as a block loop does: the bytes a call leaves
// go first into the next block; after a problem reading goes on one byte
// on, or past the whole rejected prefix when skip.
std::vector<step> trace(const runelocale *rl, const bytes &text, std::vector<size_t> ends,
                        size_t room, bool skip)
{
	std::vector<step> out;
	runestate st{};
	bytes pending;
	size_t at = 0;
	ends.push_back(text.size());
	const size_t most = 4 * text.size() + 16 * ends.size();  // past it, a call never ends
	for (size_t k = 0; k < ends.size(); k++) {
		pending += text.substr(at, ends[k] - at);
		at = ends[k];
		int flags = k + 1 == ends.size() ? RUNE_FINAL : 0;
		const unsigned char *s = pending.data(), *end = s + pending.size();
		for (int res = RUNE_SHORTDST;
		     (res == RUNE_SHORTDST || res == RUNE_INVALID) && out.size() < most;) {
			std::vector<rune> buf(room);
			rune *d = buf.data();
			const unsigned char *from = s;
			runeread rd{};
			res = runedecode(&d, d + room, &s, end, flags, &rd, &st, rl);
			out.push_back({res,
			               {buf.data(), d},
			               static_cast<size_t>(s - from),
			               rd.len,
			               rd.prefix,
			               bytes(rd.bytes, rd.prefix),
			               stateof(st)});
			if (res == RUNE_INVALID && skip)
				s += rd.prefix - rd.len;
		}
		pending.erase(0, static_cast<size_t>(s - pending.data()));
	}
	return out;
}

// What one call of runeencode, or the runeflush at the end, answered: its
// result, the bytes it stored, the runes it took and the state it left.
struct written {
	int res;
	bytes out;
	size_t taken;
	bytes state;
	bool operator==(const written &) const = default;
};

void PrintTo(const written &x, std::ostream *os)
{
	*os << "result " << x.res << ", " << x.out.size() << " bytes stored, " << x.taken
	    << " runes taken";
}

// Every answer of writing runes in blocks ending at ends (the last at
// their end), room bytes a call, and of ending the text.
std::vector<written> tracewrite(const runelocale *rl, const std::vector<rune> &runes,
                                std::vector<size_t> ends, size_t room)
{
	std::vector<written> out;
	runestate st{};
	ends.push_back(runes.size());
	const rune *s = runes.data();
	for (size_t end : ends) {
		const rune *stop = runes.data() + end;
		for (int res = RUNE_SHORTDST; res != RUNE_OK;) {
			bytes buf(room, 0);
			unsigned char *d = buf.data();
			const rune *from = s;
			res = runeencode(&d, d + room, &s, stop, &st, rl);
			out.push_back(
				{res, {buf.data(), d}, static_cast<size_t>(s - from), stateof(st)});
			if (res == RUNE_SHORTDST && s == from && d == buf.data())
				return out;  // no room for one rune: it would never end
		}
	}
	bytes buf(RUNESTATE_MAX_BYTES, 0);
	unsigned char *d = buf.data();
	int res = runeflush(&d, d + RUNESTATE_MAX_BYTES, &st, rl);
	out.push_back({res, {buf.data(), d}, 0, stateof(st)});
	return out;
}

// The codec the twin calls.
const runeshift *forwarded;

rune forward(const unsigned char *s, size_t n, int final, size_t *len, runestate *st)
{
	return forwarded->decode(s, n, final, len, st);
}

int forwardencode(rune r, unsigned char *s, size_t size, runestate *st)
{
	return forwarded->encode(r, s, size, st);
}

class shiftrun_test : public ::testing::TestWithParam<const runelocale *> {
protected:
	void SetUp() override
	{
		forwarded = GetParam()->stateful;
		plainshift = *forwarded;
		plainshift.decode = forward;
		plainshift.encode = forwardencode;
		plain = *GetParam();
		plain.stateful = &plainshift;
	}

	// Both records read text alike, however it is cut and read.
	void readalike(const bytes &text, const std::vector<size_t> &ends, size_t room, bool skip)
	{
		ASSERT_EQ(trace(GetParam(), text, ends, room, skip),
		          trace(&plain, text, ends, room, skip))
			<< "blocks ending at " << testing::PrintToString(ends) << ", room " << room;
	}

	// Both records write runes alike, however they are cut and written.
	void writealike(const std::vector<rune> &runes, const std::vector<size_t> &ends,
	                size_t room)
	{
		ASSERT_EQ(tracewrite(GetParam(), runes, ends, room),
		          tracewrite(&plain, runes, ends, room))
			<< "blocks ending at " << testing::PrintToString(ends) << ", room " << room;
	}

	// The escape sequences that change the codec's state, each alone: of
	// the form ESC, intermediates, a final byte.
	std::vector<bytes> designations() const
	{
		static const char *const intermediates[] = {"(", ")",  "*",  "+",  "-",  ".",
		                                            "$", "$(", "$)", "$*", "$+", "$-"};
		std::vector<bytes> out;
		for (const char *i : intermediates)
			for (unsigned char f = '@'; f <= 'Q'; f++) {
				bytes d = bytes{ESC} + bytes(i, i + std::strlen(i)) + bytes{f};
				runestate st{};
				size_t len = 0;
				if (forwarded->decode(d.data(), d.size(), 0, &len, &st) ==
				            RUNE_NONE &&
				    len == d.size())
					out.push_back(d);
			}
		return out;
	}

	runeshift plainshift{};
	runelocale plain{};
};

// Every pair of bytes 21..7E, and every byte, each after the bytes
// again (which put back a shift that a byte before it undid).
bytes characters(const bytes &again)
{
	bytes out;
	for (unsigned b = GL_MIN; b <= GL_MAX; b++)
		for (unsigned c = GL_MIN; c <= GL_MAX; c++)
			out += {static_cast<unsigned char>(b), static_cast<unsigned char>(c)};
	for (unsigned b = 0; b < BYTES; b++)
		out += again + bytes{static_cast<unsigned char>(b)};
	return out;
}

// The characters after each designation, with SO in force and without:
// the sets' characters, their unmapped codes and every byte that ends a
// run.
bytes everycharacter(const std::vector<bytes> &designations)
{
	bytes text = characters({});
	for (const bytes &d : designations)
		text += d + characters({}) + d + bytes{SO} + characters({SO}) + bytes{SI};
	return text;
}

// A random text of the codec's designations, shifts, single shifts, cut
// escapes, characters of 21..7E, controls and bytes of every value.
bytes randomtext(const std::vector<bytes> &designations, std::mt19937 &random, size_t tokens)
{
	bytes text;
	auto byte = [&random](unsigned lo, unsigned hi) {
		return static_cast<unsigned char>(lo + random() % (hi - lo + 1));
	};
	for (size_t i = 0; i < tokens; i++) {
		const bytes *d = designations.empty()
		                         ? nullptr
		                         : &designations[random() % designations.size()];
		switch (random() % 10) {
		case 0:
			text += d != nullptr ? *d : bytes{ESC};
			break;
		case 1:
			text += d != nullptr ? d->substr(0, d->size() - 1) : bytes{ESC};
			break;
		case 2:
			text += bytes{random() % 2 == 0 ? SO : SI};
			break;
		case 3:
			text += bytes{ESC, byte('N', 'O'), byte(GL_MIN, GL_MAX),
			              byte(GL_MIN, GL_MAX)};
			break;
		case 4:
			text += byte(0, BYTES - 1);
			break;
		case 5:
			text += bytes{'\n', byte(0, GL_MIN - 1)};
			break;
		default:
			for (size_t k = random() % 12; k > 0; k--)
				text += byte(GL_MIN, GL_MAX);
		}
	}
	return text;
}

TEST_P(shiftrun_test, EveryCharacterOfEachSetReadsAsOneAtATime)
{
	bytes text = everycharacter(designations());
	for (size_t room : {size_t{4096}, size_t{7}})
		readalike(text, {}, room, false);
	readalike(text, {text.size() / 3, text.size() / 3 + 1}, 100, true);
}

TEST_P(shiftrun_test, RandomTextsCutAtEveryByteReadAsOneAtATime)
{
	std::vector<bytes> ds = designations();
	std::mt19937 random(2022);
	for (int i = 0; i < 8; i++) {
		bytes text = randomtext(ds, random, 40);
		for (size_t cut = 0; cut <= text.size(); cut++)
			for (size_t room : {size_t{1}, size_t{64}})
				readalike(text, {cut}, room, cut % 2 == 0);
		std::vector<size_t> threes;
		for (size_t end = 3; end < text.size(); end += 3)
			threes.push_back(end);
		readalike(text, threes, 2, false);
	}
}

TEST_P(shiftrun_test, LongRandomTextsReadAsOneAtATime)
{
	std::vector<bytes> ds = designations();
	std::mt19937 random(7);
	for (int i = 0; i < 4; i++) {
		bytes text = randomtext(ds, random, 4000);
		for (size_t room : {size_t{3}, size_t{1000}})
			readalike(text, {text.size() / 2}, room, i % 2 == 0);
	}
}

constexpr rune PLANES_END = 0x30000;  // past the last character of every set

TEST_P(shiftrun_test, EveryCodePointWritesAsOneAtATime)
{
	std::vector<rune> runes;
	for (rune r = 0; r < PLANES_END; r++)
		runes.push_back(r);
	runes.insert(runes.end(), {-1, RUNE_UNICODE_MAX + 1, 'a', '\n'});
	for (size_t room : {size_t{RUNESTATE_MAX_BYTES}, size_t{4096}})
		writealike(runes, {}, room);
	writealike(runes, {runes.size() / 3, runes.size() / 3 + 1}, 100);
}

// A random text of ASCII, controls, and the characters of the scripts the
// codecs' sets hold, with a rune of any value now and then.
std::vector<rune> randomrunes(std::mt19937 &random, size_t words)
{
	static const rune firsts[] = {'a',    0,      0xA0,   0x391,  0x410,  0x3041,
	                              0x30A1, 0x4E00, 0x5B00, 0xAC00, 0xFF61, 0x2460};
	std::vector<rune> out;
	for (size_t w = 0; w < words; w++) {
		rune first = firsts[random() % std::size(firsts)];
		for (size_t k = random() % 8; k > 0; k--)
			out.push_back(first + static_cast<rune>(random() % (first == 0 ? 32 : 96)));
		if (random() % 8 == 0)
			out.push_back(static_cast<rune>(random() % PLANES_END));
		if (random() % 4 == 0)
			out.push_back(random() % 2 == 0 ? '\n' : ' ');
	}
	return out;
}

TEST_P(shiftrun_test, RandomRunesCutAtEveryRuneWriteAsOneAtATime)
{
	std::mt19937 random(2022);
	for (int i = 0; i < 8; i++) {
		std::vector<rune> runes = randomrunes(random, 30);
		for (size_t cut = 0; cut <= runes.size(); cut++)
			writealike(runes, {cut}, cut % 2 == 0 ? RUNESTATE_MAX_BYTES : 64);
		writealike(randomrunes(random, 2000), {}, 4096);
	}
}

INSTANTIATE_TEST_SUITE_P(stateful, shiftrun_test, ::testing::ValuesIn(codecs()), recordname);

}  // namespace
}  // namespace runeio::test
