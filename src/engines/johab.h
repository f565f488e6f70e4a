// The JOHAB engine: the Hangul syllables U+AC00..U+D7A3 by arithmetic on
// the bit fields of their two bytes,
//
//   1 iiiii mmmmm fffff      initial, medial and final jamo codes
//   U+AC00 + (initial * MEDIALS + medial) * FINALS + final
//
// each code taken to its jamo's index by the table (-1: a code that no
// syllable has), and every other sequence (symbols, hanja, lone jamo) by
// a double-byte table.
#ifndef RUNEIO_SRC_ENGINES_JOHAB_H
#define RUNEIO_SRC_ENGINES_JOHAB_H

#include "dbcs.h"

namespace runeio {

constexpr unsigned JAMO_BITS = 5;
constexpr unsigned JAMO_CODES = 1U << JAMO_BITS;
constexpr uint32_t SYLLABLE_FIRST = 0xAC00;
constexpr uint32_t MEDIALS = 21, FINALS = 28, SYLLABLES = 19 * MEDIALS * FINALS;
constexpr unsigned char HANGUL_BIT = 0x80;  // set in the lead byte of every syllable

struct johab_table {
	dbcs_table two;
	const int8_t *initial, *medial, *final;  // [JAMO_CODES] each: the index of each code
};

// The syllable the pair a b spells, or 0.
template <const johab_table &T> constexpr rune johab_syllable(unsigned char a, unsigned char b)
{
	unsigned v = unsigned{a} << 8 | b;
	int i = T.initial[v >> (2 * JAMO_BITS) & (JAMO_CODES - 1)];
	int m = T.medial[v >> JAMO_BITS & (JAMO_CODES - 1)];
	int f = T.final[v & (JAMO_CODES - 1)];
	if ((a & HANGUL_BIT) == 0 || i < 0 || m < 0 || f < 0)
		return 0;
	return static_cast<rune>(SYLLABLE_FIRST +
	                         (static_cast<uint32_t>(i) * MEDIALS + static_cast<uint32_t>(m)) *
	                                 FINALS +
	                         static_cast<uint32_t>(f));
}

// Whether some syllable starts with byte a.
template <const johab_table &T> constexpr bool johab_lead(unsigned char a)
{
	return (a & HANGUL_BIT) != 0 && T.initial[a >> (2 * JAMO_BITS - 8) & (JAMO_CODES - 1)] >= 0;
}

template <const johab_table &T> rune johab_first(const unsigned char *s, size_t n, size_t *len)
{
	if (johab_lead<T>(s[0])) {
		if (n == 1)
			return reject(0, len);
		rune h = johab_syllable<T>(s[0], s[1]);
		if (h != 0)
			return accept(h, DBCS_MAX, len);
	}
	return dbcs_lookup(T.two, s, n, len);
}

// The code of a jamo index in one field's table.
constexpr unsigned jamocode(const int8_t *codes, uint32_t index)
{
	unsigned c = 0;
	while (c < JAMO_CODES && codes[c] != static_cast<int>(index))
		c++;
	return c;
}

template <const johab_table &T>
int johab_encode(rune r, unsigned char *s, size_t size, unsigned char **end)
{
	auto u = static_cast<uint32_t>(r);
	if (r < 0 || u < SYLLABLE_FIRST || u >= SYLLABLE_FIRST + SYLLABLES)
		return putpacked(lookup(T.two.encode, r), s, size, end);
	u -= SYLLABLE_FIRST;
	unsigned v = 1U << (3 * JAMO_BITS) |
	             jamocode(T.initial, u / FINALS / MEDIALS) << (2 * JAMO_BITS) |
	             jamocode(T.medial, u / FINALS % MEDIALS) << JAMO_BITS |
	             jamocode(T.final, u % FINALS);
	return putpacked(static_cast<uint16_t>(v), s, size, end);
}

template <const johab_table &T>
size_t johab_decoderun(rune *d, size_t room, const unsigned char *s, size_t n, size_t *used)
{
	return decodeeach<johab_first<T>>(nullptr, d, room, s, n, used);
}

// No byte a syllable begins with is ASCII: a table that reads ASCII as
// itself has its runs copied.
template <const johab_table &T>
kernels::transcoded johab_decodeutf8(unsigned char *d, size_t room, const unsigned char *s,
                                     size_t n, size_t, size_t)
{
	return decodeeachutf8<johab_first<T>, asciiof(T.two.single)>(nullptr, d, room, s, n);
}

template <const johab_table &T>
constexpr runcodecs johab_runs = {johab_first<T>,  johab_decoderun<T>,
                                  johab_encode<T>, encodeeach<johab_encode<T>, DBCS_MAX>,
                                  nullptr,         johab_decodeutf8<T>};

}  // namespace runeio

#endif
