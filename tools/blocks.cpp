// runeconv's block loop: the input read in large blocks with fread, runs
// of clean results done in bulk, and every other result (a problem, or
// each result for a mode that shows them) taken one at a time exactly as
// the per-result loop takes it.
#include <sys/ioctl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "runebuf.h"
#include "runeconv.h"
#include "runeconvert.h"

namespace runeconv {
namespace {

constexpr unsigned char ASCII_END = 0x80;

// One byte of a rejected prefix is consumed, none of an empty one.
constexpr size_t atmost1(size_t n) { return n > 0 ? 1 : 0; }

constexpr size_t OUT = WRITE_BYTES;  // bytes of converted text held before a write
static_assert(OUT > PAGE_BYTES + RUNESTATE_MAX_BYTES, "a page written leaves room for a result");
constexpr size_t GOODS = 256;  // clean results handed to a mode together

struct reader {
	run &rn;
	FILE *in;
	item &it;
	counts &here;
	bool ascii = false;   // FROM reads each ASCII byte alone as that character
	bool write = false;   // the mode writes the text; else it is judged and dropped
	runestate from = {};  // of the input's decoding, result by result
	size_t held = 0;      // bytes of text in out
	// Characters TO cannot encode that the convert mode's policy wrote as
	// iconv converts them, which runeconvert counted as problems.
	unsigned long long resolved = 0;
	// Not cleared: only what is stored in it is read.
	std::unique_ptr<unsigned char[]> out = std::make_unique_for_overwrite<unsigned char[]>(OUT);
	// For a mode that takes clean results together (its steprun), under
	// a FROM that keeps no state: those in a row not yet handed to it,
	// the first at goodsat.
	bool together = false;
	size_t goods = 0;
	const unsigned char *goodsat = nullptr;
	rune runes[GOODS] = {};
	unsigned char lens[GOODS] = {};

	reader(run &rn_, FILE *in_, item &it_, counts &here_)
	    : rn(rn_), in(in_), it(it_), here(here_)
	{}
};

// Writes out the text held; a mode that writes none drops it.
bool drain(reader &r)
{
	bool ok = !r.write || putblock(r.rn.out, r.out.get(), r.held);
	r.held = 0;
	return ok;
}

// Writes out the whole pages of the text held, keeping the rest, to make
// room.
bool drainpages(reader &r)
{
	if (r.write)
		return putpages(r.rn.out, r.out.get(), r.held);
	r.held = 0;
	return true;
}

// Reads the result at p into r.it as the per-result loop reads it from a
// stream; false when no result is whole before end.  A stateful record
// consumes the escapes and shifts before a result, or, too many to leave
// for the next block, before the end: those before a problem or the end
// precede no character and are left out of the result, their length in
// shifted (0: none), uncounted, for a result of their own.
bool nextat(reader &r, const unsigned char *&p, const unsigned char *end, int flags,
            size_t &shifted)
{
	item &it = r.it;
	if (r.ascii && p < end && *p < ASCII_END) {
		it.what = item::good;
		it.r = *p;
		it.len = it.read.len = it.read.prefix = 1;
		it.read.bytes[0] = *p;
		it.span = p++;
		return true;
	}
	rune c = 0;
	rune *d = &c;
	const unsigned char *s = p;
	if (runedecode(&d, d + 1, &s, end, flags, &it.read, &r.from, r.rn.from) == RUNE_INVALID) {
		const unsigned char *bad = s - it.read.len;
		shifted = static_cast<size_t>(bad - p);
		it.what = item::invalid;
		// A problem of no bytes (the text ends inside a sequence) is
		// none with --per-byte either.
		it.len = r.rn.o.perbyte && it.read.prefix > 0 ? 1 : it.read.prefix;
		it.span = bad;
		p = bad + it.len;
		return true;
	}
	if (d == &c) {
		shifted = static_cast<size_t>(s - p);
		p = s;
		return false;
	}
	it.r = c;
	it.len = static_cast<size_t>(s - p);
	it.read.len = it.read.prefix = it.len;
	std::memcpy(it.read.bytes, p, it.len < RUNE_MAX_BYTES ? it.len : RUNE_MAX_BYTES);
	it.span = p;
	it.what = writable(r.rn, c) ? item::good : item::unencodable;
	p = s;
	return true;
}

// Takes the n bytes at p that only change FROM's state, before the result
// in r.it, as a result of their own.
bool takeshift(reader &r, const unsigned char *p, size_t n, outcome &res)
{
	item s = r.it;
	s.what = item::shift;
	s.read = runeread{};
	s.span = p;
	s.len = n;
	bool ok = take(r.rn, s, r.here, res);
	r.it.offset = s.offset;
	return ok;
}

// Hands the clean results held to the mode together, and counts them;
// false on a write error.
bool takegoods(reader &r, outcome &res)
{
	if (r.goods == 0)
		return true;
	cleanrun g{r.runes, r.lens, r.goods, r.goodsat, r.it.offset};
	bool ok = r.rn.o.act->steprun(r.rn, g);
	passgoods(g, r.it, r.here);
	r.goods = 0;
	if (!ok)
		res = outcome::write_error;
	return ok;
}

// Holds the clean result c, of len bytes at at, under a FROM that keeps
// no state, for the mode to take with those after it; false on a write
// error.
bool holdgood(reader &r, rune c, const unsigned char *at, size_t len, outcome &res)
{
	if (r.goods == 0)
		r.goodsat = at;
	r.runes[r.goods] = c;
	r.lens[r.goods] = static_cast<unsigned char>(len);
	return ++r.goods < GOODS || takegoods(r, res);
}

// Holds the ASCII characters from p on, which FROM reads a byte each and
// TO writes (r.ascii), moving p past them; false on a write error.
bool holdascii(reader &r, const unsigned char *&p, const unsigned char *end, outcome &res)
{
	while (p < end && *p < ASCII_END) {
		if (r.goods == 0)
			r.goodsat = p;
		size_t room = std::min(GOODS - r.goods, static_cast<size_t>(end - p));
		size_t n = 0;
		while (n < room && p[n] < ASCII_END)
			n++;
		// Apart from the scan, these loops go a vector at a time.
		std::copy(p, p + n, r.runes + r.goods);
		std::fill(r.lens + r.goods, r.lens + r.goods + n, 1);
		r.goods += n;
		p += n;
		if (r.goods == GOODS && !takegoods(r, res))
			return false;
	}
	return true;
}

// Takes the results at p up to end, for a mode that shows each: one at a
// time, or clean ones in a row together; returns false when the input
// ends (res says why).  p is left at a sequence cut by the end, to be
// read whole with the next block.
bool takeall(reader &r, const unsigned char *&p, const unsigned char *end, int flags, outcome &res)
{
	for (;;) {
		if (r.together && r.ascii && !holdascii(r, p, end, res))
			return false;
		const unsigned char *at = p;
		size_t shifted = 0;
		bool whole = nextat(r, p, end, flags, shifted);
		if (whole && r.together && r.it.what == item::good) {
			if (!holdgood(r, r.it.r, r.it.span, r.it.len, res))
				return false;
			continue;
		}
		if (!takegoods(r, res) || (shifted > 0 && !takeshift(r, at, shifted, res)))
			return false;
		if (!whole)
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
			(void)release(r.rn);
			(void)fflush_unlocked(r.rn.out);
			held = 1;
		}
		want = static_cast<size_t>(held) < want ? static_cast<size_t>(held) : want;
	}
	return fread_unlocked(p, 1, want, r.in);
}

// The flag of runeconvert for a policy it applies itself, else 0: its
// problems are the tool's.  A mode that writes no text applies none and
// needs to see a problem only when it reports it, or when the policy
// stops there; a mode that writes it, a policy that writes the same for
// every problem.
int plainflag(const reader &r, const policy &p, int replace, int skip)
{
	const mode &m = *r.rn.o.act;
	bool shown = m.reports && (r.rn.o.maxerrors == 0 || r.rn.reported < r.rn.o.maxerrors);
	if (p.stops || (r.write ? !p.uniform : shown))
		return 0;
	return r.write && p.replaces ? replace : skip;
}

int convertflags(const reader &r)
{
	const options &o = r.rn.o;
	return (o.perbyte ? RUNE_PERBYTE : 0) |
	       plainflag(r, *o.invalid, RUNE_INVALID_REPLACE, RUNE_INVALID_SKIP) |
	       plainflag(r, *o.unencodable, RUNE_UNENCODABLE_REPLACE, RUNE_UNENCODABLE_SKIP);
}

// The input's counts, and the position of the next result, as the state
// has them.
void counted(reader &r, const runeconvstate &st)
{
	r.here.bytes = r.rn.marklen + st.bytes;
	r.here.runes = st.runes;
	r.here.lines = st.lines;
	r.here.invalid = st.invalid;
	r.here.unencodable = st.unencodable - r.resolved;
	r.rn.problems = st.problems - r.resolved;
	r.it.offset = r.here.bytes;
	r.it.line = st.lines + 1;
	r.it.column = st.column + 1;
}

// The problem the call stopped at, as the per-result loop reads it, with
// the counts before it: take counts it.
void problemat(reader &r, int res, const runeproblem &pb, const unsigned char *s)
{
	item &it = r.it;
	bool bad = res == RUNE_INVALID;
	it.what = bad ? item::invalid : item::unencodable;
	it.read = pb.read;
	it.len = pb.read.len;
	it.read.len = bad ? atmost1(pb.read.prefix) : pb.read.len;
	it.r = pb.r;
	it.span = s - pb.read.len;
	it.offset = r.rn.marklen + pb.bytes;
	it.line = pb.lines + 1;
	it.column = pb.column + 1;
	r.here.bytes = it.offset;
	r.here.lines = pb.lines;
	r.here.runes -= bad ? 0 : 1;
	r.here.invalid -= bad ? it.len : 0;
	r.here.unencodable -= bad ? 0 : 1;
	r.rn.problems--;
}

// The text converted into out, after the byte-order mark when one is due:
// the mark stays only before some text.
int convertheld(reader &r, runeconvstate &st, const unsigned char *&p, const unsigned char *end,
                int flags, runeproblem &pb)
{
	unsigned char *d = r.out.get() + r.held;
	runestate before = st.to;
	if (r.rn.markdue) {
		const rune *m = &BYTE_ORDER_MARK;
		(void)runeencode(&d, r.out.get() + OUT, &m, m + 1, &st.to, r.rn.o.to);
	}
	unsigned char *text = d;
	runestate marked = st.to;
	int res =
		runeconvert(&d, r.out.get() + OUT, &p, end, flags, &pb, &st, r.rn.from, r.rn.o.to);
	bool begun = d > text || std::memcmp(&marked, &st.to, sizeof marked) != 0;
	if (r.rn.markdue && !begun) {
		d = r.out.get() + r.held;
		st.to = before;
	}
	r.rn.markdue = r.rn.markdue && !begun;
	r.held = static_cast<size_t>(d - r.out.get());
	return res;
}

// Converts the text at p up to end with runeconvert, handing the problems
// it returns to the mode one at a time; false when the input ends there
// (res says why).  p is left at a sequence cut by the end.
bool convertall(reader &r, runeconvstate &st, const unsigned char *&p, const unsigned char *end,
                int flags, outcome &res)
{
	for (;;) {
		runeproblem pb{};
		int got = convertheld(r, st, p, end, flags | convertflags(r), pb);
		counted(r, st);
		switch (got) {
		case RUNE_OK:
		case RUNE_SHORTSRC:
			return true;
		case RUNE_SHORTDST:
			if (!drainpages(r)) {
				res = outcome::write_error;
				return false;
			}
			break;
		default:  // a problem the mode's policy takes
			if (!drain(r)) {
				res = outcome::write_error;
				return false;
			}
			problemat(r, got, pb, p);
			r.rn.tostate = st.to;
			unsigned long long problems = r.rn.problems;
			bool on = take(r.rn, r.it, r.here, res);
			// A character its policy writes as iconv would (translit) is
			// no problem: the state counted it as one.
			r.resolved += r.rn.problems == problems ? 1 : 0;
			st.to = r.rn.tostate;
			counted(r, st);
			if (!on)
				return false;
		}
	}
}

// The convert mode's loop: block after block through runeconvert.
outcome convertblocks(reader &r)
{
	const options &o = r.rn.o;
	runeconvstate st{};
	st.to = r.rn.tostate;
	st.replacement = o.replacement;
	st.bytes = 0;
	bool whole = readswhole(r.in);
	size_t size = o.block > 0 ? o.block : 1;
	auto buf = std::make_unique_for_overwrite<unsigned char[]>(RUNE_MAX_BYTES + size);
	size_t kept = 0;
	outcome res = outcome::done;
	for (;;) {
		size_t got = readblock(r, buf.get() + kept, size, whole);
		bool ended = feof_unlocked(r.in) != 0 || ferror_unlocked(r.in) != 0;
		int flags = ended && ferror_unlocked(r.in) == 0 ? RUNE_FINAL | RUNE_NOFLUSH : 0;
		const unsigned char *p = buf.get();
		const unsigned char *end = p + kept + got;
		bool on = convertall(r, st, p, end, flags, res);
		r.rn.tostate = st.to;
		// From a regular file the text is written as out fills; from
		// anything else, before waiting for more.
		if (on && (ended || !whole) && !drain(r))
			res = outcome::write_error;
		if (!on || ended || res != outcome::done)
			return res;
		kept = static_cast<size_t>(end - p);
		std::memmove(buf.get(), p, kept);
	}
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

// Whether rl, keeping no state, encodes every ASCII character: each is
// then a character the output can write wherever it stands.
bool encodesascii(const runelocale *rl)
{
	if (rl->stateful != nullptr)
		return false;
	for (rune c = 0; c < ASCII_END; c++)
		if (!encodable(rl, c))
			return false;
	return true;
}

outcome byblocks(run &rn, FILE *in, item &it, counts &here)
{
	auto r = std::make_unique<reader>(rn, in, it, here);
	r->write = writestext(*rn.o.act);
	if (rn.o.act->goods != bulk::stepped)
		return convertblocks(*r);
	// As FROM's record vouches, for its own decoder alone (runelocale.h),
	// where TO writes them all.
	const runelocale *from = rn.from;
	r->ascii = from->asciibytes != 0 && from->fastpathdecoder == from->decoderune &&
	           from->stateful == nullptr && encodesascii(rn.o.to);
	r->together = rn.o.act->steprun != nullptr && from->stateful == nullptr;
	bool whole = readswhole(in);
	size_t size = rn.o.block > 0 ? rn.o.block : 1;
	auto buf = std::make_unique_for_overwrite<unsigned char[]>(RUNE_MAX_BYTES + size);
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
