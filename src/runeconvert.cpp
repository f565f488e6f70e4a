// Text from one record to another: runes decoded a batch at a time with
// runedecode, encoded with runeencode, and the plain policies applied
// between them; ASCII copied as it is, and text whose bytes are its runes'
// own copied once validated.
#include "runeconvert.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engines/runs.h"
#include "engines/shiftrun.h"
#include "kernels/runkernels.h"
#include "kernels/utf8table.h"
#include "record.h"

namespace {

namespace kernels = runeio::kernels;

constexpr size_t BATCH = 256;  // runes decoded at a time

constexpr int CONVERTING = -1;  // a step's answer: the call goes on

constexpr auto LATIN1_MAX = static_cast<rune>(kernels::LATIN1_MAX);  // and of "C"

constexpr size_t atmost(size_t n, size_t max) { return n < max ? n : max; }

// One call: the buffers as they stand, what the caller asked, and where
// the call began, from which the state's byte count follows.
struct conversion {
	unsigned char *d;
	unsigned char *dstend;
	const unsigned char *s;
	const unsigned char *srcend;
	int flags;
	runeproblem *pb;
	runeconvstate *st;
	const runelocale *from;
	const runelocale *to;
	const unsigned char *base;  // *src at the call
	uint64_t bytes;             // st->bytes at the call
	size_t widest;              // the most bytes one rune or one replacement stores
	bool ascii;        // from reads ASCII as fromwidth says, to writes it as width does
	size_t fromwidth;  // the bytes from reads each ASCII character from
	size_t fromat;     // the place of its own byte among them
	size_t width;      // the bytes to writes for each ASCII character
	size_t at;         // the place of its own byte among them
	bool same;         // from reads only the bytes to writes: valid text is copied
	bool valid;        // and it is UTF-8, validated a block at a time
	kernels::transcoder direct;  // from's characters straight to to's bytes, or null
	size_t unitwidth;            // its units' width and the place of their low byte
	size_t unitat;
	bool fromutf8;       // from is UTF-8 (else to is): the text counted
	bool lacks;          // to lacks some characters from has, each a problem
	int replacementlen;  // the replacement as to writes it, once asked; 0: none
	unsigned char replacement[RUNE_MAX_BYTES];
	runeio::bytemap *reads;      // from's bytes read alone, or null
	runeio::runemap *writes;     // to's runes written as one byte, or null
	bool mapped;                 // asked for, once a step has bytes to decode
	runeio::bytemap *readsroom;  // where they are made
	runeio::runemap *writesroom;
	// The ASCII of from's codec in the states that have it, or null.
	runeio::shiftasciirun shiftascii;
};

uint64_t offset(const conversion &c, const unsigned char *p)
{
	return c.bytes + static_cast<uint64_t>(p - c.base);
}

// Counts the n runes at r as read; a newline begins a new column.
void countrunes(runeconvstate *st, const rune *r, size_t n)
{
	size_t lines = 0;
	for (size_t i = 0; i < n; i++)  // no branch: the compiler counts a vector at a time
		lines += r[i] == '\n' ? 1U : 0U;
	st->runes += n;
	st->lines += lines;
	if (lines == 0) {
		st->column += n;
		return;
	}
	size_t last = n;  // one past the last newline
	while (r[last - 1] != '\n')
		last--;
	st->column = n - last;
}

// Counts the n bytes at p, well-formed UTF-8 whose count is t, as read; a
// newline begins a new column.
void counttext(runeconvstate *st, const unsigned char *p, size_t n, kernels::textcount t)
{
	st->runes += t.chars;
	st->lines += t.lines;
	if (t.lines == 0) {
		st->column += t.chars;
		return;
	}
	const auto *nl = static_cast<const unsigned char *>(memrchr(p, '\n', n)) + 1;
	st->column = kernels::count_lines_and_chars(nl, static_cast<size_t>(p + n - nl)).chars;
}

// Counts the n bytes at p, well-formed UTF-8 (ASCII, say), as read.
void counttext(runeconvstate *st, const unsigned char *p, size_t n)
{
	counttext(st, p, n, kernels::count_lines_and_chars(p, n));
}

// The room for ASCII characters from c.s on, each read from c.fromwidth
// bytes and written as c.width.
size_t asciiroom(const conversion &c)
{
	return atmost(static_cast<size_t>(c.srcend - c.s) / c.fromwidth,
	              static_cast<size_t>(c.dstend - c.d) / c.width);
}

// Writes the n ASCII bytes at c.s, as many characters, each as to writes
// it, and takes them.
void putascii(conversion &c, size_t n)
{
	if (n == 0)  // c.s may be null then
		return;
	if (c.width == 1)
		std::memcpy(c.d, c.s, n);
	else
		kernels::widen_ascii(c.d, c.s, n, c.width, c.at);
	counttext(c.st, c.s, n);
	c.d += n * c.width;
	c.s += n;
}

// Copies the run of ASCII at c.s, each character as to writes it, as far
// as there is room.
void copyascii(conversion &c)
{
	size_t room = asciiroom(c);
	if (c.fromwidth == 1) {
		putascii(c, kernels::ascii_prefix(c.s, room));
		return;
	}
	size_t n = kernels::narrow_ascii(c.d, c.s, room, c.fromwidth, c.fromat);
	counttext(c.st, c.d, n);
	c.d += n * c.width;
	c.s += n * c.fromwidth;
}

// Copies the run of bytes at c.s that from's codec reads in its state as
// ASCII, each character as to writes it, as far as there is room.
void copyshiftedascii(conversion &c) { putascii(c, c.shiftascii(c.s, asciiroom(c), &c.st->from)); }

// Copies the well-formed UTF-8 at c.s as it is, as far as there is room:
// up to a problem, or to a sequence that the end or the room cuts.
void copyvalid(conversion &c)
{
	size_t room =
		atmost(static_cast<size_t>(c.srcend - c.s), static_cast<size_t>(c.dstend - c.d));
	kernels::copiedtext t = kernels::utf8_copy_valid(c.d, c.s, room);
	counttext(c.st, c.s, t.bytes, t.count);
	c.d += t.bytes;
	c.s += t.bytes;
}

// The replacement stored for a problem, when the flag of its kind asks for
// one: RUNE_OK, RUNE_SHORTDST (nothing stored), or ret when there is no
// policy for it (none asked, or a replacement to cannot encode).
int substitute(conversion &c, int replace, int skip, int ret)
{
	if ((c.flags & skip) != 0)
		return RUNE_OK;
	if ((c.flags & replace) == 0)
		return ret;
	const rune *r = &c.st->replacement;
	runestate next = c.st->to;
	int res = runeencode(&c.d, c.dstend, &r, r + 1, &next, c.to);
	if (res == RUNE_OK)
		c.st->to = next;
	return res == RUNE_UNENCODABLE ? ret : res;
}

// runeencode of the runes from p to end, those to writes as one byte
// by its map.
int encodesome(conversion &c, const rune *&p, const rune *end)
{
	if (c.writes == nullptr)
		return runeencode(&c.d, c.dstend, &p, end, &c.st->to, c.to);
	for (;;) {
		size_t k = runeio::runemaprun(*c.writes, c.d, static_cast<size_t>(c.dstend - c.d),
		                              p, static_cast<size_t>(end - p));
		c.d += k;
		p += k;
		if (p == end)
			return RUNE_OK;
		// At least one: the room may have ended before a rune the map has.
		const rune *span =
			p + std::max<size_t>(1, runeio::unmapped(*c.writes, p,
		                                                 static_cast<size_t>(end - p)));
		int res = runeencode(&c.d, c.dstend, &p, span, &c.st->to, c.to);
		if (res != RUNE_OK)
			return res;
	}
}

// Encodes the n runes at r, each unencodable one as its flags say.  Sets
// taken to the runes done and counted; returns RUNE_OK when all are, else
// RUNE_SHORTDST, or RUNE_UNENCODABLE with r[taken] the rune to report.
int encoderunes(conversion &c, const rune *r, size_t n, size_t &taken)
{
	const rune *p = r;
	const rune *end = r + n;
	for (;;) {
		const rune *from = p;
		int res = encodesome(c, p, end);
		if (res == RUNE_UNENCODABLE)
			p--;
		countrunes(c.st, from, static_cast<size_t>(p - from));
		taken = static_cast<size_t>(p - r);
		if (res != RUNE_UNENCODABLE)
			return res;
		res = substitute(c, RUNE_UNENCODABLE_REPLACE, RUNE_UNENCODABLE_SKIP,
		                 RUNE_UNENCODABLE);
		if (res != RUNE_OK)
			return res;
		countrunes(c.st, p++, 1);
		c.st->unencodable++;
		c.st->problems++;
	}
}

// The n runes at r, whose bytes are the bytes before c.s from start on,
// copied as they are.
int copyrunes(conversion &c, const rune *r, size_t n, const unsigned char *start,
              const unsigned char *end, size_t &taken)
{
	auto len = static_cast<size_t>(end - start);
	taken = 0;
	if (len > static_cast<size_t>(c.dstend - c.d))
		return RUNE_SHORTDST;
	std::memcpy(c.d, start, len);
	c.d += len;
	countrunes(c.st, r, n);
	taken = n;
	return RUNE_OK;
}

// Decodes again from start in state at, up to the end of the first k
// runes (k <= BATCH, the runes of a batch), and goes on from there.  As
// the batch was, it is told whether the text ends at srcend: a codec that
// waits for what may follow (TSCII's byte of two runes) reads the same.
void redecode(conversion &c, const unsigned char *start, const runestate &at, size_t k)
{
	rune r[BATCH];
	rune *d = r;
	c.s = start;
	c.st->from = at;
	if (k > 0)
		(void)runedecode(&d, r + std::min(k, BATCH), &c.s, c.srcend, c.flags & RUNE_FINAL,
		                 nullptr, &c.st->from, c.from);
}

// Where it stands: the state's counts before a problem.
void locate(const conversion &c, const unsigned char *at)
{
	c.pb->bytes = offset(c, at);
	c.pb->lines = c.st->lines;
	c.pb->column = c.st->column;
}

// The rune r, which to could not encode, read from the bytes from there to
// c.s, taken and reported.
int reportunencodable(conversion &c, rune r, const unsigned char *from)
{
	if (c.pb != nullptr) {
		locate(c, from);
		auto len = static_cast<size_t>(c.s - from);
		c.pb->read.len = c.pb->read.prefix = len;
		std::memcpy(c.pb->read.bytes, from, atmost(len, RUNE_MAX_BYTES));
		c.pb->r = r;
	}
	countrunes(c.st, &r, 1);
	c.st->unencodable++;
	c.st->problems++;
	return RUNE_UNENCODABLE;
}

// The rune r[k], which to could not encode, taken and reported: its bytes
// are those from where k runes decoded from start end, to where k + 1 do.
int unencodable(conversion &c, const rune *r, size_t k, const unsigned char *start,
                const runestate &at)
{
	redecode(c, start, at, k);
	const unsigned char *from = c.s;
	rune one = 0;
	rune *d = &one;
	(void)runedecode(&d, d + 1, &c.s, c.srcend, c.flags & RUNE_FINAL, nullptr, &c.st->from,
	                 c.from);
	return reportunencodable(c, r[k], from);
}

// The character of len bytes at c.s, r, which to lacks, taken as its flags
// say, with the replacement stored, or reported.  Returns CONVERTING, or
// what the call returns (RUNE_SHORTDST leaves it untaken).
int lacked(conversion &c, rune r, size_t len)
{
	int res = substitute(c, RUNE_UNENCODABLE_REPLACE, RUNE_UNENCODABLE_SKIP, RUNE_UNENCODABLE);
	if (res == RUNE_SHORTDST)
		return res;
	const unsigned char *from = c.s;
	c.s += len;
	if (res == RUNE_UNENCODABLE)
		return reportunencodable(c, r, from);
	countrunes(c.st, &r, 1);
	c.st->unencodable++;
	c.st->problems++;
	return CONVERTING;
}

// The character at c.s, UTF-8, when to lacks it, and its length; else 0.
rune lacking(const conversion &c, size_t *len)
{
	auto n = static_cast<size_t>(c.srcend - c.s);
	*len = 0;
	auto r = n > 0 ? static_cast<rune>(runeio::utf8::decode(c.s, n, len)) : 0;
	return r > LATIN1_MAX ? r : 0;
}

// The bytes stored for each character to lacks by the plain policy asked,
// in *len: none, or the replacement as to writes it; false where none is.
bool plainpolicy(conversion &c, size_t *len)
{
	*len = 0;
	if ((c.flags & RUNE_UNENCODABLE_SKIP) != 0)
		return true;
	if ((c.flags & RUNE_UNENCODABLE_REPLACE) == 0)
		return false;
	if (c.replacementlen < 0) {
		unsigned char *d = c.replacement;
		const rune *r = &c.st->replacement;
		runestate next = c.st->to;
		int res = runeencode(&d, d + sizeof c.replacement, &r, r + 1, &next, c.to);
		c.replacementlen = res == RUNE_OK ? static_cast<int>(d - c.replacement) : 0;
	}
	*len = static_cast<size_t>(c.replacementlen);
	return *len > 0;
}

// The text at c.s to Latin-1's form, each character it lacks taken by
// the plain policy asked where that stores a byte at most, and counted.
kernels::transcoded tolatin1(conversion &c, size_t room, size_t n)
{
	size_t len = 0;  // the bytes stored for each: to is of Latin-1's form, one at most
	int policy = kernels::LATIN1_STOP;
	if (plainpolicy(c, &len) && len <= 1)
		policy = len == 0 ? kernels::LATIN1_SKIP : c.replacement[0];
	size_t taken = 0;
	kernels::transcoded t =
		kernels::chosen().utf8_to_latin1_taking(c.d, room, c.s, n, policy, &taken);
	c.st->unencodable += taken;
	c.st->problems += taken;
	return t;
}

// The text at c.s transcoded as far as its transcoder goes; the rest is
// step's.
int transcode(conversion &c)
{
	const unsigned char *text = c.fromutf8 ? c.s : c.d;  // all of it UTF-8, counted once
	auto room = static_cast<size_t>(c.dstend - c.d);
	auto n = static_cast<size_t>(c.srcend - c.s);
	kernels::transcoded t =
		c.lacks ? tolatin1(c, room, n) : c.direct(c.d, room, c.s, n, c.unitwidth, c.unitat);
	c.s += t.read;
	c.d += t.written;
	counttext(c.st, text, static_cast<size_t>((c.fromutf8 ? c.s : c.d) - text));
	size_t len = 0;
	rune r = c.lacks ? lacking(c, &len) : 0;
	return r == 0 ? CONVERTING : lacked(c, r, len);  // else a problem, a cut, or the room
}

// Bytes that form no rune, which runedecode left c.s past, as rd says:
// the whole rejected prefix taken (one byte of it with RUNE_PERBYTE) and
// its replacement stored, or reported.  Returns CONVERTING, or what the
// call returns.
int invalid(conversion &c, const runeread &rd)
{
	const unsigned char *bad = c.s - rd.len;
	size_t len = (c.flags & RUNE_PERBYTE) != 0 ? rd.len : rd.prefix;
	int res = substitute(c, RUNE_INVALID_REPLACE, RUNE_INVALID_SKIP, RUNE_INVALID);
	if (res == RUNE_SHORTDST) {
		c.s = bad;  // asked again, from where the bytes begin
		return res;
	}
	if (res == RUNE_INVALID && c.pb != nullptr) {
		locate(c, bad);
		c.pb->read = rd;
		c.pb->read.len = len;
	}
	c.s = bad + len;
	c.st->invalid += len;
	c.st->column += len;
	c.st->problems++;
	return res == RUNE_OK ? CONVERTING : res;
}

// The end of the text: the encoding back to its initial state.
int finish(conversion &c)
{
	if ((c.flags & (RUNE_FINAL | RUNE_NOFLUSH)) != RUNE_FINAL)
		return RUNE_OK;
	return runeflush(&c.d, c.dstend, &c.st->to, c.to);
}

// What the call does after a batch was taken whole, as runedecode ended.
int decoded(conversion &c, int res, const runeread &rd)
{
	switch (res) {
	case RUNE_OK:
		return finish(c);
	case RUNE_SHORTDST:  // the batch was full
		return CONVERTING;
	case RUNE_INVALID:
		return invalid(c, rd);
	default:  // RUNE_SHORTSRC
		return res;
	}
}

// Grows the batch while runes come clean, from one after a problem.
uint32_t nextbatch(uint32_t batch, bool cut)
{
	if (cut)
		return 1;
	return batch == 0 || batch >= BATCH / 2 ? uint32_t{BATCH} : batch * 2U;
}

// The maps of the bytes from reads and the runes to writes alone, made
// for the call's steps (a call the transcoders take whole makes none).
void makemaps(conversion &c)
{
	c.mapped = true;
	c.reads = runeio::readsbytes(c.from, c.readsroom) ? c.readsroom : nullptr;
	c.writes = runeio::writesbytes(c.to, c.writesroom) ? c.writesroom : nullptr;
}

// One batch of runes decoded and encoded.  Where their encoding stops
// short, the bytes are decoded again to the rune it stopped at.
int step(conversion &c)
{
	if (!c.mapped && c.s < c.srcend)
		makemaps(c);
	size_t room = static_cast<size_t>(c.dstend - c.d) / c.widest;
	size_t want = c.st->batch == 0 ? BATCH : c.st->batch;
	want = room == 0 ? 1 : atmost(want, room);
	const unsigned char *start = c.s;
	runestate at = c.st->from;
	rune r[BATCH];
	rune *d = r;
	if (c.reads != nullptr) {
		size_t k = runeio::bytemaprun(*c.reads, r, want, c.s,
		                              static_cast<size_t>(c.srcend - c.s));
		d += k;
		c.s += k;
	}
	runeread rd{};
	int res = runedecode(&d, r + want, &c.s, c.srcend, c.flags & RUNE_FINAL, &rd, &c.st->from,
	                     c.from);
	auto n = static_cast<size_t>(d - r);
	const unsigned char *end = res == RUNE_INVALID ? c.s - rd.len : c.s;
	size_t taken = 0;
	int enc = c.same ? copyrunes(c, r, n, start, end, taken) : encoderunes(c, r, n, taken);
	c.st->batch = nextbatch(c.st->batch, enc != RUNE_OK || res == RUNE_INVALID);
	switch (enc) {
	case RUNE_OK:
		return decoded(c, res, rd);
	case RUNE_UNENCODABLE:
		return unencodable(c, r, taken, start, at);
	default:  // RUNE_SHORTDST
		redecode(c, start, at, taken);
		return enc;
	}
}

int convert(conversion &c)
{
	for (;;) {
		if (c.direct != nullptr) {
			if (int res = transcode(c); res != CONVERTING)
				return res;
		} else if (c.valid)
			copyvalid(c);
		else if (c.ascii)
			copyascii(c);
		else if (c.shiftascii != nullptr)
			copyshiftedascii(c);
		int res = step(c);
		if (res != CONVERTING)
			return res;
	}
}

// The forms of the transcoders; table: an engine's bytes, which it
// decodes straight to UTF-8.
enum class form { other, utf8, latin1, units, table };

// Whether r is a Unicode scalar value, which some valid input decodes to.
constexpr bool scalar(rune r) { return runeio::utf8::encodedlength(r) > 0; }

// The built-in records whose codecs are the transcoders' forms but units.
struct knownform {
	const runelocale *rl;
	form is;
};

const knownform known[] = {
#if RUNEIO_CODESET_UTF_8
	{&runeio::rl_UTF_8, form::utf8},
#endif
	{&runeio::rl_C, form::latin1},
#if RUNEIO_CODESET_ISO_8859_1
	{&runeio::rl_ISO_8859_1, form::latin1},
#endif
};

// The form rl's own decoder reads (reading), or its own encoder writes,
// with the width and place of its units.
form formof(const runelocale *rl, bool reading, size_t *width, size_t *at)
{
	auto first = runeio::decodefirstof(rl);
	if (rl->stateful != nullptr || (reading && (first == nullptr || scalar(rl->badrune))))
		return form::other;
	for (const knownform &k : known)
		if (reading ? first == k.rl->decodefirst : rl->encoderune == k.rl->encoderune)
			return k.is;
	if (reading && runeio::toutf8of(first) != nullptr)
		return form::table;
	*width = reading ? runeio::asciireadwidth(rl, at) : runeio::asciiwidth(rl, at);
	return *width > 1 ? form::units : form::other;
}

// The transcoder from c.from's bytes to c.to's, where there is one.
void choosetranscoder(conversion &c)
{
	size_t width = 0, at = 0;
	form in = formof(c.from, true, &width, &at);
	form out = formof(c.to, false, &width, &at);
	c.unitwidth = width;
	c.unitat = at;
	c.fromutf8 = in == form::utf8;
	c.lacks = in == form::utf8 && out == form::latin1;
	if (in == form::utf8 && out == form::units)
		c.direct = kernels::chosen().utf8_to_units;
	else if (in == form::units && out == form::utf8)
		c.direct = kernels::chosen().units_to_utf8;
	else if (in == form::latin1 && out == form::utf8)
		c.direct = kernels::chosen().latin1_to_utf8;
	else if (in == form::table && out == form::utf8)
		c.direct = runeio::toutf8of(runeio::decodefirstof(c.from));
	else if (c.lacks)  // transcode takes its form that applies the policy (tolatin1)
		c.direct = kernels::chosen().utf8_to_latin1;
}

}  // namespace

extern "C" {

int runeconvert(unsigned char **dst, unsigned char *dstend, const unsigned char **src,
                const unsigned char *srcend, int flags, runeproblem *pb, runeconvstate *st,
                const runelocale *from, const runelocale *to)
{
	conversion c{};
	c.d = *dst;
	c.dstend = dstend;
	c.s = c.base = *src;
	c.srcend = srcend;
	c.flags = flags;
	c.pb = pb;
	c.st = st;
	c.from = from;
	c.to = to;
	c.bytes = st->bytes;
	c.widest = to->stateful != nullptr ? RUNESTATE_MAX_BYTES : RUNE_MAX_BYTES;
	c.width = runeio::asciiwidth(to, &c.at);
	c.fromwidth = runeio::asciireadwidth(from, &c.fromat);
	// One of the two a byte a character: the kernels widen or narrow.
	c.ascii = c.fromwidth > 0 && c.width > 0 && (c.fromwidth == 1 || c.width == 1);
	if (from->stateful != nullptr && c.width > 0) {
		c.shiftascii = runeio::shiftasciirunof(from->stateful->decode);
		c.fromwidth = 1;
	}
	c.same = from == to && runeio::samebytes(from);
	c.valid = c.same && c.width == 1;  // of the Unicode forms, UTF-8 alone
	choosetranscoder(c);
	c.replacementlen = -1;
	runeio::bytemap reads;
	runeio::runemap writes;
	c.readsroom = &reads;
	c.writesroom = &writes;
	int res = convert(c);
	st->bytes = offset(c, c.s);
	*dst = c.d;
	*src = c.s;
	return res;
}

}  // extern "C"
