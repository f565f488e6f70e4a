// runeconv's block loop: the input read in large blocks with fread, runs
// of clean results done in bulk, and every other result (a problem, or
// each result for a mode that shows them) taken one at a time exactly as
// the per-result loop takes it.
#include <sys/ioctl.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "runebuf.h"
#include "runeconv.h"
#include "runeconvert.h"

namespace runeconv {
namespace {

constexpr size_t RUNES = 1024;

// One byte of a rejected prefix is consumed, none of an empty one.
constexpr size_t atmost1(size_t n)
{
	return n > 0 ? 1 : 0;
}  // runes decoded at a time in a clean run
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
	// Each is its own byte at this place, zeros around it (UTF-16, UTF-32);
	// width when they are not.
	size_t at = 0;
	unsigned char bytes[ASCII_END][ASCII_WIDEST] = {};
};

// Where each code of a holds its character's own byte, zeros around it;
// a.width when they do not.
size_t widened(const asciicodes &a)
{
	for (size_t at = 0; at < a.width; at++) {
		bool all = true;
		for (size_t c = 0; c < ASCII_END && all; c++)
			for (size_t k = 0; k < a.width; k++)
				all = all && a.bytes[c][k] == (k == at ? c : 0);
		if (all)
			return at;
	}
	return a.width;
}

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
	a.at = widened(a);
	return a;
}

// Whether rl is a Unicode form, whose decoder accepts only the shortest
// sequence of each character: the bytes it reads a character from are the
// bytes its encoder writes for it.  Each decodes every Unicode scalar
// value and nothing else, and encodes every one.
bool shortestform(const runelocale *rl)
{
	for (const char *name : {"UTF-8", "UTF-16LE", "UTF-16BE", "UTF-32LE", "UTF-32BE"})
		if (rl == findrunelocale(name))
			return true;
	return false;
}

constexpr unsigned BYTE_BITS = 8;
constexpr size_t BYTES = size_t{1} << BYTE_BITS;

// The result of the byte b alone under rl: the rune, or rl->badrune when
// it is bad; false when b alone is no whole result (more could follow).
bool alone(const runelocale *rl, unsigned char b, rune &r)
{
	rune *d = &r;
	const unsigned char *s = &b;
	int res = runedecode(&d, d + 1, &s, s + 1, 0, nullptr, nullptr, rl);
	r = d == &r ? rl->badrune : r;
	return res == RUNE_OK || res == RUNE_INVALID;
}

// Whether rl reads every byte alone as one result, whatever byte follows
// it: a character, or one bad byte.  A decoder answers as the
// byte-at-a-time protocol does, which decides at the first byte when
// that byte alone is a whole result.
bool readsbytes(const runelocale *rl)
{
	if (rl->stateful != nullptr)
		return false;
	for (size_t b = 0; b < BYTES; b++) {
		rune r = 0;
		if (!alone(rl, static_cast<unsigned char>(b), r))
			return false;
	}
	return true;
}

// The text written in bulk for one byte of a FROM that reads bytes alone,
// or for one rune: TO's bytes for it, or the substitute's.
constexpr size_t CODE_BYTES = 8;  // RUNE_MAX_BYTES, rounded up to one copy
static_assert(CODE_BYTES >= RUNE_MAX_BYTES);
struct alignas(16) code {
	enum kind : unsigned char { clean, substituted, problem };
	unsigned char bytes[CODE_BYTES] = {};
	unsigned char len = 0;
	kind what = problem;
	bool newline = false;
};

// r encoded in rl, as runeencode stores it; len 0 when it has no encoding.
code encodedin(const runelocale *rl, rune r)
{
	code c;
	int n = rl->encoderune(r, c.bytes, RUNE_MAX_BYTES, nullptr);
	bool has = n > 0 && n <= RUNE_MAX_BYTES;
	c.len = has ? static_cast<unsigned char>(n) : 0;
	c.what = has ? code::clean : code::problem;
	return c;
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
// TO's text of a rune below CODED_RUNES, as it is kept once asked: up to
// CODED_BYTES bytes, first in the low byte, the length in the top byte
// and SUBSTITUTED beside it when the text is the substitute's; or a top
// byte that says the rune is not yet asked, has no encoding, or one too
// long to keep, encoded each time.
constexpr size_t CODED_RUNES = 0x20000;  // planes 0 and 1: the scripts, symbols and emoji
constexpr unsigned CODED_BYTES = 3;
constexpr unsigned LEN_SHIFT = 24;
constexpr uint32_t LEN_MASK = 0x7;
constexpr unsigned SUBSTITUTED_SHIFT = LEN_SHIFT + 3;
constexpr uint32_t SUBSTITUTED = 1U << SUBSTITUTED_SHIFT;
constexpr uint32_t UNASKED = 0;
constexpr uint32_t LONG = 0xFEU << LEN_SHIFT;
constexpr uint32_t LACKING = 0xFFU << LEN_SHIFT;
static_assert(CODED_BYTES <= LEN_MASK && (SUBSTITUTED | LEN_MASK << LEN_SHIFT) < LONG);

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
	bool copy = false;  // FROM and TO are one Unicode form: the bytes are the text
	// FROM and TO are Unicode forms: TO encodes every rune FROM decodes.
	bool unicode = false;
	bool write = false;   // the mode writes clean text
	runestate from = {};  // of the input's decoding
	runestate &to;        // of the output's encoding: the run's, which putrune shares
	size_t held = 0;      // bytes of text in out
	// FROM reads every byte alone: what each byte is, and its text.
	bool bytewise = false;
	code frombyte[BYTES];
	int newline = -1;           // the one byte that is a newline; -1: none, or more
	bool substituting = false;  // some byte is substituted
	// TO's text of the runes below CODED_RUNES, kept once asked.
	bool coded = false;
	std::vector<uint32_t> tocode;
	code substitution;  // the substitute's text in TO (len 0: none)
	// Characters TO cannot encode that the convert mode's policy wrote as
	// iconv converts them, which runeconvert counted as problems.
	unsigned long long resolved = 0;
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

// c's text as tocode keeps it: for one TO cannot encode, the
// substitute's, when it is done in bulk.
uint32_t codeof(const reader &r, rune c)
{
	code e = encodedin(r.rn.o.to, c);
	uint32_t v = 0;
	if (e.len == 0 && r.substitutes) {
		e = r.substitution;
		v = SUBSTITUTED;
	}
	if (e.len == 0)
		return LACKING;
	if (e.len > CODED_BYTES)
		return LONG;
	v |= uint32_t{e.len} << LEN_SHIFT;
	for (unsigned i = 0; i < e.len; i++)
		v |= uint32_t{e.bytes[i]} << (BYTE_BITS * i);
	return v;
}

// Stores at d the text of rune c, which TO can encode or which is
// substituted, with CODE_BYTES of room, and returns its length; counts a
// substituted one in substituted.
size_t putlong(reader &r, rune c, unsigned char *d, size_t &substituted)
{
	bool lacks = !r.rn.to.can(c);
	code e = lacks ? r.substitution : encodedin(r.rn.o.to, c);
	substituted += lacks ? 1 : 0;
	std::memcpy(d, e.bytes, CODE_BYTES);
	return e.len;
}

// holdrunes with the text of each rune kept in tocode; counts in
// substituted the runes that TO cannot encode.
bool holdcoded(reader &r, size_t n, size_t &substituted)
{
	// (Locals, which the bytes stored cannot alias.)
	uint32_t *tocode = r.tocode.data();
	const rune *c = r.runes;
	size_t lacked = 0;
	for (size_t i = 0; i < n;) {
		size_t room = (OUT - r.held) / CODE_BYTES;
		if (room == 0 && !drain(r))
			return false;
		size_t stop = room < n - i ? i + room : n;
		unsigned char *d = r.out + r.held;
		for (; i < stop; i++) {
			auto x = static_cast<size_t>(static_cast<uint32_t>(c[i]));
			uint32_t v = x < CODED_RUNES ? tocode[x] : LONG;
			if (v == UNASKED)
				v = tocode[x] = codeof(r, c[i]);
			if (v >= LONG) {
				d += putlong(r, c[i], d, lacked);
				continue;
			}
			for (unsigned k = 0; k < CODED_BYTES; k++)
				d[k] = static_cast<unsigned char>(v >> (BYTE_BITS * k));
			d += v >> LEN_SHIFT & LEN_MASK;
			lacked += v >> SUBSTITUTED_SHIFT & 1;
		}
		r.held = static_cast<size_t>(d - r.out);
	}
	substituted += lacked;
	return true;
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

// Stores the n ASCII bytes at p each in W bytes at d, its own byte at
// place at and zeros around it.
template <size_t W> void widen(unsigned char *d, const unsigned char *p, size_t n, size_t at)
{
	std::memset(d, 0, n * W);
	for (size_t i = 0; i < n; i++)
		d[i * W + at] = p[i];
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
		if (a.width == 2 && a.at < 2)
			widen<2>(d, p, n, a.at);
		else if (a.width == 4 && a.at < 4)
			widen<4>(d, p, n, a.at);
		else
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

// The bytes b from p to end, and where the last is.
size_t countbyte(const unsigned char *p, const unsigned char *end, unsigned char b,
                 const unsigned char *&last)
{
	auto n = static_cast<size_t>(end - p);
	size_t k = 0;
	for (size_t i = 0; i < n; i++)
		k += p[i] == b ? 1 : 0;
	if (k > 0)
		last = static_cast<const unsigned char *>(memrchr(p, b, n));
	return k;
}

// Counts the ASCII characters from p to q.
void passascii(reader &r, const unsigned char *p, const unsigned char *q)
{
	const unsigned char *nl = q;
	size_t lines = countbyte(p, q, '\n', nl);
	passclean(r, static_cast<size_t>(q - p), static_cast<size_t>(q - p), lines,
	          static_cast<size_t>(q - nl));
}

// Counts the first n runes decoded, from nbytes bytes.
void passrunes(reader &r, size_t n, size_t nbytes)
{
	size_t lines = 0;
	size_t last = 0;
	for (size_t i = 0; i < n; i++) {
		bool nl = r.runes[i] == '\n';
		lines += nl ? 1U : 0U;
		last = nl ? i : last;
	}
	passclean(r, n, nbytes, lines, n - last);
}

// Counts the first n runes decoded that TO cannot encode.  (Words of
// either kind alternate, so the loop does not branch on them.)
size_t lacking(reader &r, size_t n)
{
	size_t k = 0;
	for (size_t i = 0; i < n; i++)
		k += r.rn.to.can(r.runes[i]) ? 0U : 1U;
	return k;
}

// Decodes the clean results at p, at most r.batch runes of them, and with
// an ASCII fast path only up to the next stretch of ASCII (or past its
// start, when that is a later byte of a sequence) into r.runes: returns
// runedecode's answer, with s past the bytes and n the runes decoded.
int decodebatch(reader &r, const unsigned char *p, const unsigned char *end,
                const unsigned char *&s, size_t &n)
{
	const runelocale *from = r.rn.from;
	// The batch takes at most this many bytes: looking for ASCII beyond
	// them would scan text that the next call scans again.
	size_t most = r.batch * RUNE_MAX_BYTES;
	const unsigned char *far = static_cast<size_t>(end - p) > most ? p + most : end;
	const unsigned char *stop = r.ascii ? stretch(p, far) : end;
	rune *d = r.runes;
	s = p;
	int res = runedecode(&d, r.runes + r.batch, &s, stop, 0, nullptr, &r.from, from);
	if (res == RUNE_SHORTSRC && stop < end)
		res = runedecode(&d, r.runes + r.batch, &s, end, 0, nullptr, &r.from, from);
	n = static_cast<size_t>(d - r.runes);
	return res;
}

// What TO makes of the first n runes decoded: how many come before the
// first it cannot encode (all n when the policy substitutes), how many of
// those it substitutes, and whether its table counts them as it writes
// them (fused) instead.
struct judgement {
	size_t clean = 0, substituted = 0;
	bool fused = false;
};

judgement judge(reader &r, size_t n)
{
	judgement j;
	if (r.rn.o.to->stateful != nullptr) {
		runestate to = r.to;  // through the runes: what TO can write depends on its state
		for (; j.clean < n; j.clean++)
			if (!encodes(r.rn.o.to, r.runes[j.clean], &to)) {
				if (!r.substitutes)
					break;
				j.substituted++;
			}
		if (!r.write)
			r.to = to;  // as if written
		return j;
	}
	if (r.unicode) {
		j.clean = n;
		return j;
	}
	// (Not before the byte-order mark, which waits for text.)
	j.fused = r.coded && r.substitutes && !r.rn.markdue;
	if (r.substitutes && !j.fused)
		j.substituted = lacking(r, n);
	for (j.clean = r.substitutes ? n : 0; j.clean < n && r.rn.to.can(r.runes[j.clean]);)
		j.clean++;
	return j;
}

// Decodes the bytes at p again into r.runes, from the state start, up to
// upto: returns where the bytes of those runes end.
const unsigned char *redecode(reader &r, const unsigned char *p, const unsigned char *end,
                              const runestate &start, rune *upto)
{
	r.from = start;
	rune *d = r.runes;
	const unsigned char *s = p;
	if (upto > d)
		(void)runedecode(&d, upto, &s, end, 0, nullptr, &r.from, r.rn.from);
	return s;
}

// Decodes the clean results at p, at most RUNES of them, counts them and
// holds their text: returns where they end, p when the result at p is not
// clean.
const unsigned char *cleanrunes(reader &r, const unsigned char *p, const unsigned char *end,
                                bool &ok)
{
	runestate start = r.from;
	const unsigned char *s = p;
	size_t n = 0;
	int res = decodebatch(r, p, end, s, n);
	judgement j = judge(r, n);
	// Problems come in runs (a word TO cannot encode): after one, runes
	// are decoded a few at a time, then more as they come clean.
	bool cut = j.clean < n || res == RUNE_INVALID;
	r.batch = cut ? 1 : r.batch < RUNES ? 2 * r.batch : RUNES;
	// The first j.clean are clean, and where they end the bad bytes or the
	// character TO cannot encode begin: decoded again, to stop there.
	if (cut)
		s = redecode(r, p, end, start, r.runes + j.clean);
	passrunes(r, j.clean, static_cast<size_t>(s - p));
	bool text = j.fused ? j.clean > 0
	                    : j.clean > j.substituted || (j.clean > 0 && r.substitute != nullptr);
	size_t tabled = 0;  // substituted, as TO's table counted them
	if (r.write && !r.copy && text)
		ok = begintext(r) &&
		     (r.coded ? holdcoded(r, j.clean, tabled) : holdrunes(r, j.clean));
	size_t substituted = j.fused ? tabled : j.substituted;
	r.here.unencodable += substituted;
	r.rn.problems += substituted;
	return s;
}

// Whether the bytes at p, up to the first problem, write any text.
bool writesany(const reader &r, const unsigned char *p, const unsigned char *end)
{
	for (; p < end && r.frombyte[*p].what != code::problem; p++)
		if (r.frombyte[*p].len > 0)
			return true;
	return false;
}

// The first byte from p to end that is a problem under t, or end.
const unsigned char *stopbyte(const code *t, const unsigned char *p, const unsigned char *end)
{
	while (p < end && t[*p].what != code::problem)
		p++;
	return p;
}

// Stores at d the text of the bytes from p up to the first problem (or
// end), with CODE_BYTES of room for each, and advances d past it:
// returns where they end.
const unsigned char *storebytes(const code *t, const unsigned char *p, const unsigned char *end,
                                unsigned char *&d)
{
	unsigned char *e = d;
	for (; p < end; p++) {
		const code &c = t[*p];
		if (c.what == code::problem)
			break;
		std::memcpy(e, c.bytes, CODE_BYTES);
		e += c.len;
	}
	d = e;
	return p;
}

// The newlines among the bytes from p to end, and where the last is.
void tallylines(const code *t, const unsigned char *p, const unsigned char *end, size_t &lines,
                const unsigned char *&newline)
{
	for (; p < end; p++)
		if (t[*p].newline) {
			lines++;
			newline = p;
		}
}

// The substituted among the bytes from p to end.
size_t tallysubstituted(const code *t, const unsigned char *p, const unsigned char *end)
{
	size_t n = 0;
	for (; p < end; p++)
		n += t[*p].what == code::substituted ? 1 : 0;
	return n;
}

// cleanrun for a FROM that reads every byte alone: each byte's result
// and text looked up.  Returns where they end.
const unsigned char *cleanbytes(reader &r, const unsigned char *p, const unsigned char *end,
                                bool &ok)
{
	const unsigned char *start = p;
	const unsigned char *newline = nullptr;
	size_t lines = 0;
	size_t substituted = 0;
	if (r.write && r.rn.markdue && writesany(r, p, end))
		ok = begintext(r);
	while (ok && p < end) {
		size_t room = r.write ? (OUT - r.held) / CODE_BYTES : static_cast<size_t>(end - p);
		if (room == 0) {
			ok = drain(r);
			continue;
		}
		const unsigned char *stop = static_cast<size_t>(end - p) > room ? p + room : end;
		unsigned char *d = r.out + r.held;
		const unsigned char *q = r.write ? storebytes(r.frombyte, p, stop, d)
		                                 : stopbyte(r.frombyte, p, stop);
		r.held = static_cast<size_t>(d - r.out);
		if (r.newline >= 0)
			lines += countbyte(p, q, static_cast<unsigned char>(r.newline), newline);
		else
			tallylines(r.frombyte, p, q, lines, newline);
		if (r.substituting)
			substituted += tallysubstituted(r.frombyte, p, q);
		p = q;
		if (p < stop)
			break;
	}
	auto n = static_cast<size_t>(p - start);
	passclean(r, n, n, lines, newline != nullptr ? static_cast<size_t>(p - newline) : 0);
	r.here.unencodable += substituted;
	r.rn.problems += substituted;
	return p;
}

// Does the clean results at p in bulk and writes their text: returns
// where they end.
const unsigned char *cleanrun(reader &r, const unsigned char *p, const unsigned char *end, bool &ok)
{
	const unsigned char *start = p;
	if (r.bytewise)
		p = cleanbytes(r, p, end, ok);
	while (p < end && ok && !r.bytewise) {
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
		const unsigned char *at = p;
		size_t shifted = 0;
		bool whole = nextat(r, p, end, flags, shifted);
		if (shifted > 0 && !takeshift(r, at, shifted, res))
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

// The table of a FROM that reads every byte alone, or the room for TO's
// text of each rune, and the substitute's text: neither when the
// substitute has no encoding, or TO keeps a state.
void preparebytes(reader &r)
{
	const runelocale *to = r.rn.o.to;
	if (to->stateful != nullptr || r.rn.o.act->goods == bulk::stepped)
		return;
	if (r.substitute != nullptr) {
		r.substitution = encodedin(to, *r.substitute);
		if (r.substitution.what != code::clean)
			return;
	}
	r.substitution.what = code::substituted;
	r.bytewise = readsbytes(r.rn.from);
	size_t newlines = 0;
	for (size_t b = 0; b < BYTES && r.bytewise; b++) {
		rune c = 0;
		(void)alone(r.rn.from, static_cast<unsigned char>(b), c);
		code &e = r.frombyte[b];
		if (c == r.rn.from->badrune)
			continue;
		if (r.rn.to.can(c))
			e = encodedin(to, c);
		else if (r.substitutes)
			e = r.substitution;
		e.newline = c == '\n';
		r.substituting = r.substituting || e.what == code::substituted;
		newlines += e.newline ? 1 : 0;
		r.newline = e.newline ? static_cast<int>(b) : r.newline;
	}
	r.newline = newlines == 1 ? r.newline : -1;
	r.coded = r.write && !r.bytewise && !r.copy && !r.unicode;
	if (r.coded)
		r.tocode.assign(CODED_RUNES, UNASKED);
}

// The flag of runeconvert for a policy it applies itself (the same text
// for every problem, and no stop), else 0: its problems are the tool's.
int plainflag(const policy &p, int replace, int skip)
{
	if (!p.uniform || p.stops)
		return 0;
	return p.replaces ? replace : skip;
}

int convertflags(const options &o)
{
	return (o.perbyte ? RUNE_PERBYTE : 0) |
	       plainflag(*o.invalid, RUNE_INVALID_REPLACE, RUNE_INVALID_SKIP) |
	       plainflag(*o.unencodable, RUNE_UNENCODABLE_REPLACE, RUNE_UNENCODABLE_SKIP);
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
	unsigned char *d = r.out + r.held;
	runestate before = st.to;
	if (r.rn.markdue) {
		const rune *m = &BYTE_ORDER_MARK;
		(void)runeencode(&d, r.out + OUT, &m, m + 1, &st.to, r.rn.o.to);
	}
	unsigned char *text = d;
	runestate marked = st.to;
	int res = runeconvert(&d, r.out + OUT, &p, end, flags, &pb, &st, r.rn.from, r.rn.o.to);
	bool begun = d > text || std::memcmp(&marked, &st.to, sizeof marked) != 0;
	if (r.rn.markdue && !begun) {
		d = r.out + r.held;
		st.to = before;
	}
	r.rn.markdue = r.rn.markdue && !begun;
	r.held = static_cast<size_t>(d - r.out);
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
		int got = convertheld(r, st, p, end, flags | convertflags(r.rn.o), pb);
		counted(r, st);
		switch (got) {
		case RUNE_OK:
		case RUNE_SHORTSRC:
			return true;
		case RUNE_SHORTDST:
			if (!drain(r)) {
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
	auto buf = std::make_unique<unsigned char[]>(RUNE_MAX_BYTES + size);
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
		if (on && !drain(r))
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

outcome byblocks(run &rn, FILE *in, item &it, counts &here)
{
	auto r = std::make_unique<reader>(rn, in, it, here);
	const options &o = rn.o;
	if (o.act->goods == bulk::written && !o.act->reports)
		return convertblocks(*r);
	r->toascii = asciiof(o.to);
	r->ascii = readsascii(rn.from) && r->toascii.width > 0;
	r->copy = rn.from == o.to && shortestform(o.to);
	r->unicode = shortestform(rn.from) && shortestform(o.to);
	r->write = writestext(*o.act);
	const policy &u = *o.unencodable;
	r->substitutes = o.act->goods != bulk::stepped && !o.act->reports && u.uniform && !u.stops;
	r->substitute = u.replaces ? &o.replacement : nullptr;
	preparebytes(*r);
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
