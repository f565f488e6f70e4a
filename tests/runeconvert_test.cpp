// runeconvert against its plain twin, runedecode and runeencode driven one
// result at a time, over real records (stateless and stateful), cut into
// blocks of every small size, into small and large rooms, under every
// policy; and against the C library's iconv for a few real pairs.
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "runeconvert.h"
#include "support.h"

namespace {

using runeio::test::bytes;
using runeio::test::operator""_b;

// Every test converts from or to UTF-8.
[[maybe_unused]] ::testing::Environment *const needs_utf8 =
	::testing::AddGlobalTestEnvironment(new runeio::test::throughout("UTF-8"));

struct seen {
	int what;  // RUNE_INVALID or RUNE_UNENCODABLE
	bytes text;
	rune r;
	uint64_t at, lines, column;
	bool operator==(const seen &) const = default;
};

[[maybe_unused]] void PrintTo(const seen &s, std::ostream *os)
{
	*os << (s.what == RUNE_INVALID ? "invalid" : "unencodable") << " r=" << s.r
	    << " at=" << s.at << " line=" << s.lines << " col=" << s.column
	    << " len=" << s.text.size();
}

struct converted {
	bytes out;
	std::vector<seen> problems;
	uint64_t consumed = 0, runes = 0, lines = 0, column = 0, invalid = 0, unencodable = 0,
		 met = 0;  // problems
	bool operator==(const converted &) const = default;
};

// The caller's own policy for a problem reported to it: '?' where its
// output can write one there.
void mark(converted &c, runestate *to, const runelocale *rl)
{
	static const rune question = '?';
	unsigned char buf[RUNESTATE_MAX_BYTES];
	unsigned char *d = buf;
	const rune *s = &question;
	(void)runeencode(&d, buf + sizeof buf, &s, s + 1, to, rl);
	c.out.append(buf, d);
}

// The plain policies, one problem at a time: false when the problem is the
// caller's (no flag for it, or a replacement to cannot encode).
bool applied(converted &c, runestate *to, const runelocale *rl, int flags, int replace, int skip,
             rune replacement)
{
	if ((flags & skip) != 0)
		return true;
	if ((flags & replace) == 0)
		return false;
	unsigned char buf[RUNESTATE_MAX_BYTES];
	unsigned char *d = buf;
	const rune *s = &replacement;
	runestate next = *to;
	if (runeencode(&d, buf + sizeof buf, &s, s + 1, &next, rl) != RUNE_OK)
		return false;
	*to = next;
	c.out.append(buf, d);
	return true;
}

void countrune(converted &c, rune r)
{
	c.runes++;
	c.lines += r == '\n' ? 1 : 0;
	c.column = r == '\n' ? 0 : c.column + 1;
}

// The plain twin: each result decoded alone, then encoded alone.
converted twin(const bytes &text, const runelocale *from, const runelocale *to, int flags,
               rune replacement)
{
	converted c;
	runestate fs{}, ts{};
	const unsigned char *p = text.data();
	const unsigned char *end = p + text.size();
	for (;;) {
		rune r = 0;
		rune *d = &r;
		const unsigned char *s = p;
		runeread rd{};
		int res = runedecode(&d, d + 1, &s, end, RUNE_FINAL, &rd, &fs, from);
		if (res == RUNE_INVALID) {
			const unsigned char *bad = s - rd.len;
			size_t len = (flags & RUNE_PERBYTE) != 0 ? rd.len : rd.prefix;
			c.consumed += static_cast<uint64_t>(bad - p);
			if (!applied(c, &ts, to, flags, RUNE_INVALID_REPLACE, RUNE_INVALID_SKIP,
			             replacement)) {
				c.problems.push_back({RUNE_INVALID, bytes(bad, len), 0, c.consumed,
				                      c.lines, c.column});
				mark(c, &ts, to);
			}
			c.consumed += len;
			c.invalid += len;
			c.column += len;
			c.met++;
			p = bad + len;
			continue;
		}
		if (d == &r) {
			c.consumed += static_cast<uint64_t>(s - p);
			break;
		}
		unsigned char buf[RUNESTATE_MAX_BYTES];
		unsigned char *o = buf;
		const rune *q = &r;
		int e = runeencode(&o, buf + sizeof buf, &q, q + 1, &ts, to);
		c.out.append(buf, o);
		if (e == RUNE_UNENCODABLE) {
			c.unencodable++;
			c.met++;
			if (!applied(c, &ts, to, flags, RUNE_UNENCODABLE_REPLACE,
			             RUNE_UNENCODABLE_SKIP, replacement)) {
				c.problems.push_back({RUNE_UNENCODABLE,
				                      bytes(p, static_cast<size_t>(s - p)), r,
				                      c.consumed, c.lines, c.column});
				mark(c, &ts, to);
			}
		}
		countrune(c, r);
		c.consumed += static_cast<uint64_t>(s - p);
		p = s;
	}
	unsigned char buf[RUNESTATE_MAX_BYTES];
	unsigned char *o = buf;
	EXPECT_EQ(runeflush(&o, buf + sizeof buf, &ts, to), RUNE_OK);
	c.out.append(buf, o);
	return c;
}

// A reported problem as the caller sees it: its bytes are the read.len
// before *src.
void take(converted &c, int res, const runeproblem &pb, const unsigned char *s)
{
	size_t len = pb.read.len;
	bytes text(s - len, len);
	if (res == RUNE_INVALID) {
		EXPECT_EQ(text, bytes(pb.read.bytes, len));
	}
	c.problems.push_back(
		{res, text, res == RUNE_UNENCODABLE ? pb.r : 0, pb.bytes, pb.lines, pb.column});
}

// Converts as much of [p, end) as the call takes, each room of size bytes;
// false when it asks for the next block.
bool drive(converted &c, runeconvstate &st, const unsigned char *&p, const unsigned char *end,
           int flags, size_t room, const runelocale *from, const runelocale *to)
{
	std::vector<unsigned char> buf(room);
	for (;;) {
		unsigned char *d = buf.data();
		runeproblem pb{};
		int res = runeconvert(&d, buf.data() + room, &p, end, flags, &pb, &st, from, to);
		c.out.append(buf.data(), d);
		switch (res) {
		case RUNE_OK:
			return true;
		case RUNE_SHORTSRC:
			return false;
		case RUNE_SHORTDST:
			EXPECT_TRUE(d > buf.data() || room < RUNESTATE_MAX_BYTES)
				<< "no progress with room for one rune";
			if (d == buf.data())
				return true;
			break;
		default:  // a problem
			take(c, res, pb, p);
			mark(c, &st.to, to);
		}
	}
}

// runeconvert given the text a block of size block at a time.
converted blocks(const bytes &text, const runelocale *from, const runelocale *to, int flags,
                 rune replacement, size_t block, size_t room)
{
	converted c;
	runeconvstate st{};
	st.replacement = replacement;
	bytes held;
	size_t at = 0;
	for (;;) {
		size_t n = std::min(block, text.size() - at);
		held.append(text, at, n);
		at += n;
		bool final = at == text.size();
		const unsigned char *p = held.data();
		const unsigned char *end = p + held.size();
		bool done = drive(c, st, p, end, flags | (final ? RUNE_FINAL : 0), room, from, to);
		held.erase(0, static_cast<size_t>(p - held.data()));
		if (final) {
			EXPECT_TRUE(done && held.empty());
			break;
		}
	}
	c.consumed = st.bytes;
	c.runes = st.runes;
	c.lines = st.lines;
	c.column = st.column;
	c.invalid = st.invalid;
	c.unencodable = st.unencodable;
	c.met = st.problems;
	return c;
}

// The record of a codeset, or null, saying so, where the build left it out.
const runelocale *record(const char *name)
{
	if (!runeio::test::runs(name))
		return nullptr;
	const runelocale *rl = findrunecodec(name);
	EXPECT_NE(rl, nullptr) << name;
	return rl;
}

// Every policy a caller may ask for.
const int policies[] = {
	0,
	RUNE_PERBYTE,
	RUNE_INVALID_REPLACE | RUNE_UNENCODABLE_REPLACE,
	RUNE_INVALID_REPLACE | RUNE_UNENCODABLE_REPLACE | RUNE_PERBYTE,
	RUNE_INVALID_SKIP | RUNE_UNENCODABLE_SKIP,
	RUNE_INVALID_SKIP | RUNE_UNENCODABLE_SKIP | RUNE_PERBYTE,
	RUNE_INVALID_REPLACE | RUNE_UNENCODABLE_SKIP,
	RUNE_UNENCODABLE_REPLACE,
};

// Runes of many scripts, each encoded in from where it can be, with
// some bytes spoiled, and the spoiled ones also kept for their rejected
// prefixes.
bytes randomtext(std::mt19937 &g, const runelocale *from, size_t runes)
{
	static const rune pool[] = {'a',    'Z',     ' ',     '\n',   '\n',   '0',    '~',
	                            0xE9,   0xFF,    0x100,   0x3B1,  0x416,  0x5D0,  0x20AC,
	                            0x3042, 0x30A2,  0x4E00,  0x65E5, 0x9FA5, 0xAC00, 0xFF21,
	                            0xFFFD, 0x1F600, 0x10000, 0xFEFF, 0};
	std::vector<rune> rs;
	for (size_t i = 0; i < runes; i++) {
		unsigned k = g() % 4;
		rs.push_back(k == 0   ? static_cast<rune>(g() % 0x80)
		             : k == 1 ? pool[g() % std::size(pool)]
		             : k == 2 ? static_cast<rune>(0x4E00 + g() % 0x5000)
		                      : static_cast<rune>(g() % 0x800));
	}
	bytes out;
	runestate st{};
	for (rune r : rs) {
		unsigned char buf[RUNESTATE_MAX_BYTES];
		unsigned char *d = buf;
		const rune *s = &r;
		(void)runeencode(&d, buf + sizeof buf, &s, s + 1, &st, from);
		out.append(buf, d);
	}
	unsigned char buf[RUNESTATE_MAX_BYTES];
	unsigned char *d = buf;
	(void)runeflush(&d, buf + sizeof buf, &st, from);
	out.append(buf, d);
	for (size_t i = 0; i < out.size() / 24 + 1 && !out.empty(); i++)
		out[g() % out.size()] = static_cast<unsigned char>(g());
	if (g() % 2 == 0 && !out.empty())
		out.resize(out.size() - 1);  // ends inside a sequence, perhaps
	return out;
}

const char *const pairs[][2] = {
	{"UTF-8", "UTF-16LE"},    {"UTF-8", "UTF-8"},       {"ISO-8859-1", "UTF-8"},
	{"EUC-JP", "UTF-8"},      {"UTF-8", "ISO-8859-1"},  {"UTF-8", "EUC-JP"},
	{"SHIFT_JIS", "EUC-JP"},  {"UTF-16BE", "UTF-16BE"}, {"UTF-32LE", "UTF-8"},
	{"GB18030", "BIG5"},      {"UTF-8", "IBM037"},      {"IBM037", "UTF-8"},
	{"C", "UTF-8"},           {"UTF-8", "C"},           {"KOI8-R", "CP1252"},
	{"ISO-2022-JP", "UTF-8"}, {"UTF-8", "ISO-2022-JP"}, {"UTF-7", "UTF-16LE"},
	{"UTF-8", "UTF-7"},       {"IBM930", "UTF-8"},      {"UTF-8", "IBM930"},
	{"UTF-16", "UTF-8"},      {"UTF-8", "UTF-16"},      {"ISO-2022-JP", "UTF-7"},
	{"TSCII", "CP1125"},      {"CP1258", "UTF-8"},      {"UTF-16LE", "UTF-8"},
	{"UTF-8", "UTF-16BE"},    {"UTF-16BE", "UTF-8"},    {"UTF-8", "UTF-32LE"},
	{"UTF-8", "UTF-32BE"},    {"UTF-32BE", "UTF-8"},    {"ISO-2022-KR", "UTF-8"},
	{"ISO-2022-CN", "UTF-8"},
};

class Pair : public testing::TestWithParam<size_t> {
protected:
	void SetUp() override
	{
		from = record(pairs[GetParam()][0]);
		to = record(pairs[GetParam()][1]);
		if (from == nullptr || to == nullptr)
			GTEST_SKIP();
	}
	// The text converted every way, each the same as the twin.
	void everyway(const bytes &text, const std::vector<size_t> &sizes)
	{
		for (int flags : policies) {
			for (rune replacement : {rune{0xFFFD}, rune{'?'}}) {
				converted want = twin(text, from, to, flags, replacement);
				for (size_t block : sizes)
					for (size_t room : {size_t{RUNESTATE_MAX_BYTES}, size_t{37},
					                    size_t{4096}})
						ASSERT_EQ(blocks(text, from, to, flags, replacement,
						                 block, room),
						          want)
							<< "flags " << flags << ", blocks of "
							<< block << ", room " << room << ", U+"
							<< std::hex << replacement;
			}
		}
	}
	const runelocale *from = nullptr;
	const runelocale *to = nullptr;
};

// The cases of the table, encoded in from and spoiled at one byte each.
TEST_P(Pair, TableCutEveryWay)
{
	const bytes cases[] = {
		""_b,
		"plain ASCII line\nand a second\n"_b,
		"caf\xC3\xA9 \xE2\x82\xAC \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80\n"_b,
		"bad \xC3( \xE0\x80 \xED\xA0\x80 \xF4\x90 \xFF\xFE end"_b,
		"\xEF\xBB\xBF\xE3\x81\x82\n\n\xE3\x81\x84"_b,
	};
	for (const bytes &utf8 : cases) {
		// As text of from: the UTF-8 read, each rune written in from.
		converted asfrom = twin(utf8, findrunelocale("UTF-8"), from,
		                        RUNE_INVALID_SKIP | RUNE_UNENCODABLE_SKIP, 0);
		everyway(asfrom.out, {1, 2, 3, 4, 5, 7, 64});
		everyway(utf8, {1, 3, 6});
	}
}

TEST_P(Pair, RandomTextCutEveryWay)
{
	std::mt19937 g(static_cast<unsigned>(GetParam()) + 1);
	for (int i = 0; i < 4; i++)
		everyway(randomtext(g, from, 120), {1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 500});
}

std::string pairname(const testing::TestParamInfo<size_t> &info)
{
	return runeio::test::testname(std::string(pairs[info.param][0]) + "_to_" +
	                              pairs[info.param][1]);
}

INSTANTIATE_TEST_SUITE_P(Records, Pair, testing::Range(size_t{0}, std::size(pairs)), pairname);

// A byte that stands for two runes, neither of which TO encodes, at the
// end of the text: each is reported once, and the call goes on past them,
// in one block and a byte at a time.
TEST(Runeconvert, BothRunesOfOneByteReportedOnce)
{
	const runelocale *tscii = record("TSCII");
	const runelocale *ascii = record("ASCII");
	if (tscii == nullptr || ascii == nullptr)
		GTEST_SKIP() << "TSCII or ASCII is not built in";
	const bytes text = "r\x8D\x8A"_b;  // r, U+0BE8, then U+0BB8 U+0BCD from one byte
	for (size_t block : {size_t{1}, size_t{64}}) {
		converted c = blocks(text, tscii, ascii, 0, 0, block, 64);
		EXPECT_EQ(c.unencodable, 3U) << "blocks of " << block;
		EXPECT_EQ(c, twin(text, tscii, ascii, 0, 0)) << "blocks of " << block;
	}
}

// European text to Latin-1 and to "C": ASCII with characters of two bytes
// in Latin-1 and past it, and now and then of three, bad bytes and a
// sequence cut by the end; given a block of every size, and into a room of
// every size, with every policy and a replacement of one byte, of one
// byte past ASCII, and one Latin-1 lacks.
TEST(Runeconvert, EuropeanTextToLatin1CutAtEveryByteIntoEveryRoom)
{
	const runelocale *utf8 = findrunelocale("UTF-8");
	const bytes text =
		"Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 ja\xC5\xBA\xC5\x84, "
		"\xC3\xA9t\xC3\xA9 \xC3\xA0 K\xC3\xB6ln \xE2\x80\x9Cso\xE2\x80\x9D "
		"\xCE\xB1\xCE\xB2\xCE\xB3 "
		"\xE2\x82\xAC"
		"5\n\xC3\xBC\xC3\x9F\xC3\x9F\xC3\xBF\xC2\xA0\xC2\x80 \xC3( \xFF "
		"Gr\xC3\xBC\xC3\x9F"
		"e \xC5\x93uvre \xD0\x96\xC3"_b;
	for (const char *name : {"ISO-8859-1", "C"}) {
		const runelocale *to = record(name);
		if (to == nullptr)
			continue;
		for (int flags : policies)
			for (rune replacement : {rune{'?'}, rune{0xE9}, rune{0x20AC}}) {
				converted want = twin(text, utf8, to, flags, replacement);
				for (size_t block = 1; block <= text.size(); block++)
					ASSERT_EQ(blocks(text, utf8, to, flags, replacement, block,
					                 4096),
					          want)
						<< name << ", flags " << flags << ", blocks of "
						<< block << ", U+" << std::hex << replacement;
				for (size_t room = 1; room <= text.size(); room++)
					ASSERT_EQ(blocks(text, utf8, to, flags, replacement,
					                 text.size(), room),
					          want)
						<< name << ", flags " << flags << ", room " << room
						<< ", U+" << std::hex << replacement;
			}
	}
}

// Large texts, where the batches are full, the ASCII runs long and the
// maps of the bytes read and written alone in use, cut at blocks of many
// sizes, with every policy.
TEST(Runeconvert, LongTextsAsTheTwin)
{
	std::mt19937 g(7);
	for (size_t pair : {0U, 2U, 3U, 4U, 6U, 8U, 10U, 11U, 14U, 15U, 16U, 21U, 26U, 27U, 28U,
	                    29U, 31U, 32U, 33U}) {
		const runelocale *from = record(pairs[pair][0]);
		const runelocale *to = record(pairs[pair][1]);
		if (from == nullptr || to == nullptr)
			continue;
		bytes text = randomtext(g, from, 20000);
		text += bytes(5000, 'x') + "\n"_b;
		for (int flags : policies) {
			converted want = twin(text, from, to, flags, '?');
			for (size_t block : {size_t{4099}, size_t{65536}})
				for (size_t room : {size_t{37}, size_t{65536}})
					EXPECT_EQ(blocks(text, from, to, flags, '?', block, room),
					          want)
						<< pairs[pair][0] << " to " << pairs[pair][1]
						<< ", flags " << flags << ", blocks of " << block
						<< ", room " << room;
		}
	}
}

// The ASCII of stateful records widened to the Unicode forms of wider
// units, cut at blocks and rooms of many sizes, with every policy.
TEST(Runeconvert, StatefulASCIIWidenedAsTheTwin)
{
	const char *const widened[][2] = {
		{"ISO-2022-CN", "UTF-16LE"},
		{"ISO-2022-JP-2", "UTF-32BE"},
		{"ISO-2022-KR", "UTF-16BE"},
	};
	std::mt19937 g(11);
	for (const auto &pair : widened) {
		const runelocale *from = record(pair[0]);
		const runelocale *to = record(pair[1]);
		if (from == nullptr || to == nullptr)
			continue;
		bytes text = randomtext(g, from, 600) + bytes(300, 'x') + "\n"_b;
		for (int flags : policies) {
			converted want = twin(text, from, to, flags, '?');
			for (size_t block : {size_t{1}, size_t{7}, size_t{4099}})
				for (size_t room :
				     {size_t{RUNESTATE_MAX_BYTES}, size_t{37}, size_t{65536}})
					EXPECT_EQ(blocks(text, from, to, flags, '?', block, room),
					          want)
						<< pair[0] << " to " << pair[1] << ", flags "
						<< flags << ", blocks of " << block << ", room "
						<< room;
		}
	}
}

TEST(Runeconvert, ReportsWhereEachProblemStands)
{
	const runelocale *utf8 = findrunelocale("UTF-8");
	const runelocale *latin1 = record("ISO-8859-1");
	if (latin1 == nullptr)
		GTEST_SKIP() << "ISO-8859-1 is not built in";
	const bytes text = "ab\ncd\xE2\x82\xAC\xE0\x80x\n\xC3"_b;
	runeconvstate st{};
	unsigned char out[64];
	unsigned char *d = out;
	const unsigned char *s = text.data();
	const unsigned char *end = s + text.size();
	runeproblem pb{};
	ASSERT_EQ(runeconvert(&d, out + 64, &s, end, RUNE_FINAL, &pb, &st, utf8, latin1),
	          RUNE_UNENCODABLE);
	EXPECT_EQ(pb.r, 0x20AC);
	EXPECT_EQ(pb.read.len, 3U);
	EXPECT_EQ(pb.bytes, 5U);
	EXPECT_EQ(pb.lines, 1U);
	EXPECT_EQ(pb.column, 2U);
	EXPECT_EQ(bytes(out, d), "ab\ncd"_b);
	ASSERT_EQ(runeconvert(&d, out + 64, &s, end, RUNE_FINAL, &pb, &st, utf8, latin1),
	          RUNE_INVALID);
	EXPECT_EQ(pb.read.prefix, 1U);  // E0 takes A0 to BF next: 80 begins a problem of its own
	EXPECT_EQ(pb.bytes, 8U);
	EXPECT_EQ(pb.column, 3U);
	ASSERT_EQ(runeconvert(&d, out + 64, &s, end, RUNE_FINAL, &pb, &st, utf8, latin1),
	          RUNE_INVALID);
	EXPECT_EQ(pb.bytes, 9U);
	EXPECT_EQ(pb.column, 4U);
	ASSERT_EQ(runeconvert(&d, out + 64, &s, end, RUNE_FINAL, &pb, &st, utf8, latin1),
	          RUNE_INVALID);  // C3 with nothing after it
	EXPECT_EQ(pb.bytes, 12U);
	EXPECT_EQ(pb.lines, 2U);
	EXPECT_EQ(pb.column, 0U);
	EXPECT_EQ(runeconvert(&d, out + 64, &s, end, RUNE_FINAL, &pb, &st, utf8, latin1), RUNE_OK);
	EXPECT_EQ(bytes(out, d), "ab\ncdx\n"_b);
	EXPECT_EQ(st.bytes, text.size());
	EXPECT_EQ(st.runes, 8U);
	EXPECT_EQ(st.invalid, 3U);
	EXPECT_EQ(st.unencodable, 1U);
}

// An input that ends where another follows into the same output keeps
// the output's state: the text goes on in it.
TEST(Runeconvert, NoFlushKeepsTheOutputsState)
{
	const runelocale *utf8 = findrunelocale("UTF-8");
	const runelocale *jis = record("ISO-2022-JP");
	if (jis == nullptr)
		GTEST_SKIP() << "ISO-2022-JP is not built in";
	const bytes first = "\xE6\x97\xA5"_b;
	const bytes second = "\xE6\x9C\xAC."_b;
	runeconvstate st{};
	unsigned char out[64];
	unsigned char *d = out;
	const unsigned char *s = first.data();
	EXPECT_EQ(runeconvert(&d, out + 64, &s, s + first.size(), RUNE_FINAL | RUNE_NOFLUSH,
	                      nullptr, &st, utf8, jis),
	          RUNE_OK);
	st.from = runestate{};
	s = second.data();
	EXPECT_EQ(runeconvert(&d, out + 64, &s, s + second.size(), RUNE_FINAL, nullptr, &st, utf8,
	                      jis),
	          RUNE_OK);
	EXPECT_EQ(bytes(out, d), "\x1B$BF|K\\\x1B(B."_b);
}

// Codecs of a copy's own: 'a' read as 'b', 'b' written as 'c'; the rest as
// the built-in record's.
const runelocale *copied = nullptr;

rune readsatob(const unsigned char *s, size_t n, const unsigned char **end)
{
	rune r = copied->decoderune(s, n, end);
	return r == 'a' ? 'b' : r;
}

int writesbtoc(rune r, unsigned char *s, size_t size, unsigned char **end)
{
	return copied->encoderune(r == 'b' ? 'c' : r, s, size, end);
}

// A copy of a built-in record given a codec of its own is read or written
// through it, not transcoded as the record it was copied from.
TEST(Runeconvert, ACopyWithACodecOfItsOwnIsNotTranscoded)
{
	const char *const forms[][2] = {
		{"UTF-8", "UTF-16LE"},   {"UTF-16BE", "UTF-8"},   {"UTF-8", "UTF-32LE"},
		{"ISO-8859-1", "UTF-8"}, {"UTF-8", "ISO-8859-1"}, {"C", "UTF-8"},
	};
	const bytes utf8 = "a plain line by a caf\xC3\xA9\n"_b;
	for (const auto &pair : forms) {
		const runelocale *from = record(pair[0]);
		const runelocale *to = record(pair[1]);
		if (from == nullptr || to == nullptr)
			continue;
		bytes text = twin(utf8, findrunelocale("UTF-8"), from, 0, 0).out;
		bytes want = twin(utf8, findrunelocale("UTF-8"), to, 0, 0).out;
		runelocale mine = *from;
		mine.decoderune = readsatob;
		copied = from;
		bytes read = blocks(text, &mine, to, 0, 0, 64, 4096).out;
		EXPECT_EQ(read, twin(text, &mine, to, 0, 0).out) << pair[0] << " to " << pair[1];
		EXPECT_NE(read, want) << pair[0] << " read through its own decoder";
		runelocale yours = *to;
		yours.encoderune = writesbtoc;
		copied = to;
		bytes written = blocks(text, from, &yours, 0, 0, 64, 4096).out;
		EXPECT_EQ(written, twin(text, from, &yours, 0, 0).out)
			<< pair[0] << " to " << pair[1];
		EXPECT_NE(written, want) << pair[1] << " written through its own encoder";
	}
}

rune firstofcopied(const unsigned char *s, size_t n, size_t *len)
{
	return copied->decodefirst(s, n, len);
}

// The records a text is converted from straight to UTF-8 where their
// engine decodes to it: every one that keeps no state.
std::vector<const runelocale *> stateless()
{
	std::vector<const runelocale *> out;
	for (const runelocale *rl : runeio::test::builtins())
		if (rl->stateful == nullptr)
			out.push_back(rl);
	return out;
}

// Some code points of the second and third planes that rl encodes, each
// as rl writes it alone.
bytes planetwo(std::mt19937 &g, const runelocale *rl)
{
	constexpr rune PLANE_2 = 0x20000, PLANES = 0x20000;
	bytes out;
	for (int tries = 0, found = 0; tries < 2000 && found < 8; tries++) {
		unsigned char buf[RUNE_MAX_BYTES];
		int n = rl->encoderune(PLANE_2 + static_cast<rune>(g() % PLANES), buf,
		                       RUNE_MAX_BYTES, nullptr);
		if (n > 0) {
			out.append(buf, static_cast<size_t>(n));
			found++;
		}
	}
	return out;
}

class ToUtf8 : public testing::TestWithParam<const runelocale *> {};

// Random text of the record's own with code points past U+FFFF, runs of
// ASCII, short and long, with every byte of it, random pairs of bytes
// after them (bad ones, one-way ones), ending in a
// sequence cut short perhaps: converted to UTF-8 in blocks and rooms of
// many sizes, it is what a copy read through a decodefirst of its own,
// one rune at a time, gives.
TEST_P(ToUtf8, AsACopyReadOneRuneAtATime)
{
	const runelocale *rl = GetParam();
	const runelocale *utf8 = findrunelocale("UTF-8");
	runelocale plain = *rl;
	plain.decodefirst = firstofcopied;
	copied = rl;
	std::mt19937 g(static_cast<unsigned>(std::hash<std::string>{}(rl->codeset)));
	bytes ascii;
	for (unsigned char b = 0; b < 0x80; b++)
		ascii.push_back(b);
	bytes text = randomtext(g, rl, 60) + planetwo(g, rl) + ascii + bytes(600, 'x') + ascii;
	for (int i = 0; i < 24; i++)
		text += {static_cast<unsigned char>(0x81 + g() % 0x7F),
		         static_cast<unsigned char>(g())};
	text += randomtext(g, rl, 30);
	for (int flags : {0, RUNE_INVALID_REPLACE | RUNE_UNENCODABLE_REPLACE | RUNE_PERBYTE}) {
		converted want = blocks(text, &plain, utf8, flags, '?', text.size(), 4096);
		for (size_t block :
		     {size_t{1}, size_t{2}, size_t{3}, size_t{5}, size_t{64}, text.size()})
			for (size_t room : {4U, 5U, 6U, 7U, 37U, 4096U})
				ASSERT_EQ(blocks(text, rl, utf8, flags, '?', block, room), want)
					<< "flags " << flags << ", blocks of " << block << ", room "
					<< room;
	}
}

INSTANTIATE_TEST_SUITE_P(Stateless, ToUtf8, testing::ValuesIn(stateless()),
                         runeio::test::recordname);

// A stateful codec of a caller's own, ISO-2022-JP's but for 'a' read as
// 'b'.
rune shiftsatob(const unsigned char *s, size_t n, int final, size_t *len, runestate *st)
{
	rune r = copied->stateful->decode(s, n, final, len, st);
	return r == 'a' ? 'b' : r;
}

// A copy of a stateful record given a codec of its own reads its ASCII
// through it, not as the built-in codec would.
TEST(Runeconvert, ACopyWithAStatefulCodecOfItsOwnReadsItsOwnASCII)
{
	const runelocale *jis = record("ISO-2022-JP");
	const runelocale *utf8 = record("UTF-8");
	if (jis == nullptr || utf8 == nullptr)
		GTEST_SKIP() << "ISO-2022-JP or UTF-8 is not built in";
	runeshift codec = *jis->stateful;
	codec.decode = shiftsatob;
	runelocale mine = *jis;
	mine.stateful = &codec;
	copied = jis;
	const bytes text = "a plain line, \x1B$BF|K\\\x1B(B and a last\n"_b;
	converted c = blocks(text, &mine, utf8, 0, 0, 64, 4096);
	EXPECT_EQ(c, twin(text, &mine, utf8, 0, 0));
	EXPECT_EQ(c.out, "b plbin line, \xE6\x97\xA5\xE6\x9C\xAC bnd b lbst\n"_b);
}

// The C library's converter, as a command, on a clean text.
bytes iconv(const char *from, const char *to, const bytes &text)
{
	char path[] = "/tmp/runeconvert_test_XXXXXX";
	int fd = mkstemp(path);
	if (fd < 0)
		return {};
	FILE *f = fdopen(fd, "wb");
	std::fwrite(text.data(), 1, text.size(), f);
	std::fclose(f);
	std::string cmd =
		std::string("iconv -f ") + from + " -t " + to + " " + path + " 2>/dev/null";
	bytes out;
	if (FILE *p = popen(cmd.c_str(), "r"); p != nullptr) {
		for (int c; (c = std::getc(p)) != EOF;)
			out.push_back(static_cast<unsigned char>(c));
		pclose(p);
	}
	std::remove(path);
	return out;
}

TEST(Runeconvert, AsIconvForRealPairs)
{
	if (std::system("iconv --version >/dev/null 2>&1") != 0)
		GTEST_SKIP() << "no iconv command";
	const bytes latin = "Gr\xC3\xBC\xC3\x9F"
			    "e aus K\xC3\xB6ln\n"_b;
	const bytes japanese = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE"
			       "\xE3\x83\x86\xE3\x82\xAD\xE3\x82\xB9\xE3\x83\x88 and ASCII\n"_b;
	const struct {
		const char *from, *to;
		bytes text;
	} real[] = {
		{"UTF-8", "UTF-16LE", latin + japanese}, {"UTF-8", "ISO-8859-1", latin},
		{"UTF-8", "EUC-JP", japanese},           {"UTF-8", "SHIFT_JIS", japanese},
		{"UTF-8", "ISO-2022-JP", japanese},      {"UTF-8", "UTF-32BE", latin + japanese},
	};
	for (const auto &pair : real) {
		const runelocale *utf8 = findrunelocale("UTF-8");
		const runelocale *to = record(pair.to);
		if (to == nullptr)
			continue;
		converted there = blocks(pair.text, utf8, to, 0, 0, 5, 4096);
		EXPECT_TRUE(there.problems.empty()) << pair.to;
		EXPECT_EQ(there.out, iconv(pair.from, pair.to, pair.text)) << pair.to;
		converted back = blocks(there.out, to, utf8, 0, 0, 3, 4096);
		EXPECT_EQ(back.out, pair.text) << pair.to;
		EXPECT_EQ(back.out, iconv(pair.to, pair.from, there.out)) << pair.to;
	}
}

}  // namespace
