// runeconv's modes: what is done with each result read, at the end of
// each input and at the end of the run.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "detect.h"
#include "runeconv.h"

namespace runeconv {
namespace {

constexpr rune DOTTED_CIRCLE = 0x25CC;
constexpr rune ASCII_END = 0x80;
constexpr unsigned char DEL = 0x7F;  // the last ASCII control
// Columns of a dump line: the offset, and the bytes as "XX XX ...".
constexpr unsigned long long OFFSET_LIMIT = 10000000000ULL;  // 10^OFFSET_WIDTH
constexpr size_t BYTES_START = OFFSET_WIDTH + 2;
constexpr size_t BYTES_END = BYTES_START + size_t{RUNE_MAX_BYTES} * 3 - 1;
constexpr size_t COUNT_WIDTH = 10;
constexpr char XDIGITS[] = "0123456789ABCDEF";

const char *plural(unsigned long long n, const char *one, const char *many)
{
	return n == 1 ? one : many;
}

// A line of ASCII text built by hand at a place with LINE_BYTES of room,
// written in one call.
struct line {
	char *buf;
	size_t n = 0;

	explicit line(char *at) : buf(at) {}

	void add(const char *s)
	{
		while (*s != '\0' && n < LINE_BYTES - 1)
			buf[n++] = *s++;
	}
	// A string literal, in one copy.
	template <size_t N> void lit(const char (&s)[N])
	{
		if (N - 1 < LINE_BYTES - n) {
			std::memcpy(buf + n, s, N - 1);
			n += N - 1;
		}
	}
	void pad(size_t to)
	{
		while (n < to)
			buf[n++] = ' ';
	}
	void hex(unsigned long v, int digits)
	{
		for (int i = digits - 1; i >= 0; i--)
			buf[n++] = XDIGITS[v >> (4 * i) & 0xF];
	}
	// Decimal, right-aligned in width.
	void number(unsigned long long v, size_t width)
	{
		size_t len = 1;
		for (unsigned long long x = v; x >= 10; x /= 10)
			len++;
		for (size_t i = len; i < width; i++)
			buf[n++] = ' ';
		n += len;
		digits(v, n);
	}
	// v right-aligned to end at buf[end], two digits a step.
	void digits(unsigned long long v, size_t end)
	{
		static const char pairs[] = "000102030405060708091011121314151617181920212223242526"
					    "27282930313233343536373839"
					    "404142434445464748495051525354555657585960616263646566"
					    "67686970717273747576777879"
					    "8081828384858687888990919293949596979899";
		for (; v >= 100; v /= 100) {
			buf[--end] = pairs[v % 100 * 2 + 1];
			buf[--end] = pairs[v % 100 * 2];
		}
		if (v >= 10) {
			buf[--end] = pairs[v * 2 + 1];
			buf[--end] = pairs[v * 2];
		} else {
			buf[--end] = static_cast<char>('0' + v);
		}
	}
	// Two hex digits at buf[at].
	void hexat(unsigned char b, size_t at)
	{
		buf[at] = XDIGITS[b >> 4];
		buf[at + 1] = XDIGITS[b & 0xF];
	}
	// The encoding of r in rl, which can encode it.
	void encoded(const runelocale *rl, rune r)
	{
		int k = rl->encoderune(r, reinterpret_cast<unsigned char *>(buf + n),
		                       RUNE_MAX_BYTES, nullptr);
		n += k > 0 && k <= RUNE_MAX_BYTES ? static_cast<size_t>(k) : 0;
	}
	// U+XXXX, with four to six digits.
	void codepoint(rune r)
	{
		auto v = static_cast<unsigned long>(r);
		lit("U+");
		hex(v, v > 0xFFFFF ? 6 : v > 0xFFFF ? 5 : 4);
	}
	// fwrite can answer the full count after a failed write: ferror tells.
	bool put(FILE *f) const
	{
		return fwrite_unlocked(buf, 1, n, f) == n && ferror_unlocked(f) == 0;
	}
};

constexpr size_t HELD = WRITE_BYTES;  // bytes of lines held before a write

bool convert_start(run &rn)
{
	rn.markdue = rn.o.bom;
	return true;
}

bool convert_step(run &rn, const item &it)
{
	if (it.what == item::good)
		return putrune(rn, it.r);
	return (it.what == item::invalid ? rn.o.invalid : rn.o.unencodable)->apply(rn, it);
}

bool convert_endfile(run &rn)
{
	if (rn.stopped)
		return true;
	if (!rn.file.clean())
		std::fprintf(rn.err, "runeconv: %s: %llu invalid %s, %llu unencodable %s\n",
		             rn.name, rn.file.invalid, plural(rn.file.invalid, "byte", "bytes"),
		             rn.file.unencodable, plural(rn.file.unencodable, "rune", "runes"));
	else if (rn.problems > 0)  // a problem of no bytes: the cut at the end
		std::fprintf(rn.err, "runeconv: %s: the text ends inside a sequence\n", rn.name);
	return true;
}

// The bytes that return TO to its initial state, after all the text.
bool convert_end(run &rn)
{
	unsigned char buf[RUNESTATE_MAX_BYTES];
	unsigned char *d = buf;
	if (runeflush(&d, buf + sizeof buf, &rn.tostate, rn.o.to) != RUNE_OK)
		return false;
	auto n = static_cast<size_t>(d - buf);
	return fwrite_unlocked(buf, 1, n, rn.out) == n;
}

bool check_step(run &rn, const item &it)
{
	if (it.what == item::good || (rn.o.maxerrors != 0 && rn.reported >= rn.o.maxerrors))
		return true;
	rn.reported++;
	return report(rn, it, rn.out);
}

bool check_endfile(run &rn)
{
	if (rn.problems <= rn.reported)
		return true;
	unsigned long long more = rn.problems - rn.reported;
	return std::fprintf(rn.out, "%s: %llu more %s not shown, %llu in all\n", rn.name, more,
	                    plural(more, "problem", "problems"), rn.problems) >= 0;
}

// Whether rl writes each ASCII character it encodes as that one byte, as
// the rest of a dump line is written; a character in any other TO
// (UTF-16) would not read as text beside it.
bool asciiself(const runelocale *rl)
{
	for (rune r = 0; r < ASCII_END; r++) {
		unsigned char b[RUNE_MAX_BYTES];
		int n = rl->encoderune(r, b, sizeof b, nullptr);
		if (n != 0 && (n != 1 || b[0] != r))
			return false;
	}
	return true;
}

// The text of a clean character's dump line after its offset column, as
// dumpline writes it, kept for the next line of the same bytes.
constexpr size_t SHOWN_TEXT = 52;  // a line kept in 64 bytes
struct shownline {
	rune r = 0;
	unsigned char len = 0;  // of bytes; 0: none kept
	unsigned char bytes[RUNE_MAX_BYTES] = {};
	unsigned char textlen = 0;
	char text[SHOWN_TEXT] = {};
};
// Lines kept, one per slot, the slot chosen by the rune's low bits; and
// one for each byte, for a character of that byte alone, which a FROM
// that keeps no state reads as the same character wherever it stands
// (the rune is checked all the same: each input may have a FROM of its
// own).
constexpr size_t SHOWN_SLOTS = 4096;
constexpr size_t BYTE_VALUES = 256;

// The dump's own state.
struct dumpstate final : modestate {
	bool showchars = true;  // TO writes ASCII as ASCII, as the lines are
	// The offset column as the last line wrote it, for the next.
	unsigned long long dumped = 0;
	char dumpedtext[OFFSET_WIDTH] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', '0'};
	std::vector<shownline> shown = std::vector<shownline>(SHOWN_SLOTS);
	std::vector<shownline> single = std::vector<shownline>(BYTE_VALUES);
};

dumpstate &dumpof(const run &rn) { return static_cast<dumpstate &>(*rn.own); }

// Whether rl writes r as bytes none of which is an ASCII control: in TO's
// bytes a character may be a newline or an escape (ISO_11548-1 writes
// U+280A as 0A), which would break the dump's line or reach the terminal
// as a command.
bool plainbytes(const runelocale *rl, rune r)
{
	unsigned char b[RUNE_MAX_BYTES];
	int n = rl->encoderune(r, b, sizeof b, nullptr);
	for (int i = 0; i < n && i < RUNE_MAX_BYTES; i++)
		if (b[i] < ' ' || b[i] == DEL)
			return false;
	return true;
}

bool dump_start(run &rn)
{
	auto d = std::make_unique<dumpstate>();
	d->showchars = asciiself(rn.o.to);
	rn.own = std::move(d);
	return true;
}

constexpr unsigned long long CARRIED = 9;  // the most an offset column is carried forward

// Adds n to the decimal number t, OFFSET_WIDTH characters right-aligned.
void carry(char *t, unsigned n)
{
	for (size_t i = OFFSET_WIDTH; n > 0 && i-- > 0;) {
		unsigned d = (t[i] == ' ' ? 0 : static_cast<unsigned>(t[i] - '0')) + n;
		t[i] = static_cast<char>('0' + d % 10);
		n = d / 10;
	}
}

// The offset column for offset, below OFFSET_LIMIT, at col: the last
// line's carried forward, since a dump's offsets grow by a few bytes a
// line.
void offsetcolumn(dumpstate &ds, unsigned long long offset, char *col)
{
	char *t = ds.dumpedtext;
	if (offset < ds.dumped || offset - ds.dumped > CARRIED) {
		line l(t);
		std::memset(t, ' ', OFFSET_WIDTH);
		l.digits(offset, OFFSET_WIDTH);
	} else {
		carry(t, static_cast<unsigned>(offset - ds.dumped));
	}
	ds.dumped = offset;
	std::memcpy(col, t, OFFSET_WIDTH);
}

// The column BYTES of a dump line, after an offset column of OFFSET_WIDTH.
void bytescolumn(line &l, const unsigned char *bytes, size_t len)
{
	// All blank, then filled in.
	std::memset(l.buf + OFFSET_WIDTH, ' ', BYTES_END + 2 - OFFSET_WIDTH);
	for (size_t i = 0; i < len; i++)
		l.hexat(bytes[i], BYTES_START + 3 * i);
	l.n = BYTES_END + 2;
}

// The columns OFFSET and BYTES of a dump line.
void dumpbytes(line &l, const run &rn, unsigned long long offset, const unsigned char *bytes,
               size_t len)
{
	if (offset < OFFSET_LIMIT) {
		offsetcolumn(dumpof(rn), offset, l.buf);
		bytescolumn(l, bytes, len);
	} else {
		l.number(offset, OFFSET_WIDTH);
		l.lit("  ");
		for (size_t i = 0; i < len; i++) {
			l.hex(bytes[i], 2);
			l.lit(" ");
		}
		l.pad(l.n + 3 * (RUNE_MAX_BYTES - len) + 1);
	}
}

// The file's name, when there are several, and the byte-order mark
// dropped from its start.
bool dump_startfile(run &rn)
{
	if (rn.o.files.size() > 1 &&
	    std::fprintf(rn.out, "%s==> %s <==\n", rn.files > 0 ? "\n" : "", rn.name) < 0)
		return false;
	if (rn.marklen == 0)
		return true;
	char *at = lineroom(rn);
	if (at == nullptr)
		return false;
	line l(at);
	dumpbytes(l, rn, 0, rn.mark, rn.marklen);
	l.add("byte-order mark, ");
	l.add(rn.from->codeset);
	l.lit("\n");
	holdline(rn, l.n);
	return true;
}

// The columns OFFSET and BYTES of a dump line for a result of more than
// RUNE_MAX_BYTES bytes (a character after escapes and shifts), written out
// before the rest of its line.
bool dumpwide(FILE *out, unsigned long long offset, const unsigned char *bytes, size_t len)
{
	if (std::fprintf(out, "%*llu  ", static_cast<int>(OFFSET_WIDTH), offset) < 0)
		return false;
	for (size_t i = 0; i < len; i++)
		if (std::fprintf(out, "%02X ", bytes[i]) < 0)
			return false;
	return std::fputc(' ', out) != EOF;
}

// U+XXXX  CHARACTER of a dump line for r, which TO can encode.
void charcolumns(line &l, run &rn, rune r)
{
	l.codepoint(r);
	shown s = dumpof(rn).showchars ? appearance(r) : shown::code_only;
	if ((s == shown::on_circle && !rn.to.can(DOTTED_CIRCLE)) || !plainbytes(rn.o.to, r))
		s = shown::code_only;
	if (s != shown::code_only) {
		l.lit("  ");
		if (s == shown::on_circle)
			l.encoded(rn.o.to, DOTTED_CIRCLE);
		l.encoded(rn.o.to, r);
	}
	l.lit("\n");
}

// OFFSET  BYTES  U+XXXX  CHARACTER, where the character is shown plainly,
// on a dotted circle (a combining mark), or not at all (what a terminal
// would hide, or use to reorder its neighbours); OFFSET  BYTES  invalid,
// or escape or shift for bytes that only change the state; without the
// first two for a result dumpwide began.
void dumpline(line &l, run &rn, const item &it)
{
	if (it.len <= RUNE_MAX_BYTES)
		dumpbytes(l, rn, it.offset, it.span, it.len);
	if (it.what == item::invalid || it.what == item::shift) {
		l.add(it.what == item::invalid ? "invalid\n" : "escape or shift\n");
		return;
	}
	if (it.what == item::unencodable) {
		l.codepoint(it.r);
		l.lit("  unencodable in ");
		l.add(rn.o.to->codeset);
		l.lit("\n");
		return;
	}
	charcolumns(l, rn, it.r);
}

bool dump_step(run &rn, const item &it)
{
	if (it.len > RUNE_MAX_BYTES &&
	    (!release(rn) || !dumpwide(rn.out, it.offset, it.span, it.len)))
		return false;
	char *at = lineroom(rn);
	if (at == nullptr)
		return false;
	line l(at);
	dumpline(l, rn, it);
	holdline(rn, l.n);
	return true;
}

// The most a clean character's line holds after its offset column.
constexpr size_t SHOWN_MAX =
	BYTES_END + 2 - OFFSET_WIDTH + sizeof "U+10FFFF  \n" - 1 + 2 * size_t{RUNE_MAX_BYTES};
static_assert(SHOWN_MAX <= SHOWN_TEXT && OFFSET_WIDTH + SHOWN_TEXT <= LINE_BYTES);

// The line of the character r, of len bytes at b, kept in e: dumpline's.
// Out of line: the loop that calls it seldom does.
[[gnu::noinline]] void keepline(shownline &e, run &rn, rune r, const unsigned char *b, size_t len)
{
	char at[LINE_BYTES];
	line l(at);
	bytescolumn(l, b, len);
	charcolumns(l, rn, r);
	e.r = r;
	e.len = static_cast<unsigned char>(len);
	std::memcpy(e.bytes, b, len);
	e.textlen = static_cast<unsigned char>(l.n - OFFSET_WIDTH);
	std::memcpy(e.text, at + OFFSET_WIDTH, e.textlen);
}

// Whether e, kept for a character of len bytes, is of the bytes at b.
bool keeps(const shownline &e, const unsigned char *b, size_t len)
{
	if (e.len != len)
		return false;
	for (size_t i = 0; i < len; i++)  // a few bytes: no call of memcmp
		if (e.bytes[i] != b[i])
			return false;
	return true;
}

// The lines of clean characters in a row, as dumpline writes them, at at:
// their length.
size_t plainlines(run &rn, char *at, const cleanrun &g)
{
	const unsigned char *b = g.bytes;
	item it{};
	it.what = item::good;
	it.offset = g.offset;
	size_t n = 0;
	for (size_t i = 0; i < g.n; i++) {
		it.r = g.runes[i];
		it.len = g.lens[i];
		it.span = b;
		line l(at + n);
		dumpline(l, rn, it);
		n += l.n;
		b += it.len;
		it.offset += it.len;
	}
	return n;
}

// The same, each line's text after the offset column as kept for its
// bytes, the offset column carried forward from the first line's.
size_t keptlines(run &rn, char *at, const cleanrun &g)
{
	dumpstate &ds = dumpof(rn);
	char col[OFFSET_WIDTH];
	offsetcolumn(ds, g.offset, col);
	// Its last digit apart, in a register: a byte stored into col at every
	// line would stall the wider load of col that follows it.
	char units = col[OFFSET_WIDTH - 1];
	// Apart from g: what the lines are written through could alias it.
	shownline *shown = ds.shown.data();
	shownline *single = ds.single.data();
	const rune *runes = g.runes;
	const unsigned char *lens = g.lens;
	const unsigned char *b = g.bytes;
	size_t count = g.n;
	size_t n = 0;
	for (size_t i = 0; i < count; i++) {
		size_t len = lens[i];
		shownline &e = len == 1 ? single[*b]
		                        : shown[static_cast<uint32_t>(runes[i]) % SHOWN_SLOTS];
		if (e.r != runes[i] || (len == 1 ? e.len == 0 : !keeps(e, b, len)))
			keepline(e, rn, runes[i], b, len);
		std::memcpy(at + n, col, OFFSET_WIDTH - 1);
		at[n + OFFSET_WIDTH - 1] = units;
		std::memcpy(at + n + OFFSET_WIDTH, e.text, SHOWN_TEXT);
		n += OFFSET_WIDTH + e.textlen;
		b += len;
		if (len <= static_cast<size_t>('9' - units)) {
			units = static_cast<char>(units + static_cast<char>(len));
		} else {
			col[OFFSET_WIDTH - 1] = units;
			carry(col, static_cast<unsigned>(len));
			units = col[OFFSET_WIDTH - 1];
		}
	}
	col[OFFSET_WIDTH - 1] = units;
	ds.dumped = g.offset + static_cast<size_t>(b - g.bytes);
	std::memcpy(ds.dumpedtext, col, OFFSET_WIDTH);
	return n;
}

// The lines of clean characters in a row, those dump_step writes.
bool dump_goods(run &rn, const cleanrun &g)
{
	char *at = lineroom(rn, g.n);
	if (at == nullptr)
		return false;
	bool near = g.offset >= OFFSET_LIMIT - g.n * RUNE_MAX_BYTES;  // a column past the limit
	holdline(rn, near ? plainlines(rn, at, g) : keptlines(rn, at, g));
	return true;
}

// LINES RUNES BYTES INVALID UNENCODABLE NAME: wc's order, then the problems.
bool putcounts(const run &rn, const counts &c, const char *name)
{
	char at[LINE_BYTES];
	line l(at);
	for (unsigned long long v : {c.lines, c.runes, c.bytes, c.invalid, c.unencodable}) {
		l.number(v, COUNT_WIDTH);
		l.lit(" ");
	}
	return l.put(rn.out) && std::fprintf(rn.out, "%s\n", name) >= 0;
}

// cppcheck-suppress constParameterCallback
bool count_endfile(run &rn) { return putcounts(rn, rn.file, rn.name); }

bool count_end(run &rn) { return rn.o.files.size() < 2 || putcounts(rn, rn.total, "total"); }

// NAME: CODESET (HOW SURE), for an input whose record was detected (or
// named, for a caller that names one), once the reading of the whole
// input confirmed it.
bool detect_endfile(run &rn)
{
	std::string how = rn.detected != nullptr ? sureness(*rn.detected) : "named";
	return std::fprintf(rn.out, "%s: %s (%s)\n", rn.name, rn.from->codeset, how.c_str()) >= 0;
}

const mode table[] = {
	{"convert", 0, "write the text in TO, each problem as its policy says", bulk::written,
         false, convert_start, nullptr, convert_step, convert_endfile, convert_end, nullptr},
	{"check", 'c', "write no text; report FILE:LINE:COLUMN: PROBLEM per problem", bulk::ignored,
         true, nullptr, nullptr, check_step, check_endfile, nullptr, nullptr},
	{"dump", 'x', "a line per character or problem: offset, bytes, U+XXXX", bulk::stepped, true,
         dump_start, dump_startfile, dump_step, nullptr, nullptr, dump_goods},
	{"count", 'n', "lines, characters, bytes, invalid bytes, unencodable runes", bulk::ignored,
         false, nullptr, nullptr, nullptr, count_endfile, count_end, nullptr},
	{"detect", 0, "a line per file: its codeset and how sure (-f auto)", bulk::ignored, false,
         nullptr, nullptr, nullptr, detect_endfile, nullptr, nullptr},
};

}  // namespace

const std::span<const mode> modes{table};
const mode *const detectmode = &table[std::size(table) - 1];

// Writes r in TO, through the run's state for a stateful TO; a rune with
// no encoding writes nothing, as fputrune_l.
bool writerune(run &rn, rune r)
{
	if (rn.o.to->stateful == nullptr)
		return fputrune_l_unlocked(r, rn.out, rn.o.to) != EOF;
	unsigned char buf[RUNESTATE_MAX_BYTES];
	unsigned char *d = buf;
	const rune *s = &r;
	if (runeencode(&d, buf + sizeof buf, &s, s + 1, &rn.tostate, rn.o.to) != RUNE_OK)
		return true;
	auto n = static_cast<size_t>(d - buf);
	return fwrite_unlocked(buf, 1, n, rn.out) == n;
}

bool release(run &rn)
{
	size_t n = rn.heldlen;
	if (n == 0)
		return true;
	rn.heldlen = 0;
	return putblock(rn.out, rn.held.data(), n);
}

char *lineroom(run &rn, size_t lines)
{
	if (rn.held.size() < HELD + lines * LINE_BYTES)
		rn.held.resize(HELD + lines * LINE_BYTES);
	if (rn.heldlen > HELD &&
	    !putpages(rn.out, reinterpret_cast<unsigned char *>(rn.held.data()), rn.heldlen))
		return nullptr;
	return rn.held.data() + rn.heldlen;
}

void holdline(run &rn, size_t n) { rn.heldlen += n; }

bool putrune(run &rn, rune r)
{
	if (rn.markdue) {
		rn.markdue = false;
		if (!writerune(rn, BYTE_ORDER_MARK))
			return false;
	}
	return writerune(rn, r);
}

bool report(const run &rn, const item &it, FILE *f)
{
	char at[LINE_BYTES];
	line l(at);
	if (it.what == item::invalid) {
		l.add(it.len == 1 ? "invalid byte" : "invalid sequence");
		for (size_t i = 0; i < it.len; i++) {
			l.lit(" 0x");
			l.hex(it.read.bytes[i], 2);
		}
	} else {
		l.codepoint(it.r);
		l.lit(" cannot be encoded in ");
		l.add(rn.o.to->codeset);
	}
	l.buf[l.n] = '\0';
	return std::fprintf(f, "%s:%llu:%llu: %s (byte offset %llu)\n", rn.name, it.line, it.column,
	                    l.buf, it.offset) >= 0;
}

}  // namespace runeconv
