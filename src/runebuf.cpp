// Runes from and to byte buffers: the results freadrune reads, taken from
// memory, through a record's one-call decoder (or its byte-at-a-time one)
// and its encoder, or through its stateful codec with the caller's state.
#include "runebuf.h"

#include <cstring>

#include "engines/runs.h"
#include "engines/shiftrun.h"
#include "record.h"
#include "rejected.h"

namespace {

// The first result of some bytes: a rune and its length; badrune and the
// length of the rejected prefix; badrune and 0 when the bytes are a
// proper prefix (more needed); or RUNE_NONE and the bytes that only
// changed the state.
struct result {
	rune r;
	size_t len;
};

constexpr size_t atmost(size_t n, size_t max) { return n < max ? n : max; }

// A length a decoder answered, held to what it was offered: outside
// 1..n it breaks the contract, and the bytes are taken as rejected at the
// first.
size_t within(size_t len, size_t n) { return len >= 1 && len <= n ? len : 1; }

// For max bytes that are all a proper prefix: more are needed, or at
// RUNE_MAX_BYTES the sequence is given up, all of it the rejected prefix.
size_t unfinished(size_t max) { return max == RUNE_MAX_BYTES ? max : 0; }

// The byte-at-a-time protocol of fgetrune over the n bytes at s (1 <= n):
// 1, 2, ... bytes offered until they form a rune or are rejected, giving
// up after RUNE_MAX_BYTES.
result offer(const runelocale *rl, const unsigned char *s, size_t n)
{
	size_t max = atmost(n, RUNE_MAX_BYTES);
	runeio::offered x =
		runeio::offerbytes([rl] { return rl; }, s, [max](size_t k) { return k < max; });
	return {x.r, x.ok ? x.n : x.prefix};
}

// The answer of the record's decodefirst, r and len, for the n bytes it
// was offered, held to the contract: a length outside 1..n is a rejection
// at the first byte, and all n bytes a proper prefix are, at
// RUNE_MAX_BYTES, a sequence given up.
result held(const runelocale *rl, rune r, size_t len, size_t n)
{
	if (r != rl->badrune)
		return len >= 1 && len <= n ? result{r, len} : result{rl->badrune, 1};
	return {r, len == 0 ? unfinished(n) : within(len, n)};
}

// The first result from the stateful codec; it takes no bytes only when
// more are needed, at the end of the text (n == 0), or for a rune that its
// bytes give before others.
result shifted(const runeshift *sh, const unsigned char *s, size_t n, bool final, runestate *st,
               rune bad)
{
	size_t max = atmost(n, RUNE_MAX_BYTES);
	size_t len = 0;
	rune r = sh->decode(s, n, final ? 1 : 0, &len, st);
	if (r == RUNE_NONE && (n == 0 || (len >= 1 && len <= n)))
		return {r, n == 0 ? 0 : len};
	if (r != bad && r != RUNE_NONE && len <= max)
		return {r, len};
	if (r == bad && len == 0)
		return {bad, final || n >= RUNE_MAX_BYTES ? max : 0};
	return {bad, within(len, max)};
}

// A rejection of the prefix bytes at s: one byte consumed, as fgetrune
// consumes it.
int reject(const unsigned char *&s, size_t prefix, runeread *rd)
{
	runeio::report(rd, s, prefix, prefix > 0 ? 1 : 0);
	s += prefix > 0 ? 1 : 0;
	return RUNE_INVALID;
}

int decodebytewise(rune *&d, const rune *dstend, const unsigned char *&s,
                   const unsigned char *srcend, bool final, runeread *rd, const runelocale *rl)
{
	for (; s < srcend; d++) {
		if (d == dstend)
			return RUNE_SHORTDST;
		auto n = static_cast<size_t>(srcend - s);
		result x = offer(rl, s, n);
		if (x.r == rl->badrune) {
			if (x.len == 0 && !final)
				return RUNE_SHORTSRC;
			return reject(s, x.len == 0 ? n : x.len, rd);
		}
		*d = x.r;
		s += x.len;
	}
	return RUNE_OK;
}

// decodebytewise for a record with decodefirst, with each rune's answer
// taken as it comes and only the others held to the contract; a run
// first, where the record's engine decodes runs.
int decodeonecall(rune *&d, const rune *dstend, const unsigned char *&s,
                  const unsigned char *srcend, bool final, runeread *rd, const runelocale *rl,
                  runeio::decodefirstfn first)
{
	const rune bad = rl->badrune;
	if (runeio::decoderun run = runeio::decoderunof(first); run != nullptr) {
		size_t used = 0;
		d += run(d, static_cast<size_t>(dstend - d), s, static_cast<size_t>(srcend - s),
		         &used);
		s += used;
	}
	for (; s < srcend; d++) {
		if (d == dstend)
			return RUNE_SHORTDST;
		size_t max = atmost(static_cast<size_t>(srcend - s), RUNE_MAX_BYTES);
		size_t len = 0;
		rune r = first(s, max, &len);
		if (r == bad || len - 1 >= max) {
			result x = held(rl, r, len, max);  // a rejection, or more needed
			if (x.len == 0 && !final)
				return RUNE_SHORTSRC;
			return reject(s, x.len == 0 ? max : x.len, rd);
		}
		*d = r;
		s += len;
	}
	return RUNE_OK;
}

// Whether, with the room full, the n bytes at s in *st leave something
// for the next call: a result, or with no bytes the end's problem, to be
// reported when asked again.
bool waits(const unsigned char *s, size_t n, bool final, const runestate *st, const runelocale *rl)
{
	if (n > 0)
		return true;
	runestate end = *st;
	return shifted(rl->stateful, s, 0, final, &end, rl->badrune).r != RUNE_NONE;
}

// The codec's run in state *st, stored and consumed: whether it had one.
bool runfirst(runeio::shiftrun run, rune *&d, const rune *dstend, const unsigned char *&s,
              const unsigned char *srcend, const runestate *st)
{
	size_t used = 0;
	size_t k = run(d, static_cast<size_t>(dstend - d), s, static_cast<size_t>(srcend - s), st,
	               &used);
	d += k;
	s += used;
	return k > 0;
}

// As decodebytewise, and a final call also asks the codec, with no bytes
// left, whether its state may end the text.
int decodeshifted(rune *&d, const rune *dstend, const unsigned char *&s,
                  const unsigned char *srcend, bool final, runeread *rd, runestate *st,
                  const runelocale *rl)
{
	// Escapes and shifts go with the result after them: where the bytes
	// given end after some, with no result yet, they are left with what
	// follows them as a proper prefix, while they are few enough to be
	// offered again.
	const unsigned char *from = s;
	runestate at = *st;
	auto leftover = [&](int res) -> int {
		if (final || s == from || static_cast<size_t>(srcend - from) >= RUNE_MAX_BYTES)
			return res;
		s = from;
		*st = at;
		return RUNE_SHORTSRC;
	};
	const runeio::shiftrun run = runeio::shiftrunof(rl->stateful->decode);
	for (;;) {
		if (run != nullptr && runfirst(run, d, dstend, s, srcend, st)) {
			from = s;
			at = *st;
		}
		auto n = static_cast<size_t>(srcend - s);
		if (n == 0 && !final)
			return leftover(RUNE_OK);
		if (d == dstend && waits(s, n, final, st, rl))
			return RUNE_SHORTDST;
		result x = shifted(rl->stateful, s, n, final, st, rl->badrune);
		if (x.r == RUNE_NONE && x.len == 0)
			return RUNE_OK;
		if (x.r == rl->badrune)
			return x.len == 0 && !final ? leftover(RUNE_SHORTSRC)
			                            : reject(s, x.len, rd);
		s += x.len;
		if (x.r != RUNE_NONE) {
			*d++ = x.r;
			from = s;
			at = *st;
		}
	}
}

// The bytes of one encoded result, placed in a zeroed buffer so that an
// encoder that claims bytes it did not write stores zeros.
struct encoded {
	unsigned char bytes[RUNESTATE_MAX_BYTES] = {};
	int n = 0;
};

// Stores e at d when it fits before dstend.
bool store(unsigned char *&d, const unsigned char *dstend, const encoded &e)
{
	if (static_cast<size_t>(e.n) > static_cast<size_t>(dstend - d))
		return false;
	std::memcpy(d, e.bytes, static_cast<size_t>(e.n));
	d += e.n;
	return true;
}

// With room for the longest encoding the encoder writes in place, over
// zeros, and otherwise into a buffer whose bytes are copied when they fit.
int encodeplain(unsigned char *&d, unsigned char *dstend, const rune *&s, const rune *srcend,
                const runelocale *rl)
{
	if (runeio::encoderun run = runeio::encoderunof(rl->encoderune); run != nullptr) {
		size_t used = 0;
		s += run(d, static_cast<size_t>(dstend - d), s, static_cast<size_t>(srcend - s),
		         &used);
		d += used;
	}
	for (; s < srcend; s++) {
		int n = 0;
		if (static_cast<size_t>(dstend - d) >= RUNE_MAX_BYTES) {
			std::memset(d, 0, RUNE_MAX_BYTES);
			n = rl->encoderune(*s, d, RUNE_MAX_BYTES, nullptr);
			if (n > 0 && n <= RUNE_MAX_BYTES) {
				d += n;
				continue;
			}
		} else {
			encoded e;
			e.n = n = rl->encoderune(*s, e.bytes, RUNE_MAX_BYTES, nullptr);
			if (n > 0 && n <= RUNE_MAX_BYTES && !store(d, dstend, e))
				return RUNE_SHORTDST;
		}
		if (n <= 0 || n > RUNE_MAX_BYTES) {
			s++;
			return RUNE_UNENCODABLE;
		}
	}
	return RUNE_OK;
}

// The codec's run in state *st, stored and taken: whether runes are left.
bool encodedrun(runeio::shiftencoderun run, unsigned char *&d, const unsigned char *dstend,
                const rune *&s, const rune *srcend, const runestate *st)
{
	size_t used = 0;
	s += run(d, static_cast<size_t>(dstend - d), s, static_cast<size_t>(srcend - s), st, &used);
	d += used;
	return s < srcend;
}

// The codec works on a copy of the state, which becomes the caller's only
// when the bytes are stored.
int encodeshifted(unsigned char *&d, unsigned char *dstend, const rune *&s, const rune *srcend,
                  runestate *st, const runeshift *sh)
{
	const runeio::shiftencoderun run = runeio::shiftencoderunof(sh->encode);
	for (; s < srcend; s++) {
		if (run != nullptr && !encodedrun(run, d, dstend, s, srcend, st))
			break;
		runestate next = *st;
		encoded e;
		e.n = sh->encode(*s, e.bytes, RUNESTATE_MAX_BYTES, &next);
		// Nothing written but a changed state: the codec holds the rune.
		bool kept = e.n == 0 && std::memcmp(&next, st, sizeof next) != 0;
		// The runes it held written, and then none for this one.
		bool ended = e.n < 0 && -e.n <= RUNESTATE_MAX_BYTES;
		e.n = ended ? -e.n : e.n;
		if ((e.n <= 0 && !kept && !ended) || e.n > RUNESTATE_MAX_BYTES) {
			s++;
			return RUNE_UNENCODABLE;
		}
		if (!store(d, dstend, e))
			return RUNE_SHORTDST;
		*st = next;
		if (ended) {
			s++;
			return RUNE_UNENCODABLE;
		}
	}
	return RUNE_OK;
}

}  // namespace

extern "C" {

int runedecode(rune **dst, rune *dstend, const unsigned char **src, const unsigned char *srcend,
               int flags, runeread *rd, runestate *st, const runelocale *rl)
{
	rune *d = *dst;
	const unsigned char *s = *src;
	bool final = (flags & RUNE_FINAL) != 0;
	runeio::decodefirstfn first = runeio::decodefirstof(rl);
	int res = rl->stateful != nullptr ? decodeshifted(d, dstend, s, srcend, final, rd, st, rl)
	          : first != nullptr ? decodeonecall(d, dstend, s, srcend, final, rd, rl, first)
	                             : decodebytewise(d, dstend, s, srcend, final, rd, rl);
	*dst = d;
	*src = s;
	return res;
}

int runeencode(unsigned char **dst, unsigned char *dstend, const rune **src, const rune *srcend,
               runestate *st, const runelocale *rl)
{
	unsigned char *d = *dst;
	const rune *s = *src;
	int res = rl->stateful != nullptr ? encodeshifted(d, dstend, s, srcend, st, rl->stateful)
	                                  : encodeplain(d, dstend, s, srcend, rl);
	*dst = d;
	*src = s;
	return res;
}

int runeflush(unsigned char **dst, unsigned char *dstend, runestate *st, const runelocale *rl)
{
	if (rl->stateful == nullptr)
		return RUNE_OK;
	runestate next = *st;
	encoded e;
	e.n = rl->stateful->reset(e.bytes, RUNESTATE_MAX_BYTES, &next);
	if (e.n < 0 || e.n > RUNESTATE_MAX_BYTES)
		e.n = 0;
	if (!store(*dst, dstend, e))
		return RUNE_SHORTDST;
	*st = next;
	return RUNE_OK;
}

}  // extern "C"
