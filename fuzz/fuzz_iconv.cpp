// The records against the C library's iconv.  The input is decoded under a
// record of runelocales[] whose codeset iconv can convert from (records it
// cannot open are left to the other targets), with freadrune or fgetrune,
// and each result is checked against iconv to UTF-32LE, which is strict:
//   a rune's bytes are exactly one character to iconv, and that character
//     is the rune;
//   no bad result's byte begins a character of the bytes after it, and a
//     rejected prefix of two or more bytes is to iconv an incomplete one;
//   walking the input as iconv converts it, a character at a time and one
//     byte on past each byte it rejects, gives the same results: one bad
//     result for each rejected byte.
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "check.h"
#include "choose.h"
#include "frune.h"

namespace {

// UTF-32LE: one character is this many bytes.
constexpr size_t UNIT = 4;

struct converter {
	const runelocale *rl;
	iconv_t cd;
};

// A converter to UTF-32LE for each record whose codeset iconv knows.
class converters {
public:
	converters()
	{
		for (size_t i = 0; runelocales[i] != nullptr; i++) {
			iconv_t cd = iconv_open("UTF-32LE", runelocales[i]->codeset);
			// NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open's failure
			if (cd != reinterpret_cast<iconv_t>(-1)) {
				list_.push_back({runelocales[i], cd});
				records_.push_back(runelocales[i]);
			}
		}
	}
	converters(const converters &) = delete;
	converters &operator=(const converters &) = delete;
	~converters()
	{
		for (const converter &c : list_)
			iconv_close(c.cd);
	}
	const std::vector<converter> &list() const { return list_; }
	const std::vector<const runelocale *> &records() const { return records_; }

private:
	std::vector<converter> list_;
	std::vector<const runelocale *> records_;
};

// What iconv answers for the bytes at s, from its initial state.
struct answer {
	size_t used;   // bytes converted
	size_t chars;  // characters out
	rune first;    // the first of them
	int error;     // errno of a stop before the end of s: EILSEQ, EINVAL, E2BIG; 0 for none
};

// Converts the n bytes at s, into room for at most max characters.
answer convert(iconv_t cd, const unsigned char *s, size_t n, size_t max)
{
	unsigned char out[2 * UNIT] = {};
	iconv(cd, nullptr, nullptr, nullptr, nullptr);
	char *in = reinterpret_cast<char *>(const_cast<unsigned char *>(s));
	char *o = reinterpret_cast<char *>(out);
	size_t inleft = n, outleft = max * UNIT;
	answer a{};
	// The second call gives out a character the converter held back.
	if (iconv(cd, &in, &inleft, &o, &outleft) == static_cast<size_t>(-1) ||
	    iconv(cd, nullptr, nullptr, &o, &outleft) == static_cast<size_t>(-1))
		a.error = errno;
	a.used = n - inleft;
	a.chars = (max * UNIT - outleft) / UNIT;
	a.first = static_cast<rune>(
		static_cast<uint32_t>(out[0]) | static_cast<uint32_t>(out[1]) << 8 |
		static_cast<uint32_t>(out[2]) << 16 | static_cast<uint32_t>(out[3]) << 24);
	return a;
}

// Whether the n bytes at s are exactly one character to iconv, and which.
bool character(iconv_t cd, const unsigned char *s, size_t n, rune *r)
{
	answer a = convert(cd, s, n, 2);
	*r = a.first;
	return a.error == 0 && a.used == n && a.chars == 1;
}

// The result under one converter and how many bytes it consumed.
struct result {
	rune r;
	size_t len;
};

void check_rune(iconv_t cd, result got, const unsigned char *s)
{
	rune r = 0;
	FUZZ_CHECK(character(cd, s, got.len, &r) && r == got.r);
}

void check_bad(iconv_t cd, const unsigned char *s, size_t left)
{
	rune r = 0;
	for (size_t k = 1; k <= left && k <= RUNE_MAX_BYTES; k++)
		FUZZ_CHECK(!character(cd, s, k, &r));
}

// The rejected prefix is the next bytes, and iconv takes one of two or
// more bytes for no character: an incomplete one, or in UTF-16 and UTF-32,
// whose rejections cover whole units, an illegal unit.  (That it is the
// longest cannot be asked of iconv, which calls some illegal prefixes
// incomplete: in UTF-8, ED A0 and F5.)
void check_prefix(iconv_t cd, const runeread &rd, const unsigned char *s, size_t left)
{
	FUZZ_CHECK(rd.prefix >= 1 && rd.prefix <= left && std::memcmp(rd.bytes, s, rd.prefix) == 0);
	if (rd.prefix >= 2) {
		int error = convert(cd, s, rd.prefix, 1).error;
		FUZZ_CHECK(error == EINVAL || error == EILSEQ);
	}
}

// The next result walking as iconv does, one character at a time: the
// shortest run of bytes that is one character to it, or a bad result for
// a byte that begins none.  (The shortest, because converters that compose
// a letter with a following mark, as CP1255's and CP1258's do, hold the
// letter back to look at the next byte; a stateless decoder reads each
// byte as its own rune.)
result walk(iconv_t cd, const runelocale *rl, const unsigned char *s, size_t left)
{
	for (size_t k = 1; k <= left && k <= RUNE_MAX_BYTES; k++) {
		answer a = convert(cd, s, k, 2);
		if (a.error == 0 && a.used == k && a.chars == 1)
			return {a.first, k};
		if (a.error != EINVAL)
			break;
	}
	return {rl->badrune, 1};
}

}  // namespace

// The first byte chooses the call (its low bit: fgetrune when set, else
// freadrune), the second the buffering, the next the record.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	static const converters all;
	fuzz::begin(data, size, nullptr, all.records());
	constexpr size_t LEAD = 2 + fuzz::CHOICE_BYTES;
	if (size < LEAD + 1 || all.list().empty())
		return 0;
	const runelocale *rl = fuzz::record(fuzz::choice(data + 2));
	const converter &c = *std::find_if(all.list().begin(), all.list().end(),
	                                   [rl](const converter &k) { return k.rl == rl; });
	bool current = (data[0] & 1) != 0;
	fuzz::stream f(fmemopen(const_cast<uint8_t *>(data + LEAD), size - LEAD, "r"), data[1]);
	const unsigned char *s = data + LEAD;
	size_t left = size - LEAD;
	const runelocale *saved = _CurrentRuneLocale;
	_CurrentRuneLocale = c.rl;

	for (;;) {
		runeread rd{};
		result got{};
		if (current) {
			long at = std::ftell(f);
			got.r = fgetrune(f);
			got.len = static_cast<size_t>(std::ftell(f) - at);
		} else {
			got.r = freadrune(&rd, f, c.rl);
			got.len = rd.len;
		}
		if (got.r == EOF)
			break;
		FUZZ_CHECK(got.len >= 1 && got.len <= left);
		result want = walk(c.cd, c.rl, s, left);
		FUZZ_CHECK(got.r == want.r && got.len == want.len);
		if (got.r != c.rl->badrune) {
			check_rune(c.cd, got, s);
		} else {
			check_bad(c.cd, s, left);
			if (!current)
				check_prefix(c.cd, rd, s, left);
		}
		s += got.len, left -= got.len;
	}
	FUZZ_CHECK(left == 0 && std::feof(f) && !std::ferror(f));
	_CurrentRuneLocale = saved;
	return 0;
}
