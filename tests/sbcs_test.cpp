// The single-byte engine's encoding map, derived from a decode table and
// a one-way list: each code point of the table is written as its lowest
// byte, the list overrides it and adds code points the table lacks.
#include <cstdint>

#include <gtest/gtest.h>

#include "engines/sbcs.h"

namespace {

using runeio::NOCHAR;
using runeio::oneway;

constexpr uint16_t packed(unsigned b) { return static_cast<uint16_t>(runeio::PACKED_BYTE | b); }

// Bytes 00-7F are themselves, 80 and 81 are both U+20AC, 82 is U+00E9,
// 83 is U+2122, 84 is U+0101; the rest are unmapped.
constexpr runeio::fixed<uint16_t, runeio::DECODE_BYTES> makedecode()
{
	runeio::fixed<uint16_t, runeio::DECODE_BYTES> t{};
	for (unsigned b = 0; b < runeio::DECODE_BYTES; b++)
		t.at[b] = b < 0x80 ? static_cast<uint16_t>(b) : NOCHAR;
	t.at[0x80] = 0x20AC;
	t.at[0x81] = 0x20AC;
	t.at[0x82] = 0xE9;
	t.at[0x83] = 0x2122;
	t.at[0x84] = 0x101;
	return t;
}

constexpr runeio::fixed<uint16_t, runeio::DECODE_BYTES> decode = makedecode();

template <const auto &List> constexpr uint16_t written(uint32_t cp)
{
	return runeio::lookup(runeio::sbcs_derived<decode, List>::map(), static_cast<rune>(cp));
}

TEST(sbcs_derived, WritesEachCodePointAsItsLowestByte)
{
	constexpr const auto &none = runeio::NO_ONEWAY<uint16_t>;
	for (unsigned b = 0; b < 0x80; b++)
		EXPECT_EQ(written<none>(b), packed(b)) << b;
	EXPECT_EQ(written<none>(0x20AC), packed(0x80));
	EXPECT_EQ(written<none>(0xE9), packed(0x82));
	EXPECT_EQ(written<none>(0x2122), packed(0x83));
	EXPECT_EQ(written<none>(0x80), 0);
	EXPECT_EQ(written<none>(0x2123), 0);
	EXPECT_EQ(written<none>(0x10FFFF), 0);
	EXPECT_EQ(runeio::lookup(runeio::sbcs_derived<decode, none>::map(), -1), 0);
}

// U+20AC written as 81, U+00E9 as "e" and a combining acute, U+0101 as
// nothing, U+00C0 and U+1F600 (in blocks the table leaves empty) as 41.
constexpr oneway<uint16_t> list[] = {
	{.cp = 0xC0, .cell = packed(0x41)},
	{.cp = 0xE9, .cell = 0x6583},
	{.cp = 0x101, .cell = 0},
	{.cp = 0x20AC, .cell = packed(0x81)},
	{.cp = 0x1F600, .cell = packed(0x41)},
};

TEST(sbcs_derived, TakesTheOneWayListOverTheTable)
{
	EXPECT_EQ(written<list>(0x20AC), packed(0x81));
	EXPECT_EQ(written<list>(0xE9), 0x6583);
	EXPECT_EQ(written<list>(0x101), 0);
	EXPECT_EQ(written<list>(0xC0), packed(0x41));
	EXPECT_EQ(written<list>(0x1F600), packed(0x41));
	EXPECT_EQ(written<list>(0x1F601), 0);
	EXPECT_EQ(written<list>(0x2122), packed(0x83));
	EXPECT_EQ(written<list>(0x41), packed(0x41));
}

// The map holds the empty block and one for each block a code point is
// written in: 00-1F, 20-3F, 40-5F, 60-7F, C0-DF, E0-FF, 100-11F, 2120-213F,
// 20A0-20BF and 1F600-1F61F.
TEST(sbcs_derived, HoldsOnlyTheBlocksWrittenIn)
{
	using derived = runeio::sbcs_derived<decode, list>;
	EXPECT_EQ(derived::nblocks, (0x1F600U >> runeio::BLOCK_BITS) + 1);
	EXPECT_EQ(derived::ncells, 11 * runeio::BLOCK);
}

}  // namespace
