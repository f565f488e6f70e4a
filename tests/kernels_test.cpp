// The byte-run kernels: every form this processor runs gives the answers
// of a plain reference written from the definitions, on a table of the
// sequences of each row of the well-formed table (and of each way to be
// ill formed) placed at every offset across the vector widths and cut at
// every length, and on random text; the transcoders as the portable form's.
#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernels/runkernels.h"

namespace runeio::test {
namespace {

using kernels::level;
using kernels::textcount;
using bytes = std::basic_string<unsigned char>;

bytes operator""_b(const char *s, size_t n)
{
	return {reinterpret_cast<const unsigned char *>(s), n};
}

size_t plain_ascii_prefix(const bytes &s)
{
	size_t i = 0;
	while (i < s.size() && s[i] < 0x80)
		i++;
	return i;
}

// The length of the sequence its lead byte announces, or 0.
size_t announced(unsigned char b)
{
	return b < 0x80 ? 1 : b < 0xC0 ? 0 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : b < 0xF8 ? 4 : 0;
}

// Decodes by the bit layout, then holds the value to the Unicode scalar
// values and to its shortest form.
size_t plain_valid_prefix(const bytes &s)
{
	constexpr uint32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
	size_t i = 0;
	while (i < s.size()) {
		size_t len = announced(s[i]);
		if (len == 0 || len > s.size() - i)
			break;
		uint32_t v = len == 1 ? s[i] : s[i] & (0x7FU >> len);
		bool ok = true;
		for (size_t j = 1; j < len; j++) {
			ok = ok && (s[i + j] & 0xC0) == 0x80;
			v = v << 6 | (s[i + j] & 0x3FU);
		}
		if (!ok || v < shortest[len] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF))
			break;
		i += len;
	}
	return i;
}

textcount plain_count(const bytes &s)
{
	textcount c{0, 0};
	for (unsigned char b : s) {
		c.lines += b == '\n' ? 1U : 0U;
		c.chars += (b & 0xC0) != 0x80 ? 1U : 0U;
	}
	return c;
}

// The n bytes of s each as a unit of width bytes, the byte at place at:
// an ASCII byte with zeros around it, any other at a place its value picks,
// so that units are not ASCII for a byte of their own or for another.
bytes units(const bytes &s, size_t width, size_t at)
{
	bytes u(s.size() * width, 0);
	for (size_t i = 0; i < s.size(); i++)
		u[i * width + (s[i] < 0x80 ? at : (at + s[i]) % width)] = s[i];
	return u;
}

// Widening and narrowing at each width and place against the units above.
void checkwidths(const level *l, const unsigned char *p, const bytes &s)
{
	const size_t ascii = plain_ascii_prefix(s);
	for (size_t width : {2U, 4U})
		for (size_t at : {size_t{0}, width - 1}) {
			SCOPED_TRACE("width " + std::to_string(width) + " at " +
			             std::to_string(at));
			bytes wide = units(s, width, at);
			bytes got(ascii * width + 3, 0xAA);
			l->widen_ascii(got.data(), p, ascii, width, at);
			ASSERT_EQ(got.substr(0, ascii * width), wide.substr(0, ascii * width));
			ASSERT_EQ(got.substr(ascii * width), bytes(3, 0xAA));
			bytes narrow(s.size() + 3, 0xAA);
			ASSERT_EQ(l->narrow_ascii(narrow.data(), wide.data(), s.size(), width, at),
			          ascii);
			ASSERT_EQ(narrow.substr(0, ascii), s.substr(0, ascii));
		}
}

std::vector<const level *> forms()
{
	size_t n = 0;
	const level *all = kernels::levels(&n);
	std::vector<const level *> out;
	for (size_t i = 0; i < n; i++)
		out.push_back(&all[i]);
	return out;
}

// A transcoder of l and of the portable form, its twin, on the n bytes at p
// into room bytes: the same bytes taken and stored; what l stored.
bytes transcodedlike(kernels::transcoder level::*f, const level *l, const unsigned char *p,
                     size_t n, size_t room, size_t width, size_t at)
{
	static const level *const twin = forms().front();
	bytes got(room + 1, 0xAA);  // and a byte past the room, which stays
	kernels::transcoded a = (l->*f)(got.data(), room, p, n, width, at);
	EXPECT_LE(a.written, room);
	EXPECT_EQ(got[room], 0xAA);
	got.resize(a.written);
	if (l == twin)
		return got;
	bytes want(room, 0xAA);
	kernels::transcoded b = (twin->*f)(want.data(), room, p, n, width, at);
	EXPECT_EQ(a.read, b.read);
	EXPECT_EQ(got, want.substr(0, b.written));
	return got;
}

// What a transcoder to Latin-1 does with each character past it, and the
// byte it stores for one.
const int lackings[] = {kernels::LATIN1_STOP, kernels::LATIN1_SKIP, '?', 0xE9};

// The n bytes at p, their valid prefix, to Latin-1 by the definitions.
bytes plain_to_latin1(const unsigned char *p, size_t n, int lacking, size_t *lacked)
{
	bytes s(p, plain_valid_prefix(bytes(p, n)));
	bytes out;
	*lacked = 0;
	for (size_t i = 0; i < s.size(); i += std::max<size_t>(1, announced(s[i]))) {
		uint32_t v = s[i] < 0x80 ? s[i] : s[i] & (0x7FU >> announced(s[i]));
		for (size_t j = 1; j < announced(s[i]); j++)
			v = v << 6 | (s[i + j] & 0x3FU);
		if (v > 0xFF && lacking == kernels::LATIN1_STOP)
			break;
		*lacked += v > 0xFF ? 1 : 0;
		if (v <= 0xFF || lacking != kernels::LATIN1_SKIP)
			out.push_back(static_cast<unsigned char>(
				v > 0xFF ? static_cast<uint32_t>(lacking) : v));
	}
	return out;
}

// The transcoder of l to Latin-1 that takes the characters past it, on the
// n bytes at p into room bytes, as the portable form's; what l stored.
bytes takenlike(const level *l, const unsigned char *p, size_t n, size_t room, int lacking,
                size_t *lacked = nullptr)
{
	static const level *const twin = forms().front();
	bytes got(room + 1, 0xAA);
	size_t mine = 0, twinlacked = 0;
	kernels::transcoded a = l->utf8_to_latin1_taking(got.data(), room, p, n, lacking, &mine);
	if (lacked != nullptr)
		*lacked = mine;
	EXPECT_LE(a.written, room);
	EXPECT_EQ(got[room], 0xAA);
	got.resize(a.written);
	bytes want(room, 0xAA);
	kernels::transcoded b =
		twin->utf8_to_latin1_taking(want.data(), room, p, n, lacking, &twinlacked);
	EXPECT_EQ(a.read, b.read) << "lacking " << lacking;
	EXPECT_EQ(got, want.substr(0, b.written)) << "lacking " << lacking;
	EXPECT_EQ(mine, twinlacked) << "lacking " << lacking;
	return got;
}

// The transcoders as their twins, into a room that holds all and one that
// cuts them short; UTF-8 to units and back, and to Latin-1 and back, the
// valid prefix again (to Latin-1, as far as the first character past U+00FF).
void checktranscoders(const level *l, const unsigned char *p, const bytes &s)
{
	const size_t all = s.size() * 4 + 4;
	const size_t valid = plain_valid_prefix(s);
	for (size_t width : {2U, 4U})
		for (size_t at : {size_t{0}, width - 1}) {
			SCOPED_TRACE("width " + std::to_string(width) + " at " +
			             std::to_string(at));
			bytes wide = transcodedlike(&level::utf8_to_units, l, p, s.size(), all,
			                            width, at);
			(void)transcodedlike(&level::utf8_to_units, l, p, s.size(), s.size() / 3,
			                     width, at);
			bytes back = transcodedlike(&level::units_to_utf8, l, wide.data(),
			                            wide.size(), all, width, at);
			ASSERT_EQ(back, s.substr(0, valid));
			bytes noise = units(s, width, at);
			(void)transcodedlike(&level::units_to_utf8, l, noise.data(), noise.size(),
			                     s.size() / 2, width, at);
		}
	bytes latin = transcodedlike(&level::utf8_to_latin1, l, p, s.size(), all, 1, 0);
	(void)transcodedlike(&level::utf8_to_latin1, l, p, s.size(), s.size() / 3, 1, 0);
	bytes back =
		transcodedlike(&level::latin1_to_utf8, l, latin.data(), latin.size(), all, 1, 0);
	ASSERT_EQ(back, s.substr(0, back.size()));
	ASSERT_TRUE(back.size() == valid || s[back.size()] > 0xC3);
	(void)transcodedlike(&level::latin1_to_utf8, l, p, s.size(), s.size() * 3 / 2, 1, 0);
	for (int lacking : lackings) {
		size_t plainlacked = 0, lacked = 0;
		bytes plain = plain_to_latin1(p, s.size(), lacking, &plainlacked);
		ASSERT_EQ(takenlike(l, p, s.size(), all, lacking, &lacked), plain)
			<< "lacking " << lacking;
		ASSERT_EQ(lacked, plainlacked) << "lacking " << lacking;
	}
}

// Every form on the bytes of s from offset at (so that the loads start
// unaligned), against the references.
void check(const bytes &s, const std::string &what)
{
	// A copy at a known misalignment, with bytes after it that no kernel may read.
	for (size_t at : {0U, 1U, 7U}) {
		bytes buf(at, 'x');
		buf += s;
		buf += "\xF0\x80"_b;
		const unsigned char *p = buf.data() + at;
		for (const level *l : forms()) {
			SCOPED_TRACE(std::string(l->name) + ": " + what + " at offset " +
			             std::to_string(at));
			ASSERT_EQ(l->ascii_prefix(p, s.size()), plain_ascii_prefix(s));
			ASSERT_EQ(l->utf8_valid_prefix(p, s.size()), plain_valid_prefix(s));
			textcount c = l->count_lines_and_chars(p, s.size());
			textcount want = plain_count(s);
			ASSERT_EQ(c.lines, want.lines);
			ASSERT_EQ(c.chars, want.chars);
			bytes copy(s.size(), 'x');
			kernels::copiedtext ct = l->utf8_copy_valid(copy.data(), p, s.size());
			size_t valid = plain_valid_prefix(s);
			ASSERT_EQ(ct.bytes, valid);
			ASSERT_EQ(copy.substr(0, valid), s.substr(0, valid));
			want = plain_count(s.substr(0, valid));
			ASSERT_EQ(ct.count.lines, want.lines);
			ASSERT_EQ(ct.count.chars, want.chars);
			checkwidths(l, p, s);
			checktranscoders(l, p, s);
		}
	}
}

struct row {
	bytes seq;
	const char *covers;
};

const row rows[] = {
	{"A"_b, "one byte"},
	{"\n"_b, "a newline"},
	{"\xC2\x80"_b, "C2..DF 80..BF, first"},
	{"\xDF\xBF"_b, "C2..DF 80..BF, last"},
	{"\xE0\xA0\x80"_b, "E0 A0..BF"},
	{"\xE1\x80\x80"_b, "E1..EC 80..BF"},
	{"\xEC\xBF\xBF"_b, "E1..EC, last"},
	{"\xED\x9F\xBF"_b, "ED 80..9F, below the surrogates"},
	{"\xEE\x80\x80"_b, "EE..EF 80..BF"},
	{"\xEF\xBF\xBF"_b, "U+FFFF"},
	{"\xF0\x90\x80\x80"_b, "F0 90..BF"},
	{"\xF1\x80\x80\x80"_b, "F1..F3 80..BF"},
	{"\xF3\xBF\xBF\xBF"_b, "F1..F3, last"},
	{"\xF4\x8F\xBF\xBF"_b, "U+10FFFF"},
	{"\x80"_b, "a lone continuation byte"},
	{"\xBF"_b, "a lone continuation byte, last"},
	{"\xC0\x80"_b, "overlong, C0"},
	{"\xC1\xBF"_b, "overlong, C1"},
	{"\xE0\x9F\xBF"_b, "overlong, three bytes"},
	{"\xF0\x8F\xBF\xBF"_b, "overlong, four bytes"},
	{"\xED\xA0\x80"_b, "a high surrogate"},
	{"\xED\xBF\xBF"_b, "a low surrogate"},
	{"\xF4\x90\x80\x80"_b, "above U+10FFFF"},
	{"\xF5\x80\x80\x80"_b, "F5"},
	{"\xF7\xBF\xBF\xBF"_b, "F7"},
	{"\xF8\x88\x80\x80\x80"_b, "F8"},
	{"\xFF"_b, "FF"},
	{"\xC2\x41"_b, "a lead then ASCII"},
	{"\xE1\x80\x41"_b, "three bytes, the third ASCII"},
	{"\xF1\x80\x80\xC2"_b, "four bytes, the fourth a lead"},
	{"\xC2\x80\x80"_b, "a continuation too many"},
	{"\xE1\x80\x80\x80"_b, "a continuation too many after three"},
};

// Each row at every offset of a run of ASCII long enough to cross two
// vectors, cut at every length.
TEST(Kernels, EachSequenceAtEveryOffsetCutAnywhere)
{
	constexpr size_t SPAN = 70;  // past 64, two AVX2 vectors
	for (const row &r : rows)
		for (size_t at = 0; at < SPAN; at++) {
			bytes s = bytes(at, 'a') + r.seq + bytes(SPAN - at, 'b');
			for (size_t cut = at; cut <= at + r.seq.size() + 1; cut++)
				check(s.substr(0, cut), std::string(r.covers) + " at " +
				                                std::to_string(at) + " cut to " +
				                                std::to_string(cut));
			check(s, std::string(r.covers) + " at " + std::to_string(at));
		}
}

// Each row after each other, so that the byte before, and the two and
// three before, come from another sequence, at every offset.
TEST(Kernels, EachPairOfSequences)
{
	for (const row &a : rows)
		for (const row &b : rows)
			for (size_t at : {0U, 13U, 15U, 29U, 30U, 31U, 62U}) {
				bytes s = bytes(at, ' ') + a.seq + b.seq + "\xC3\xA9tait"_b;
				check(s, std::string(a.covers) + " then " + b.covers);
			}
}

// A bad byte at each lane of a stretch of valid text of every length.
TEST(Kernels, BadByteAtEachLane)
{
	const bytes text = "\xCE\xB1\xCE\xB2 \xE2\x82\xAC x\xF0\x9F\x98\x80\n"_b;
	bytes base;
	while (base.size() < 100)
		base += text;
	for (unsigned bad : {0x80U, 0xC0U, 0xF5U, 0xFFU})
		for (size_t lane = 0; lane < base.size(); lane++) {
			bytes s = base;
			s[lane] = static_cast<unsigned char>(bad);
			check(s, "bad byte " + std::to_string(bad) + " at " + std::to_string(lane));
		}
}

// Random text: sequences of every length mixed with runs of ASCII, now
// and then a random byte, at random lengths.
TEST(Kernels, RandomText)
{
	std::mt19937 rng(20240501);
	const bytes pieces[] = {
		"a"_b,         "word "_b,        "\n"_b,           "\xC3\xA9"_b,
		"\xD0\x96"_b,  "\xE2\x82\xAC"_b, "\xE4\xB8\xAD"_b, "\xF0\x9F\x98\x80"_b,
		bytes(40, 'z')};
	for (int round = 0; round < 3000; round++) {
		size_t len = std::uniform_int_distribution<size_t>(0, 300)(rng);
		bool noisy = round % 2 == 0;
		bytes s;
		while (s.size() < len) {
			if (noisy && rng() % 50 == 0)
				s.push_back(static_cast<unsigned char>(rng()));
			else
				s += pieces[rng() % std::size(pieces)];
		}
		check(s, "round " + std::to_string(round));
	}
}

// Runs long enough that a lane's counter takes many blocks before it is
// summed: every byte a newline, or a continuation byte, or alternating.
TEST(Kernels, LongRunsOfOneKind)
{
	for (const bytes &unit : {"\n"_b, "\x80"_b, "\n\xE4\xB8\xAD"_b, "a\n"_b})
		for (size_t n : {8159U, 8160U, 8192U, 16321U, 70000U}) {
			bytes s;
			while (s.size() < n)
				s += unit;
			check(s.substr(0, n), std::to_string(n) + " bytes");
		}
}

// Text of two- and three-byte characters with ASCII between (the blocks
// the vector steps take), now and then a character of four bytes or one
// ill formed; UTF-8 to UTF-16 and UTF-16 (with lone surrogates) to UTF-8
// at both byte orders, UTF-8 of two-byte characters to Latin-1 under each
// policy for those past it, and those bytes as Latin-1 to UTF-8, cut at
// every length and into every room.
TEST(Kernels, BlocksOfTwoAndThreeBytes)
{
	std::mt19937 rng(20240502);
	const bytes good[] = {" "_b,
	                      "a"_b,
	                      "\xD0\x96"_b,
	                      "\xC2\x80"_b,
	                      "\xDF\xBF"_b,
	                      "\xE4\xB8\xAD"_b,
	                      "\xE0\xA0\x80"_b,
	                      "\xED\x9F\xBF"_b,
	                      "\xEE\x80\x80"_b,
	                      "\xEF\xBF\xBF"_b};
	const bytes rare[] = {
		"\xF0\x9F\x98\x80"_b, "\xE0\x9F\xBF"_b, "\xED\xA0\x80"_b, "\xC1\xBF"_b,
		"\xE4\xB8"_b,         "\xC2"_b,         "\x80"_b,         "\xF4\x90\x80\x80"_b};
	// And for Latin-1: characters of two bytes in it and past it, and of
	// three at the edges of their rows.
	const bytes latin[] = {" "_b,
	                       "e"_b,
	                       "\n"_b,
	                       "\xC3\xA9"_b,
	                       "\xC2\x80"_b,
	                       "\xC3\xBF"_b,
	                       "\xC2\xA0"_b,
	                       "\xC5\x82"_b,
	                       "\xC4\x80"_b,
	                       "\xDF\xBF"_b,
	                       "\xCE\xB1"_b,
	                       "\xE2\x80\x9C"_b,
	                       "\xE0\xA0\x80"_b,
	                       "\xED\x9F\xBF"_b,
	                       "\xEF\xBF\xBF"_b};
	const uint32_t unitclass[] = {0x7F, 0x7FF, 0xFFFF, 0x3FF};
	std::vector<const level *> all = forms();
	for (int round = 0; round < 400; round++) {
		size_t len = std::uniform_int_distribution<size_t>(0, 90)(rng);
		bytes s;
		while (s.size() < len)
			s += rng() % 40 == 0 ? rare[rng() % std::size(rare)]
			                     : good[rng() % std::size(good)];
		bytes u16;
		while (u16.size() < len) {
			size_t c = rng() % (round % 3 == 0 ? 4 : 3);
			uint32_t u = c == 3 ? 0xD800 + (rng() % 0x800) : rng() % (unitclass[c] + 1);
			if (c == 2 && u >= 0xD800 && u <= 0xDFFF)
				u -= 0x800;
			u16.push_back(static_cast<unsigned char>(u));
			u16.push_back(static_cast<unsigned char>(u >> 8));
		}
		bytes tolatin;
		while (tolatin.size() < len)
			tolatin += rng() % 30 == 0 ? rare[rng() % std::size(rare)]
			                           : latin[rng() % std::size(latin)];
		bytes u16be = u16;
		for (size_t i = 0; i + 1 < u16be.size(); i += 2)
			std::swap(u16be[i], u16be[i + 1]);
		for (const level *l : all)
			for (size_t at : {0U, 1U}) {
				SCOPED_TRACE(std::string(l->name) + " round " +
				             std::to_string(round) + " at " + std::to_string(at));
				const bytes &wide = at == 0 ? u16 : u16be;
				for (size_t cut = 0; cut <= s.size(); cut++)
					(void)transcodedlike(&level::utf8_to_units, l, s.data(),
					                     cut, 2 * cut + 2, 2, at);
				for (size_t room = 0; room <= 2 * s.size(); room++)
					(void)transcodedlike(&level::utf8_to_units, l, s.data(),
					                     s.size(), room, 2, at);
				for (size_t cut = 0; cut <= wide.size(); cut++)
					(void)transcodedlike(&level::units_to_utf8, l, wide.data(),
					                     cut, 2 * cut + 2, 2, at);
				for (size_t room = 0; room <= 3 * wide.size() / 2; room++)
					(void)transcodedlike(&level::units_to_utf8, l, wide.data(),
					                     wide.size(), room, 2, at);
			}
		for (const level *l : all) {
			SCOPED_TRACE(std::string(l->name) + " round " + std::to_string(round) +
			             " from Latin-1");
			for (size_t cut = 0; cut <= tolatin.size(); cut++)
				(void)transcodedlike(&level::latin1_to_utf8, l, tolatin.data(), cut,
				                     2 * cut, 1, 0);
			for (size_t room = 0; room <= 2 * tolatin.size(); room++)
				(void)transcodedlike(&level::latin1_to_utf8, l, tolatin.data(),
				                     tolatin.size(), room, 1, 0);
		}
		for (const level *l : all)
			for (int lacking : lackings) {
				SCOPED_TRACE(std::string(l->name) + " round " +
				             std::to_string(round) + " to Latin-1");
				for (size_t cut = 0; cut <= tolatin.size(); cut++)
					(void)takenlike(l, tolatin.data(), cut, cut, lacking);
				for (size_t room = 0; room <= tolatin.size(); room++)
					(void)takenlike(l, tolatin.data(), tolatin.size(), room,
					                lacking);
			}
	}
}

// The form in use is one of those this processor runs.
TEST(Kernels, ChosenIsALevel)
{
	std::vector<const level *> all = forms();
	ASSERT_FALSE(all.empty());
	EXPECT_STREQ(all.front()->name, "portable");
	EXPECT_NE(std::find(all.begin(), all.end(), &kernels::chosen()), all.end());
	const char *simd = std::getenv("RUNEIO_SIMD");
	if (simd != nullptr && std::string(simd) == "0")
		EXPECT_EQ(&kernels::chosen(), all.front());
	else
		EXPECT_EQ(&kernels::chosen(), all.back());
}

}  // namespace
}  // namespace runeio::test
