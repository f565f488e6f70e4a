// runeconv's block loop: the input read in large blocks with fread, runs
// of clean results done in bulk, and every other result (a problem, or
// each result for a mode that shows them) taken one at a time exactly as
// the per-result loop takes it.
#include <sys/ioctl.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "runebuf.h"
#include "runeconv.h"

namespace runeconv {
namespace {

constexpr size_t RUNES = 1024;  // runes decoded at a time in a clean run
constexpr unsigned char ASCII_END = 0x80;

// Whether rl reads each ASCII byte alone as that character, in whatever
// state: a stateful record's bytes mean what its state says.
bool readsascii(const runelocale *rl)
{
	if (rl->stateful != nullptr)
		return false;
	for (unsigned char b = 0; b < ASCII_END; b++) {
		rune r = 0;
		rune *d = &r;
		const unsigned char *s = &b;
		if (runedecode(&d, d + 1, &s, s + 1, RUNE_FINAL, nullptr, nullptr, rl) != RUNE_OK ||
		    r != b)
			return false;
	}
	return true;
}

constexpr size_t ASCII_WIDEST = 4;  // bytes of an ASCII character in UTF-32

// rl's encoding of each ASCII character, all of one width.
struct asciicodes {
	size_t width = 0;   // 0: some character has none, or they differ in width
	bool self = false;  // each is its own byte
	unsigned char bytes[ASCII_END][ASCII_WIDEST] = {};
};

// (None for a stateful record, whose bytes depend on its state.)
asciicodes asciiof(const runelocale *rl)
{
	asciicodes a;
	if (rl->stateful != nullptr)
		return a;
	bool self = true;
	for (rune r = 0; r < ASCII_END; r++) {
		unsigned char *b = a.bytes[r];
		unsigned char buf[RUNE_MAX_BYTES];
		int n = rl->encoderune(r, buf, RUNE_MAX_BYTES, nullptr);
		if (n <= 0 || static_cast<size_t>(n) > ASCII_WIDEST ||
		    (r > 0 && static_cast<size_t>(n) != a.width))
			return {};
		a.width = static_cast<size_t>(n);
		std::memcpy(b, buf, a.width);
		self = self && n == 1 && b[0] == r;
	}
	a.self = self;
	return a;
}

// Whether rl is a Unicode form, whose decoder accepts only the shortest
// sequence of each character: the bytes it reads a character from are the
// bytes its encoder writes for it.
bool shortestform(const runelocale *rl)
{
	for (const char *name : {"UTF-8", "UTF-16LE", "UTF-16BE", "UTF-32LE", "UTF-32BE"})
		if (rl == findrunelocale(name))
			return true;
	return false;
}

constexpr uint64_t HIGH = 0x8080808080808080ULL;  // the top bit of each of 8 bytes

// The end of the run of ASCII bytes at p, eight at a time.
const unsigned char *asciirun(const unsigned char *p, const unsigned char *end)
{
	for (uint64_t w; end - p >= 8; p += 8) {
		std::memcpy(&w, p, 8);
		if ((w & HIGH) != 0)
			break;
	}
	while (p < end && *p < ASCII_END)
		p++;
	return p;
}

// Where the text at p, which does not begin with ASCII, turns to ASCII
// for long enough to be worth the ASCII path: the first of eight ASCII
// bytes in a row, counted eight at a time from p.  (A single ASCII byte
// between words is decoded with them.)
const unsigned char *stretch(const unsigned char *p, const unsigned char *end)
{
	for (uint64_t w; end - p >= 8; p += 8) {
		std::memcpy(&w, p, 8);
		if ((w & HIGH) == 0)
			return p;
	}
	return end;
}

constexpr size_t OUT = size_t{1} << 16;  // bytes of converted text held before a write

struct reader {
	run &rn;
	FILE *in;
	item &it;
	counts &here;
	bool ascii = false;  // FROM reads ASCII as ASCII, and TO writes it as toascii says
	asciicodes toascii;
	size_t batch = RUNES;  // runes decoded at a time: fewer after a problem
	// A character TO cannot encode is done in bulk too, when all its
	// problem asks is that the same be written for each (or nothing).
	bool substitutes = false;
	const rune *substitute = nullptr;  // what is written for it, if anything
	bool copy = false;    // FROM and TO are one Unicode form: the bytes are the text
	bool write = false;   // the mode writes clean text
	runestate from = {};  // of the input's decoding
	runestate &to;        // of the output's encoding: the run's, which putrune shares
	size_t held = 0;      // bytes of text in out
	rune runes[RUNES] = {};
	unsigned char out[OUT] = {};

	reader(run &rn_, FILE *in_, item &it_, counts &here_)
	    : rn(rn_), in(in_), it(it_), here(here_), to(rn_.tostate)
	{}
};

bool put(const reader &r, const unsigned char *p, size_t n)
{
	return fwrite_unlocked(p, 1, n, r.rn.out) == n;
}

// Writes out the text held.
bool drain(reader &r)
{
	bool ok = put(r, r.out, r.held);
	r.held = 0;
	return ok;
}

// Holds n bytes of text to write.
bool hold(reader &r, const unsigned char *p, size_t n)
{
	if (n > OUT - r.held && !drain(r))
		return false;
	if (n > OUT)
		return put(r, p, n);
	std::memcpy(r.out + r.held, p, n);
	r.held += n;
	return true;
}

// Holds the runes from s to end encoded in TO; false when a write failed
// or a rune has no encoding.
bool holdencoded(reader &r, const rune *s, const rune *end)
{
	for (;;) {
		unsigned char *d = r.out + r.held;
		int res = runeencode(&d, r.out + OUT, &s, end, &r.to, r.rn.o.to);
		r.held = static_cast<size_t>(d - r.out);
		if (res != RUNE_SHORTDST)
			return res == RUNE_OK;
		if (!drain(r))
			return false;
	}
}

// Holds the first n runes decoded, encoded in TO, with the substitute for
// those it cannot encode.
bool holdrunes(reader &r, size_t n)
{
	const rune *s = r.runes;
	const rune *end = r.runes + n;
	for (;;) {
		unsigned char *d = r.out + r.held;
		int res = runeencode(&d, r.out + OUT, &s, end, &r.to, r.rn.o.to);
		r.held = static_cast<size_t>(d - r.out);
		if (res == RUNE_OK)
			return true;
		if (res == RUNE_SHORTDST && !drain(r))
			return false;
		if (res == RUNE_UNENCODABLE && r.substitute != nullptr &&
		    !holdencoded(r, r.substitute, r.substitute + 1))
			return false;
	}
}

// Before the first character written, the byte-order mark when one is
// due, as putrune writes it.
bool begintext(reader &r)
{
	if (!r.rn.markdue)
		return true;
	r.rn.markdue = false;
	return holdencoded(r, &BYTE_ORDER_MARK, &BYTE_ORDER_MARK + 1);
}

// Holds the ASCII characters from p to q, encoded in TO.
bool holdascii(reader &r, const unsigned char *p, const unsigned char *q)
{
	if (!begintext(r))
		return false;
	const asciicodes &a = r.toascii;
	if (a.self)
		return hold(r, p, static_cast<size_t>(q - p));
	while (p < q) {
		size_t free = OUT - r.held;
		size_t room = free > ASCII_WIDEST ? (free - ASCII_WIDEST) / a.width : 0;
		if (room == 0 && !drain(r))
			return false;
		size_t n = room < static_cast<size_t>(q - p) ? room : static_cast<size_t>(q - p);
		unsigned char *d = r.out + r.held;
		for (size_t i = 0; i < n; i++, d += a.width)
			std::memcpy(d, a.bytes[p[i]], ASCII_WIDEST);
		r.held += n * a.width;
		p += n;
	}
	return true;
}

// Counts n clean characters of nbytes bytes, which end at the character
// after the last newline among them, last from the end (n: none).
void passclean(reader &r, size_t n, size_t nbytes, size_t lines, size_t last)
{
	r.here.bytes += nbytes;
	r.here.runes += n;
	r.it.offset += nbytes;
	r.here.lines += lines;
	r.it.line += lines;
	r.it.column = lines > 0 ? last : r.it.column + n;
}

// Counts the ASCII characters from p to q.
void passascii(reader &r, const unsigned char *p, const unsigned char *q)
{
	auto n = static_cast<size_t>(q - p);
	size_t lines = 0;
	for (size_t i = 0; i < n; i++)
		lines += p[i] == '\n' ? 1 : 0;
	const void *nl = lines > 0 ? memrchr(p, '\n', n) : nullptr;
	passclean(r, n, n, lines, static_cast<size_t>(q - static_cast<const unsigned char *>(nl)));
}

// Counts the first n runes decoded, from nbytes bytes.
void passrunes(reader &r, size_t n, size_t nbytes)
{
	size_t lines = 0;
	size_t last = 0;
	for (size_t i = 0; i < n; i++)
		if (r.runes[i] == '\n') {
			lines++;
			last = i;
		}
	passclean(r, n, nbytes, lines, n - last);
}

// Decodes the clean results at p, at most RUNES of them, and with an
// ASCII fast path only up to the next stretch of ASCII (or past its
// start, when that is a later byte of a sequence): returns where they
// end, p when the result at p is not clean.
const unsigned char *cleanrunes(reader &r, const unsigned char *p, const unsigned char *end,
                                bool &ok)
{
	const runelocale *from = r.rn.from;
	const unsigned char *stop = r.ascii ? stretch(p, end) : end;
	runestate start = r.from;
	rune *d = r.runes;
	const unsigned char *s = p;
	int res = runedecode(&d, r.runes + r.batch, &s, stop, 0, nullptr, &r.from, from);
	if (res == RUNE_SHORTSRC && stop < end)
		res = runedecode(&d, r.runes + r.batch, &s, end, 0, nullptr, &r.from, from);
	auto n = static_cast<size_t>(d - r.runes);
	size_t k = 0;
	size_t substituted = 0;
	runestate to = r.to;  // through the runes, for a stateful TO
	for (; k < n; k++)
		if (r.rn.o.to->stateful != nullptr ? !encodes(r.rn.o.to, r.runes[k], &to)
		                                   : !r.rn.to.can(r.runes[k])) {
			if (!r.substitutes)
				break;
			substituted++;
		}
	if (!r.write)
		r.to = to;  // as if written
	// Problems come in runs (a word TO cannot encode): after one, runes
	// are decoded a few at a time, then more as they come clean.
	r.batch = k < n || res == RUNE_INVALID ? 1 : r.batch < RUNES ? 2 * r.batch : RUNES;
	if (k < n || res == RUNE_INVALID) {
		// The first k are clean, and where they end the bad bytes or
		// the character TO cannot encode begin: decoded again, to stop
		// there.
		r.from = start;
		d = r.runes;
		s = p;
		if (k > 0)
			(void)runedecode(&d, r.runes + k, &s, end, 0, nullptr, &r.from, from);
	}
	passrunes(r, k, static_cast<size_t>(s - p));
	r.here.unencodable += substituted;
	r.rn.problems += substituted;
	bool text = k > substituted || (k > 0 && r.substitute != nullptr);
	if (r.write && !r.copy && text)
		ok = begintext(r) && holdrunes(r, k);
	return s;
}

// Does the clean results at p in bulk and writes their text: returns
// where they end.
const unsigned char *cleanrun(reader &r, const unsigned char *p, const unsigned char *end, bool &ok)
{
	const unsigned char *start = p;
	while (p < end && ok) {
		const unsigned char *q = r.ascii ? asciirun(p, end) : p;
		if (q > p) {
			passascii(r, p, q);
			ok = !r.write || r.copy || holdascii(r, p, q);
			p = q;
			continue;
		}
		q = cleanrunes(r, p, end, ok);
		if (q == p)
			break;
		p = q;
	}
	if (r.write && ok && r.copy && p > start)
		ok = begintext(r) && drain(r) && put(r, start, static_cast<size_t>(p - start));
	else if (r.write && ok)
		ok = drain(r);
	return p;
}

// Reads the result at p into r.it as the per-result loop reads it from a
// stream; false when no result is whole before end.
bool nextat(reader &r, const unsigned char *&p, const unsigned char *end, int flags)
{
	item &it = r.it;
	if (r.ascii && p < end && *p < ASCII_END) {
		it.what = item::good;
		it.r = *p;
		it.len = it.read.len = it.read.prefix = 1;
		it.read.bytes[0] = *p++;
		return true;
	}
	rune c = 0;
	rune *d = &c;
	const unsigned char *s = p;
	if (runedecode(&d, d + 1, &s, end, flags, &it.read, &r.from, r.rn.from) == RUNE_INVALID) {
		it.what = item::invalid;
		it.len = r.rn.o.perbyte ? 1 : it.read.prefix;
		p += it.len;
		return true;
	}
	if (d == &c) {
		p = s;
		return false;
	}
	it.r = c;
	it.len = static_cast<size_t>(s - p);
	it.read.len = it.read.prefix = it.len;
	std::memcpy(it.read.bytes, p, it.len < RUNE_MAX_BYTES ? it.len : RUNE_MAX_BYTES);
	it.what = writable(r.rn, c) ? item::good : item::unencodable;
	p = s;
	return true;
}

// Takes the results at p up to end, clean runs in bulk, the others one at
// a time; returns false when the input ends (res says why).  p is left at
// a sequence cut by the end, to be read whole with the next block.
bool takeall(reader &r, const unsigned char *&p, const unsigned char *end, int flags, outcome &res)
{
	bool bulky = r.rn.o.act->goods != bulk::stepped;
	for (;;) {
		bool ok = true;
		if (bulky)
			p = cleanrun(r, p, end, ok);
		if (!ok) {
			res = outcome::write_error;
			return false;
		}
		if (!nextat(r, p, end, flags))
			return true;
		if (!take(r.rn, r.it, r.here, res))
			return false;
	}
}

// Reads up to want bytes at p.  A stream that may have to wait for what
// is not there yet (a pipe, a terminal) is asked only for what it holds,
// and when it holds nothing, the text converted so far is flushed before
// waiting for one byte.
size_t readblock(reader &r, unsigned char *p, size_t want, bool whole)
{
	if (!whole) {
		int held = 0;
		if (ioctl(fileno(r.in), FIONREAD, &held) != 0 || held <= 0) {
			(void)fflush_unlocked(r.rn.out);
			held = 1;
		}
		want = static_cast<size_t>(held) < want ? static_cast<size_t>(held) : want;
	}
	return fread_unlocked(p, 1, want, r.in);
}

}  // namespace

bool readswhole(FILE *in)
{
	struct stat st;
	int fd = fileno(in);
	int held = 0;
	return fd < 0 || fstat(fd, &st) != 0 || S_ISREG(st.st_mode) ||
	       ioctl(fd, FIONREAD, &held) != 0;
}

void prepareinput(FILE *in)
{
	if (!readswhole(in))
		(void)setvbuf(in, nullptr, _IONBF, 0);
}

outcome byblocks(run &rn, FILE *in, item &it, counts &here)
{
	auto r = std::make_unique<reader>(rn, in, it, here);
	const options &o = rn.o;
	r->toascii = asciiof(o.to);
	r->ascii = readsascii(rn.from) && r->toascii.width > 0;
	r->copy = rn.from == o.to && shortestform(o.to);
	r->write = o.act->goods == bulk::written;
	const policy &u = *o.unencodable;
	r->substitutes = o.act->goods != bulk::stepped && !o.act->reports && u.uniform && !u.stops;
	r->substitute = u.replaces ? &o.replacement : nullptr;
	bool whole = readswhole(in);
	size_t size = o.block > 0 ? o.block : 1;
	auto buf = std::make_unique<unsigned char[]>(RUNE_MAX_BYTES + size);
	size_t kept = 0;
	outcome res = outcome::done;
	for (;;) {
		size_t got = readblock(*r, buf.get() + kept, size, whole);
		bool ended = feof_unlocked(in) != 0 || ferror_unlocked(in) != 0;
		// After a read error the bytes of a cut sequence stay unread, as
		// freadrune leaves them.
		int flags = ended && ferror_unlocked(in) == 0 ? RUNE_FINAL : 0;
		const unsigned char *p = buf.get();
		const unsigned char *end = p + kept + got;
		if (!takeall(*r, p, end, flags, res) || ended)
			return res;
		kept = static_cast<size_t>(end - p);
		std::memmove(buf.get(), p, kept);
	}
}

}  // namespace runeconv
