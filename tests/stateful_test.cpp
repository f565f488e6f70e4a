// The stateful encodings through the buffer calls: sample texts convert
// byte for byte as the C library's converter converts them, both ways and
// with the text cut anywhere; Python's codecs read back what is written;
// bad escapes and shifts are reported and reading goes on after them.
#include <algorithm>
#include <bit>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "converter.h"
#include "runebuf.h"
#include "support.h"

namespace runeio::test {
namespace {

[[maybe_unused]] ::testing::Environment *const needs_utf8 =
	::testing::AddGlobalTestEnvironment(new runeio::test::throughout("UTF-8"));

constexpr size_t ROOM = 64;

// Every result of decoding text in two blocks cut at cut, as a block loop
// does it: a rune for each rune, RUNE_BAD for each problem, whose rejected
// prefix it steps over.
std::vector<rune> decodeall(const runelocale *rl, const bytes &text, size_t cut)
{
	std::vector<rune> out;
	runestate st{};
	bytes pending;
	for (int part = 0; part < 2; part++) {
		pending += part == 0 ? text.substr(0, cut) : text.substr(cut);
		const unsigned char *s = pending.data(), *end = s + pending.size();
		for (int res = RUNE_SHORTDST; res == RUNE_SHORTDST || res == RUNE_INVALID;) {
			rune buf[ROOM], *d = buf;
			runeread rd{};
			res = runedecode(&d, buf + ROOM, &s, end, part == 1 ? RUNE_FINAL : 0, &rd,
			                 &st, rl);
			out.insert(out.end(), buf, d);
			if (res == RUNE_INVALID) {
				out.push_back(RUNE_BAD);
				s += rd.prefix - rd.len;
			}
		}
		pending.erase(0, static_cast<size_t>(s - pending.data()));
	}
	return out;
}

// Every result of decoding text handed over one byte at a time.
std::vector<rune> decodebytes(const runelocale *rl, const bytes &text)
{
	std::vector<rune> out;
	runestate st{};
	bytes pending;
	for (size_t at = 0; at <= text.size(); at++) {
		bool final = at == text.size();
		if (!final)
			pending.push_back(text[at]);
		const unsigned char *s = pending.data(), *end = s + pending.size();
		for (int res = RUNE_INVALID; res == RUNE_INVALID;) {
			rune r, *d = &r;
			runeread rd{};
			res = runedecode(&d, &r + 1, &s, end, final ? RUNE_FINAL : 0, &rd, &st, rl);
			if (d != &r)
				out.push_back(r);
			if (res == RUNE_INVALID) {
				out.push_back(RUNE_BAD);
				s += rd.prefix - rd.len;
			}
			if (res == RUNE_SHORTDST)
				res = RUNE_INVALID;  // room for one rune: call again
		}
		pending.erase(0, static_cast<size_t>(s - pending.data()));
	}
	return out;
}

// The bytes of runes encoded one call each into the least room a rune
// may need, and the text ended.
std::optional<bytes> encoderunes(const runelocale *rl, const std::vector<rune> &runes)
{
	bytes out;
	runestate st{};
	for (rune r : runes) {
		unsigned char buf[RUNESTATE_MAX_BYTES], *d = buf;
		const rune *s = &r;
		if (runeencode(&d, buf + sizeof buf, &s, &r + 1, &st, rl) != RUNE_OK)
			return std::nullopt;
		out.append(buf, d);
	}
	unsigned char buf[RUNESTATE_MAX_BYTES], *d = buf;
	if (runeflush(&d, buf + sizeof buf, &st, rl) != RUNE_OK)
		return std::nullopt;
	out.append(buf, d);
	return out;
}

// The bytes of runes encoded and the text ended, or nothing when one of
// them cannot be encoded.
std::optional<bytes> encodeall(const runelocale *rl, const std::vector<rune> &runes)
{
	bytes out;
	runestate st{};
	const rune *s = runes.data(), *end = s + runes.size();
	for (int res = RUNE_SHORTDST; res == RUNE_SHORTDST;) {
		unsigned char buf[ROOM], *d = buf;
		res = runeencode(&d, buf + ROOM, &s, end, &st, rl);
		out.append(buf, d);
		if (res == RUNE_UNENCODABLE)
			return std::nullopt;
	}
	unsigned char buf[RUNESTATE_MAX_BYTES], *d = buf;
	if (runeflush(&d, buf + sizeof buf, &st, rl) != RUNE_OK)
		return std::nullopt;
	out.append(buf, d);
	return out;
}

// A codeset name as a test name.
std::string name(const char *codeset)
{
	std::string s = codeset;
	for (char &ch : s)
		if (std::isalnum(static_cast<unsigned char>(ch)) == 0)
			ch = '_';
	return s;
}

// Bytes in hexadecimal, for messages that show where two texts part.
std::string hex(const std::optional<bytes> &b)
{
	if (!b.has_value())
		return "(none)";
	std::string out;
	char buf[4];
	for (unsigned char c : *b) {
		std::snprintf(buf, sizeof buf, "%02X ", c);
		out += buf;
	}
	return out;
}

std::vector<rune> utf32(const std::string &utf8)
{
	bytes b(utf8.begin(), utf8.end());
	return decodeall(findrunelocale("UTF-8"), b, b.size());
}

// What the converter reads from bytes, or nothing when it reports a
// problem; and what the buffer calls read, or nothing when they do.
std::optional<std::vector<rune>> iconvread(converter &from, const bytes &b)
{
	std::optional<std::string> out = from.text(std::string(b.begin(), b.end()));
	if (!out.has_value())
		return std::nullopt;
	std::vector<rune> runes(out->size() / sizeof(wchar_t));
	if (!runes.empty())
		std::memcpy(runes.data(), out->data(), runes.size() * sizeof(wchar_t));
	return runes;
}

std::optional<std::vector<rune>> ourread(const runelocale *rl, const bytes &b)
{
	std::vector<rune> runes = decodeall(rl, b, b.size());
	if (std::find(runes.begin(), runes.end(), RUNE_BAD) != runes.end())
		return std::nullopt;
	return runes;
}

// What Python's codec of that name makes of bytes, in UTF-8, or a note
// that it refuses them; nothing when Python or the codec is absent.
std::optional<std::string> pythondecode(const char *codec, const bytes &b)
{
	char in[] = "/tmp/runeio-stateful-XXXXXX";
	int fd = mkstemp(in);
	if (fd < 0)
		return std::nullopt;
	FILE *f = fdopen(fd, "wb");
	std::fwrite(b.data(), 1, b.size(), f);
	std::fclose(f);
	std::string out = std::string(in) + ".out";
	std::string cmd =
		std::string("python3 -c 'import codecs, sys\n"
	                    "try: codecs.lookup(sys.argv[2])\n"
	                    "except LookupError: sys.exit(3)\n"
	                    "try: t = open(sys.argv[1], \"rb\").read().decode(sys.argv[2])\n"
	                    "except UnicodeError: sys.exit(4)\n"
	                    "sys.stdout.buffer.write(t.encode(\"utf-8\"))' ") +
		in + " " + codec + " >" + out + " 2>/dev/null";
	int status = std::system(cmd.c_str());
	constexpr int REFUSED = 4;
	std::ifstream r(out, std::ios::binary);
	std::string got((std::istreambuf_iterator<char>(r)), std::istreambuf_iterator<char>());
	std::remove(in);
	std::remove(out.c_str());
	if (WIFEXITED(status) && WEXITSTATUS(status) == REFUSED)
		return "(Python's codec refuses the bytes)";
	if (status != 0)
		return std::nullopt;
	return got;
}

struct sample {
	const char *codeset;
	const char *python;  // Python's codec that reads it as the converter writes it, or nullptr
	const char *text;    // UTF-8
};

const sample samples[] = {
	{"UTF-16", "utf-16",
         "Grüße, Ελληνικά, 日本語, 한국어 and 𝄞 beyond the BMP.\n\uFEFF inside"},
	{"UTF-32", "utf-32", "Grüße, Ελληνικά, 日本語, 한국어 and 𝄞 beyond the BMP.\n"},
	{"UNICODE", "utf-16", "Grüße, Ελληνικά, 日本語, 한국어, all in the BMP.\n"},
	{"ISO-2022-JP", "iso2022_jp",
         "吾輩は猫である。名前はまだ無い。\nどこで生れたかとんと見当がつかぬ。"
         "ＡＢＣ full width, ABC half, ¥100 and ‾ in JIS Roman, \\ and ~ in ASCII.\n\t末尾"},
	{"ISO-2022-JP-2", "iso2022_jp_2",
         "日本語、丂 (JIS X 0212), 한국어, 中文简体, Grüße à la française, ά ΅, "
         "\u00a0é\u00a0ά\u00a0."
         "\nÅngström ¥ ‾\n"},
	// Python's iso2022_jp_3 and iso2022_jp_2004 refuse some of what iconv writes.
	{"ISO-2022-JP-3", nullptr, "日本語のテキスト、丂 𠂉 俱 é ｱｲｳ ¥ ‾\n次の行 俱日 ABC\n"},
	{"ISO-2022-KR", "iso2022_kr", "대한민국의 수도는 서울이다.\nHangul 한글 and ASCII\n\n끝"},
	{"ISO-2022-CN", nullptr, "中华人民共和国，简体中文。\n繁體中文：臺灣\nASCII 中 mixed\n"},
	{"ISO-2022-CN-EXT", nullptr, "中华人民共和国。\n繁體 乂 丂\n"},
	{"UTF-7", "utf-7",
         "Hi Mom -☺-! A≢Α. 日本語 1 + 1 = 2, ~ and \\, é-é.é a 𝄞\n\t\"quoted\" end é"},
	{"UTF-7-IMAP", nullptr, "INBOX/Entwürfe & Gesendete/日本語 ~peter/mail/台北"},
	{"IBM930", "cp930", "ﾆﾎﾝｺﾞ 日本語のテキスト、ABC 123.\n次の行"},
	{"IBM939", nullptr, "日本語のテキスト、abc xyz 123.\n次の行"},
	{"IBM1390", nullptr, "ﾆﾎﾝｺﾞ 日本語のテキスト、ABC 123.\n次の行"},
	{"IBM1399", nullptr, "日本語のテキスト、abc xyz 123.\n次の行"},
	{"IBM933", nullptr, "대한민국의 수도는 서울이다.\nHangul 한글"},
	{"IBM1364", nullptr, "대한민국의 수도는 서울이다.\nHangul 한글"},
	{"IBM935", nullptr, "中华人民共和国，简体中文。\nASCII 中"},
	{"IBM1388", nullptr, "中华人民共和国，简体中文。\nASCII 中"},
	{"IBM937", nullptr, "繁體中文：臺灣。\nASCII 中"},
	{"IBM1371", nullptr, "繁體中文：臺灣。\nASCII 中"},
	{"TSCII", nullptr,
         "தமிழ் ஒரு செம்மொழி. கொடை, கோயில், கௌரவம், வெற்றி, தேன், கை.\n"
         "க்ஷேத்திரம் க்ஷ் ஸ்ரீ ஸு ஸூ ஹு ஹூ டிடீ கூடு ஜ்ஞ ஷ்ஸ் ௧௨௩ ‘ஒ’ “ஓ” © ABC\n"
         "ஸ்ர ஸ்ரா கெஎ ே ொ ஔ ௗ க்"},
};

void PrintTo(const sample &c, std::ostream *os) { *os << c.codeset; }

class samples_test : public ::testing::TestWithParam<sample> {};

// Where the converter misreads what it writes itself (ISO-2022-CN's
// designations while shifted out), what is written is what the converter
// reads back as the sample.
TEST_P(samples_test, ConvertAsTheConverterDoes)
{
	const sample &c = GetParam();
	SKIP_UNLESS_BUILT(c.codeset);
	const runelocale *rl = findrunecodec(c.codeset);
	ASSERT_NE(rl, nullptr) << c.codeset;
	converter to(c.codeset, "UTF-8"), from(UNICODE_NAME, c.codeset);
	if (!to.ok())
		GTEST_SKIP() << "the C library's iconv has no " << c.codeset;
	std::optional<std::string> want = to.text(c.text);
	ASSERT_TRUE(want.has_value()) << "iconv cannot convert the sample to " << c.codeset;
	bytes wantb(want->begin(), want->end());
	std::vector<rune> runes = utf32(c.text);
	std::optional<bytes> ours = encodeall(rl, runes);
	if (iconvread(from, wantb) == runes)
		EXPECT_EQ(hex(ours), hex(wantb));
	else
		EXPECT_EQ(iconvread(from, ours.value_or(bytes{})), runes) << hex(ours);
	EXPECT_EQ(hex(encoderunes(rl, runes)), hex(ours)) << "a rune at a time";
	for (size_t cut = 0; cut <= wantb.size(); cut++)
		ASSERT_EQ(decodeall(rl, wantb, cut), runes) << "cut at " << cut;
	EXPECT_EQ(decodebytes(rl, wantb), runes) << "a byte at a time";
}

TEST_P(samples_test, PythonReadsWhatIsWritten)
{
	const sample &c = GetParam();
	SKIP_UNLESS_BUILT(c.codeset);
	if (c.python == nullptr)
		GTEST_SKIP() << "Python has no codec that reads " << c.codeset
			     << " as iconv writes it";
	std::optional<bytes> ours = encodeall(findrunecodec(c.codeset), utf32(c.text));
	ASSERT_TRUE(ours.has_value());
	std::optional<std::string> back = pythondecode(c.python, *ours);
	if (!back.has_value())
		GTEST_SKIP() << "python3 or its codec " << c.python << " is absent";
	EXPECT_EQ(*back, c.text);
}

// The texts written as the converter writes them, or a note that it
// refuses one; the converter is the codeset's, from UTF-8.
void writeastheconverter(const char *codeset, const std::vector<std::string> &texts)
{
	const runelocale *rl = findrunecodec(codeset);
	ASSERT_NE(rl, nullptr) << codeset;
	converter to(codeset, "UTF-8");
	ASSERT_TRUE(to.ok());
	for (const std::string &t : texts) {
		std::optional<std::string> want = to.text(t);
		ASSERT_TRUE(want.has_value()) << "iconv cannot convert " << t;
		ASSERT_EQ(hex(encodeall(rl, utf32(t))), hex(bytes(want->begin(), want->end())))
			<< t;
	}
}

// UTF-7's runs end where the converter ends them and hold what it puts in
// them: a run ending at the end of the text, before '-', a base64 digit, a
// character written directly or one the decoder takes directly only, the
// shift characters inside a run, characters beyond the BMP; then random
// mixes of those characters.
class utf7_runs_test : public ::testing::TestWithParam<const char *> {};

TEST_P(utf7_runs_test, WriteAsTheConverter)
{
	const char *codeset = GetParam();
	SKIP_UNLESS_BUILT(codeset);
	if (!converter(codeset, "UTF-8").ok())
		GTEST_SKIP() << "the C library's iconv has no " << codeset;
	std::vector<std::string> texts = {
		"“",   "“-",  "“A",  "“z", "“0",    "“/",          "“,",      "“.",    "“ ",
		"“\n", "“~",  "“\\", "“!", "“\x01", "“&",          "“+",      "“&“",   "“+“",
		"“&-", "“+-", "&“",  "+“", "&",     "+",           "&-",      "+-",    "a&b",
		"a+b", "𝄞",   "𝄞-",  "𝄞a", "é𝄞é",   "\U0010FFFD&", "日本&語", "é\x7f",
	};
	const char *const pool[] = {"a",  "A", "0",  "-",  "+", "&", "/",  ",", ".",     "~",
	                            "\\", " ", "\n", "\t", "é", "“", "日", "𝄞", "\u00a0"};
	std::mt19937 gen(23);
	constexpr int MIXES = 2000;
	constexpr unsigned LONGEST = 8;
	for (int i = 0; i < MIXES; i++) {
		std::string t;
		for (unsigned k = gen() % LONGEST + 1; k > 0; k--)
			t += pool[gen() % std::size(pool)];
		texts.push_back(t);
	}
	writeastheconverter(codeset, texts);
}

INSTANTIATE_TEST_SUITE_P(stateful, utf7_runs_test, ::testing::Values("UTF-7", "UTF-7-IMAP"),
                         [](const auto &p) { return name(p.param); });

// Bytes and what they read as, each row checked against the converter
// too: it converts a row without problems to the same runes, and fails on
// a row with one.  The converter checks what a UTF-7 run leaves over only
// where the run is closed, and drops it silently at the end of the text:
// it is asked about such a row with close appended.  Where the converter
// misreads a row, theirs says how, so that the row shows the difference.
struct reading {
	const char *what;
	const char *codeset;
	bytes text;
	std::vector<rune> want;
	bytes close = {};
	std::vector<rune> theirs = {};
};

// Units given little-endian, in the machine's order, which the converter
// reads a text without a mark in.
bytes unmarked(const bytes &little, size_t unit)
{
	bytes b = little;
	if (std::endian::native == std::endian::big)
		for (size_t i = 0; i + unit <= b.size(); i += unit)
			std::reverse(b.begin() + static_cast<ptrdiff_t>(i),
			             b.begin() + static_cast<ptrdiff_t>(i + unit));
	return b;
}

const reading readings[] = {
	{"no mark: the machine's order", "UTF-16", unmarked("A\0"_b, 2), {'A'}},
	{"big-endian mark",
         "UTF-16",
         "\xFE\xFF\0"
         "A"_b,
         {'A'}},
	{"a second mark is a character", "UTF-16", "\xFF\xFE\xFF\xFE"_b, {0xFEFF}},
	{"a mark alone", "UTF-16", "\xFF\xFE"_b, {}},
	{"the text ends inside a unit",
         "UTF-16",
         "\xFF\xFE"
         "A"_b,
         {RUNE_BAD}},
	{"a lone low surrogate",
         "UTF-16",
         unmarked("\x00\xDC"
                  "A\x00"_b,
                  2),
         {RUNE_BAD, 'A'}},
	{"UCS-2 has no surrogate pairs",
         "UNICODE",
         unmarked("\x00\xD8\x00\xDC"_b, 2),
         {RUNE_BAD, RUNE_BAD}},
	{"big-endian mark",
         "UTF-32",
         "\0\0\xFE\xFF\0\0\0"
         "A"_b,
         {'A'}},
	{"no mark: the machine's order", "UTF-32", unmarked("A\0\0\0"_b, 4), {'A'}},
	{"JIS X 0208, and back to ASCII", "ISO-2022-JP", "\x1b$BF|\x1b(BA"_b, {0x65E5, 'A'}},
	{"controls stay ASCII in a two-byte set",
         "ISO-2022-JP",
         "\x1b$BF|\nF|"_b,
         {0x65E5, '\n', 0x65E5}},
	{"an ESC that begins no sequence is a character",
         "ISO-2022-JP",
         "\x1b$Zx"_b,
         {0x1B, '$', 'Z', 'x'}},
	{"the text ends inside an escape", "ISO-2022-JP", "A\x1b$"_b, {'A', RUNE_BAD}},
	{"the text ends inside a pair", "ISO-2022-JP", "\x1b$BF|F"_b, {0x65E5, RUNE_BAD}},
	{"a bad trail byte: its lead alone is bad",
         "ISO-2022-JP",
         "\x1b$BF\x80"
         "F|"_b,
         {RUNE_BAD, RUNE_BAD, 0x65E5}},
	{"an eight-bit byte",
         "ISO-2022-JP",
         "a\xA4\xA2"
         "b"_b,
         {'a', RUNE_BAD, RUNE_BAD, 'b'}},
	{"an unmapped pair, then in step again",
         "ISO-2022-JP",
         "\x1b$B)!\x1b(BA"_b,
         {RUNE_BAD, RUNE_BAD, 'A'}},
	{"a single shift with nothing in G2", "ISO-2022-JP-2", "\x1bNi"_b, {RUNE_BAD, 'N', 'i'}},
	{"a single shift to ISO 8859-1", "ISO-2022-JP-2", "\x1b.A\x1bNiA"_b, {0xE9, 'A'}},
	{"SO without the header reads KS X 1001",
         "ISO-2022-KR",
         "\x0eGQ\x0f"
         "A"_b,
         {0xD55C, 'A'}},
	{"a space inside SO is bad", "ISO-2022-KR", "\x1b$)C\x0e GQ"_b, {RUNE_BAD, 0xD55C}},
	{"a newline inside SO is bad",
         "ISO-2022-CN",
         "\x1b$)A\x0eVP\nVP"_b,
         {0x4E2D, RUNE_BAD, 0x4E2D}},
	{"SS2 reads one character of CNS plane 2",
         "ISO-2022-CN",
         "\x1b$*H\x1bN!!A"_b,
         {0x4E42, 'A'}},
	{"a designation while shifted out takes effect at once, as the converter writes it",
         "ISO-2022-CN",
         "\x1b$)G\x0eI)\x1b$)A$$\x0f"_b,
         {0x4F48, 0x3044},
         {},
         {0x4F48, 0xFF13}},
	{"SS3 with nothing in G3", "ISO-2022-CN-EXT", "\x1bO!!"_b, {RUNE_BAD, 'O', '!', '!'}},
	{"UTF-7: \"+-\" is '+', '-' closes a run", "UTF-7", "+-+AOk-x"_b, {'+', 0xE9, 'x'}},
	{"UTF-7: a run closed by a character", "UTF-7", "+AOk."_b, {0xE9, '.'}},
	{"UTF-7: bits left over at the close", "UTF-7", "+AOl-x"_b, {0xE9, RUNE_BAD, 'x'}},
	{"UTF-7: a byte the decoder does not take directly",
         "UTF-7",
         "a~b"_b,
         {'a', RUNE_BAD, 'b'}},
	{"UTF-7: a lone low surrogate", "UTF-7", "+3AA-"_b, {RUNE_BAD}},
	{"UTF-7: the text ends inside a run with a character half read",
         "UTF-7",
         "+2DTd"_b,
         {RUNE_BAD},
         "-"_b},
	{"UTF-7: the text ends after the shift", "UTF-7", "a+"_b, {'a', RUNE_BAD}},
	{"UTF-7-IMAP: '&-' is '&', ',' is a digit",
         "UTF-7-IMAP",
         "&-&AOkA,A-"_b,
         {'&', 0xE9, 0xFC}},
	{"UTF-7-IMAP: only '-' closes a run", "UTF-7-IMAP", "&AOk."_b, {0xE9, RUNE_BAD}},
	{"EBCDIC: SO and SI", "IBM930", "\xC1\x0e\x45\x41\x0f\xC1"_b, {'A', 0x4E00, 'A'}},
	{"EBCDIC: a byte after SO is a lead", "IBM930", "\x0e\x25\x45\x41"_b, {RUNE_BAD, 0x4E00}},
	{"EBCDIC: the text ends inside a pair", "IBM930", "\x0e\x45"_b, {RUNE_BAD}},
};

void PrintTo(const reading &c, std::ostream *os) { *os << c.codeset << ": " << c.what; }

class readings_test : public ::testing::TestWithParam<reading> {};

TEST_P(readings_test, ReadAsTheConverterReads)
{
	const reading &c = GetParam();
	SKIP_UNLESS_BUILT(c.codeset);
	const runelocale *rl = findrunecodec(c.codeset);
	ASSERT_NE(rl, nullptr);
	for (size_t cut = 0; cut <= c.text.size(); cut++)
		ASSERT_EQ(decodeall(rl, c.text, cut), c.want) << c.what << ", cut at " << cut;
	EXPECT_EQ(decodebytes(rl, c.text), c.want) << c.what << ", a byte at a time";
	converter from("UTF-8", c.codeset);
	if (!from.ok())
		GTEST_SKIP() << "the C library's iconv has no " << c.codeset;
	bytes asked = c.text + c.close;
	std::optional<std::string> got = from.text(std::string(asked.begin(), asked.end()));
	bool bad = std::find(c.want.begin(), c.want.end(), RUNE_BAD) != c.want.end();
	if (bad)
		EXPECT_FALSE(got.has_value()) << c.what << ": iconv reads it";
	else
		EXPECT_EQ(got.has_value() ? utf32(*got) : std::vector<rune>{RUNE_BAD},
		          c.theirs.empty() ? c.want : c.theirs)
			<< c.what;
}

INSTANTIATE_TEST_SUITE_P(stateful, readings_test, ::testing::ValuesIn(readings));

// Where a call that is not the last stops: escapes and shifts with no
// rune after them yet are left with what follows them, so that they go
// with the rune after them however the text is cut, unless there are too
// many of them to offer again.
TEST(stateful, EscapesAtTheEndGoWithTheRuneAfterThem)
{
	SKIP_UNLESS_BUILT("ISO-2022-JP");
	const runelocale *rl = findrunecodec("ISO-2022-JP");
	struct {
		bytes text;
		size_t runes, used;
		int res;
	} cases[] = {
		{"ab\x1b$B"_b, 2, 2, RUNE_SHORTSRC},
		{"ab\x1b$B\x30"_b, 2, 2, RUNE_SHORTSRC},
		{"ab\x1b$B\x30\x21"_b, 3, 7, RUNE_OK},
		{"\x1b(B\x1b(B"_b, 0, 6, RUNE_OK},  // as many as RUNE_MAX_BYTES
	};
	for (const auto &c : cases) {
		runestate st{};
		rune buf[8], *d = buf;
		const unsigned char *s = c.text.data();
		EXPECT_EQ(runedecode(&d, buf + 8, &s, s + c.text.size(), 0, nullptr, &st, rl),
		          c.res)
			<< hex(c.text);
		EXPECT_EQ(static_cast<size_t>(d - buf), c.runes) << hex(c.text);
		EXPECT_EQ(static_cast<size_t>(s - c.text.data()), c.used) << hex(c.text);
	}
}

// A final call whose room fills with the last rune leaves the end's
// problem (UTF-7 bits left over) for the next call, not dropping the rune.
TEST(stateful, ARuneAtATimeKeepsTheLastRuneAndTheEndsProblem)
{
	const runelocale *rl = findrunecodec("UTF-7");
	const bytes text = "a+++++6+"_b;
	std::vector<rune> got;
	runestate st{};
	const unsigned char *s = text.data(), *end = s + text.size();
	for (int res = RUNE_SHORTDST, calls = 0; res != RUNE_OK && calls < 10; calls++) {
		rune r = 0, *d = &r;
		runeread rd{};
		res = runedecode(&d, d + 1, &s, end, RUNE_FINAL, &rd, &st, rl);
		EXPECT_FALSE(d != &r && res == RUNE_INVALID) << "a problem past a full room";
		if (d != &r)
			got.push_back(r);
		if (res == RUNE_INVALID)
			got.push_back(RUNE_BAD);
	}
	EXPECT_EQ(got, (std::vector<rune>{'a', 0xFBEF, 0xBEEB, RUNE_BAD}));
}

// The stream calls keep no state: findrunelocale refuses the stateful
// encodings, and the stream calls refuse their records.
// Every record of runecodecs[] has a sample text.
TEST(stateful, StreamCallsRefuseThem)
{
	for (const runelocale *const *p = runecodecs; *p != nullptr; p++) {
		const runelocale *rl = *p;
		errno = 0;
		EXPECT_EQ(findrunelocale(rl->codeset), nullptr) << rl->codeset;
		EXPECT_EQ(errno, ENOTSUP) << rl->codeset;
		EXPECT_EQ(findrunecodec(rl->codeset), rl) << rl->codeset;
		instream in("A"_b);
		errno = 0;
		EXPECT_EQ(freadrune(nullptr, in, rl), EOF) << rl->codeset;
		EXPECT_EQ(errno, EINVAL) << rl->codeset;
		EXPECT_EQ(in.rest(), "A"_b) << rl->codeset;
		outstream out;
		EXPECT_EQ(fputrune_l('A', out, rl), EOF) << rl->codeset;
		EXPECT_EQ(out.str(), bytes()) << rl->codeset;
		EXPECT_TRUE(std::any_of(
			std::begin(samples), std::end(samples),
			[rl](const sample &c) { return findrunecodec(c.codeset) == rl; }))
			<< rl->codeset << " has no sample";
	}
	EXPECT_EQ(findrunecodec("UTF-8"), findrunelocale("UTF-8"));
	errno = 0;
	EXPECT_EQ(findrunecodec("no such codeset"), nullptr);
	EXPECT_EQ(errno, ENOENT);
	errno = 0;
	EXPECT_EQ(findrunecodec("HZ"), nullptr);  // known, no codec built
	EXPECT_EQ(errno, ENOTSUP);
}

// What the converter writes for runes, or nothing when it reports a
// problem.
std::optional<bytes> iconvwrite(converter &to, const std::vector<rune> &runes)
{
	std::wstring w(runes.begin(), runes.end());
	std::optional<std::string> out = to.text(
		std::string(reinterpret_cast<const char *>(w.data()), w.size() * sizeof(wchar_t)));
	if (!out.has_value())
		return std::nullopt;
	return bytes(out->begin(), out->end());
}

// Each codeset with the sequences that put its character sets in force.
// The converter keeps the byte order a mark chose after a reset: it is
// opened afresh for each offer of the byte-order-mark codesets.  Its UTF-7
// converters check that a base64 run ends well only at the byte that
// closes it; the record checks at the end of the text too, and a text it
// refuses where the converter does not must be one the converter refuses
// with the run closed.  Its
// ISO-2022-CN refuses to read DEL, which its encoder writes for U+007F;
// the record reads it, and offers with DEL are not compared.
struct designations {
	const char *codeset;
	std::vector<bytes> prefixes;
	bool fresh = false;
	bool del = true;
	bool closed = false;
};

const designations tables[] = {
	{"UTF-16", {""_b, "\xFE\xFF"_b}, true},
	{"UTF-32", {""_b}, true},
	{"UNICODE", {""_b, "\xFE\xFF"_b}, true},
	{"ISO-2022-JP", {""_b, "\x1b(J"_b, "\x1b$@"_b, "\x1b$B"_b}},
	{"ISO-2022-JP-2",
         {""_b, "\x1b(J"_b, "\x1b(I"_b, "\x1b$B"_b, "\x1b$(D"_b, "\x1b$A"_b, "\x1b$(C"_b,
          "\x1b.A\x1bN"_b, "\x1b.F\x1bN"_b}},
	{"ISO-2022-JP-3",
         {""_b, "\x1b(J"_b, "\x1b(I"_b, "\x1b$B"_b, "\x1b$(O"_b, "\x1b$(Q"_b, "\x1b$(P"_b},
         false,
         true},
	{"ISO-2022-KR", {""_b, "\x1b$)C\x0e"_b}},
	{"ISO-2022-CN", {""_b, "\x1b$)A\x0e"_b, "\x1b$)G\x0e"_b, "\x1b$*H\x1bN"_b}, false, false},
	{"UTF-7", {""_b, "+"_b, "+AOk"_b, "+AO"_b, "+2D"_b}, false, true, true},
	{"UTF-7-IMAP", {""_b, "&"_b, "&AOk"_b, "&AO"_b}, false, true, true},
	{"IBM930", {""_b, "\x0e"_b}},
	{"IBM939", {""_b, "\x0e"_b}},
	{"IBM933", {""_b, "\x0e"_b}},
	{"IBM1364", {""_b, "\x0e"_b}},
	{"IBM935", {""_b, "\x0e"_b}},
	{"IBM1388", {""_b, "\x0e"_b}},
	{"IBM937", {""_b, "\x0e"_b}},
	{"IBM1371", {""_b, "\x0e"_b}},
	{"IBM1390", {""_b, "\x0e"_b}},
	{"IBM1399", {""_b, "\x0e"_b}},
	{"TSCII", {""_b}},
	{"ISO-2022-CN-EXT",
         {"\x1b$)A\x0e"_b, "\x1b$)E\x0e"_b, "\x1b$)G\x0e"_b, "\x1b$*H\x1bN"_b, "\x1b$+I\x1bO"_b,
          "\x1b$+J\x1bO"_b, "\x1b$+K\x1bO"_b, "\x1b$+L\x1bO"_b, "\x1b$+M\x1bO"_b}},
};

void PrintTo(const designations &c, std::ostream *os) { *os << c.codeset; }

class tables_test : public ::testing::TestWithParam<designations> {};

// Every one- and two-byte offer after each designation reads as the
// converter reads it, or is a problem where the converter reports one.
TEST_P(tables_test, DecodeAsTheConverter)
{
	const designations &c = GetParam();
	SKIP_UNLESS_BUILT(c.codeset);
	const runelocale *rl = findrunecodec(c.codeset);
	ASSERT_NE(rl, nullptr);
	converter from(UNICODE_NAME, c.codeset);
	if (!from.ok())
		GTEST_SKIP() << "the C library's iconv has no " << c.codeset;
	for (const bytes &prefix : c.prefixes)
		for (unsigned a = 0; a < 256; a++)
			for (unsigned b = 0; b <= 256; b++) {
				bytes text = prefix;
				text.push_back(static_cast<unsigned char>(a));
				if (b < 256)
					text.push_back(static_cast<unsigned char>(b));
				if (!c.del && (a == 0x7F || b == 0x7F))
					continue;
				std::optional<std::vector<rune>> want;
				if (c.fresh) {
					converter once(UNICODE_NAME, c.codeset);
					want = iconvread(once, text);
				} else {
					want = iconvread(from, text);
				}
				std::optional<std::vector<rune>> ours = ourread(rl, text);
				if (c.closed && !ours.has_value() && want.has_value())
					want = iconvread(from, text + "-"_b);
				ASSERT_EQ(ours, want) << c.codeset << ": " << hex(text);
			}
}

// Every code point up to plane 2 alone, the text ended after it, is
// written as the converter writes it, where the converter's bytes read
// back as it; where they do not (a substitute byte), or where it writes
// nothing, what the record writes reads back as the code point.
TEST_P(tables_test, EncodeAsTheConverter)
{
	const designations &c = GetParam();
	SKIP_UNLESS_BUILT(c.codeset);
	const runelocale *rl = findrunecodec(c.codeset);
	ASSERT_NE(rl, nullptr);
	converter to(c.codeset, UNICODE_NAME), from(UNICODE_NAME, c.codeset);
	if (!to.ok())
		GTEST_SKIP() << "the C library's iconv has no " << c.codeset;
	constexpr rune last = 0x2FFFF;
	for (rune r = 0; r <= last; r++) {
		if (r >= 0xD800 && r <= 0xDFFF)
			continue;  // no scalar values
		std::optional<bytes> ours = encodeall(rl, {r}), theirs = to.encode(r);
		std::optional<std::vector<rune>> back =
			theirs ? iconvread(from, *theirs) : std::nullopt;
		if (back == std::vector<rune>{r}) {
			ASSERT_EQ(hex(ours), hex(theirs)) << std::hex << "U+" << r;
		} else if (ours.has_value()) {
			ASSERT_EQ(ourread(rl, *ours), std::vector<rune>{r})
				<< std::hex << "U+" << r;
		}
	}
}

// TSCII's bytes stand for sequences, and its encoder holds code points
// back: every pair of bytes that the converter reads otherwise than its
// good bytes one by one, followed by every byte, and every two code points
// of the Tamil block (and a letter), and those written otherwise than one
// by one followed by every one, convert as the converter converts them, or
// are a problem where it reports one.
TEST(stateful, TSCIISequencesAsTheConverter)
{
	SKIP_UNLESS_BUILT("TSCII");
	const runelocale *rl = findrunecodec("TSCII");
	ASSERT_NE(rl, nullptr);
	converter from(UNICODE_NAME, "TSCII"), to("TSCII", UNICODE_NAME);
	if (!from.ok() || !to.ok())
		GTEST_SKIP() << "the C library's iconv has no TSCII";
	std::vector<unsigned> letters = {'A'};
	for (unsigned r = 0xB80; r <= 0xBFF; r++)
		letters.push_back(r);
	auto read = [&from](const bytes &b) {
		return iconvread(from, b).value_or(std::vector<rune>{RUNE_BAD});
	};
	for (unsigned a = 0; a < 256; a++)
		for (unsigned b = 0; b < 256; b++) {
			bytes pair = {static_cast<unsigned char>(a), static_cast<unsigned char>(b)};
			std::vector<rune> apart = read(pair.substr(0, 1)),
					  second = read(pair.substr(1));
			apart.insert(apart.end(), second.begin(), second.end());
			if (std::count(apart.begin(), apart.end(), RUNE_BAD) > 0 ||
			    read(pair) == apart)
				continue;  // bad bytes are the tables test's
			for (unsigned c = 0; c < 256; c++) {
				bytes text = pair + bytes(1, static_cast<unsigned char>(c));
				ASSERT_EQ(ourread(rl, text), iconvread(from, text)) << hex(text);
			}
		}
	auto write = [&to](const std::vector<rune> &runes) { return iconvwrite(to, runes); };
	auto check = [&](const std::vector<rune> &runes) {
		std::optional<bytes> want = write(runes);
		EXPECT_EQ(hex(encodeall(rl, runes)), hex(want))
			<< std::hex << runes[0] << " " << runes[1];
		EXPECT_EQ(hex(encoderunes(rl, runes)), hex(want))
			<< std::hex << runes[0] << " " << runes[1];
		return want;
	};
	// A pair written otherwise than its code points one by one is followed
	// by every code point.
	for (unsigned a : letters)
		for (unsigned b : letters) {
			std::vector<rune> pair = {static_cast<rune>(a), static_cast<rune>(b)};
			std::optional<bytes> both = check(pair), first = write({pair[0]}),
					     second = write({pair[1]});
			if (!both.has_value() ||
			    (first.has_value() && second.has_value() && *first + *second == *both))
				continue;
			for (unsigned c : letters) {
				std::vector<rune> three = pair;
				three.push_back(static_cast<rune>(c));
				check(three);
			}
		}
}

// Text in the codeset's sets, as the converter's encoder chooses among
// them: every character that the designations of the tables test put in
// force, shuffled into short runs with ASCII, spaces and newlines between,
// after lines of a Chinese manual page.  A newline ends every designation,
// and the converter writes SI before it, so that each line is written on
// its own: a line is written byte for byte as the converter writes it
// where the converter reads its bytes back as the line, and as bytes that
// it reads back as the line where it does not (it writes SO set changes
// that its reader does not take, and leaves out shifts).
class cn_text_test : public ::testing::TestWithParam<const char *> {};

constexpr unsigned PAIR_MIN = 0x21, PAIR_MAX = 0x7E;  // the bytes of a 94 x 94 set's characters
constexpr rune ASCII_END = 0x80;

// The characters beyond ASCII that a designation in force reads, which
// record and converter both write alone.
std::vector<rune> charactersof(const runelocale *rl, converter &to,
                               const std::vector<bytes> &prefixes)
{
	std::set<rune> found;
	for (const bytes &prefix : prefixes)
		for (unsigned a = PAIR_MIN; a <= PAIR_MAX; a++)
			for (unsigned b = PAIR_MIN; b <= PAIR_MAX; b++) {
				bytes text = prefix;
				text += {static_cast<unsigned char>(a),
				         static_cast<unsigned char>(b)};
				std::optional<std::vector<rune>> got = ourread(rl, text);
				if (got.has_value() && got->size() == 1 &&
				    got->front() >= ASCII_END)
					found.insert(got->front());
			}
	std::vector<rune> out;
	for (rune r : found)
		if (encodeall(rl, {r}).has_value() && to.encode(r).has_value())
			out.push_back(r);
	return out;
}

std::vector<bytes> splitlines(const bytes &b)
{
	std::vector<bytes> lines;
	for (size_t at = 0; at < b.size();) {
		size_t nl = b.find('\n', at);
		size_t end = nl == bytes::npos ? b.size() : nl + 1;
		lines.push_back(b.substr(at, end - at));
		at = end;
	}
	return lines;
}

TEST_P(cn_text_test, WriteAsTheConverter)
{
	const char *codeset = GetParam();
	SKIP_UNLESS_BUILT(codeset);
	const runelocale *rl = findrunecodec(codeset);
	ASSERT_NE(rl, nullptr);
	converter to(codeset, UNICODE_NAME), from(UNICODE_NAME, codeset);
	if (!to.ok() || !from.ok())
		GTEST_SKIP() << "the C library's iconv has no " << codeset;
	const auto *d =
		std::find_if(std::begin(tables), std::end(tables), [&](const designations &t) {
			return std::strcmp(t.codeset, codeset) == 0;
		});
	ASSERT_NE(d, std::end(tables));
	std::vector<rune> chars = charactersof(rl, to, d->prefixes);
	ASSERT_FALSE(chars.empty());
	std::vector<rune> text =
		utf32("名稱\n    ls - 列出目錄內容\n語法\n    ls [選項]... [檔案]...\n"
	              "描述\n    列出 FILE 的資訊（預設為目前的目錄）。如果沒有指定 "
	              "-cftuvSUX 或 --sort，則按字母排序。\n    -a, --all\n"
	              "        不隱藏以 . 開頭的項目\n中华人民共和国，简体中文。\n");
	std::mt19937 gen(29);
	std::shuffle(chars.begin(), chars.end(), gen);
	constexpr size_t LONGEST_RUN = 5;
	const rune between[] = {'a', ' ', '-', '\n', '\n', '\n'};
	for (size_t at = 0; at < chars.size();) {
		for (size_t k = gen() % LONGEST_RUN + 1; k > 0 && at < chars.size(); k--)
			text.push_back(chars[at++]);
		text.push_back(between[gen() % std::size(between)]);
	}
	text.push_back('\n');
	std::wstring w(text.begin(), text.end());
	std::optional<std::string> theirs = to.text(
		std::string(reinterpret_cast<const char *>(w.data()), w.size() * sizeof(wchar_t)));
	std::optional<bytes> ours = encodeall(rl, text);
	ASSERT_TRUE(theirs.has_value() && ours.has_value());
	std::vector<bytes> want = splitlines(bytes(theirs->begin(), theirs->end())),
			   got = splitlines(*ours);
	ASSERT_EQ(got.size(), want.size());
	size_t same = 0;
	auto line = text.begin();
	for (size_t i = 0; i < want.size(); i++) {
		auto end = std::find(line, text.end(), '\n') + 1;
		std::vector<rune> runes(line, end);
		line = end;
		if (iconvread(from, want[i]) == runes) {
			ASSERT_EQ(hex(got[i]), hex(want[i])) << "line " << i + 1;
			same++;
		} else {
			ASSERT_EQ(iconvread(from, got[i]), runes)
				<< "line " << i + 1 << ": " << hex(got[i]);
		}
	}
	EXPECT_GT(same, want.size() / 8) << "too few lines that the converter reads back";
	std::printf("%zu of %zu lines compared byte for byte\n", same, want.size());
}

INSTANTIATE_TEST_SUITE_P(stateful, cn_text_test,
                         ::testing::Values("ISO-2022-CN", "ISO-2022-CN-EXT"),
                         [](const auto &p) { return name(p.param); });

// The records whose buffer calls read some sequences otherwise than their
// stream calls, one by one: a letter and the combining marks after it read
// as the precomposed letter (CP1258, TCVN5712-1, CP1255), and a
// double-byte code read as two code points and written back from them
// (BIG5-HKSCS, EUC-JISX0213, SHIFT_JISX0213).
const char *const joined[] = {"CP1258",     "TCVN5712-1",   "CP1255",
                              "BIG5-HKSCS", "EUC-JISX0213", "SHIFT_JISX0213"};

class joined_test : public ::testing::TestWithParam<const char *> {
public:
	void SetUp() override
	{
		SKIP_UNLESS_BUILT(GetParam());
		rl = findrunelocale(GetParam());
		ASSERT_NE(rl, nullptr);
		ASSERT_NE(rl->stateful, nullptr);
		if (!from.ok() || !to.ok())
			GTEST_SKIP() << "the C library's iconv has no " << GetParam();
	}

	// Whether the converter reads b otherwise than the record's stream
	// members, a sequence per rune.
	bool joins(const bytes &b)
	{
		runelocale twin = *rl;
		twin.stateful = nullptr;
		return iconvread(from, b) != ourread(&twin, b);
	}

	// What the converter writes for runes is what the buffer calls write,
	// in one call and a rune at a time; returns it.
	std::optional<bytes> writesas(const std::vector<rune> &runes, const std::string &what)
	{
		std::optional<bytes> want = iconvwrite(to, runes);
		EXPECT_EQ(hex(encodeall(rl, runes)), hex(want)) << what;
		EXPECT_EQ(hex(encoderunes(rl, runes)), hex(want)) << what << ", a rune at a time";
		return want;
	}

	const runelocale *rl = nullptr;
	converter from{UNICODE_NAME, GetParam()}, to{GetParam(), UNICODE_NAME};
};

// Every pair of bytes reads as the converter reads it; a pair read
// otherwise than one by one (a composed letter, a code of two code points)
// is followed by every byte; and the code points each pair reads as are
// written as the converter writes them.
TEST_P(joined_test, EveryPairAsTheConverter)
{
	size_t found = 0;
	for (unsigned a = 0; a < 256; a++)
		for (unsigned b = 0; b < 256; b++) {
			bytes pair = {static_cast<unsigned char>(a), static_cast<unsigned char>(b)};
			std::optional<std::vector<rune>> want = iconvread(from, pair);
			ASSERT_EQ(ourread(rl, pair), want) << hex(pair);
			if (!want.has_value())
				continue;
			writesas(*want, hex(pair));
			if (!joins(pair))
				continue;
			found++;
			for (unsigned c = 0; c < 256; c++) {
				bytes text = pair + bytes(1, static_cast<unsigned char>(c));
				ASSERT_EQ(ourread(rl, text), iconvread(from, text)) << hex(text);
			}
		}
	EXPECT_GT(found, 0U) << "no pair read otherwise than one by one";
}

// What the converter writes for runes, skipping those it cannot write
// (//IGNORE); nothing when it cannot be opened so.
std::optional<bytes> iconvskip(const char *codeset, const std::vector<rune> &runes)
{
	iconv_t cd = iconv_open((std::string(codeset) + "//IGNORE").c_str(), UNICODE_NAME);
	if (cd == reinterpret_cast<iconv_t>(-1))
		return std::nullopt;
	std::wstring w(runes.begin(), runes.end());
	auto *ip = reinterpret_cast<char *>(w.data());
	size_t il = w.size() * sizeof(wchar_t);
	bytes out(16 * runes.size() + 16, 0);
	auto *op = reinterpret_cast<char *>(out.data());
	size_t ol = out.size();
	(void)iconv(cd, &ip, &il, &op, &ol);  // fails, having skipped
	(void)iconv(cd, nullptr, nullptr, &op, &ol);
	iconv_close(cd);
	out.resize(out.size() - ol);
	return out;
}

// runes written by the buffer calls, skipping those they cannot write.
bytes ourskip(const runelocale *rl, const std::vector<rune> &runes)
{
	bytes out;
	runestate st{};
	const rune *s = runes.data(), *end = s + runes.size();
	for (int res = RUNE_SHORTDST; res != RUNE_OK;) {
		unsigned char buf[ROOM], *d = buf;
		res = runeencode(&d, buf + ROOM, &s, end, &st, rl);
		out.append(buf, d);
	}
	unsigned char buf[RUNESTATE_MAX_BYTES], *d = buf;
	EXPECT_EQ(runeflush(&d, buf + sizeof buf, &st, rl), RUNE_OK);
	out.append(buf, d);
	return out;
}

// A rune the record cannot write between the two code points of a pair
// read otherwise than one by one, skipped, writes what the converter
// writes skipping it: the first alone, where a pair's first is held back.
TEST_P(joined_test, SkippingAsTheConverter)
{
	constexpr rune lacking = 0xE01;  // THAI CHARACTER KO KAI
	ASSERT_FALSE(iconvwrite(to, {lacking}).has_value());
	for (unsigned a = 0; a < 256; a++)
		for (unsigned b = 0; b < 256; b++) {
			bytes pair = {static_cast<unsigned char>(a), static_cast<unsigned char>(b)};
			std::optional<std::vector<rune>> runes = iconvread(from, pair);
			if (!runes.has_value() || !joins(pair))
				continue;
			std::vector<rune> text = {(*runes)[0], lacking};
			text.insert(text.end(), runes->begin() + 1, runes->end());
			text.push_back('A');
			EXPECT_EQ(hex(ourskip(rl, text)), hex(iconvskip(GetParam(), text)))
				<< hex(pair);
		}
}

// The code points of the pairs read otherwise than one by one, and of
// their bytes alone, and a few letters.
std::vector<rune> alphabet(joined_test &t)
{
	std::set<rune> found = {' ', '\n', 'a', 'e'};
	for (unsigned a = 0; a < 256; a++)
		for (unsigned b = 0; b < 256; b++) {
			bytes pair = {static_cast<unsigned char>(a), static_cast<unsigned char>(b)};
			if (!t.joins(pair))
				continue;
			for (const bytes &part : {pair, pair.substr(0, 1), pair.substr(1)})
				if (auto runes = iconvread(t.from, part))
					found.insert(runes->begin(), runes->end());
		}
	return {found.begin(), found.end()};
}

// Random words of those letters and marks convert both ways as the
// converter converts them, and the bytes read the same cut anywhere and a
// byte at a time.
TEST_P(joined_test, RandomTextAsTheConverter)
{
	std::vector<rune> letters = alphabet(*this);
	std::mt19937 random(1258);
	constexpr int texts = 40, clean = 30;  // the others may hold what it cannot write
	for (int t = 0; t < texts; t++) {
		std::vector<rune> text;
		for (size_t n = 5 + random() % 60; n > 0; n--) {
			rune r = letters[random() % letters.size()];
			if (t >= clean || iconvwrite(to, {r}).has_value())
				text.push_back(r);
		}
		std::optional<bytes> written = writesas(text, "text " + std::to_string(t));
		if (!written.has_value())
			continue;
		std::optional<std::vector<rune>> want = iconvread(from, *written);
		ASSERT_TRUE(want.has_value()) << hex(written);
		ASSERT_EQ(ourread(rl, *written), want) << hex(written);
		ASSERT_EQ(decodebytes(rl, *written), *want) << hex(written);
		for (size_t cut = 0; cut <= written->size(); cut++)
			ASSERT_EQ(decodeall(rl, *written, cut), *want) << "cut at " << cut;
	}
}

// The stateful codesets with codes that stand for two code points, with
// the sequences that put them in force and end them, and a kanji the
// converter writes in that set.
struct twocodes {
	const char *codeset;
	bytes start, end;
	unsigned lo, hi;  // the bytes of a code
	rune kanji;
};

const twocodes twos[] = {
	{"ISO-2022-JP-3", "\x1b$(O"_b, "\x1b(B"_b, 0x21, 0x7E, 0x6F22},
	{"ISO-2022-JP-3", "\x1b$(Q"_b, "\x1b(B"_b, 0x21, 0x7E, 0x4FF1},  // JIS X 0213:2004's
	{"IBM1390", "\x0e"_b, "\x0f"_b, 0x40, 0xFE, 0x6F22},
	{"IBM1399", "\x0e"_b, "\x0f"_b, 0x40, 0xFE, 0x6F22},
};

void PrintTo(const twocodes &c, std::ostream *os) { *os << c.codeset; }

class twocodes_test : public ::testing::TestWithParam<twocodes> {
public:
	void SetUp() override
	{
		SKIP_UNLESS_BUILT(GetParam().codeset);
		rl = findrunecodec(GetParam().codeset);
		ASSERT_NE(rl, nullptr);
		if (!from.ok() || !to.ok())
			GTEST_SKIP() << "the C library's iconv has no " << GetParam().codeset;
	}

	// The code points of each code the converter reads as two, found.
	std::vector<std::vector<rune>> pairs()
	{
		const twocodes &c = GetParam();
		std::vector<std::vector<rune>> found;
		for (unsigned a = c.lo; a <= c.hi; a++)
			for (unsigned b = c.lo; b <= c.hi; b++) {
				bytes text = c.start;
				text.push_back(static_cast<unsigned char>(a));
				text.push_back(static_cast<unsigned char>(b));
				std::optional<std::vector<rune>> got =
					iconvread(from, text + c.end);
				if (got.has_value() && got->size() == 2) {
					EXPECT_EQ(ourread(rl, text + c.end), got) << hex(text);
					found.push_back(*got);
				}
			}
		EXPECT_GT(found.size(), 0U) << "no code read as two code points";
		return found;
	}

	const runelocale *rl = nullptr;
	converter from{UNICODE_NAME, GetParam().codeset}, to{GetParam().codeset, UNICODE_NAME};
};

// Every pair of code points a code stands for, followed by a letter, the
// kanji, a newline or nothing, and after the kanji, is written as the
// converter writes it, in one call and a rune at a time, and its bytes
// read back as the converter reads them, cut anywhere and a byte at a
// time.
TEST_P(twocodes_test, EveryPairBothWaysAsTheConverter)
{
	const rune kanji = GetParam().kanji;
	const std::vector<std::vector<rune>> after = {{'A'}, {kanji}, {'\n'}, {}};
	for (const std::vector<rune> &pair : pairs())
		for (bool lead : {false, true})
			for (const std::vector<rune> &rest : after) {
				std::vector<rune> text =
					lead ? std::vector<rune>{kanji} : std::vector<rune>{};
				text.insert(text.end(), pair.begin(), pair.end());
				text.insert(text.end(), rest.begin(), rest.end());
				std::optional<bytes> want = iconvwrite(to, text);
				ASSERT_TRUE(want.has_value());
				ASSERT_EQ(hex(encodeall(rl, text)), hex(want));
				ASSERT_EQ(hex(encoderunes(rl, text)), hex(want));
				ASSERT_EQ(iconvread(from, *want), text) << hex(want);
				ASSERT_EQ(decodebytes(rl, *want), text) << hex(want);
				for (size_t cut = 0; cut <= want->size(); cut++)
					ASSERT_EQ(decodeall(rl, *want, cut), text)
						<< hex(want) << " cut at " << cut;
			}
}

// A pair's first code point before another (one that follows it in no
// pair) or alone at the end is written alone, as the converter writes it;
// before one the record cannot write, skipped, it is written first, as the
// converter writes it skipping that one.
TEST_P(twocodes_test, AHeldCodePointAloneAsTheConverter)
{
	constexpr rune lacking = 0xE01;  // THAI CHARACTER KO KAI
	ASSERT_FALSE(iconvwrite(to, {lacking}).has_value());
	for (const std::vector<rune> &pair : pairs()) {
		for (const std::vector<rune> &text :
		     {std::vector<rune>{pair[0]}, std::vector<rune>{pair[0], 'A', pair[1]},
		      std::vector<rune>{pair[0], pair[0], pair[1]}}) {
			std::optional<bytes> want = iconvwrite(to, text);
			ASSERT_EQ(hex(encodeall(rl, text)), hex(want));
			ASSERT_EQ(hex(encoderunes(rl, text)), hex(want));
		}
		std::vector<rune> text = {pair[0], lacking, pair[1], 'A'};
		EXPECT_EQ(hex(ourskip(rl, text)), hex(iconvskip(GetParam().codeset, text)));
	}
}

INSTANTIATE_TEST_SUITE_P(stateful, twocodes_test, ::testing::ValuesIn(twos), [](const auto &p) {
	return name(p.param.codeset) + "_" + std::to_string(p.index);
});

INSTANTIATE_TEST_SUITE_P(stateful, joined_test, ::testing::ValuesIn(joined),
                         [](const auto &p) { return name(p.param); });

INSTANTIATE_TEST_SUITE_P(stateful, tables_test, ::testing::ValuesIn(tables),
                         [](const auto &p) { return name(p.param.codeset); });

INSTANTIATE_TEST_SUITE_P(stateful, samples_test, ::testing::ValuesIn(samples),
                         [](const auto &p) { return name(p.param.codeset); });

}  // namespace
}  // namespace runeio::test
