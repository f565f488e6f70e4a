// runeconv's detection of an input's encoding (see detect.h).
#include "detect.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "frune.h"
#include "runebuf.h"
#include "runeconv.h"

#if RUNECONV_UCHARDET
#include <uchardet/uchardet.h>
#endif

namespace runeconv {
namespace {

constexpr unsigned char ASCII_END = 0x80;
constexpr unsigned char ESC = 0x1B;
constexpr rune C1_FIRST = 0x80;
constexpr rune C1_LAST = 0x9F;
constexpr size_t SLURP_CHUNK = 1 << 16;
constexpr unsigned long long ALL = ~0ULL;

// The records whose mark decides, the longer mark first where one begins
// another (FF FE 00 00 before FF FE).
const char *const marked[] = {"UTF-32LE", "UTF-32BE", "UTF-8", "UTF-16LE", "UTF-16BE"};

// A guess and the wider record a text it reads with invalid bytes or C1
// controls may be in: the Windows code page or the extension that fills
// its gaps.
const struct {
	const char *guess, *wider;
} widening[] = {
	{"ISO-8859-1", "CP1252"}, {"ISO-8859-7", "CP1253"}, {"ISO-8859-9", "CP1254"},
	{"ISO-8859-8", "CP1255"}, {"EUC-KR", "CP949"},      {"GB2312", "GBK"},
	{"GBK", "GB18030"},       {"SHIFT_JIS", "CP932"},   {"BIG5", "BIG5-HKSCS"},
};

// The bytes of the n at s that form no character under rl, read as
// runeconv reads them (one problem per maximal subpart, and one for a text
// that ends inside a sequence with no byte left to blame), and with c1
// those that read as C1 controls too, which no text has and a wrong guess
// of a single-byte or EUC codeset gives.  Counting stops at enough.
unsigned long long invalidbytes(const runelocale *rl, const unsigned char *s, size_t n, bool c1,
                                unsigned long long enough)
{
	unsigned long long bad = 0;
	runestate st{};
	const unsigned char *p = s, *end = s + n;
	while (bad < enough) {
		rune r = 0, *d = &r;
		const unsigned char *at = p;
		runeread rd{};
		int res = runedecode(&d, d + 1, &p, end, RUNE_FINAL, &rd, &st, rl);
		if (res == RUNE_INVALID) {
			bad += rd.prefix > 0 ? rd.prefix : 1;
			if (rd.prefix == 0)  // the end of the text
				break;
			p += rd.prefix - rd.len;
		} else if (d != &r) {
			if (c1 && r >= C1_FIRST && r <= C1_LAST)
				bad += static_cast<unsigned long long>(p - at);
		} else if (res == RUNE_OK) {
			break;
		}
	}
	return bad;
}

bool bymark(const unsigned char *s, size_t n, detection &d)
{
	for (const char *name : marked) {
		const runelocale *rl = findrunelocale(name);
		unsigned char m[RUNE_MAX_BYTES];
		size_t len = rl != nullptr ? markof(rl, m) : 0;
		if (len > 0 && len <= n && std::memcmp(s, m, len) == 0) {
			d.sure = detection::mark;
			d.rl = rl;
			d.marklen = len;
			return true;
		}
	}
	return false;
}

bool byutf8(const unsigned char *s, size_t n, detection &d)
{
	d.rl = findrunelocale("UTF-8");
	if (d.rl == nullptr)
		return false;
	if (n == 0)
		d.sure = detection::empty;
	else if (std::all_of(s, s + n, [](unsigned char c) { return c < ASCII_END; }))
		d.sure = detection::ascii;
	else if (invalidbytes(d.rl, s, n, false, 1) == 0)
		d.sure = detection::utf8;
	else
		d.rl = nullptr;
	return d.rl != nullptr;
}

}  // namespace

// The detector's guess, or a wider record that reads the input cleanly
// where the guess does not.
detection fromguess(const char *guess, const unsigned char *s, size_t n)
{
	detection d;
	if (guess == nullptr || *guess == '\0') {
		d.why = "not UTF-8, and the detector could not tell";
		return d;
	}
	const runelocale *rl = findrunecodec(guess);
	if (rl == nullptr) {
		d.why = std::string("not UTF-8; the detector says ") + guess +
		        (errno == ENOTSUP ? ", which this build cannot read"
		                          : ", which has no record here");
		return d;
	}
	d.rl = rl;
	d.invalid = invalidbytes(rl, s, n, true, ALL);
	for (const runelocale *at = rl; d.invalid != 0 && at != nullptr;) {
		const runelocale *next = nullptr;
		for (const auto &w : widening)
			if (std::strcmp(w.guess, at->codeset) == 0)
				next = findrunelocale(w.wider);
		if (next != nullptr && invalidbytes(next, s, n, true, 1) == 0) {
			d.rl = next;
			d.invalid = 0;
		}
		at = next;
	}
	d.sure = d.invalid == 0 ? detection::clean : detection::doubtful;
	return d;
}

namespace {

#if RUNECONV_UCHARDET
std::string guess(const unsigned char *s, size_t n)
{
	uchardet_t ud = uchardet_new();
	if (ud == nullptr)
		return "";
	// Handed in pieces, as its own command hands it a file: it is slower
	// on one large piece.
	int err = 0;
	for (size_t at = 0; at < n && err == 0; at += SLURP_CHUNK)
		err = uchardet_handle_data(ud, reinterpret_cast<const char *>(s + at),
		                           std::min(SLURP_CHUNK, n - at));
	std::string out;
	if (err == 0) {
		uchardet_data_end(ud);
		out = uchardet_get_charset(ud);
	}
	uchardet_delete(ud);
	return out;
}
#endif

}  // namespace

#if RUNECONV_UCHARDET
const bool detector = true;
#else
const bool detector = false;
#endif

// ASCII text with escapes may be in a stateful encoding (ISO-2022-JP
// mail): the detector is asked, and a guess of one that reads the text
// cleanly is taken over ASCII.
detection detect(const unsigned char *s, size_t n)
{
	detection d;
	if (bymark(s, n, d))
		return d;
	bool utf8 = byutf8(s, n, d);
	if (utf8 && (d.sure != detection::ascii || std::memchr(s, ESC, n) == nullptr))
		return d;
#if RUNECONV_UCHARDET
	detection g = fromguess(guess(s, n).c_str(), s, n);
	if (!utf8 || (g.sure == detection::clean && g.rl->stateful != nullptr))
		return g;
#else
	if (!utf8)
		d.why = "not UTF-8, and no detector is built in (libuchardet)";
#endif
	return d;
}

std::string sureness(const detection &d)
{
	switch (d.sure) {
	case detection::mark:
		return "byte-order mark";
	case detection::empty:
		return "empty";
	case detection::ascii:
		return "ASCII only";
	case detection::utf8:
		return "valid UTF-8";
	case detection::clean:
		return "detected, reads cleanly";
	case detection::doubtful:
		return "detected, " + std::to_string(d.invalid) +
		       (d.invalid == 1 ? " byte" : " bytes") + " invalid or C1 controls";
	case detection::undecided:
		break;
	}
	return d.why;
}

bool slurp(FILE *in, std::vector<unsigned char> &buf)
{
	buf.clear();
	for (;;) {
		size_t at = buf.size();
		buf.resize(at + SLURP_CHUNK);
		size_t got = std::fread(buf.data() + at, 1, SLURP_CHUNK, in);
		buf.resize(at + got);
		if (got < SLURP_CHUNK)
			return std::ferror(in) == 0;
	}
}

}  // namespace runeconv
