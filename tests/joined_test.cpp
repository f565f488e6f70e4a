// The records whose buffer calls read some sequences otherwise than one
// by one, against the host's converter: a letter and the combining marks
// after it read as the precomposed letter (CP1258, TCVN5712-1, CP1255),
// and a double-byte code read as two code points and written back from
// them (BIG5-HKSCS, EUC-JISX0213, SHIFT_JISX0213).  Every pair of bytes,
// and each pair read otherwise than one by one followed by every byte,
// reads as the converter reads it; what it reads writes as the converter
// writes it; and random text of their letters and marks converts as the
// converter converts it both ways, cut into blocks anywhere.
#include <cstring>
#include <optional>
#include <random>
#include <set>

#include "converter.h"
#include "runebuf.h"
#include "support.h"

namespace runeio::test {
namespace {

constexpr size_t ROOM = 64;

const char *const joined[] = {"CP1258",     "TCVN5712-1",   "CP1255",
                              "BIG5-HKSCS", "EUC-JISX0213", "SHIFT_JISX0213"};

// The runes of text decoded in two blocks cut at cut (one rune of room at
// a time when narrow), RUNE_BAD for each problem; nothing when a block
// ends with bytes left that cannot be offered again.
std::vector<rune> decodecut(const runelocale *rl, const bytes &text, size_t cut, bool narrow)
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
			res = runedecode(&d, buf + (narrow ? 1 : ROOM), &s, end,
			                 part == 1 ? RUNE_FINAL : 0, &rd, &st, rl);
			out.insert(out.end(), buf, d);
			if (res == RUNE_INVALID)
				out.push_back(RUNE_BAD);
		}
		pending.erase(0, static_cast<size_t>(s - pending.data()));
	}
	return out;
}

std::optional<std::vector<rune>> ourread(const runelocale *rl, const bytes &b)
{
	std::vector<rune> runes = decodecut(rl, b, b.size(), false);
	if (std::find(runes.begin(), runes.end(), RUNE_BAD) != runes.end())
		return std::nullopt;
	return runes;
}

// runes encoded in one call, or one call each into the least room, and
// the text ended; nothing when one cannot be encoded.
std::optional<bytes> ourwrite(const runelocale *rl, const std::vector<rune> &runes, bool each)
{
	bytes out;
	runestate st{};
	const rune *s = runes.data(), *end = s + runes.size();
	while (s < end) {
		unsigned char buf[ROOM], *d = buf;
		const rune *stop = each ? s + 1 : end;
		int res = runeencode(&d, buf + (each ? RUNESTATE_MAX_BYTES : ROOM), &s, stop, &st, rl);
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

std::optional<bytes> iconvwrite(converter &to, const std::vector<rune> &runes)
{
	std::wstring w(runes.begin(), runes.end());
	std::optional<std::string> out = to.text(
		std::string(reinterpret_cast<const char *>(w.data()), w.size() * sizeof(wchar_t)));
	if (!out.has_value())
		return std::nullopt;
	return bytes(out->begin(), out->end());
}

std::string hex(const std::optional<bytes> &b)
{
	if (!b.has_value())
		return "(none)";
	std::string s;
	for (unsigned char c : *b) {
		s += "0123456789abcdef"[c >> 4];
		s += "0123456789abcdef"[c & 15];
		s += ' ';
	}
	return s;
}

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
		EXPECT_EQ(hex(ourwrite(rl, runes, false)), hex(want)) << what;
		EXPECT_EQ(hex(ourwrite(rl, runes, true)), hex(want)) << what << ", a rune at a time";
		return want;
	}

	const runelocale *rl = nullptr;
	converter from{UNICODE_NAME, GetParam()}, to{GetParam(), UNICODE_NAME};
};

// Every pair of bytes reads as the converter reads it; a pair read
// otherwise than its bytes one by one (a composed letter, a code of two
// code points) is followed by every byte, and the code points each reads
// are written as the converter writes them.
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
// converter converts them, and the bytes read the same cut anywhere.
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
		ASSERT_EQ(ourread(rl, *written), want) << hex(written);
		for (size_t cut = 0; cut <= written->size(); cut++) {
			ASSERT_EQ(decodecut(rl, *written, cut, false), *want) << "cut at " << cut;
			ASSERT_EQ(decodecut(rl, *written, cut, true), *want) << "cut at " << cut;
		}
	}
}

INSTANTIATE_TEST_SUITE_P(joined, joined_test, ::testing::ValuesIn(joined),
                         [](const auto &p) {
				 std::string s = p.param;
				 for (char &c : s)
					 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
				 return s;
			 });

}  // namespace
}  // namespace runeio::test
