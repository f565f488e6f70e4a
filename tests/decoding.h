// What a record's decoders answer for an offer of bytes, in one form for
// comparing: the byte-at-a-time decoder's answer, checked against the
// one-call decoder's on the same bytes and on the same bytes with more
// after them.
#ifndef RUNEIO_TESTS_DECODING_H
#define RUNEIO_TESTS_DECODING_H

#include <ostream>
#include <string>

#include "support.h"

namespace runeio::test {

constexpr rune B = RUNE_BAD;

inline std::string hex(const bytes &s)
{
	static const char digits[] = "0123456789ABCDEF";
	std::string out;
	for (unsigned char c : s) {
		if (!out.empty())
			out += ' ';
		out += digits[c >> 4];
		out += digits[c & 0xF];
	}
	return out;
}

// What decoderune says of bytes offered all at once: the rune with end -1,
// or BAD with the end offset (0: a proper prefix, more bytes could
// complete it).  disagreement is empty unless decodefirst answered the
// same bytes otherwise; it takes part in ==, so that every comparison of
// an answer checks both decoders.
struct answer {
	rune r;
	ptrdiff_t end;
	std::string disagreement{};
	bool operator==(const answer &) const = default;
};

inline std::ostream &operator<<(std::ostream &os, const answer &a)
{
	os << a.r << "@" << a.end;
	if (!a.disagreement.empty())
		os << " (" << a.disagreement << ")";
	return os;
}

// The first rune of s as the byte-at-a-time protocol finds it: its value
// and length, or BAD and the rejected prefix, or BAD and 0 when all of s
// is a proper prefix.
struct firstrune {
	rune r;
	size_t len;
	bool operator==(const firstrune &) const = default;
};

inline firstrune stepped(const runelocale &rl, const bytes &s)
{
	for (size_t k = 1; k <= s.size(); k++) {
		const unsigned char *end = nullptr;
		rune r = rl.decoderune(s.data(), k, &end);
		if (r != rl.badrune)
			return {r, k};
		if (end != s.data())
			return {r, static_cast<size_t>(end - s.data())};
	}
	return {rl.badrune, 0};
}

inline firstrune onecall(const runelocale &rl, const bytes &s)
{
	size_t len = 0;
	rune r = rl.decodefirst(s.data(), s.size(), &len);
	return {r, len};
}

// Where decodefirst departs from stepping decoderune over s, and over s
// with a byte more when s already holds a whole answer; empty when
// nowhere (or the record has no decodefirst).
inline std::string disagreement(const runelocale &rl, const bytes &s)
{
	if (rl.decodefirst == nullptr)
		return {};
	firstrune want = stepped(rl, s);
	std::string out;
	auto check = [&](const bytes &offer) {
		firstrune got = onecall(rl, offer);
		if (got != want && out.empty())
			out = "decodefirst of " + hex(offer) + " gives " + std::to_string(got.r) +
			      " length " + std::to_string(got.len) + ", stepping " +
			      std::to_string(want.r) + " length " + std::to_string(want.len);
	};
	check(s);
	if (want.len != 0)
		for (const bytes &more : {"\x00"_b, "A"_b, "\x80"_b, "\xA1"_b, "\xFF"_b})
			check(s + more);
	return out;
}

inline answer decode(const runelocale &rl, const bytes &s)
{
	const unsigned char *end = nullptr;
	rune r = rl.decoderune(s.data(), s.size(), &end);
	return {r, r == rl.badrune ? end - s.data() : -1, disagreement(rl, s)};
}

}  // namespace runeio::test

#endif
