// runeconv's per-input loop: each result read under the input record,
// classed against the output record, then handed to the mode.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "detect.h"
#include "runeconv.h"

namespace runeconv {

counts &counts::operator+=(const counts &o)
{
	lines += o.lines;
	runes += o.runes;
	bytes += o.bytes;
	invalid += o.invalid;
	unencodable += o.unencodable;
	return *this;
}

// The buffer calls' own answer: runeencode takes r, or holds it back,
// into room that always takes one rune.
bool encodes(const runelocale *rl, rune r, runestate *st)
{
	unsigned char buf[RUNESTATE_MAX_BYTES];
	unsigned char *d = buf;
	const rune *s = &r;
	return runeencode(&d, buf + sizeof buf, &s, &r + 1, st, rl) == RUNE_OK;
}

bool writable(run &rn, rune r)
{
	if (rn.o.to->stateful == nullptr)
		return rn.to.can(r);
	runestate st = rn.tostate;
	bool yes = encodes(rn.o.to, r, &st);
	if (!writestext(*rn.o.act))
		rn.tostate = st;
	return yes;
}

bool encodable(const runelocale *rl, rune r)
{
	if (rl->stateful != nullptr) {  // in the initial state
		runestate st{};
		return encodes(rl, r, &st);
	}
	unsigned char buf[RUNE_MAX_BYTES];
	int n = rl->encoderune(r, buf, RUNE_MAX_BYTES, nullptr);
	return n > 0 && n <= RUNE_MAX_BYTES;
}

// rl's byte-order mark (U+FEFF as rl encodes it) at m; its length, 0 for
// a record that cannot encode it.
size_t markof(const runelocale *rl, unsigned char m[RUNE_MAX_BYTES])
{
	int n = rl->encoderune(BYTE_ORDER_MARK, m, RUNE_MAX_BYTES, nullptr);
	return n > 0 && n <= RUNE_MAX_BYTES ? static_cast<size_t>(n) : 0;
}

encodings::encodings(const runelocale *rl) : rl_(rl) {}

bool encodings::ask(rune r)
{
	bool yes = encodable(rl_, r);
	auto i = static_cast<size_t>(r);
	if (r < 0 || i > RUNE_UNICODE_MAX)
		return yes;
	if (i >= known_.size()) {
		size_t n = std::max({i + 1, 2 * known_.size(), FIRST_KNOWN});
		n = std::min(n, size_t{RUNE_UNICODE_MAX} + 1);
		known_.resize(n, UNKNOWN);
	}
	known_[i] = yes ? YES : NO;
	return yes;
}

namespace {

const policy *policyof(const options &o, const item &it)
{
	return it.what == item::invalid ? o.invalid : o.unencodable;
}

// Reads the next result into it; false at the end of input or on a read
// error.  A bad result covers the read's rejected prefix, whose bytes
// after the first the read left on the stream, or one byte with
// --per-byte.  The caller holds in's lock.
bool next(run &rn, FILE *in, item &it)
{
	const options &o = rn.o;
	rune r = freadrune_unlocked(&it.read, in, rn.from);
	if (r == EOF)
		return false;
	it.span = it.read.bytes;
	if (r == rn.from->badrune) {
		it.len = o.perbyte ? 1 : it.read.prefix;
		for (size_t i = 1; i < it.len; i++)
			(void)getc_unlocked(in);
		it.what = item::invalid;
	} else {
		it.r = r;
		it.len = it.read.len;
		it.what = writable(rn, r) ? item::good : item::unencodable;
	}
	return true;
}

// Counts a result of len bytes that is the character r.
void passgood(counts &c, item &it, rune r, size_t len)
{
	c.bytes += len;
	it.offset += len;
	c.runes++;
	if (r == '\n') {
		c.lines++;
		it.line++;
		it.column = 1;
	} else {
		it.column++;
	}
}

// Counts it in c, as a problem or not, and moves it on to the position
// of the next result.
void pass(counts &c, item &it, bool problem)
{
	if (it.what == item::good || it.what == item::unencodable) {
		c.unencodable += problem && it.what == item::unencodable ? 1 : 0;
		passgood(c, it, it.r, it.len);
		return;
	}
	c.bytes += it.len;
	it.offset += it.len;
	if (it.what == item::shift)
		return;
	c.invalid += it.len;
	it.column += it.len;
}

}  // namespace

void passgoods(const cleanrun &g, item &it, counts &here)
{
	size_t bytes = 0;
	size_t lines = 0;
	for (size_t i = 0; i < g.n; i++) {  // no branch: a vector at a time
		bytes += g.lens[i];
		lines += g.runes[i] == '\n' ? 1 : 0;
	}
	size_t after = g.n;  // results after the last newline; g.n: no newline
	if (lines > 0)
		for (after = 0; g.runes[g.n - after - 1] != '\n';)
			after++;
	here.bytes += bytes;
	here.runes += g.n;
	here.lines += lines;
	it.offset += bytes;
	it.line += lines;
	it.column = after == g.n ? it.column + g.n : after + 1;
}

namespace {

// Chooses the input's record: with a FROM whose byte order a mark
// chooses, the order of a leading mark of either record, which is
// dropped (kept in rn.mark), else o.from.  A detected record and a
// signature (UTF-8-SIG) are their own other order: a leading mark of
// theirs is dropped.  Reads only while the bytes read so far begin some
// mark, and pushes back all it read when they are not one.
void choosefrom(run &rn, FILE *in)
{
	const options &o = rn.o;
	const runelocale *from = rn.detected != nullptr ? rn.detected->rl : o.from;
	const runelocale *other = rn.detected != nullptr ? from : o.fromother;
	rn.from = from;
	rn.marklen = 0;
	if (other == nullptr)
		return;
	const runelocale *rls[] = {from, other};
	unsigned char marks[2][RUNE_MAX_BYTES];
	const size_t lens[2] = {markof(from, marks[0]), markof(other, marks[1])};
	unsigned char got[RUNE_MAX_BYTES] = {};
	size_t n = 0;
	for (;;) {
		bool more = false;
		for (size_t i = 0; i < 2; i++) {
			if (lens[i] == 0 || lens[i] < n || std::memcmp(got, marks[i], n) != 0)
				continue;
			if (lens[i] == n) {
				rn.from = rls[i];
				rn.marklen = n;
				std::memcpy(rn.mark, got, n);
				return;
			}
			more = true;
		}
		int c = more ? getc(in) : EOF;
		if (c == EOF)
			break;
		got[n++] = static_cast<unsigned char>(c);
	}
	while (n > 0)
		(void)ungetc(got[--n], in);
}

// Whether the mode writes for a problem what iconv counts as converted:
// a mode that writes the text writes each problem as its policy says.
bool resolved(const run &rn, const item &it)
{
	const policy *p = policyof(rn.o, it);
	return rn.o.act->goods == bulk::written && p->resolves != nullptr && p->resolves(rn, it);
}

}  // namespace

bool begin(run &rn) { return rn.o.act->start == nullptr || rn.o.act->start(rn); }

bool finish(run &rn) { return rn.o.act->end == nullptr || rn.o.act->end(rn); }

bool take(run &rn, item &it, counts &here, outcome &res)
{
	bool problem =
		(it.what == item::invalid || it.what == item::unencodable) && !resolved(rn, it);
	rn.problems += problem ? 1 : 0;
	bool shows = it.what != item::shift || rn.o.act->goods == bulk::stepped;
	if (shows && rn.o.act->step != nullptr && !rn.o.act->step(rn, it)) {
		pass(here, it, problem);
		res = outcome::write_error;
		return false;
	}
	pass(here, it, problem);
	if (problem && policyof(rn.o, it)->stops) {
		rn.stopped = true;
		res = outcome::stopped;
		return false;
	}
	return true;
}

namespace {

outcome byresults(run &rn, FILE *in, item &it, counts &here)
{
	outcome res = outcome::done;
	while (next(rn, in, it))
		if (!take(rn, it, here, res))
			break;
	return res;
}

// One input, between the mode's startfile and endfile, read by loop.
outcome runinput(run &rn, FILE *in, const char *name,
                 outcome (*loop)(run &, FILE *, item &, counts &))
{
	const mode &m = *rn.o.act;
	rn.name = name;
	rn.file = counts{};
	rn.reported = 0;
	rn.problems = 0;
	choosefrom(rn, in);
	if (m.startfile != nullptr && !m.startfile(rn))
		return outcome::write_error;

	item it{};
	it.line = 1;
	it.column = 1;
	// A dropped mark's bytes are the input's, and offsets count them; it
	// is no character and has no column.
	it.offset = rn.marklen;
	counts here;
	here.bytes = rn.marklen;
	flockfile(in);
	flockfile(rn.out);
	outcome res = loop(rn, in, it, here);
	if (!release(rn))
		res = outcome::write_error;
	rn.file = here;
	// fwrite and putc can hide a failed write from their caller; ferror
	// keeps it.
	if (ferror_unlocked(rn.out) != 0)
		res = outcome::write_error;
	else if (res == outcome::done && ferror_unlocked(in) != 0)
		res = outcome::read_error;
	funlockfile(rn.out);
	funlockfile(in);
	if (res == outcome::read_error || res == outcome::write_error)
		return res;

	rn.files++;
	rn.total += rn.file;
	if (m.endfile != nullptr && !m.endfile(rn))
		return outcome::write_error;
	return res;
}

// An input whose record cannot be told: a line of --detect's, or a
// message.
bool undecided(run &rn, const char *name, const std::string &why)
{
	if (rn.o.act == detectmode)
		return std::fprintf(rn.out, "%s: unknown (%s)\n", name, why.c_str()) >= 0;
	std::fprintf(rn.err, "runeconv: %s: cannot tell its encoding: %s; name it with -f\n", name,
	             why.c_str());
	return true;
}

// One input read by loop; with -f auto, its record detected from its
// first bytes and confirmed as it is read on.
outcome readinput(run &rn, FILE *in, const char *name,
                  outcome (*loop)(run &, FILE *, item &, counts &))
{
	rn.doubted = false;
	if (!rn.o.autofrom)
		return runinput(rn, in, name, loop);
	sampled input(in);
	if (!input.read())
		return outcome::read_error;
	detection d = detect(input.data(), input.size(), input.whole());
	if (d.rl == nullptr)
		return undecided(rn, name, d.why) ? outcome::undecided : outcome::write_error;
	FILE *whole = input.open(d);
	if (whole == nullptr)
		return outcome::read_error;
	rn.detected = &d;
	rn.doubted = d.sure == detection::doubtful;
	outcome r = runinput(rn, whole, name, loop);
	rn.detected = nullptr;
	if (r == outcome::read_error && !input.broken().empty())
		return undecided(rn, name, input.broken()) ? outcome::undecided
		                                           : outcome::write_error;
	return r;
}

}  // namespace

outcome runfile(run &rn, FILE *in, const char *name) { return readinput(rn, in, name, byblocks); }

outcome runfile_byresult(run &rn, FILE *in, const char *name)
{
	return readinput(rn, in, name, byresults);
}

}  // namespace runeconv
