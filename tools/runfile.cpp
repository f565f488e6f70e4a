// runeconv's per-input loop: each result read under the input record,
// then converted, checked, dumped or counted.
#include <cerrno>

#include "runeconv.h"

namespace runeconv {

counts &counts::operator+=(const counts &o)
{
	runes += o.runes;
	invalid += o.invalid;
	unencodable += o.unencodable;
	lines += o.lines;
	bytes += o.bytes;
	return *this;
}

namespace {

// Reports of single bad bytes per input in check mode; the rest are counted.
constexpr unsigned long long MAX_REPORTED = 20;

// One result of fgetrune with the bytes it consumed.
struct item {
	rune r;
	bool bad;
	unsigned char bytes[RUNE_MAX_BYTES];
	size_t len;
};

// Reads the next result of in under o.from; false at the end of input.
// With peek, the byte a bad result consumed is learnt by peeking at it
// before the read; without, a bad result's byte is left unknown.
bool next(const options &o, FILE *in, bool peek, item &it)
{
	int c = 0;
	if (peek) {
		c = getc(in);
		if (c == EOF)
			return false;
		ungetc(c, in);
	}
	_CurrentRuneLocale = o.from;
	it.r = fgetrune(in);
	if (it.r == EOF)
		return false;
	it.bad = it.r == o.from->badrune;
	if (it.bad) {
		it.bytes[0] = static_cast<unsigned char>(c);
		it.len = 1;
	} else {
		int n = o.from->encoderune(it.r, it.bytes, RUNE_MAX_BYTES, nullptr);
		it.len = n > 0 ? static_cast<size_t>(n) : 0;
	}
	return true;
}

bool put(const options &o, rune r, FILE *out)
{
	_CurrentRuneLocale = o.to;
	return fputrune(r, out) != EOF;
}

// Whether r may be shown as itself in a dump.  The "C" locale's printable
// characters are 0x20-0x7E; elsewhere, all that the output can encode but
// the controls and the line and paragraph separators.
bool printable(const options &o, rune r)
{
	if (r < 0x20 || r == 0x7F || (r >= 0x80 && r < 0xA0) || r == 0x2028 || r == 0x2029)
		return false;
	if (o.to == findrunelocale("C"))
		return r < 0x7F;
	return encodable(o.to, r);
}

bool convert(const options &o, const item &it, FILE *out, counts &c)
{
	rune r = it.r;
	// A rune read under a record has its encoding there: it.bytes.
	if (it.bad) {
		r = o.replacement;
	} else if (o.to != o.from && !encodable(o.to, r)) {
		c.unencodable++;
		r = o.replacement;
	}
	if (r != it.r && o.skip)
		return true;
	return put(o, r, out);
}

void check(const char *name, unsigned long long offset, const item &it, FILE *err, const counts &c)
{
	if (it.bad && c.invalid <= MAX_REPORTED)
		std::fprintf(err, "%s:%llu: invalid byte 0x%02X\n", name, offset, it.bytes[0]);
}

bool dump(const options &o, unsigned long long offset, const item &it, FILE *out)
{
	char hex[RUNE_MAX_BYTES * 3] = "";
	for (size_t i = 0; i < it.len; i++)
		std::snprintf(hex + 3 * i, sizeof hex - 3 * i, "%02X ", it.bytes[i]);
	if (it.len > 0)
		hex[3 * it.len - 1] = '\0';
	if (it.bad)
		return std::fprintf(out, "%10llu  %-*s  invalid\n", offset, RUNE_MAX_BYTES * 3 - 1,
		                    hex) >= 0;
	if (std::fprintf(out, "%10llu  %-*s  U+%04X", offset, RUNE_MAX_BYTES * 3 - 1, hex,
	                 static_cast<unsigned>(it.r)) < 0)
		return false;
	if (printable(o, it.r) && (std::fputs("  ", out) == EOF || !put(o, it.r, out)))
		return false;
	return std::putc('\n', out) != EOF;
}

}  // namespace

bool encodable(const runelocale *rl, rune r)
{
	unsigned char buf[RUNE_MAX_BYTES];
	return rl->encoderune(r, buf, RUNE_MAX_BYTES, nullptr) > 0;
}

outcome runfile(const options &o, FILE *in, const char *name, FILE *out, FILE *err, counts &c)
{
	counts here;
	item it{};
	bool ok = true;
	bool peek = o.act == action::check || o.act == action::dump;
	while (ok && next(o, in, peek, it)) {
		unsigned long long offset = here.bytes;
		here.bytes += it.len;
		if (it.bad) {
			here.invalid++;
		} else {
			here.runes++;
			here.lines += it.r == '\n' ? 1 : 0;
		}
		switch (o.act) {
		case action::convert:
			ok = convert(o, it, out, here);
			break;
		case action::check:
			check(name, offset, it, err, here);
			break;
		case action::dump:
			ok = dump(o, offset, it, out);
			break;
		case action::count:
			break;
		}
	}
	c += here;
	if (!ok)
		return outcome::write_error;
	if (o.act == action::check && here.invalid > MAX_REPORTED)
		std::fprintf(err, "%s: %llu invalid bytes (first %llu shown)\n", name, here.invalid,
		             MAX_REPORTED);
	return std::ferror(in) != 0 ? outcome::read_error : outcome::done;
}

}  // namespace runeconv
