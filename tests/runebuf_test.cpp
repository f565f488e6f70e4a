// The buffer calls: the same results as freadrune on the same bytes, in
// one span or cut into blocks anywhere; the same bytes as fputrune_l; and
// a state carried between blocks by a stateful codec.
#include <algorithm>
#include <cstring>
#include <random>

#include "runebuf.h"
#include "scripted.h"
#include "support.h"

namespace runeio::test {
namespace {

// One result read: a rune with its bytes, or a problem with its rejected
// prefix.
struct result {
	rune r;
	bytes seq;
	size_t prefix;
	bool operator==(const result &) const = default;
};

std::ostream &operator<<(std::ostream &os, const result &x)
{
	os << x.r << " [";
	for (unsigned char c : x.seq)
		os << ' ' << std::hex << unsigned{c} << std::dec;
	return os << " ] prefix " << x.prefix;
}

// Every result freadrune reads from a stream holding text.
std::vector<result> byfreadrune(const runelocale *rl, const bytes &text)
{
	instream in(text);
	std::vector<result> out;
	runeread rd{};
	for (rune r; (r = freadrune(&rd, in, rl)) != EOF;)
		out.push_back(
			{r, bytes(rd.bytes, r == rl->badrune ? rd.prefix : rd.len), rd.prefix});
	return out;
}

// Every result runedecode gives for text handed over in blocks of the
// given sizes (the last size repeats), into a destination of room runes,
// as a block loop does it: the bytes a short source leaves go in front of
// the next block, and the end of the text is a final call.  With room 1
// each rune's bytes are those its call consumed; with more they are not
// told apart, and a rune's result holds no bytes.
std::vector<result> byrunedecode(const runelocale *rl, const bytes &text,
                                 const std::vector<size_t> &blocks, size_t room)
{
	std::vector<result> out;
	runestate st{};
	std::vector<rune> dst(room);
	bytes pending;
	size_t at = 0;
	for (size_t b = 0;; b++) {
		size_t size = std::min(blocks[std::min(b, blocks.size() - 1)], text.size() - at);
		pending += text.substr(at, size);
		at += size;
		int flags = at == text.size() ? RUNE_FINAL : 0;
		const unsigned char *s = pending.data();
		const unsigned char *end = s + pending.size();
		int res = 0;
		do {
			rune *d = dst.data();
			const unsigned char *before = s;
			runeread rd{};
			res = runedecode(&d, dst.data() + room, &s, end, flags, &rd, &st, rl);
			for (const rune *r = dst.data(); r < d; r++)
				out.push_back(
					room == 1 ? result{*r, bytes(before, s), size_t(s - before)}
						  : result{*r, {}, 0});
			if (res == RUNE_INVALID) {
				EXPECT_EQ(rd.len, 1U);
				out.push_back({rl->badrune, bytes(rd.bytes, rd.prefix), rd.prefix});
			}
		} while (res == RUNE_INVALID || res == RUNE_SHORTDST);
		if (flags == RUNE_FINAL) {
			EXPECT_EQ(res, RUNE_OK);
			return out;
		}
		EXPECT_TRUE(res == RUNE_OK || res == RUNE_SHORTSRC) << res;
		EXPECT_LT(size_t(end - s), size_t{RUNE_MAX_BYTES});
		pending = bytes(s, end);
	}
}

// The results with the bytes of each rune left out.
std::vector<result> runesonly(std::vector<result> v, const runelocale *rl)
{
	for (result &x : v)
		if (x.r != rl->badrune)
			x = {x.r, {}, 0};
	return v;
}

// Text in rl's encoding that meets every kind of sequence it has, and
// then bytes that are not: every byte value after a lead byte, and at the
// end the lead of a sequence cut short.
bytes sample(const runelocale *rl)
{
	static const rune runes[] = {'a',    '\n',   0xE9,    0x3B1,   0x416,
	                             0x5D0,  0xE01,  0x20AC,  0x3042,  0x65E5,
	                             0xAC00, 0xFF76, 0x1F600, 0x20000, 0};
	bytes text;
	bytes longest;
	for (rune r : runes) {
		unsigned char buf[RUNE_MAX_BYTES] = {};
		int n = rl->encoderune(r, buf, RUNE_MAX_BYTES, nullptr);
		if (n <= 0)
			continue;
		text.append(buf, size_t(n));
		if (size_t(n) > longest.size())
			longest.assign(buf, size_t(n));
	}
	bytes text2 = text;
	for (unsigned v = 0; v < 256; v += 7) {
		text2 += longest.substr(0, longest.size() - 1);
		text2.push_back(static_cast<unsigned char>(v));
		text2 += "\xFF\x80"_b;
	}
	return text2 + text + longest.substr(0, longest.size() - 1);
}

class Record : public testing::TestWithParam<const runelocale *> {};

// The record's stream members alone: a record that also has a stateful
// codec (CP1258, which composes a letter and a mark) is read and written
// through that codec by the buffer calls, and through these by the stream
// calls.
runelocale streamtwin(const runelocale *rl)
{
	runelocale twin = *rl;
	twin.stateful = nullptr;
	return twin;
}

// One span, a destination of one rune and of many: freadrune's results,
// through the record's decodefirst and through its decoderune alone.
TEST_P(Record, OneSpanReadsAsFreadrune)
{
	const runelocale stream = streamtwin(GetParam());
	runelocale bytewise = stream;
	bytewise.decodefirst = nullptr;
	for (const runelocale *rl : {&stream, static_cast<const runelocale *>(&bytewise)}) {
		bytes text = sample(rl);
		std::vector<result> want = byfreadrune(rl, text);
		EXPECT_EQ(byrunedecode(rl, text, {text.size()}, 1), want);
		EXPECT_EQ(byrunedecode(rl, text, {text.size()}, 64), runesonly(want, rl));
	}
}

// Two blocks cut at every position, bad sequences and the cut-short end
// included, then blocks of every small size: freadrune's results through
// the stream members, and a stateful codec's in one span through it.
void cutanywhere(const runelocale *rl, const bytes &text, const std::vector<result> &want)
{
	for (size_t cut = 0; cut <= text.size(); cut++)
		ASSERT_EQ(byrunedecode(rl, text, {cut, text.size()}, 1), want) << "cut at " << cut;
	for (size_t size = 1; size <= 2 * RUNE_MAX_BYTES; size++)
		ASSERT_EQ(byrunedecode(rl, text, {size}, 7), runesonly(want, rl))
			<< "blocks of " << size;
}

TEST_P(Record, BlocksCutAnywhereReadAsOneSpan)
{
	const runelocale stream = streamtwin(GetParam());
	bytes text = sample(&stream);
	cutanywhere(&stream, text, byfreadrune(&stream, text));
	if (const runelocale *rl = GetParam(); rl->stateful != nullptr)
		cutanywhere(rl, text, byrunedecode(rl, text, {text.size()}, 1));
}

// Every rune the record decodes from the sample, and runes it cannot
// encode, written by runeencode into destinations of every small size and
// by fputrune_l: the same bytes, and a rune fputrune_l writes nothing for
// is the one runeencode reports.
TEST_P(Record, EncodesAsFputrune)
{
	const runelocale stream = streamtwin(GetParam());
	const runelocale *rl = &stream;
	std::vector<rune> runes;
	for (const result &x : byfreadrune(rl, sample(rl)))
		if (x.r != rl->badrune)
			runes.push_back(x.r);
	runes.insert(runes.begin() + 3, {rl->badrune, -5, 0xD800, 0x110000, 0x10FFFF, 0x100});
	outstream out;
	std::vector<rune> unencodable;
	for (rune r : runes) {
		unsigned char buf[RUNE_MAX_BYTES];
		if (rl->encoderune(r, buf, RUNE_MAX_BYTES, nullptr) <= 0)
			unencodable.push_back(r);
		ASSERT_EQ(fputrune_l(r, out, rl), 0);
	}
	ASSERT_FALSE(unencodable.empty());
	for (size_t room = RUNE_MAX_BYTES; room <= 2 * RUNE_MAX_BYTES + 1; room++) {
		bytes got;
		std::vector<rune> reported;
		runestate st{};
		const rune *s = runes.data();
		const rune *end = s + runes.size();
		for (int res = RUNE_SHORTDST; res != RUNE_OK;) {
			bytes dst(room, 0xAA);
			unsigned char *d = dst.data();
			res = runeencode(&d, d + room, &s, end, &st, rl);
			got.append(dst.data(), d);
			if (res == RUNE_UNENCODABLE)
				reported.push_back(s[-1]);
			if (res == RUNE_SHORTDST) {
				ASSERT_NE(d, dst.data()) << "no rune fits in " << room;
			}
		}
		EXPECT_EQ(got, out.str()) << "room " << room;
		EXPECT_EQ(reported, unencodable) << "room " << room;
	}
	unsigned char none[1];
	unsigned char *d = none;
	EXPECT_EQ(runeflush(&d, none, nullptr, rl), RUNE_OK);
	EXPECT_EQ(d, none);
}

// The record's one-call members as a copy holds them through functions of
// its own, which no engine's run codecs belong to: runedecode and
// runeencode take each result from them alone.
const runelocale *twinned = nullptr;
rune twin_first(const unsigned char *s, size_t n, size_t *len)
{
	return twinned->decodefirst(s, n, len);
}
int twin_encode(rune r, unsigned char *s, size_t size, unsigned char **end)
{
	return twinned->encoderune(r, s, size, end);
}

runelocale onebyone(const runelocale *rl)
{
	twinned = rl;
	runelocale twin = *rl;
	twin.encoderune = twin.fastpathencoder = twin_encode;
	twin.decodefirst = rl->decodefirst != nullptr ? twin_first : nullptr;
	return twin;
}

// The code points a sweep asks a record to write: every one of the planes
// that the tables fill (a sample under a sanitizer), and a sample of the
// rest.
std::vector<rune> sweep()
{
	constexpr rune DENSE = 0x30000, SPARSE = 251;
	constexpr auto STEP = static_cast<rune>(SWEEP_STEP);
	std::vector<rune> runes = {-1, 0x110000, RUNE_BAD};
	for (rune r = 0; r <= RUNE_UNICODE_MAX; r += r < DENSE ? STEP : SPARSE)
		if (r < 0xD800 || r > 0xDFFF)
			runes.push_back(r);
	return runes;
}

// The bytes runeencode writes of runes into a destination of room bytes,
// and the runes it reports it cannot encode.
std::pair<bytes, std::vector<rune>> byruneencode(const runelocale *rl,
                                                 const std::vector<rune> &runes, size_t room)
{
	bytes got;
	std::vector<rune> reported;
	const rune *s = runes.data();
	const rune *end = s + runes.size();
	for (int res = RUNE_SHORTDST; res != RUNE_OK;) {
		bytes dst(room, 0);
		unsigned char *d = dst.data();
		res = runeencode(&d, d + room, &s, end, nullptr, rl);
		got.append(dst.data(), d);
		if (res == RUNE_UNENCODABLE)
			reported.push_back(s[-1]);
	}
	return {got, reported};
}

// Every sequence the record writes, then every pair of bytes, then a
// random cut of all that: runedecode and runeencode, through the run
// codecs of the record's engine, give what the record's own members give
// one at a time, in one span and in blocks of random sizes.
TEST_P(Record, EverySequenceRunsAsOneAtATime)
{
	const runelocale stream = streamtwin(GetParam());
	const runelocale twin = onebyone(&stream);
	std::vector<rune> runes = sweep();
	bytes text;
	for (rune r : runes) {
		unsigned char buf[RUNE_MAX_BYTES];
		int n = stream.encoderune(r, buf, RUNE_MAX_BYTES, nullptr);
		text.append(buf, static_cast<size_t>(n > 0 ? n : 0));
	}
	for (size_t room : {size_t{RUNE_MAX_BYTES}, size_t{4096}})
		ASSERT_EQ(byruneencode(&stream, runes, room), byruneencode(&twin, runes, room))
			<< "room " << room;
	for (unsigned pair = 0; pair <= 0xFFFF; pair += SWEEP_STEP)
		text += {static_cast<unsigned char>(pair >> 8), static_cast<unsigned char>(pair)};
	std::mt19937 random(11);
	std::vector<size_t> blocks;
	for (size_t i = 0; i < 64; i++)
		blocks.push_back(1 + random() % 200);
	std::vector<result> want = byrunedecode(&twin, text, {text.size()}, 4096);
	EXPECT_EQ(byrunedecode(&stream, text, {text.size()}, 4096), want);
	bytes cut = text.substr(random() % 1000, 20000);
	EXPECT_EQ(byrunedecode(&stream, cut, blocks, 64),
	          byrunedecode(&twin, cut, {cut.size()}, 64));
}

INSTANTIATE_TEST_SUITE_P(Builtin, Record, testing::ValuesIn(builtins()), recordname);

// Long text that changes script every few characters, every length of
// sequence, with a random byte now and then: bad bytes, cut sequences
// and sequences of another order of bytes.
bytes changing(const runelocale *rl, std::vector<rune> &runes)
{
	static const rune firsts[] = {'a', 0xE0, 0x3B1, 0x430, 0x4E00, 0xAC00, 0x1F600, 0x20000};
	std::mt19937 random(7);
	bytes text;
	for (size_t word = 0; word < 2000; word++) {
		rune first = firsts[random() % std::size(firsts)];
		for (size_t i = random() % 8; i > 0; i--) {
			rune r = first + static_cast<rune>(random() % 32);
			unsigned char buf[RUNE_MAX_BYTES];
			int n = rl->encoderune(r, buf, RUNE_MAX_BYTES, nullptr);
			text.append(buf, static_cast<size_t>(n > 0 ? n : 0));
			runes.push_back(r);
		}
		if (random() % 16 == 0)
			text.push_back(static_cast<unsigned char>(random()));
	}
	return text;
}

// A record of each engine that takes runs in one call: the Unicode forms,
// single-byte, double-byte, EUC with and without a plane byte, GB18030's
// four-byte forms and JOHAB's syllables.
const char *const runners[] = {"UTF-8",    "UTF-16LE", "UTF-16BE",  "UTF-32LE",
                               "UTF-32BE", "CP1252",   "SHIFT_JIS", "BIG5",
                               "EUC-JP",   "EUC-TW",   "GB18030",   "JOHAB"};

// What runedecode and runeencode give in long spans is what freadrune and
// fputrune_l give a rune at a time.
TEST(Runs, LongSpansReadAndWriteAsOneRuneAtATime)
{
	for (const char *name : runners) {
		if (!runs(name))
			continue;
		const runelocale *rl = findrunelocale(name);
		std::vector<rune> runes;
		bytes text = changing(rl, runes);
		std::vector<result> want = runesonly(byfreadrune(rl, text), rl);
		EXPECT_EQ(byrunedecode(rl, text, {text.size()}, text.size()), want) << name;
		EXPECT_EQ(byrunedecode(rl, text, {1000}, 100), want) << name;
		runes.insert(runes.begin() + 100, {-1, 0xD800, 0xDFFF, 0x110000});
		outstream out;
		for (rune r : runes)
			ASSERT_EQ(fputrune_l(r, out, rl), 0);
		for (size_t room : {size_t{64}, size_t{4096}}) {
			bytes got;
			const rune *s = runes.data();
			for (int res = RUNE_SHORTDST; res != RUNE_OK;) {
				bytes dst(room, 0);
				unsigned char *d = dst.data();
				res = runeencode(&d, d + room, &s, runes.data() + runes.size(),
				                 nullptr, rl);
				got.append(dst.data(), d);
			}
			EXPECT_EQ(got, out.str()) << name << ", room " << room;
		}
	}
}

// The same text, shorter, cut into two blocks at every byte: the runs
// end where the blocks do and give what freadrune gives.
TEST(Runs, EveryCutReadsAsOneRuneAtATime)
{
	for (const char *name : runners) {
		if (!runs(name))
			continue;
		const runelocale *rl = findrunelocale(name);
		std::vector<rune> runes;
		bytes text = changing(rl, runes).substr(0, 700);
		std::vector<result> want = runesonly(byfreadrune(rl, text), rl);
		for (size_t cut = 0; cut <= text.size(); cut++)
			ASSERT_EQ(byrunedecode(rl, text, {cut, text.size()}, 64), want)
				<< name << ", cut at " << cut;
	}
}

// What the byte-at-a-time protocol does that no built-in codec makes it
// do: a sequence still unfinished after RUNE_MAX_BYTES, a decoder that
// leaves its end pointer unset, one that rejects all it was offered.
struct scriptcase {
	const char *what;
	std::vector<scripted::verdict> verdicts;
};

const scriptcase scriptcases[] = {
	{"never finished", {{scripted::MORE}}},
	{"end pointer left unset", {{scripted::MORE}, {scripted::SILENT}}},
	{"all three rejected", {{scripted::MORE}, {scripted::MORE}, {scripted::REJECT}}},
	{"a rune of five bytes",
         {{scripted::MORE},
          {scripted::MORE},
          {scripted::MORE},
          {scripted::MORE},
          {scripted::RUNE, 'x'}}},
};

TEST(ScriptedDecoder, BlocksReadAsFreadrune)
{
	const bytes text = "\x81\x82\x83\x84\x85\x86\x87\x88\x89"_b;
	uselocale current(&scripted_locale);  // the decoder answers with its badrune
	for (const scriptcase &c : scriptcases) {
		scripted::reset();
		scripted::verdicts = c.verdicts;
		std::vector<result> want = byfreadrune(&scripted_locale, text);
		for (size_t cut = 0; cut <= text.size(); cut++)
			EXPECT_EQ(byrunedecode(&scripted_locale, text, {cut, text.size()}, 1), want)
				<< c.what << ", cut at " << cut;
	}
}

// An encoder outside its contract stores what fputrune_l writes: zeros
// for bytes it claims and did not write, nothing past RUNE_MAX_BYTES.
TEST(ScriptedEncoder, StoresWhatFputruneWrites)
{
	const struct {
		int claimed;
		int status;
		bytes stored;
	} cases[] = {
		{4, RUNE_OK, "ab\0\0"_b},
		{RUNE_MAX_BYTES + 1, RUNE_UNENCODABLE, ""_b},
		{-1, RUNE_UNENCODABLE, ""_b},
	};
	for (const auto &c : cases) {
		scripted::reset();
		scripted::out = "ab"_b;
		scripted::result = c.claimed;
		const rune r = 'x';
		const rune *s = &r;
		bytes dst(2 * RUNE_MAX_BYTES, 0xAA);
		unsigned char *d = dst.data();
		EXPECT_EQ(runeencode(&d, d + dst.size(), &s, s + 1, nullptr, &scripted_locale),
		          c.status);
		EXPECT_EQ(s, &r + 1);
		EXPECT_EQ(bytes(dst.data(), d), c.stored) << c.claimed;
		outstream out;
		(void)fputrune_l(r, out, &scripted_locale);
		EXPECT_EQ(out.str(), c.stored) << c.claimed;
	}
}

// A shift-state codec of the ISO 2022 kind: SO (0E) shifts to a second
// set, where 21..7E stand for U+0121..U+017E, and SI (0F) shifts back to
// ASCII.  shift[0] is 1 while shifted.
constexpr unsigned char SO = 0x0E;
constexpr unsigned char SI = 0x0F;

rune so_decode(const unsigned char *s, size_t n, int, size_t *len, runestate *st)
{
	*len = 1;
	if (n == 0) {
		*len = 0;
		return RUNE_NONE;
	}
	if (s[0] == SO || s[0] == SI) {
		st->shift[0] = s[0] == SO ? 1 : 0;
		return RUNE_NONE;
	}
	if (s[0] > 0x7F || (st->shift[0] != 0 && (s[0] < 0x21 || s[0] > 0x7E)))
		return RUNE_BAD;
	return st->shift[0] != 0 ? 0x100 + s[0] : s[0];
}

int so_encode(rune r, unsigned char *s, size_t, runestate *st)
{
	bool second = r >= 0x121 && r <= 0x17E;
	if (!second && (r < 0 || r > 0x7F))
		return 0;
	int n = 0;
	if (st->shift[0] != (second ? 1U : 0U)) {
		s[n++] = second ? SO : SI;
		st->shift[0] = second ? 1 : 0;
	}
	s[n++] = static_cast<unsigned char>(second ? r - 0x100 : r);
	return n;
}

int so_reset(unsigned char *s, size_t, runestate *st)
{
	int n = 0;
	if (st->shift[0] != 0)
		s[n++] = SI;
	st->shift[0] = 0;
	return n;
}

const runeshift so_codec = {so_decode, so_encode, so_reset, 0};
const runelocale so_locale = {"SO-SI",   nullptr, nullptr, RUNE_BAD, nullptr,
                              &so_codec, 0,       nullptr, nullptr};

TEST(Stateful, StateCarriedAcrossBlocks)
{
	const bytes text = "a\x0E!~\x0F"
			   "b\x0E\x80!\x0F\x0E"_b;
	const std::vector<result> want = {
		{'a', "a"_b, 1},
		{0x121, "\x0E!"_b, 2},
		{0x17E, "~"_b, 1},
		{'b',
	         "\x0F"
	         "b"_b,
	         2},
		{RUNE_BAD, "\x80"_b, 1},
		{0x121, "!"_b, 1},
	};
	EXPECT_EQ(byrunedecode(&so_locale, text, {text.size()}, 1), want);
	// A shift at the end of a block is taken by that block's call, so
	// only the runes and problems are compared.
	for (size_t cut = 0; cut <= text.size(); cut++)
		for (size_t room : {size_t{1}, size_t{4}})
			EXPECT_EQ(
				runesonly(byrunedecode(&so_locale, text, {cut, text.size()}, room),
			                  &so_locale),
				runesonly(want, &so_locale))
				<< "cut at " << cut << ", room " << room;
}

TEST(Stateful, EncodesWithShiftsAndFlushesBack)
{
	const rune runes[] = {'a', 0x121, 0x122, 0x3000, 'b', 0x17E};
	runestate st{};
	const rune *s = runes;
	bytes got;
	std::vector<rune> reported;
	for (int res = RUNE_SHORTDST; res != RUNE_OK;) {
		unsigned char dst[2];
		unsigned char *d = dst;
		res = runeencode(&d, dst + sizeof dst, &s, std::end(runes), &st, &so_locale);
		got.append(dst, d);
		if (res == RUNE_UNENCODABLE)
			reported.push_back(s[-1]);
	}
	unsigned char none[1];
	unsigned char *d = none;
	EXPECT_EQ(runeflush(&d, none, &st, &so_locale), RUNE_SHORTDST);
	EXPECT_EQ(st.shift[0], 1U);
	EXPECT_EQ(runeflush(&d, none + 1, &st, &so_locale), RUNE_OK);
	got.append(none, d);
	EXPECT_EQ(got, "a\x0E!\x22\x0F"
	               "b\x0E~\x0F"_b);
	EXPECT_EQ(reported, std::vector<rune>{0x3000});
	EXPECT_EQ(st.shift[0], 0U);
}

}  // namespace
}  // namespace runeio::test
