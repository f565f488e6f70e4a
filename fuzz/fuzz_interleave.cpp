// getc, ungetc, fgetrune, freadrune, fungetrune, fputrune and fputrune_l,
// locking and _unlocked, interleaved as the input says on one stream that
// is read and written, buffered as the input chooses.  Every answer is
// checked against a model of the stream: the bytes pushed back in front of
// the unread contents.  What a read must return comes from the record's
// own decoder, offered the model's bytes as frune.h says; under a plain
// UTF-8 reference record, straight from the reference, by value.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "check.h"
#include "choose.h"
#include "frune.h"
#include "reference.h"

namespace {

using runeio::test::validprefix;
using runeio::test::wellformed;

// The longest well-formed UTF-8 sequence the reference knows.
constexpr size_t UTF8_MAX = 4;

// The length of the longest prefix of s[0..n) that begins a well-formed
// sequence: the maximal subpart, 0 when s[0] begins none.
size_t subpart(const unsigned char *s, size_t n)
{
	size_t k = n < UTF8_MAX ? n : UTF8_MAX;
	while (k > 0 && !validprefix(s, k))
		k--;
	return k;
}

rune reference_decode(const unsigned char *s, size_t n, const unsigned char **end)
{
	rune v = 0;
	if (wellformed(s, n, &v) == n)
		return v;
	size_t k = subpart(s, n);
	*end = k == n ? s : s + (k > 0 ? k : 1);
	return RUNE_BAD;
}

// The encoding of r is the sequence the reference reads as r.
int reference_encode(rune r, unsigned char *s, size_t size, unsigned char **end)
{
	static constexpr unsigned char leadbits[] = {0, 0x00, 0xC0, 0xE0, 0xF0};
	if (r < 0 || r > RUNE_UNICODE_MAX)
		return 0;
	auto u = static_cast<uint32_t>(r);
	for (size_t len = 1; len <= UTF8_MAX && len <= size; len++) {
		unsigned char buf[UTF8_MAX];
		buf[0] = static_cast<unsigned char>(leadbits[len] | u >> (6 * (len - 1)));
		for (size_t i = 1; i < len; i++)
			buf[i] = static_cast<unsigned char>(0x80 |
			                                    (u >> (6 * (len - 1 - i)) & 0x3F));
		rune v = 0;
		if (wellformed(buf, len, &v) == len && v == r) {
			std::memcpy(s, buf, len);
			if (end != nullptr)
				*end = s + len;
			return static_cast<int>(len);
		}
	}
	return 0;
}

// The first rune of s[0..n) in one call, by value, as decodefirst answers.
rune reference_first(const unsigned char *s, size_t n, size_t *len)
{
	rune v = 0;
	if ((*len = wellformed(s, n, &v)) > 0)
		return v;
	size_t k = subpart(s, n);
	*len = k == n ? 0 : (k > 0 ? k : 1);
	return RUNE_BAD;
}

// Read through decodefirst or through decoderune alone, with or without
// ASCII bytes taken as themselves, as the input says.
runelocale reference = {
	"reference UTF-8", reference_decode, reference_encode, RUNE_BAD, nullptr, nullptr, 0,
	reference_decode,  reference_encode};

// Bytes pushed back beyond this many are not tried: stdio guarantees one,
// the C library grows its backup area for more.
constexpr size_t PUSHBACK_MAX = 64;

// The stream: what ungetc and fungetrune pushed back (the next byte to
// read last), in front of the contents from pos on.  A read that gives
// bytes back leaves it as it was, less the bytes consumed.
struct model {
	std::vector<unsigned char> contents;
	size_t pos = 0;
	std::vector<unsigned char> back;

	size_t avail() const { return back.size() + contents.size() - pos; }
	unsigned char at(size_t i) const
	{
		return i < back.size() ? back[back.size() - 1 - i]
		                       : contents[pos + i - back.size()];
	}
	void consume(size_t n)
	{
		for (; n > 0 && !back.empty(); n--)
			back.pop_back();
		pos += n;
	}
};

// The next bytes on the stream, as many as one read may look at.
struct window {
	unsigned char bytes[RUNE_MAX_BYTES];
	size_t n;
};

window peek(const model &m)
{
	window w{{}, std::min<size_t>(m.avail(), RUNE_MAX_BYTES)};
	for (size_t i = 0; i < w.n; i++)
		w.bytes[i] = m.at(i);
	return w;
}

// What a read returns, how many bytes it consumes and the length of the
// prefix freadrune reports.
struct expected {
	rune r;
	size_t len, prefix;
};

// What the next read under the reference record must give.
expected byreference(const window &w)
{
	if (w.n == 0)
		return {EOF, 0, 0};
	rune v = 0;
	if (size_t len = wellformed(w.bytes, w.n, &v); len > 0)
		return {v, len, len};
	size_t k = subpart(w.bytes, w.n);
	return {RUNE_BAD, 1, k > 0 ? k : 1};
}

// What the next read under rl must give, by frune.h: rl's decoder is
// offered the next 1, 2, ... bytes until it answers a rune or rejects, the
// input ends or RUNE_MAX_BYTES were offered.
expected bycontract(const runelocale *rl, const window &w)
{
	if (w.n == 0)
		return {EOF, 0, 0};
	for (size_t n = 1; n <= w.n; n++) {
		const unsigned char *end = nullptr;
		rune r = rl->decoderune(w.bytes, n, &end);
		if (r != rl->badrune)
			return {r, n, n};
		if (end != w.bytes) {
			bool inside = end > w.bytes && end <= w.bytes + n;
			return {r, 1, inside ? static_cast<size_t>(end - w.bytes) : 1};
		}
	}
	return {rl->badrune, 1, w.n};
}

// The input, taken a byte at a time; past its end every byte is missing.
struct input {
	const uint8_t *data;
	size_t size;
	bool take(uint8_t *b)
	{
		if (size == 0)
			return false;
		*b = *data++, size--;
		return true;
	}
	// A record.
	bool take(const runelocale **rl)
	{
		if (size < fuzz::CHOICE_BYTES)
			return false;
		*rl = fuzz::record(fuzz::choice(data));
		data += fuzz::CHOICE_BYTES, size -= fuzz::CHOICE_BYTES;
		return true;
	}
	// A rune from three bytes: mostly small, some anywhere up to 1FFFFF,
	// some negative.
	bool take(rune *r)
	{
		uint8_t b[3];
		if (!take(&b[0]) || !take(&b[1]) || !take(&b[2]))
			return false;
		auto v = static_cast<uint32_t>((b[0] & 0x1F) << 16 | b[1] << 8 | b[2]);
		unsigned shift = b[0] >> 5;
		*r = shift == 7 ? static_cast<rune>(v | 0x80000000U)
		                : static_cast<rune>(v >> (3 * shift));
		return true;
	}
};

FILE *f;
model m;

void checkbyte(int got)
{
	if (m.avail() == 0) {
		FUZZ_CHECK(got == EOF && std::feof(f) && !std::ferror(f));
		return;
	}
	FUZZ_CHECK(got == m.at(0));
	m.consume(1);
}

// Checks what a read under rl returned, and what freadrune reported when
// rd is given, against the model (which the read left as it was).
void checkread(const runelocale *rl, rune got, const runeread *rd)
{
	window w = peek(m);
	expected e = rl == &reference ? byreference(w) : bycontract(rl, w);
	FUZZ_CHECK(got == e.r);
	if (rd != nullptr) {
		FUZZ_CHECK(rd->len == e.len && rd->prefix == e.prefix);
		FUZZ_CHECK(std::memcmp(rd->bytes, w.bytes, e.prefix) == 0);
	}
	if (got == EOF)
		FUZZ_CHECK(std::feof(f) && !std::ferror(f));
	m.consume(e.len);
}

// The encoding rl gives r, as the module emits it: nothing unless the
// encoder answers 1 to RUNE_MAX_BYTES.
std::vector<unsigned char> encoding(const runelocale *rl, rune r)
{
	unsigned char buf[RUNE_MAX_BYTES] = {};
	int n = rl->encoderune(r, buf, sizeof buf, nullptr);
	FUZZ_CHECK(n >= 0 && n <= RUNE_MAX_BYTES);
	return {buf, buf + n};
}

// Writing needs a seek from reading, which drops what was pushed back;
// where the pushed-back bytes outnumber those read the position is not
// defined, and the write is not tried.
void write(rune r, const runelocale *rl, int (*put)(rune, FILE *, const runelocale *))
{
	if (m.back.size() > m.pos)
		return;
	FUZZ_CHECK(std::fseek(f, 0, SEEK_CUR) == 0);
	m.pos -= m.back.size();
	m.back.clear();
	FUZZ_CHECK(std::ftell(f) == static_cast<long>(m.pos));
	FUZZ_CHECK(put(r, f, rl) == 0);
	for (unsigned char c : encoding(rl, r)) {
		if (m.pos < m.contents.size())
			m.contents[m.pos] = c;
		else
			m.contents.push_back(c);
		m.pos++;
	}
	FUZZ_CHECK(std::fseek(f, 0, SEEK_CUR) == 0);
	FUZZ_CHECK(std::ftell(f) == static_cast<long>(m.pos));
}

int put_current(rune r, FILE *s, const runelocale *) { return fputrune(r, s); }
int put_current_unlocked(rune r, FILE *s, const runelocale *) { return fputrune_unlocked(r, s); }

void unget(rune r, int (*push)(rune, FILE *))
{
	auto e = encoding(_CurrentRuneLocale, r);
	if (m.back.size() + e.size() > PUSHBACK_MAX)
		return;
	FUZZ_CHECK(push(r, f) == 0);
	m.back.insert(m.back.end(), e.rbegin(), e.rend());
}

// One operation, chosen by op; false when the input ran out for its
// operands.
bool step(uint8_t op, input &in)
{
	uint8_t b = 0;
	rune r = 0;
	const runelocale *rl = nullptr;
	runeread rd;
	bool twin = op % 2 != 0;
	switch (op / 2 % 7) {
	case 0:
		checkbyte(twin ? getc_unlocked(f) : std::getc(f));
		return true;
	case 1:
		if (!in.take(&b))
			return false;
		if (m.back.size() < PUSHBACK_MAX) {
			FUZZ_CHECK(std::ungetc(b, f) == b);
			m.back.push_back(b);
		}
		return true;
	case 2:
		checkread(_CurrentRuneLocale, twin ? fgetrune_unlocked(f) : fgetrune(f), nullptr);
		return true;
	case 3:
		if (!in.take(&rl))
			return false;
		checkread(rl, twin ? freadrune_unlocked(&rd, f, rl) : freadrune(&rd, f, rl), &rd);
		return true;
	case 4:
		if (!in.take(&r))
			return false;
		unget(r, twin ? fungetrune_unlocked : fungetrune);
		return true;
	case 5:
		if (!in.take(&b) || !in.take(&r))
			return false;
		if (b % 2 == 0)
			write(r, _CurrentRuneLocale, twin ? put_current_unlocked : put_current);
		else if (in.take(&rl))
			write(r, rl, twin ? fputrune_l_unlocked : fputrune_l);
		else
			return false;
		return true;
	default:
		if (!in.take(&rl))
			return false;
		_CurrentRuneLocale = rl;
		return true;
	}
}

}  // namespace

// The first byte chooses the buffering, with its high bit whether the
// reference record has a decodefirst, and with the next whether it says
// that bytes 00..7F are their own runes; the next the current record, the
// byte after them how many of the following bytes the stream starts with;
// the rest are operations and their operands.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	fuzz::begin(data, size, &reference);
	constexpr size_t LEAD = 2 + fuzz::CHOICE_BYTES;
	if (size < LEAD)
		return 0;
	const uint8_t *text = data + LEAD;
	size_t start = data[LEAD - 1] % (size - LEAD + 1);
	input in{text + start, size - LEAD - start};
	std::vector<char> buf(start + in.size * RUNE_MAX_BYTES + 1);
	fuzz::stream s(fmemopen(buf.data(), buf.size(), "w+"), data[0]);
	f = s;
	m = model{{text, text + start}, 0, {}};
	FUZZ_CHECK(std::fwrite(text, 1, start, f) == start && std::fseek(f, 0, SEEK_SET) == 0);
	reference.decodefirst = (data[0] & 0x80) != 0 ? reference_first : nullptr;
	reference.asciibytes = (data[0] & 0x40) != 0 ? 1 : 0;
	const runelocale *saved = _CurrentRuneLocale;
	_CurrentRuneLocale = fuzz::record(fuzz::choice(data + 1));

	for (uint8_t op = 0; in.take(&op) && step(op, in);)
		;
	for (size_t i = 0, n = m.avail(); i < n; i++)
		FUZZ_CHECK(std::getc(f) == m.at(i));
	FUZZ_CHECK(std::getc(f) == EOF && std::feof(f) && !std::ferror(f));
	_CurrentRuneLocale = saved;
	return 0;
}
