// runeconv's per-input loop on arbitrary input under every mode, from
// and to the built-in records and the stateful ones.  Checks that the
// block loop answers as its per-result twin (as itself in one block, where
// FROM or TO is stateful, which the twin's stream calls cannot read), that
// the byte count is the input's size, that each bad byte is counted once,
// that a maximal subpart is one problem of one to RUNE_MAX_BYTES bytes,
// that a dropped byte-order mark is the chosen record's, that a dump's
// lines hold every byte of the input once, in order, and that a
// conversion to the same codec is a copy with each problem replaced or
// dropped.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "choose.h"
#include "runeconv.h"

namespace {

// The runes of n bytes under rl, how many bad results they hold, whether
// each rune's bytes are those rl's encoder writes for it, and the runes
// its encoder's bytes for them read back as (others where the encoder is
// one-way: IBM1046 reads 83 as U+FEB1 and writes U+FEB1 as D3, U+0633).
struct decoded {
	std::vector<rune> runes;
	size_t bad = 0;
	bool canonical = true;
	std::vector<rune> rewritten;
};

// The runes the k bytes at b read as on their own.
void readback(const runelocale *rl, const unsigned char *b, size_t k, std::vector<rune> &out)
{
	for (size_t at = 0, len = 1; at < k; len++) {
		const unsigned char *end = b + at;
		rune r = rl->decoderune(b + at, len, &end);
		if (r == rl->badrune && end == b + at && at + len < k)
			continue;
		FUZZ_CHECK(r != rl->badrune);
		out.push_back(r);
		at += len;
		len = 0;
	}
}

decoded decode(const runelocale *rl, const void *s, size_t n)
{
	decoded d;
	if (n == 0)
		return d;
	FILE *f = fmemopen(const_cast<void *>(s), n, "r");
	FUZZ_CHECK(f != nullptr);
	runeread rd;
	for (rune r; (r = freadrune(&rd, f, rl)) != EOF;) {
		if (r == rl->badrune) {
			d.bad++;
			continue;
		}
		unsigned char b[RUNE_MAX_BYTES];
		int k = rl->encoderune(r, b, sizeof b, nullptr);
		d.canonical = d.canonical && k > 0 && static_cast<size_t>(k) == rd.len &&
		              std::memcmp(b, rd.bytes, rd.len) == 0;
		d.runes.push_back(r);
		readback(rl, b, k > 0 ? static_cast<size_t>(k) : 0, d.rewritten);
	}
	std::fclose(f);
	return d;
}

// One run of the loop over the n bytes at data, begin to finish.
struct ran {
	runeconv::run rn;
	std::string text, msgs;

	ran(const runeconv::options &o, const uint8_t *data, size_t n,
	    runeconv::outcome (*loop)(runeconv::run &, FILE *, const char *))
	    : rn(o, nullptr, nullptr)
	{
		FILE *in = fmemopen(const_cast<uint8_t *>(data), n, "r");
		char *t = nullptr, *m = nullptr;
		size_t len = 0, mlen = 0;
		rn.out = open_memstream(&t, &len);
		rn.err = open_memstream(&m, &mlen);
		FUZZ_CHECK(in != nullptr && rn.out != nullptr && rn.err != nullptr);
		FUZZ_CHECK(runeconv::begin(rn));
		FUZZ_CHECK(loop(rn, in, "fuzz") == runeconv::outcome::done);
		FUZZ_CHECK(runeconv::finish(rn));
		std::fclose(in);
		std::fclose(rn.out);
		std::fclose(rn.err);
		text.assign(t, len);
		msgs.assign(m, mlen);
		std::free(t);
		std::free(m);
	}
};

// The records FROM and TO are chosen from.
const std::vector<const runelocale *> &records()
{
	static const std::vector<const runelocale *> all = [] {
		std::vector<const runelocale *> v = fuzz::builtin(),
						more = fuzz::listed(runecodecs);
		v.insert(v.end(), more.begin(), more.end());
		return v;
	}();
	return all;
}

// Whether runedecode, from the state st, consumes some of the bytes from p
// to last with no rune after them, as escapes and shifts too many to leave
// for the next block where a block ends there.
bool cutescapes(const runelocale *rl, runestate st, const unsigned char *p,
                const unsigned char *last)
{
	rune c = 0, *d = &c;
	const unsigned char *t = p;
	return last > p && runedecode(&d, d + 1, &t, last, 0, nullptr, &st, rl) != RUNE_INVALID &&
	       d == &c && t > p;
}

// Whether the n bytes at s hold escapes and shifts that runedecode
// consumes where a block ends after them, as too many to leave for the
// next block: a block loop dumps those on a line of their own, one block
// with the rune after them, or on one line with the rest of a run of them
// before a problem or the end, and the two dumps differ.
bool longescapes(const runelocale *rl, const uint8_t *s, size_t n)
{
	runestate st{};
	for (const unsigned char *p = s, *end = s + n; p < end;) {
		rune r = 0, *d = &r;
		const unsigned char *q = p;
		runestate before = st;
		runeread rd{};
		int res = runedecode(&d, d + 1, &q, end, RUNE_FINAL, &rd, &st, rl);
		if (res == RUNE_INVALID) {
			if (cutescapes(rl, before, p, q - rd.len))
				return true;
			p = q + (rd.prefix - rd.len);
			if (rd.prefix == 0)
				break;
			continue;
		}
		if (cutescapes(rl, before, p, q - 1))
			return true;
		if (d == &r)
			break;
		p = q;
	}
	return false;
}

// The value of the upper-case hex digit c, or -1.
int hexvalue(char c)
{
	static const char digits[] = "0123456789ABCDEF";
	const char *d = c != '\0' ? std::strchr(digits, c) : nullptr;
	return d != nullptr ? static_cast<int>(d - digits) : -1;
}

// Whether a pair of hex digits and a space stand at l[i].
bool pairat(std::string_view l, size_t i)
{
	return i < l.size() && l.size() - i > 2 && hexvalue(l[i]) >= 0 && hexvalue(l[i + 1]) >= 0 &&
	       l[i + 2] == ' ';
}

// Whether the dump's lines hold the n bytes at s, each line's offset
// where the last line's bytes end, every byte on one line, in order.  A
// line is its offset, then its bytes as pairs of hex digits, each pair
// followed by a space, then a word that is no such pair (U+XXXX,
// invalid, escape, byte-order).
bool tiles(std::string_view dump, const uint8_t *s, size_t n)
{
	size_t at = 0;
	while (!dump.empty()) {
		std::string_view l = dump.substr(0, dump.find('\n'));
		dump.remove_prefix(std::min(l.size() + 1, dump.size()));
		size_t i = l.find_first_not_of(' ');
		size_t offset = 0;
		for (; i < l.size() && l[i] >= '0' && l[i] <= '9'; i++)
			offset = offset * 10 + static_cast<size_t>(l[i] - '0');
		if (offset != at)
			return false;
		for (i = l.find_first_not_of(' ', i); pairat(l, i);
		     i = l.find_first_not_of(' ', i + 2)) {
			if (at >= n || s[at] != hexvalue(l[i]) * 16 + hexvalue(l[i + 1]))
				return false;
			at++;
		}
	}
	return at == n;
}

// The outcome two runs of the loop must share.
void same(const ran &a, const ran &b)
{
	FUZZ_CHECK(a.text == b.text && a.msgs == b.msgs);
	FUZZ_CHECK(a.rn.problems == b.rn.problems);
	const runeconv::counts &c = a.rn.file, &d = b.rn.file;
	FUZZ_CHECK(c.lines == d.lines && c.runes == d.runes && c.bytes == d.bytes &&
	           c.invalid == d.invalid && c.unencodable == d.unencodable);
}

}  // namespace

// The input: a byte of choices (bit 0: a FROM whose byte order a leading
// mark chooses, bit 1: --bom, bits 2-3: the mode, bit 4: skip, bit 5:
// --per-byte, bits 6-7: the size of a block read), the records FROM, TO
// and FROM's other order, then the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	fuzz::begin(data, size, nullptr, records());
	constexpr size_t CHOICE = fuzz::CHOICE_BYTES;
	constexpr size_t LEAD = 1 + 3 * CHOICE;
	if (size < LEAD)
		return 0;
	using namespace runeconv;
	options o;
	o.from = fuzz::record(fuzz::choice(data + 1));
	o.to = fuzz::record(fuzz::choice(data + 1 + CHOICE));
	bool stateful = o.from->stateful != nullptr || o.to->stateful != nullptr;
	o.fromother = (data[0] & 1) != 0 && o.from->stateful == nullptr
	                      ? fuzz::record(fuzz::choice(data + 1 + 2 * CHOICE))
	                      : nullptr;
	stateful = stateful || (o.fromother != nullptr && o.fromother->stateful != nullptr);
	o.bom = (data[0] & 2) != 0 && encodable(o.to, BYTE_ORDER_MARK);
	o.act = &modes[(data[0] >> 2 & 3) % modes.size()];
	// A TO that cannot write the replacement is run skipping, as runeconv
	// refuses to replace with what TO cannot encode.
	bool skip = (data[0] & 16) != 0 || !encodable(o.to, '?');
	o.invalid = o.unencodable = findpolicy(skip ? "skip" : "replace");
	o.perbyte = (data[0] & 32) != 0;
	o.maxerrors = 0;
	o.replacement = '?';
	o.files.push_back("fuzz");
	constexpr size_t blocks[] = {1, 3, 7, 4096};
	o.block = blocks[data[0] >> 6];
	data += LEAD, size -= LEAD;

	ran byblocks(o, data, size, runfile);
	const counts &c = byblocks.rn.file;
	if (o.act->goods == bulk::stepped)
		FUZZ_CHECK(tiles(byblocks.text, data, size));
	if (stateful) {
		options whole = o;
		whole.block = size + 1;
		if (!longescapes(o.from, data, size))
			same(byblocks, ran(whole, data, size, runfile));
		FUZZ_CHECK(c.bytes == size && c.invalid <= size);
		return 0;
	}
	// The block loop's plain twin gives the same answers.
	same(byblocks, ran(o, data, size, runfile_byresult));

	const run &rn = byblocks.rn;
	const char *text = byblocks.text.data();
	size_t len = byblocks.text.size();
	FUZZ_CHECK(c.bytes == size);
	// A dropped mark is the chosen record's U+FEFF, at the start.
	if (o.fromother == nullptr)
		FUZZ_CHECK(rn.from == o.from && rn.marklen == 0);
	FUZZ_CHECK(rn.from == o.from || rn.from == o.fromother);
	unsigned char mark[RUNE_MAX_BYTES];
	if (rn.marklen != 0) {
		int n = rn.from->encoderune(BYTE_ORDER_MARK, mark, sizeof mark, nullptr);
		FUZZ_CHECK(n > 0 && static_cast<size_t>(n) == rn.marklen && rn.marklen <= size);
		FUZZ_CHECK(std::memcmp(mark, data, rn.marklen) == 0 &&
		           std::memcmp(rn.mark, data, rn.marklen) == 0);
	}
	size_t body = size - rn.marklen;
	FUZZ_CHECK(c.invalid <= body && c.runes <= body - c.invalid);
	// Each bad result is one problem of 1 to RUNE_MAX_BYTES bytes.
	FUZZ_CHECK(rn.problems >= c.unencodable);
	unsigned long long bad = rn.problems - c.unencodable;
	FUZZ_CHECK(bad <= c.invalid && c.invalid <= RUNE_MAX_BYTES * bad);
	if (o.perbyte)
		FUZZ_CHECK(bad == c.invalid);
	if (o.act->name == std::string_view("convert") && rn.from == o.to) {
		// The text after the mark, after a mark of its own (before the
		// first rune written, so none in an empty output): the same
		// runes, each problem replaced or dropped, and a byte copy of a
		// clean input whose every rune is as its encoder writes it.
		size_t marked = 0;
		if (o.bom && len > 0) {
			int n = o.to->encoderune(BYTE_ORDER_MARK, mark, sizeof mark, nullptr);
			marked = static_cast<size_t>(n);
			FUZZ_CHECK(len >= marked && std::memcmp(text, mark, marked) == 0);
		}
		FUZZ_CHECK(c.unencodable == 0);
		decoded got = decode(o.to, text + marked, len - marked);
		size_t replaced = o.invalid->replaces ? rn.problems : 0;
		FUZZ_CHECK(got.bad == 0 && got.runes.size() == c.runes + replaced);
		if (c.invalid == 0) {
			decoded was = decode(rn.from, data + rn.marklen, body);
			FUZZ_CHECK(got.runes == was.rewritten);
			const char *copy = text + marked;
			if (was.canonical)
				FUZZ_CHECK(len == marked + body &&
				           std::memcmp(copy, data + rn.marklen, body) == 0);
		}
	}
	return 0;
}
