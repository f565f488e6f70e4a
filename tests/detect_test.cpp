// runeconv's detection: the byte-order mark and UTF-8 steps, which need
// no detector, and the confirming of a detector's guess by the guessed
// record's reading of the whole input.
#include <optional>
#include <string>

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

}  // namespace
}  // namespace runeio::test
