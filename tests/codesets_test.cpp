// Every built-in record: its contract, checked on its own, and its
// mapping, checked against the host's converter.
#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "converter.h"
#include "decoding.h"

namespace runeio::test {
namespace {

// The results of reading s with freadrune, stepping over each bad
// result's rejected prefix, or with perbyte over its first byte alone, as
// runeconv does by default and with --per-byte.
std::vector<rune> readstepping(const runelocale &rl, const bytes &s, bool perbyte)
{
	instream in(s);
	std::vector<rune> out;
	runeread rd{};
	for (rune r; (r = freadrune(&rd, in, &rl)) != EOF; out.push_back(r))
		for (size_t i = 1; r == rl.badrune && !perbyte && i < rd.prefix; i++)
			std::getc(in);
	return out;
}

class Record : public ::testing::TestWithParam<const runelocale *> {};

INSTANTIATE_TEST_SUITE_P(Builtin, Record, ::testing::ValuesIn(builtins()), recordname);

TEST_P(Record, DecoderAnswersEveryShortOfferConsistently)
{
	const runelocale &rl = *GetParam();
	for (unsigned a = 0; a < 256; a++) {
		bytes one(1, static_cast<unsigned char>(a));
		answer first = decode(rl, one);
		ASSERT_TRUE(first.end == -1 || first.end == 0 || first.end == 1) << hex(one);
		ASSERT_EQ(first.disagreement, "");
		for (unsigned b = 0; b < 256; b++) {
			bytes two{static_cast<unsigned char>(a), static_cast<unsigned char>(b)};
			answer second = decode(rl, two);
			if (first.end !=
			    0) {  // a rune or a rejection: the second byte is never part of it
				ASSERT_EQ(second, (answer{B, 1})) << hex(two);
			} else {
				// a rune, a prefix, or a rejection inside the offer
				ASSERT_TRUE(second.end >= -1 && second.end <= 2) << hex(two);
				ASSERT_EQ(second.disagreement, "");
			}
		}
	}
}

// Whether rl's own decoders read each byte 00..7F, alone and before any
// other byte, as the rune of its value, and its encoder writes each of
// those runes as that one byte: what asciibytes claims.  The reason it
// does not, or "".
std::string asciiwhy(const runelocale &rl)
{
	for (unsigned b = 0; b < 0x80; b++) {
		const unsigned char s[] = {static_cast<unsigned char>(b), 0x80, 0xFF};
		const unsigned char *end = nullptr;
		if (rl.decoderune(s, 1, &end) != static_cast<rune>(b))
			return "decoderune reads " + hex(bytes(s, s + 1)) + " otherwise";
		for (size_t n = 1; rl.decodefirst != nullptr && n <= sizeof s; n++) {
			size_t len = 0;
			if (rl.decodefirst(s, n, &len) != static_cast<rune>(b) || len != 1)
				return "decodefirst reads " + hex(bytes(s, s + n)) + " otherwise";
		}
		unsigned char out[RUNE_MAX_BYTES] = {};
		if (rl.encoderune(static_cast<rune>(b), out, sizeof out, nullptr) != 1 ||
		    out[0] != b)
			return "encoderune writes " + std::to_string(b) + " otherwise";
	}
	return "";
}

TEST_P(Record, SaysWhetherAsciiBytesAreTheirOwnRunes)
{
	const runelocale &rl = *GetParam();
	const std::string why = asciiwhy(rl);
	if (rl.asciibytes != 0)
		EXPECT_EQ(why, "") << "claimed, but";
	else
		EXPECT_NE(why, "") << "holds, but not claimed";
}

TEST(Codesets, AsciiBytesHoldsWhereExpected)
{
	const struct {
		const char *name;
		bool ascii;
	} cases[] = {{"C", true},         {"UTF-8", true},   {"ISO-8859-1", true},
	             {"EUC-JP", true},    {"GB18030", true}, {"UTF-16LE", false},
	             {"UTF-32BE", false}, {"IBM037", false}};
	for (const auto &t : cases) {
		if (!runs(t.name))
			continue;
		const runelocale *rl = findrunelocale(t.name);
		EXPECT_EQ(rl->asciibytes != 0, t.ascii) << t.name;
	}
}

// The runes bytes read as, one after another as fgetrune finds them;
// empty when any of them is bad or cut short.
std::vector<rune> runesof(const runelocale &rl, const bytes &s)
{
	std::vector<rune> out;
	for (size_t at = 0; at < s.size();) {
		firstrune f = stepped(rl, s.substr(at));
		if (f.r == rl.badrune)
			return {};
		out.push_back(f.r);
		at += f.len;
	}
	return out;
}

// Every encoding reads back as whole runes: the rune itself, or for a
// one-way mapping the rune (or the letter and marks) the bytes stand for.
TEST_P(Record, EncoderWritesWholeRunesForEveryScalarValueItEncodes)
{
	const runelocale &rl = *GetParam();
	for (rune r :
	     {rune{-1}, RUNE_BAD, rune{RUNE_UNICODE_MAX + 1}, rune{INT32_MIN}, rune{INT32_MAX}}) {
		unsigned char buf[RUNE_MAX_BYTES];
		EXPECT_EQ(rl.encoderune(r, buf, sizeof buf, nullptr), 0) << r;
	}
	size_t roundtrips = 0;
	for (rune r = 0; r <= RUNE_UNICODE_MAX; r++) {
		unsigned char buf[RUNE_MAX_BYTES];
		unsigned char *end = nullptr;
		int n = rl.encoderune(r, buf, sizeof buf, &end);
		ASSERT_EQ(end, buf + n) << r;
		if (n == 0)
			continue;
		auto len = static_cast<size_t>(n);
		std::vector<rune> back = runesof(rl, bytes(buf, len));
		ASSERT_FALSE(back.empty()) << "U+" << std::hex << r << ": " << hex(bytes(buf, len));
		roundtrips += back == std::vector<rune>{r};
		// A whole rune and more bytes: rejected past the rune, which a
		// caller offering bytes one at a time never asks about.
		if (back.size() == 1) {
			ASSERT_EQ(decode(rl, bytes(buf, len) + "\x41"_b), (answer{B, n})) << r;
		}
		if (r % 7 != 0)
			continue;  // the rest on a sample
		unsigned char small[RUNE_MAX_BYTES] = {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
		ASSERT_EQ(rl.encoderune(r, small, len - 1, nullptr), 0) << r;
		ASSERT_EQ(small[0], 0xAA) << r;
	}
	EXPECT_GE(roundtrips, 48U);  // the least any record holds: ISO 2033
}

// What exploring a record's offers with the converter found.  Offers are
// explored by length, up to the longest sequence of any record: every
// one-byte offer, then every byte after each offer that the converter
// calls incomplete or the decoder a prefix.  When a level would take more
// than BUDGET offers, only some of the offers before it are extended (the
// decoder's prefixes first, then a fixed-seed sample of the others) and
// the rest are left unknown.
constexpr size_t BUDGET = size_t{1} << 18;
constexpr size_t LONGEST = 4;

enum class status { extendable, dead, unknown };

struct offer {
	converter::decoded c;
	answer d;
	status st = status::dead;
};

// Offers by their bytes, as a std::string for std::hash.
struct offers : std::unordered_map<std::string, offer> {
	offer &operator[](const bytes &s)
	{
		return unordered_map::operator[]({s.begin(), s.end()});
	}
	const offer &at(const bytes &s) const { return unordered_map::at({s.begin(), s.end()}); }
};

offers explore(const runelocale &rl, converter &conv)
{
	offers seen;
	std::vector<bytes> level, sampled;
	for (unsigned a = 0; a < 256; a++)
		level.emplace_back(1, static_cast<unsigned char>(a));
	std::mt19937 gen(9);
	std::vector<std::vector<bytes>> levels;
	while (!level.empty()) {
		std::vector<bytes> frontier;
		for (const bytes &s : level) {
			offer o{conv.decode(s), decode(rl, s)};
			if (o.c.v == converter::INCOMPLETE || o.d == answer{B, 0})
				frontier.push_back(s);
			seen[s] = o;
		}
		levels.push_back(level);
		level.clear();
		if (levels.size() == LONGEST)
			break;
		if (frontier.size() * 256 > BUDGET) {
			std::shuffle(frontier.begin(), frontier.end(), gen);
			std::stable_partition(frontier.begin(), frontier.end(),
			                      [&](const bytes &s) {
						      return seen[s].d == answer{B, 0};
					      });
			for (size_t i = BUDGET / 256; i < frontier.size(); i++)
				sampled.push_back(frontier[i]);
			frontier.resize(BUDGET / 256);
		}
		for (const bytes &p : frontier)
			for (unsigned b = 0; b < 256; b++)
				level.push_back(p + static_cast<unsigned char>(b));
	}
	for (const bytes &s : sampled)
		seen[s].st = status::unknown;
	// Deepest first: an offer is extendable when it is mapped or has an
	// extendable child; unknown when it has an unknown one instead.
	for (auto l = levels.rbegin(); l != levels.rend(); ++l)
		for (const bytes &s : *l) {
			offer &o = seen[s];
			if (o.c.v == converter::MAPPED)
				o.st = status::extendable;
			if (s.size() == 1)
				continue;
			offer &parent = seen[s.substr(0, s.size() - 1)];
			if (o.st == status::extendable ||
			    (o.st == status::unknown && parent.st == status::dead))
				parent.st = o.st;
		}
	return seen;
}

// The record's code unit: the length that every encoding is a multiple of
// (2 in UTF-16, 4 in UTF-32, 1 in the rest).
size_t unitof(const runelocale &rl)
{
	size_t u = 0;
	for (rune r : {rune{'A'}, rune{0xE9}, rune{0x4E00}, rune{0x1F600}}) {
		unsigned char buf[RUNE_MAX_BYTES];
		int n = rl.encoderune(r, buf, sizeof buf, nullptr);
		if (n > 0)
			u = std::gcd(u, static_cast<size_t>(n));
	}
	return u == 0 ? 1 : u;
}

TEST_P(Record, DecoderAgreesWithTheConverter)
{
	const runelocale &rl = *GetParam();
	const char *name = convertername(&rl);
	if (name == nullptr)
		GTEST_SKIP() << "the host's iconv has no converter for " << rl.codeset;
	converter conv(UNICODE_NAME, name);
	offers seen = explore(rl, conv);
	size_t u = unitof(rl);
	size_t checked = 0;
	for (const auto &[key, o] : seen) {
		bytes s(key.begin(), key.end());
		answer want{B, 0};
		if (o.c.v == converter::MAPPED) {
			want = {o.c.r, -1};
		} else if (o.st == status::unknown) {
			continue;
		} else if (o.st == status::dead) {
			// Past the longest run of whole units that a mapped sequence
			// extends, and at least one unit; a proper prefix until the
			// unit is complete.  In a record of one-byte units, it ends
			// before any byte after the first that begins a sequence.
			size_t k = (s.size() - 1) / u * u;
			for (; k > 0 && seen.at(s.substr(0, k)).st == status::dead; k -= u) {
			}
			if (k > 0 && seen.at(s.substr(0, k)).st == status::unknown)
				continue;
			size_t e = std::max(k, u);
			for (size_t i = 1; u == 1 && i < e; i++) {
				status begins = seen.at(s.substr(i, 1)).st;
				if (begins != status::dead) {
					e = begins == status::extendable ? i : 0;
					break;
				}
			}
			if (e == 0)
				continue;  // whether a byte begins a sequence is unknown
			if (e <= s.size())
				want = {B, static_cast<ptrdiff_t>(e)};
		}
		ASSERT_EQ(o.d, want) << hex(s) << " (" << name << ")";
		checked++;
	}
	EXPECT_GE(checked, 256U);
}

// Whole sequences of the record, sequences cut short, and stray bytes, in
// a fixed-seed mix, ending with a newline so that no sequence is cut
// short by the end of the input (there the rest is one problem however
// it is stepped over).
bytes mixture(const runelocale &rl, size_t pieces)
{
	std::vector<bytes> seqs;
	for (rune r = 0; r <= 0x2FFFF; r++) {
		unsigned char buf[RUNE_MAX_BYTES];
		int n = rl.encoderune(r, buf, sizeof buf, nullptr);
		if (n > 0)
			seqs.emplace_back(buf, static_cast<size_t>(n));
	}
	std::mt19937 gen(11);
	std::uniform_int_distribution<size_t> pick(0, seqs.size() - 1), kind(0, 9);
	std::uniform_int_distribution<unsigned> byte(0, 255);
	bytes out;
	for (size_t i = 0; i < pieces; i++) {
		const bytes &seq = seqs[pick(gen)];
		size_t k = kind(gen);
		if (k < 5)
			out += seq;
		else if (k < 8)
			out += seq.substr(
				0, std::uniform_int_distribution<size_t>(1, seq.size())(gen) - 1);
		else
			out += static_cast<unsigned char>(byte(gen));
	}
	return out + "\n"_b;
}

TEST_P(Record, SteppingOverARejectedPrefixKeepsWhatSteppingByBytesReads)
{
	const runelocale &rl = *GetParam();
	if (unitof(rl) > 1)
		GTEST_SKIP() << rl.codeset << " is stepped over by whole units";
	bytes s = mixture(rl, 20000);
	std::vector<rune> byprefix = readstepping(rl, s, false), bybyte = readstepping(rl, s, true);
	auto bothbad = [](rune x, rune y) { return x == B && y == B; };
	byprefix.erase(std::unique(byprefix.begin(), byprefix.end(), bothbad), byprefix.end());
	bybyte.erase(std::unique(bybyte.begin(), bybyte.end(), bothbad), bybyte.end());
	auto [a, b] = std::mismatch(byprefix.begin(), byprefix.end(), bybyte.begin(), bybyte.end());
	if (a != byprefix.end() || b != bybyte.end()) {
		auto at = static_cast<size_t>(a - byprefix.begin());
		auto from = static_cast<ptrdiff_t>(at < 3 ? 0 : at - 3);
		FAIL() << "result " << at << ": by prefix "
		       << ::testing::PrintToString(
				  std::vector<rune>(byprefix.begin() + from, a + 1))
		       << ", by byte "
		       << ::testing::PrintToString(std::vector<rune>(bybyte.begin() + from, b + 1));
	}
}

// Byte for byte what the converter writes for each code point alone, one
// way or not (SHIFT_JIS writes 5C for U+005C, which reads back as U+00A5;
// CP1255 writes U+FB2C as a letter and two marks), and nothing where it
// writes nothing or bytes that it does not read back (IBM932 writes 80 for
// U+00A2 and reads 80 as bad input).
TEST_P(Record, EncoderAgreesWithTheConverter)
{
	const runelocale &rl = *GetParam();
	const char *name = convertername(&rl);
	if (name == nullptr)
		GTEST_SKIP() << "the host's iconv has no converter for " << rl.codeset;
	converter to(name, UNICODE_NAME), from(UNICODE_NAME, name);
	for (rune r = 0; r <= RUNE_UNICODE_MAX; r++) {
		if (r >= 0xD800 && r <= 0xDFFF)
			continue;
		unsigned char buf[RUNE_MAX_BYTES];
		int n = rl.encoderune(r, buf, sizeof buf, nullptr);
		if (r > 0xFFFF && r % (n == 0 ? 61 : 7) != 0)
			continue;  // above the BMP, a sample
		std::optional<bytes> theirs = to.encode(r);
		std::optional<std::string> back;
		if (theirs)
			back = from.text(std::string(theirs->begin(), theirs->end()));
		if (!back || back->empty())
			theirs.reset();
		ASSERT_EQ(hex(bytes(buf, static_cast<size_t>(n))), theirs ? hex(*theirs) : "")
			<< "U+" << std::hex << r << " (" << name << ")";
	}
}

}  // namespace
}  // namespace runeio::test

namespace runeio::test {
namespace {

// Text in the scripts of the multibyte codesets, with the forms their
// longer sequences hold: half-width katakana (EUC-JP SS2), JIS X 0212
// (EUC-JP SS3), a character outside the BMP (GB18030's four bytes).
const char *const samples[] = {
	"日本語のテキストです。カタカナ、ひらがな、漢字。ｶﾀｶﾅ\n",
	"丂丄丅 JIS X 0212\n",
	"中文文本，简体字。汉语拼音：zhōngwén\n",
	"繁體中文，臺灣，香港。\n",
	"한국어 텍스트입니다. 漢字 한글\n",
	"GB18030: 😀 𠀀 ￥\n",
};

// Which samples each multibyte codeset must be able to hold.
const struct {
	const char *codeset;
	std::vector<size_t> samples;
} holds[] = {
	{"EUC-JP", {0, 1}}, {"SHIFT_JIS", {0}},  {"CP932", {0}},
	{"GB2312", {2}},    {"GBK", {2, 3}},     {"GB18030", {0, 2, 3, 4, 5}},
	{"BIG5", {3}},      {"BIG5-HKSCS", {3}}, {"EUC-TW", {3}},
	{"EUC-KR", {4}},    {"CP949", {4}},      {"JOHAB", {4}},
};

std::vector<rune> utf8runes(const std::string &s)
{
	uselocale utf8("UTF-8");
	instream in(bytes(s.begin(), s.end()));
	return readall(in);
}

TEST(Codesets, ReadRealTextAsTheConverterWritesIt)
{
	for (const auto &h : holds) {
		if (!runs(h.codeset))
			continue;
		const runelocale *rl = findrunelocale(h.codeset);
		ASSERT_NE(rl, nullptr) << h.codeset;
		const char *name = convertername(rl);
		if (name == nullptr) {
			ADD_FAILURE() << "the host's iconv has no converter for " << h.codeset;
			continue;
		}
		converter to(name, "UTF-8");
		for (size_t i : h.samples) {
			std::optional<std::string> text = to.text(samples[i]);
			ASSERT_TRUE(text) << h.codeset << " cannot hold sample " << i;
			EXPECT_NE(*text, samples[i]) << h.codeset;
			uselocale use(rl);
			instream in(bytes(text->begin(), text->end()));
			EXPECT_EQ(readall(in), utf8runes(samples[i]))
				<< h.codeset << " sample " << i;
		}
	}
}

TEST(Codesets, ReadingResynchronisesAfterBadBytes)
{
	struct {
		const char *codeset;
		const char *before, *bad, *after;  // before and after in UTF-8
		std::vector<rune> badreads;        // what the bad bytes read as
	} cases[] = {
		{"EUC-JP", "日本", "\xA4", "abc", {B}},
		{"EUC-JP", "日本", "\xFF\xA4", "abc", {B, B}},
		{"EUC-JP", "日本", "\x8F\xA2", "abc", {B, B}},
		{"SHIFT_JIS", "日本", "\x81 ", "語", {B, ' '}},
		{"GB18030", "中文", "\x81\x30\x41", "文本", {B, '0', 'A'}},
		{"BIG5", "中文", "\xA1", "\n", {B}},
		{"EUC-KR", "한국", "\xB0\xFF", "어", {B, B}},
		{"UTF-16LE", "ab", "\x00\xDC", "", {B, B}},
	};
	for (const auto &t : cases) {
		if (!runs(t.codeset))
			continue;
		const runelocale *rl = findrunelocale(t.codeset);
		ASSERT_NE(rl, nullptr) << t.codeset;
		const char *name = convertername(rl);
		if (name == nullptr) {
			ADD_FAILURE() << "the host's iconv has no converter for " << t.codeset;
			continue;
		}
		converter to(name, "UTF-8");
		std::optional<std::string> before = to.text(t.before), after = to.text(t.after);
		ASSERT_TRUE(before && after) << t.codeset;
		std::string bad =
			t.codeset == std::string("UTF-16LE") ? std::string("\x00\xDC", 2) : t.bad;
		std::vector<rune> want = utf8runes(t.before);
		want.insert(want.end(), t.badreads.begin(), t.badreads.end());
		std::vector<rune> rest = utf8runes(t.after);
		want.insert(want.end(), rest.begin(), rest.end());
		std::string text = *before + bad + *after;
		uselocale use(rl);
		instream in(bytes(text.begin(), text.end()));
		EXPECT_EQ(readall(in), want)
			<< t.codeset << ": " << hex(bytes(text.begin(), text.end()));
	}
}

// A rejected prefix ends before a byte that begins a sequence, which is
// read next: a cut-short sequence swallows no character after it.
TEST(Codesets, ARejectedPrefixEndsBeforeALeadByte)
{
	struct {
		const char *codeset;
		bytes input;
		std::vector<rune> want;
	} cases[] = {
		{"GB18030",
	         "\xE2\x80\x9C"
	         "3 "_b,
	         {0x9225, B, '3', ' '}},
		{"GB18030", "\x81\x36\x81\x41"_b, {B, '6', 0x4E04}},
		{"GB18030", "\x81\x30\x81\x30"_b, {0x80}},
		{"EUC-JP", "\x8F\xA2\xA1\n"_b, {B, 0x25C6, '\n'}},
		{"EUC-TW", "\x8E\xA4\xA1\x41"_b, {B, 0xFF10, 'A'}},
		{"EUC-TW", "\x8E\xA2\xA1\xA1"_b, {0x4E42}},
		// UTF-8 rejects its maximal subpart, whose later bytes begin nothing.
		{"UTF-8", "\xF0\x90\x80\x41"_b, {B, 'A'}},
	};
	for (const auto &t : cases) {
		if (!runs(t.codeset))
			continue;
		const runelocale *rl = findrunelocale(t.codeset);
		ASSERT_NE(rl, nullptr) << t.codeset;
		EXPECT_EQ(readstepping(*rl, t.input, false), t.want)
			<< t.codeset << ": " << hex(t.input);
	}
}

}  // namespace
}  // namespace runeio::test
