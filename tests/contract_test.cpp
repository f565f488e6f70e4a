// What every call promises of any record and any stream: a record copied
// from a built-in one and given a codec of its own is read and written
// through that codec in every call, whatever shortcuts the original had.

#include "runebuf.h"
#include "support.h"

namespace runeio::test {
namespace {

[[maybe_unused]] ::testing::Environment *const needs_utf8 =
	::testing::AddGlobalTestEnvironment(new runeio::test::throughout("UTF-8"));

// A codec no built-in record has: each byte b is the rune 0x1000 + b, so a
// call that takes a shortcut of the original record shows.
constexpr rune OFFSET = 0x1000;

rune offset_decode(const unsigned char *s, size_t n, const unsigned char **end)
{
	*end = s + 1;
	return n == 1 ? OFFSET + s[0] : RUNE_BAD;
}
int offset_encode(rune r, unsigned char *s, size_t size, unsigned char **end)
{
	if (r < OFFSET || r > OFFSET + 0xFF || size < 1)
		return 0;
	s[0] = static_cast<unsigned char>(r - OFFSET);
	if (end != nullptr)
		*end = s + 1;
	return 1;
}

// rl as a program copies it, given the offset codec.
runelocale offset_copy(const runelocale *rl)
{
	runelocale own = *rl;
	own.decoderune = offset_decode;
	own.encoderune = offset_encode;
	return own;
}

const bytes text = "ab\xC3\xA9z"_b;

std::vector<rune> offsets(const bytes &b)
{
	std::vector<rune> out;
	for (unsigned char c : b)
		out.push_back(OFFSET + c);
	return out;
}

rune readcurrent(FILE *f, const runelocale *rl)
{
	uselocale use(rl);
	return fgetrune(f);
}
rune readcurrent_unlocked(FILE *f, const runelocale *rl)
{
	uselocale use(rl);
	return fgetrune_unlocked(f);
}
rune readgiven(FILE *f, const runelocale *rl)
{
	runeread rd;
	return freadrune(&rd, f, rl);
}
rune readgiven_unlocked(FILE *f, const runelocale *rl)
{
	runeread rd;
	return freadrune_unlocked(&rd, f, rl);
}

const struct {
	const char *name;
	rune (*read)(FILE *, const runelocale *);
} readers[] = {{"fgetrune", readcurrent},
               {"fgetrune_unlocked", readcurrent_unlocked},
               {"freadrune", readgiven},
               {"freadrune_unlocked", readgiven_unlocked}};

int putcurrent(rune r, FILE *f, const runelocale *rl)
{
	uselocale use(rl);
	return fputrune(r, f);
}
int putcurrent_unlocked(rune r, FILE *f, const runelocale *rl)
{
	uselocale use(rl);
	return fputrune_unlocked(r, f);
}
int ungetcurrent(rune r, FILE *f, const runelocale *rl)
{
	uselocale use(rl);
	return fungetrune(r, f);
}
int ungetcurrent_unlocked(rune r, FILE *f, const runelocale *rl)
{
	uselocale use(rl);
	return fungetrune_unlocked(r, f);
}

const struct {
	const char *name;
	int (*put)(rune, FILE *, const runelocale *);
} writers[] = {{"fputrune", putcurrent},
               {"fputrune_unlocked", putcurrent_unlocked},
               {"fputrune_l", fputrune_l},
               {"fputrune_l_unlocked", fputrune_l_unlocked}};

const struct {
	const char *name;
	int (*unget)(rune, FILE *, const runelocale *);
} ungetters[] = {{"fungetrune", ungetcurrent},
                 {"fungetrune_unlocked", ungetcurrent_unlocked},
                 {"fungetrune_l", fungetrune_l},
                 {"fungetrune_l_unlocked", fungetrune_l_unlocked}};

// Each byte of the text read as its offset rune, the calls taking turns on
// one buffered stream and on one unbuffered, so that every read after the
// first finds bytes in the buffer.
std::vector<rune> readturns(const runelocale *rl, bool buffered)
{
	instream in(text);
	if (!buffered)
		std::setvbuf(in, nullptr, _IONBF, 0);
	std::vector<rune> got;
	for (size_t i = 0;; i++) {
		rune r = readers[i % std::size(readers)].read(in, rl);
		if (r == EOF)
			break;
		got.push_back(r);
	}
	return got;
}

std::vector<rune> decodespan(const runelocale *rl)
{
	std::vector<rune> out(text.size() + 1);
	rune *d = out.data();
	const unsigned char *s = text.data();
	runestate st{};
	EXPECT_EQ(runedecode(&d, out.data() + out.size(), &s, s + text.size(), RUNE_FINAL, nullptr,
	                     &st, rl),
	          RUNE_OK);
	out.resize(static_cast<size_t>(d - out.data()));
	return out;
}

// The offset runes of the text written by each call in turn, an ASCII rune
// ('a', which the copy cannot encode) among them.
bytes writeturns(const runelocale *rl, bool buffered)
{
	instream file(""_b);
	if (!buffered)
		std::setvbuf(file, nullptr, _IONBF, 0);
	for (const auto &w : writers) {
		EXPECT_EQ(w.put('a', file, rl), 0) << w.name;
		for (rune r : offsets(text))
			EXPECT_EQ(w.put(r, file, rl), 0) << w.name;
	}
	std::rewind(file);
	return file.rest();
}

bytes encodespan(const runelocale *rl)
{
	std::vector<rune> runes = offsets(text);
	bytes out(RUNE_MAX_BYTES * runes.size(), 0);
	unsigned char *d = out.data();
	const rune *s = runes.data();
	runestate st{};
	EXPECT_EQ(runeencode(&d, out.data() + out.size(), &s, s + runes.size(), &st, rl), RUNE_OK);
	out.resize(static_cast<size_t>(d - out.data()));
	return out;
}

class CopiedRecord : public ::testing::TestWithParam<const runelocale *> {
protected:
	void SetUp() override
	{
		if (GetParam()->stateful != nullptr)
			GTEST_SKIP() << "a stateful record is refused by the stream calls";
	}
};

TEST_P(CopiedRecord, ReadsThroughItsOwnDecoder)
{
	runelocale own = offset_copy(GetParam());
	EXPECT_EQ(readturns(&own, true), offsets(text)) << "buffered";
	EXPECT_EQ(readturns(&own, false), offsets(text)) << "unbuffered";
	EXPECT_EQ(decodespan(&own), offsets(text)) << "runedecode";
}

TEST_P(CopiedRecord, WritesThroughItsOwnEncoder)
{
	runelocale own = offset_copy(GetParam());
	bytes want;
	for (size_t i = 0; i < std::size(writers); i++)
		want += text;
	EXPECT_EQ(writeturns(&own, true), want) << "buffered";
	EXPECT_EQ(writeturns(&own, false), want) << "unbuffered";
	EXPECT_EQ(encodespan(&own), text) << "runeencode";
	for (const auto &u : ungetters) {
		instream in("z"_b);
		EXPECT_EQ(u.unget('a', in, &own), 0) << u.name;
		EXPECT_EQ(u.unget(OFFSET + 0xE9, in, &own), 0) << u.name;
		EXPECT_EQ(in.rest(), "\xE9z"_b) << u.name;
	}
}

INSTANTIATE_TEST_SUITE_P(Builtins, CopiedRecord, ::testing::ValuesIn(builtins()), recordname);

// A copy that keeps the codec reads and writes as the original.
TEST(CopiedRecord, KeepingTheCodecKeepsTheResults)
{
	const runelocale *utf8 = findrunelocale("UTF-8");
	runelocale same = *utf8;
	const std::vector<rune> runes = {'a', 'b', 0xE9, 'z'};
	EXPECT_EQ(readturns(&same, true), runes);
	EXPECT_EQ(decodespan(&same), runes);
	outstream out;
	for (rune r : runes)
		EXPECT_EQ(fputrune_l(r, out, &same), 0);
	EXPECT_EQ(out.str(), text);
}

}  // namespace
}  // namespace runeio::test
