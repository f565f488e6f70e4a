// runeconv's detection: the byte-order mark, UTF-8 and NUL-byte steps,
// which need no detector, the confirming of a detector's guess by the
// guessed record's reading of the whole input, and the confirming of a
// detection from an input's first bytes as the rest is read.
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "converter.h"
#include "detect.h"

namespace runeio::test {
namespace {

using runeconv::detection;

detection detected(const bytes &s) { return runeconv::detect(s.data(), s.size()); }

TEST(detect, marksAndUtf8)
{
	struct {
		bytes in;
		const char *codeset;
		detection::how sure;
		size_t marklen;
	} cases[] = {
		{""_b, "UTF-8", detection::empty, 0},
		{"plain text\n"_b, "UTF-8", detection::ascii, 0},
		{"caf\xC3\xA9 \xE2\x82\xAC\n"_b, "UTF-8", detection::utf8, 0},
		{"\xEF\xBB\xBF"
	         "caf\xC3\xA9"_b,
	         "UTF-8", detection::mark, 3},
		{"\xFF\xFE"
	         "a\0"_b,
	         "UTF-16LE", detection::mark, 2},
		{"\xFE\xFF\0a"_b, "UTF-16BE", detection::mark, 2},
		// FF FE 00 00 is read as UTF-32LE's mark, as Python and iconv read it.
		{"\xFF\xFE\0\0"
	         "a\0\0\0"_b,
	         "UTF-32LE", detection::mark, 4},
		{"\0\0\xFE\xFF\0\0\0a"_b, "UTF-32BE", detection::mark, 4},
		{"\xEF\xBB"_b, nullptr, detection::undecided, 0},  // a cut mark is no mark
	};
	for (const auto &c : cases) {
		if (c.codeset != nullptr && !runs(c.codeset))
			continue;
		detection d = detected(c.in);
		if (c.codeset == nullptr && !runeconv::detector) {
			EXPECT_EQ(d.rl, nullptr);
			EXPECT_NE(d.why.find("no detector"), std::string::npos) << d.why;
			continue;
		}
		if (c.codeset == nullptr)
			continue;  // the detector's to answer
		ASSERT_NE(d.rl, nullptr) << c.codeset;
		EXPECT_STREQ(d.rl->codeset, c.codeset);
		EXPECT_EQ(d.sure, c.sure) << c.codeset;
		EXPECT_EQ(d.marklen, c.marklen) << c.codeset;
	}
}

// ASCII with escapes is asked of the detector, and taken as the stateful
// encoding it names only where that reads it cleanly: terminal escapes
// stay ASCII.
TEST(detect, asciiWithEscapes)
{
	SKIP_UNLESS_BUILT("ISO-2022-JP");
	const bytes mail = "\x1b$B$3$s$K$A$O\x1b(B\n"_b, colour = "\x1b[1mbold\x1b[0m\n"_b;
	detection d = detected(colour);
	ASSERT_NE(d.rl, nullptr);
	EXPECT_STREQ(d.rl->codeset, "UTF-8");
	EXPECT_EQ(d.sure, detection::ascii);
	d = detected(mail);
	ASSERT_NE(d.rl, nullptr);
	if (!runeconv::detector) {
		EXPECT_EQ(d.sure, detection::ascii);
		return;
	}
	EXPECT_STREQ(d.rl->codeset, "ISO-2022-JP");
	EXPECT_EQ(d.sure, detection::clean);
}

// The text in a codeset, by the host's converter.
std::optional<bytes> in(const char *codeset, const std::string &utf8)
{
	converter iconv(codeset, "UTF-8");
	if (!iconv.ok())
		return std::nullopt;
	auto out = iconv.text(utf8);
	if (!out)
		return std::nullopt;
	return bytes(out->begin(), out->end());
}

TEST(detect, aGuessIsConfirmedByTheWholeInput)
{
	struct {
		const char *guess;
		const char *codeset;  // of the text
		std::string text;
		const char *want;  // nullptr: undecided
		detection::how sure;
	} cases[] = {
		{"KOI8-R", "KOI8-R", "Привет, мир", "KOI8-R", detection::clean},
		// The guess reads it with invalid bytes, its wider code page cleanly.
		{"EUC-KR", "CP949", "똠방각하", "CP949", detection::clean},
		// Under the guess it reads as C1 controls, which no text has.
		{"ISO-8859-1", "CP1252", "“quoted” €5", "CP1252", detection::clean},
		{"SHIFT_JIS", "CP932", "①番", "CP932", detection::clean},
		{"GB2312", "GB18030", "𠀀", "GB18030", detection::clean},
		// No wider record reads it: the guess stands, with its count.
		{"ASCII", "ISO-8859-1", "caf\u00e9", "ASCII", detection::doubtful},
		// A stateful guess is read through its codec.
		{"ISO-2022-JP", "ISO-2022-JP", "猫である", "ISO-2022-JP", detection::clean},
		{"ISO-2022-JP", "UTF-8", "caf\u00e9", "ISO-2022-JP", detection::doubtful},
		// Known, and read by no codec here.
		{"HZ-GB-2312", "UTF-8", "x", nullptr, detection::undecided},
		{"X-UNHEARD-OF", "UTF-8", "x", nullptr, detection::undecided},
		{"", "UTF-8", "x", nullptr, detection::undecided},
	};
	for (const auto &c : cases) {
		if (c.want != nullptr && (!runs(c.guess) || !runs(c.want)))
			continue;
		auto s = in(c.codeset, c.text);
		if (!s)
			GTEST_SKIP() << "the host's iconv cannot write " << c.codeset;
		detection d = runeconv::fromguess(c.guess, s->data(), s->size());
		EXPECT_EQ(d.sure, c.sure) << c.guess;
		if (c.want == nullptr) {
			EXPECT_EQ(d.rl, nullptr) << c.guess;
			EXPECT_FALSE(d.why.empty()) << c.guess;
			continue;
		}
		ASSERT_NE(d.rl, nullptr) << c.guess;
		EXPECT_STREQ(d.rl->codeset, c.want) << c.guess;
		EXPECT_EQ(d.invalid != 0, c.sure == detection::doubtful) << c.guess;
	}
}

// UTF-32 and UTF-16 without a mark, each byte order, told by where their
// NUL bytes stand; a sample cut inside a code unit still is, a whole
// input is not.
TEST(detect, unicodeWithoutAMarkByItsNulBytes)
{
	const char *const codesets[] = {"UTF-16LE", "UTF-16BE", "UTF-32LE", "UTF-32BE"};
	const std::string texts[] = {
		"Hello, world\n",
		"Привет, мир! Как дела?\n",
		"Ελληνικά\n",
		"你好世界，今天天气很好。\n",  // 最 and 天: CJK with few NUL bytes
		"请问，最近的火车站在哪里？\n",
		"مرحبا بالعالم\n",
	};
	for (const char *codeset : codesets) {
		if (!runs(codeset))
			continue;
		for (const std::string &text : texts) {
			auto s = in(codeset, text);
			ASSERT_TRUE(s) << codeset;
			detection d = detected(*s);
			ASSERT_NE(d.rl, nullptr) << codeset << ": " << text;
			EXPECT_STREQ(d.rl->codeset, codeset) << text;
			EXPECT_EQ(d.sure, detection::pattern) << codeset << ": " << text;
			// Cut inside the first code unit of the text again.
			bytes twice = *s + *s;
			d = runeconv::detect(twice.data(), s->size() + 1, false);
			EXPECT_EQ(d.sure, detection::pattern) << codeset << " cut: " << text;
			d = runeconv::detect(twice.data(), s->size() + 1, true);
			EXPECT_NE(d.sure, detection::pattern) << codeset << " whole, cut: " << text;
		}
	}
}

// NUL bytes that are no UTF-16 or UTF-32 text: binary data, and ASCII
// text with NUL bytes in it.
TEST(detect, nulBytesThatAreNoUnicodeText)
{
	struct {
		bytes in;
		detection::how sure;  // what it is taken for instead
	} cases[] = {
		{"\x7f"
	         "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0\x01\0\0\0"_b,
	         detection::ascii},
		// Little-endian counters of 32 and 16 bits: controls, read as text.
		{"\x01\0\0\0\x02\0\0\0\x03\0\0\0\x04\0\0\0"_b, detection::ascii},
		{"\x10\x01\x20\x01\x30\x01\x40\x01\x00\x01"_b, detection::ascii},
		{"abc\0"_b, detection::ascii},
		// find -print0, names of one odd length: every NUL byte odd.
		{"img0001.jpg\0img0002.jpg\0img0003.jpg\0"_b, detection::ascii},
		{"\0\0\0\0\0\0\0\0"_b, detection::undecided},
	};
	for (const auto &c : cases) {
		detection d = detected(c.in);
		EXPECT_EQ(d.sure, c.sure) << sureness(d);
	}
}

// Detection from an input's first bytes: a sequence their end cuts is no
// problem, where it is at the end of a whole input.
TEST(detect, theFirstBytesCutAnywhere)
{
	const bytes s = "caf\xC3\xA9 \xE2\x82"_b;
	EXPECT_EQ(runeconv::detect(s.data(), s.size(), false).sure, detection::utf8);
	detection whole = detected(s);
	EXPECT_TRUE(whole.rl == nullptr || whole.sure != detection::utf8) << sureness(whole);
}

// A detection from the first bytes, read on in pieces: how many bytes of
// the rest it holds for, and what breaks it.
TEST(confirmation, holdsToTheFirstByteThatBreaksIt)
{
	const bytes ascii = "plain text\n"_b, utf8 = "caf\xC3\xA9\n"_b, latin1 = "caf\xE9\n"_b;
	struct {
		const char *codeset;  // of a guess; null: detected from first
		const bytes *first;
		std::vector<bytes> rest;  // the last one final
		size_t held;
		const char *why;  // the end of it; null: it holds
	} cases[] = {
		{nullptr, &ascii, {"more "_b, "caf\xC3"_b, "\xA9!"_b}, 11, nullptr},
		{nullptr, &ascii, {"ok \x1B[1mbold"_b}, 11, nullptr},
		{nullptr,
	         &ascii,
	         {"ok \x1B$B$3"_b},
	         4,
	         "byte offset 15 escapes to a multibyte set (ESC $)"},
		{nullptr,
	         &utf8,
	         {"ab\xE9"
	          "cd"_b},
	         2,
	         "byte offset 8 is invalid in it"},
		{nullptr, &utf8, {"ab\xE2\x82"_b, "\xAC"_b}, 5, nullptr},
		// Cut by the end: its bytes were handed on, the problem is the end's.
		{nullptr, &utf8, {"ab\xE2\x82"_b, ""_b}, 4, "byte offset 8 is invalid in it"},
		{"ISO-8859-1",
	         &latin1,
	         {"ok \x85"_b},
	         3,
	         "byte offset 8 reads as a C1 control in it"},
	};
	for (const auto &c : cases) {
		detection d;
		if (c.codeset == nullptr) {
			d = runeconv::detect(c.first->data(), c.first->size(), false);
		} else {
			if (!runs(c.codeset))
				continue;
			d = runeconv::fromguess(c.codeset, c.first->data(), c.first->size(), false);
			d.partial = true;
		}
		ASSERT_TRUE(runeconv::confirmation::needed(d)) << sureness(d);
		runeconv::confirmation conf(d);
		conf.skim(c.first->data(), c.first->size());
		size_t held = 0;
		for (size_t i = 0; i < c.rest.size(); i++)
			held += conf.hold(c.rest[i].data(), c.rest[i].size(),
			                  i + 1 == c.rest.size());
		EXPECT_EQ(held, c.held) << c.first->size() << ": " << conf.why;
		if (c.why == nullptr) {
			EXPECT_EQ(conf.why, "") << c.first->size();
			continue;
		}
		std::string end = c.why;
		EXPECT_TRUE(conf.why.size() >= end.size() &&
		            conf.why.compare(conf.why.size() - end.size(), end.size(), end) == 0)
			<< conf.why;
	}
	detection d = runeconv::detect(ascii.data(), ascii.size(), false);
	runeconv::confirmation conf(d);
	conf.skim(ascii.data(), ascii.size());
	const bytes more = "na\xC3\xAFve\n"_b;
	EXPECT_EQ(conf.hold(more.data(), more.size(), true), more.size());
	EXPECT_EQ(d.sure, detection::utf8) << "an ASCII detection met another character";
}

// The stream of an input longer than the first bytes: all of it while the
// detection holds, else the bytes before the one that breaks it and then
// an error; an input within the first bytes is read whole.
TEST(sampled, readsOnToTheByteThatBreaksTheDetection)
{
	const size_t bad = runeconv::SAMPLE_BYTES + 1000;
	for (bool breaks : {false, true}) {
		FILE *f = std::tmpfile();
		ASSERT_NE(f, nullptr);
		std::vector<unsigned char> text(bad, 'a');
		text.push_back(breaks ? 0xE9 : 'b');
		text.push_back('\n');
		ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), f), text.size());
		std::rewind(f);
		runeconv::sampled input(f);
		ASSERT_TRUE(input.read());
		EXPECT_FALSE(input.whole());
		detection d = runeconv::detect(input.data(), input.size(), input.whole());
		ASSERT_EQ(d.sure, detection::ascii);
		FILE *whole = input.open(d);
		ASSERT_NE(whole, nullptr);
		std::vector<unsigned char> got(text.size() + 1);
		size_t n = std::fread(got.data(), 1, got.size(), whole);
		got.resize(n);
		EXPECT_EQ(std::ferror(whole) != 0, breaks);
		EXPECT_EQ(input.broken().empty(), !breaks) << input.broken();
		text.resize(breaks ? bad : text.size());
		EXPECT_TRUE(got == text) << n << " bytes of " << text.size();
		std::fclose(f);
	}
	FILE *f = std::tmpfile();
	ASSERT_NE(f, nullptr);
	std::fputs("short\n", f);
	std::rewind(f);
	runeconv::sampled input(f);
	ASSERT_TRUE(input.read());
	EXPECT_TRUE(input.whole());
	detection d = runeconv::detect(input.data(), input.size(), input.whole());
	FILE *whole = input.open(d);
	ASSERT_NE(whole, nullptr);
	char buf[16] = {};
	EXPECT_EQ(std::fread(buf, 1, sizeof buf, whole), 6U);
	EXPECT_STREQ(buf, "short\n");
	EXPECT_EQ(std::ferror(whole), 0);
	std::fclose(f);
}

}  // namespace
}  // namespace runeio::test
