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
constexpr unsigned char SPACE = 0x20;
constexpr unsigned char DEL = 0x7F;
constexpr rune C1_FIRST = 0x80;
constexpr rune C1_LAST = 0x9F;
constexpr rune NONCHARACTER = 0xFFFE;  // and U+FFFF
constexpr rune PRIVATE_FIRST = 0xE000;
constexpr rune PRIVATE_LAST = 0xF8FF;
constexpr rune BOX_FIRST = 0x2500;
constexpr rune BOX_LAST = 0x257F;
constexpr size_t DETECTOR_CHUNK = 1 << 16;
constexpr size_t RUN_RUNES = 256;  // decoded at a time
constexpr size_t MIB = size_t{1} << 20;
constexpr unsigned long long ALL = ~0ULL;

// The records whose mark decides, the longer mark first where one begins
// another (FF FE 00 00 before FF FE).
const char *const marked[] = {"UTF-32LE", "UTF-32BE", "UTF-8", "UTF-16LE", "UTF-16BE"};

// The records told by their NUL bytes, each with its code unit's width
// and the place of the unit's high byte, UTF-32 first: its text read as
// UTF-16 holds U+0000.
const struct {
	const char *codeset;
	size_t width, high;
} widths[] = {{"UTF-32LE", 4, 3}, {"UTF-32BE", 4, 0}, {"UTF-16LE", 2, 1}, {"UTF-16BE", 2, 0}};

// A rune, after the rune prev, that a detection did not expect of a text.
using oddfn = bool (*)(rune prev, rune r);

bool isc1(rune, rune r) { return r >= C1_FIRST && r <= C1_LAST; }

bool isboxdrawing(rune, rune r) { return r >= BOX_FIRST && r <= BOX_LAST; }

// A guess and the wider record a text it misreads may be in: the Windows
// code page or the extension that fills its gaps, where it reads invalid
// bytes or C1 controls; KOI8-U, whose Ukrainian letters KOI8-R reads as
// box drawing, where it reads box drawing and KOI8-U none.
const struct {
	const char *guess, *wider;
	oddfn misread;  // null: invalid bytes or C1 controls
} widening[] = {
	{"ISO-8859-1", "CP1252", nullptr}, {"ISO-8859-7", "CP1253", nullptr},
	{"ISO-8859-9", "CP1254", nullptr}, {"ISO-8859-8", "CP1255", nullptr},
	{"EUC-KR", "CP949", nullptr},      {"GB2312", "GBK", nullptr},
	{"GBK", "GB18030", nullptr},       {"SHIFT_JIS", "CP932", nullptr},
	{"BIG5", "BIG5-HKSCS", nullptr},   {"KOI8-R", "KOI8-U", isboxdrawing},
};

// What no text holds: U+0000 and the other controls but TAB, LF, VT, FF
// and CR, DEL, the C1 controls, the noncharacters U+FFFE and U+FFFF, and
// (seldom) the private use area, where UTF-16 read in the wrong byte
// order falls often.
bool nottext(rune prev, rune r)
{
	bool space = r >= '\t' && r <= '\r';
	return (r < SPACE && !space) || r == DEL || isc1(prev, r) || (r & ~1) == NONCHARACTER ||
	       (r >= PRIVATE_FIRST && r <= PRIVATE_LAST);
}

// ESC $ designates a multibyte set (ISO-2022-JP, -KR, -CN).
bool escapesmultibyte(rune prev, rune r) { return prev == ESC && r == '$'; }

struct scanned {
	unsigned long long bad = 0;  // bytes invalid, or of odd runes
	size_t first = 0;            // where the first of them begins
	bool invalid = false;        // it is invalid, not odd
	size_t end = 0;              // where reading stopped: the end, a cut
	                             // sequence (not final), or enough bad bytes
};

// One result of a reading under rl, from p, counted in sc: a rune,
// which odd may find odd after prev, or the bytes of one problem (one per
// maximal subpart, and one for a text that ends inside a sequence with no
// byte left to blame), as runeconv reads them.  False when nothing more
// can be read.
bool step(const runelocale *rl, const unsigned char *s, const unsigned char *&p,
          const unsigned char *end, int flags, oddfn odd, runestate &st, rune &prev, scanned &sc)
{
	rune r = 0, *d = &r;
	const unsigned char *at = p;
	runeread rd{};
	int res = runedecode(&d, d + 1, &p, end, flags, &rd, &st, rl);
	size_t len = 0;
	if (res == RUNE_INVALID) {
		len = rd.prefix > 0 ? rd.prefix : 1;
		at = p - rd.len;
		p += rd.prefix - rd.len;
	} else if (d != &r) {
		len = odd != nullptr && odd(prev, r) ? static_cast<size_t>(p - at) : 0;
		prev = r;
	} else if (res != RUNE_SHORTDST) {
		return false;
	}
	if (len > 0 && sc.bad == 0) {
		sc.first = static_cast<size_t>(at - s);
		sc.invalid = res == RUNE_INVALID;
	}
	sc.bad += len;
	return res != RUNE_INVALID || rd.prefix > 0;  // else the end of the text
}

// Whether odd finds none of the runes from r to end odd, after prev.
bool plain(const rune *r, const rune *end, oddfn odd, rune prev)
{
	for (; odd != nullptr && r < end; prev = *r++)
		if (odd(prev, *r))
			return false;
	return true;
}

// The bytes of the n at s that are bad under rl, read from the state st
// after the rune prev, which it updates, with flags for runedecode:
// runs of runes at a time, and a run that holds something bad again one
// result at a time (step).  Counting stops at enough.
scanned scan(const runelocale *rl, const unsigned char *s, size_t n, int flags, oddfn odd,
             runestate &st, rune &prev, unsigned long long enough)
{
	scanned sc;
	const unsigned char *p = s, *end = s + n;
	for (bool more = true; more && sc.bad < enough;) {
		rune run[RUN_RUNES], *d = run;
		const unsigned char *from = p;
		const runestate was = st;
		int res = runedecode(&d, run + RUN_RUNES, &p, end, flags, nullptr, &st, rl);
		if (res != RUNE_INVALID && plain(run, d, odd, prev)) {
			prev = d > run ? d[-1] : prev;
			more = res == RUNE_SHORTDST;
			continue;
		}
		p = from;
		st = was;
		for (auto k = d - run; more && k >= 0 && sc.bad < enough; k--)
			more = step(rl, s, p, end, flags, odd, st, prev, sc);
	}
	sc.end = static_cast<size_t>(p - s);
	return sc;
}

// The bytes of the n at s that scan finds bad, read from the start; the
// bytes of a sequence cut by their end are not, unless whole.
unsigned long long invalidbytes(const runelocale *rl, const unsigned char *s, size_t n, bool whole,
                                oddfn odd, unsigned long long enough)
{
	runestate st{};
	rune prev = -1;
	return scan(rl, s, n, whole ? RUNE_FINAL : 0, odd, st, prev, enough).bad;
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

bool textbyte(unsigned char c)
{
	return (c >= SPACE && c < DEL) || c == '\t' || c == '\n' || c == '\r';
}

// Whether the NUL bytes of the n at s stand where a text's do in code
// units of width bytes whose high byte is at high: ASCII and Latin-1
// have a NUL high byte, and no fewer units have one than have a NUL low
// byte (U+0100, U+4E00).  Units of ASCII text bytes, where they are not fewer
// than those with a NUL high byte, are ASCII text with NUL bytes in it.
bool nulpattern(const unsigned char *s, size_t n, size_t width, size_t high)
{
	size_t highnul = 0, lownul = 0, wide = 0, asciilike = 0;
	for (size_t i = 0; i + width <= n; i += width) {
		const unsigned char *u = s + i;
		highnul += u[high] == 0 ? 1U : 0U;
		lownul += u[width - 1 - high] == 0 ? 1U : 0U;
		if (u[high] != 0) {
			wide++;
			asciilike += std::all_of(u, u + width, textbyte) ? 1U : 0U;
		}
	}
	return highnul > 0 && highnul >= lownul && (asciilike < wide || wide < highnul);
}

// UTF-32 or UTF-16 without a mark: the NUL bytes fit its pattern, and it
// reads the bytes as text.
bool bywidth(const unsigned char *s, size_t n, bool whole, detection &d)
{
	for (const auto &w : widths) {
		const runelocale *rl = findrunelocale(w.codeset);
		if (rl != nullptr && nulpattern(s, n, w.width, w.high) &&
		    invalidbytes(rl, s, n, whole, nottext, 1) == 0) {
			d.sure = detection::pattern;
			d.rl = rl;
			return true;
		}
	}
	return false;
}

bool asciibyte(unsigned char c) { return c < ASCII_END; }

}  // namespace

// The detector's guess, or a wider record that reads the input cleanly
// where the guess does not.
detection fromguess(const char *guess, const unsigned char *s, size_t n, bool whole)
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
	d.invalid = invalidbytes(rl, s, n, whole, isc1, ALL);
	for (const runelocale *at = rl; at != nullptr;) {
		const runelocale *next = nullptr;
		oddfn odd = isc1;
		bool misread = false;
		for (const auto &w : widening) {
			if (std::strcmp(w.guess, at->codeset) != 0)
				continue;
			next = findrunelocale(w.wider);
			odd = w.misread != nullptr ? w.misread : isc1;
			misread = w.misread != nullptr ? invalidbytes(at, s, n, whole, odd, 1) != 0
			                               : d.invalid != 0;
		}
		if (next != nullptr && misread && invalidbytes(next, s, n, whole, odd, 1) == 0) {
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
	for (size_t at = 0; at < n && err == 0; at += DETECTOR_CHUNK)
		err = uchardet_handle_data(ud, reinterpret_cast<const char *>(s + at),
		                           std::min(DETECTOR_CHUNK, n - at));
	std::string out;
	if (err == 0) {
		uchardet_data_end(ud);
		out = uchardet_get_charset(ud);
	}
	uchardet_delete(ud);
	return out;
}
#endif

// UTF-8 (valid, ASCII only, or empty) for the n bytes at s, where UTF-8
// has a record.
bool byutf8(const unsigned char *s, size_t n, bool whole, bool ascii, detection &d)
{
	const runelocale *rl = findrunelocale("UTF-8");
	if (rl == nullptr || (!ascii && invalidbytes(rl, s, n, whole, nullptr, 1) != 0))
		return false;
	d.rl = rl;
	d.sure = n == 0 ? detection::empty : ascii ? detection::ascii : detection::utf8;
	return true;
}

// ASCII text with escapes may be in a stateful encoding (ISO-2022-JP
// mail): the detector is asked, and a guess of one that reads the text
// cleanly is taken over ASCII.  UTF-16 and UTF-32 text is often ASCII
// (with NUL bytes) but seldom valid UTF-8 with other characters.
detection decide(const unsigned char *s, size_t n, bool whole)
{
	detection d;
	if (bymark(s, n, d))
		return d;
	if (n > 0 && std::all_of(s, s + n, [](unsigned char c) { return c == 0; })) {
		d.why = "only NUL bytes, which are no text";
		return d;
	}
	bool ascii = std::all_of(s, s + n, asciibyte);
	if (!ascii && byutf8(s, n, whole, ascii, d))
		return d;
	if (bywidth(s, n, whole, d))
		return d;
	bool utf8 = ascii && byutf8(s, n, whole, ascii, d);
	if (utf8 && std::memchr(s, ESC, n) == nullptr)
		return d;
#if RUNECONV_UCHARDET
	detection g = fromguess(guess(s, n).c_str(), s, n, whole);
	if (!utf8 || (g.sure == detection::clean && g.rl->stateful != nullptr))
		return g;
#else
	if (!utf8)
		d.why = "not UTF-8, and no detector is built in (libuchardet)";
#endif
	return d;
}

}  // namespace

#if RUNECONV_UCHARDET
const bool detector = true;
#else
const bool detector = false;
#endif

detection detect(const unsigned char *s, size_t n, bool whole)
{
	detection d = decide(s, n, whole);
	d.partial = !whole;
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
	case detection::pattern:
		return "no mark, by its NUL bytes";
	case detection::clean:
		return "detected, reads cleanly";
	case detection::doubtful:
		return "detected, " + std::to_string(d.invalid) +
		       (d.invalid == 1 ? " byte" : " bytes") + " invalid or C1 controls" +
		       (d.partial ? " in its first " + std::to_string(SAMPLE_BYTES / MIB) + " MiB"
		                  : "");
	case detection::undecided:
		break;
	}
	return d.why;
}

namespace {

// What breaks a detection past the bytes it was told from, beyond bytes
// that are invalid under its record; and how a message says so.
oddfn oddity(const detection &d)
{
	switch (d.sure) {
	case detection::ascii:
		return escapesmultibyte;
	case detection::utf8:
		return nullptr;
	default:
		return isc1;
	}
}

const char *oddname(const detection &d)
{
	return d.sure == detection::ascii ? " escapes to a multibyte set (ESC $)"
	                                  : " reads as a C1 control in it";
}

}  // namespace

bool confirmation::needed(const detection &d)
{
	return d.partial && d.sure != detection::mark && d.sure != detection::doubtful;
}

confirmation::confirmation(detection &d) : d_(d) {}

// Reads work_, whose last n bytes are new; how many of those the
// detection holds for.
size_t confirmation::read(size_t n, bool final, unsigned long long enough)
{
	scanned sc = scan(d_.rl, work_.data(), work_.size(), final ? RUNE_FINAL : 0, oddity(d_),
	                  st_, prev_, enough);
	if (sc.bad >= enough) {
		why = std::string("detected as ") + d_.rl->codeset + " from its first " +
		      std::to_string(SAMPLE_BYTES / MIB) + " MiB, but byte offset " +
		      std::to_string(at_ + sc.first) +
		      (sc.invalid ? " is invalid in it" : oddname(d_));
		size_t carried = work_.size() - n;
		return sc.first > carried ? sc.first - carried : 0;
	}
	auto end = work_.begin() + static_cast<std::ptrdiff_t>(sc.end);
	if (d_.sure == detection::ascii && !std::all_of(work_.begin(), end, asciibyte))
		d_.sure = detection::utf8;
	at_ += sc.end;
	work_.erase(work_.begin(), end);
	return n;
}

void confirmation::skim(const unsigned char *s, size_t n)
{
	work_.insert(work_.end(), s, s + n);
	(void)read(n, false, ALL);
}

size_t confirmation::hold(const unsigned char *s, size_t n, bool final)
{
	if (!why.empty())
		return 0;
	work_.insert(work_.end(), s, s + n);
	return read(n, final, 1);
}

sampled::~sampled()
{
	if (stream_ != nullptr)
		std::fclose(stream_);
}

bool sampled::read()
{
	sample_.resize(SAMPLE_BYTES);
	size_t got = std::fread(sample_.data(), 1, SAMPLE_BYTES, in_);
	sample_.resize(got);
	if (std::ferror(in_) != 0)
		return false;
	// An input of exactly the sample's size ends with it.
	int c = got < SAMPLE_BYTES ? EOF : std::getc(in_);
	ended_ = c == EOF;
	if (c != EOF)
		(void)std::ungetc(c, in_);
	return std::ferror(in_) == 0;
}

FILE *sampled::open(detection &d)
{
	if (!ended_ && confirmation::needed(d)) {
		conf_ = std::make_unique<confirmation>(d);
		conf_->skim(sample_.data(), sample_.size());
	}
	cookie_io_functions_t io{readcookie, nullptr, nullptr, nullptr};
	stream_ = fopencookie(this, "r", io);
	return stream_;
}

ssize_t sampled::readcookie(void *cookie, char *buf, size_t size)
{
	return static_cast<sampled *>(cookie)->next(reinterpret_cast<unsigned char *>(buf), size);
}

ssize_t sampled::next(unsigned char *buf, size_t size)
{
	if (served_ < sample_.size()) {
		size_t n = std::min(size, sample_.size() - served_);
		std::memcpy(buf, sample_.data() + served_, n);
		served_ += n;
		return static_cast<ssize_t>(n);
	}
	size_t got = 0;
	if (error_ == 0 && !ended_) {
		got = std::fread(buf, 1, size, in_);
		ended_ = got < size;
		if (std::ferror(in_) != 0)
			error_ = errno != 0 ? errno : EIO;
		size_t held = conf_ != nullptr ? conf_->hold(buf, got, ended_ && error_ == 0) : got;
		if (held < got || !broken().empty()) {
			error_ = EILSEQ;
			got = held;
		}
	}
	if (got == 0 && error_ != 0) {
		errno = error_;
		return -1;
	}
	return static_cast<ssize_t>(got);
}

}  // namespace runeconv
