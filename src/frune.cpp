// Rune input and output on standard I/O streams, through a rune locale
// record's decoder and encoder: straight from and into the stream's own
// buffer where the C library shows it (stdiobuf.h), one byte at a time
// with getc, ungetc and putc everywhere else.
#include "frune.h"

#include <cerrno>
#include <cstring>

#include "engines/runs.h"
#include "kernels/utf8table.h"
#include "record.h"
#include "rejected.h"
#include "stdiobuf.h"
#include "tsan.h"

#if __has_include(<sys/single_threaded.h>)
#include <sys/single_threaded.h>
#define RUNEIO_SINGLE_THREADED() (__libc_single_threaded != 0)
#else
#define RUNEIO_SINGLE_THREADED() false
#endif

namespace {

using runeio::buffered;
using runeio::consume;
using runeio::decodefirstfn;
using runeio::decodefirstof;
using runeio::produce;
using runeio::readable;
using runeio::rejected;
using runeio::report;
using runeio::wideoriented;
using runeio::writable;

// The plain calls hold the stream's lock for a whole rune, so that its
// bytes are never split between threads, and use the unlocked stream calls
// inside.  While the process has never started a thread nobody can contend
// for the lock, and they skip it, as the C library's getc does.  flockfile
// is recursive: a caller that holds the lock already is unaffected.
bool lockless() { return RUNEIO_SINGLE_THREADED(); }

class streamlock {
public:
	explicit streamlock(FILE *f) : f_(f)
	{
		flockfile(f_);
#ifdef RUNEIO_TSAN
		__tsan_acquire(f_);  // the C library's lock is not one it sees
#endif
	}
	streamlock(const streamlock &) = delete;
	streamlock &operator=(const streamlock &) = delete;
	~streamlock()
	{
#ifdef RUNEIO_TSAN
		__tsan_release(f_);
#endif
		funlockfile(f_);
	}

private:
	FILE *f_;
};

// Where a call finds its record: _CurrentRuneLocale, read afresh at every
// step (a decoder may make another record current during its call), or
// the one the caller named.
struct current {
	const runelocale *operator()() const { return _CurrentRuneLocale; }
};
struct given {
	const runelocale *rl;
	const runelocale *operator()() const { return rl; }
};

// Whether the call refuses the stream or the record: a wide-oriented
// stream, whose bytes belong to the wide functions, gets its error
// indicator set; a stateful record needs a state that the stream calls do
// not keep.  Either way errno is EINVAL and nothing is read or written.
bool refused(FILE *stream, const runelocale *rl)
{
	if (runeio::streamable(rl) && !wideoriented(stream)) [[likely]]
		return false;
	if (wideoriented(stream))
		runeio::seterror(stream);
	errno = EINVAL;
	return true;
}

// Pushes bytes buf[from..n) back, last first, to be read again in order.
void unread(const unsigned char *buf, size_t from, size_t n, FILE *stream)
{
	while (n > from)
		ungetc(buf[--n], stream);
}

// Reads a rune a byte at a time, by the byte-at-a-time protocol.
template <class Record> [[gnu::noinline]] rune getbytes(FILE *stream, Record rec, runeread *rd)
{
	unsigned char buf[RUNE_MAX_BYTES] = {};
	int c = 0;
	runeio::offered x = runeio::offerbytes(rec, buf, [&](size_t k) {
		c = getc_unlocked(stream);
		buf[k] = static_cast<unsigned char>(c);
		return c != EOF;
	});

	if (x.ok) {
		report(rd, buf, x.n, x.n);
		return x.r;
	}
	if (x.n == 0 || (c == EOF && feof_unlocked(stream) == 0)) {
		// End of file, or a read error: every byte goes back, so that a
		// retry after clearerr sees the sequence whole.
		unread(buf, 0, x.n, stream);
		report(rd, buf, 0, 0);
		return EOF;
	}
	// Byte 0 stays consumed; the rest go back, last first, to be read again.
	report(rd, buf, x.prefix > 0 ? x.prefix : x.n, 1);
	unread(buf, 1, x.n, stream);
	return rec()->badrune;
}

// Whether r is a rune below 0x80 that rl writes as that byte.
bool asciirune(rune r, const runelocale *rl)
{
	return static_cast<uint32_t>(r) < 0x80 && runeio::writesascii(rl);
}

// Reads a rune where the stream's buffer has no answer: the refusals, then
// a byte at a time.
template <class Record> [[gnu::noinline]] rune getslow(FILE *stream, Record rec, runeread *rd)
{
	if (refused(stream, rec())) [[unlikely]] {
		report(rd, nullptr, 0, 0);
		return EOF;
	}
	return getbytes(stream, rec, rd);
}

// Reads a rune from the n bytes at p, a byte-oriented stream's buffer, in
// one call of first, rl's decodefirst, where they are enough to tell; else
// as getslow reads it.  A read from the buffer takes what the byte path
// would: the rune's bytes, or of a rejected prefix the first byte, which
// is all the byte path keeps of what it reads.
template <class Record>
[[gnu::noinline]] rune getdecoded(FILE *stream, Record rec, runeread *rd, decodefirstfn first,
                                  const unsigned char *p, size_t n)
{
	n = n < RUNE_MAX_BYTES ? n : RUNE_MAX_BYTES;
	size_t len = 0;
	rune r = first(p, n, &len);  // len 0: the n bytes are too few to tell

	// A branch on the length, not arithmetic with it: the next read's
	// start is then known before this decoder returns.
	if (len == 1) {
		report(rd, p, 1, 1);
		consume(stream, 1);
		return r;
	}
	if (len == 0 || len > n)
		return getslow(stream, rec, rd);
	size_t used = r != rec()->badrune ? len : 1;
	report(rd, p, len, used);
	consume(stream, used);
	return r;
}

// Reads a rune of any record from the stream's buffer: a byte below 0x80
// where the record reads it as itself, else as getdecoded reads it where
// the record has a decodefirst; else as getslow reads it.
template <class Record> [[gnu::noinline]] rune getbuffered(FILE *stream, Record rec, runeread *rd)
{
	const runelocale *rl = rec();
	const unsigned char *p = nullptr;
	size_t n = readable(stream, &p);  // none on a wide-oriented stream

	if (n == 0 || !runeio::streamable(rl))
		return getslow(stream, rec, rd);
	if (p[0] < 0x80 && runeio::readsascii(rl)) {
		rune r = p[0];
		report(rd, p, 1, 1);
		consume(stream, 1);
		return r;
	}
	runeio::decodefirstfn first = decodefirstof(rl);
	if (first == nullptr)
		return getslow(stream, rec, rd);
	return getdecoded(stream, rec, rd, first, p, n);
}

// The rest of a read of the built-in UTF-8 record from a byte-oriented
// stream whose next buffered byte is not below 0x80: a sequence the buffer
// holds whole and well formed, decoded here, else as getbuffered reads it.
template <class Record>
[[gnu::always_inline]] inline rune getutf8inline(FILE *stream, Record rec, runeread *rd)
{
	const unsigned char *p = nullptr;
	size_t n = buffered(stream, &p);
	size_t len = n > 0 ? runeio::utf8::sequencelength(p, n) : 0;

	if (len == 0)
		return getbuffered(stream, rec, rd);
	// Taken before the read pointer moves: the compiler cannot tell that
	// the pointer is not among the bytes at p.
	auto r = static_cast<rune>(runeio::utf8::value(p, len));
	report(rd, p, len, len);
	consume(stream, len);
	return r;
}

template <class Record> [[gnu::noinline]] rune getutf8(FILE *stream, Record rec, runeread *rd)
{
	return getutf8inline(stream, rec, rd);
}

// Reads a rune.  A byte below 0x80 of the built-in UTF-8 record, most
// text, is taken here; the rest out of line, or here too where the call
// is not the caller's whole cost (Longer: under the stream's lock).
template <class Record, bool Longer = false>
[[gnu::always_inline]] inline rune getrune(FILE *stream, Record rec, runeread *rd)
{
	const unsigned char *p = nullptr;

	if (!runeio::builtinutf8(rec()) || readable(stream, &p) == 0)
		return getbuffered(stream, rec, rd);
	if (p[0] >= 0x80)
		return Longer ? getutf8inline(stream, rec, rd) : getutf8(stream, rec, rd);
	rune r = p[0];
	report(rd, p, 1, 1);
	consume(stream, 1);
	return r;
}

// The plain calls once the process has started a thread: under the
// stream's lock.
template <class Record> [[gnu::noinline]] rune getlocked(FILE *stream, Record rec, runeread *rd)
{
	streamlock lock(stream);
	return getrune<Record, true>(stream, rec, rd);
}

// The length of r's encoding, placed in buf by rl's encoder: 0 when there
// is nothing to emit, EOF when the encoder answers more than buf holds
// (outside its contract: nothing of it is trusted).
int encode(const runelocale *rl, rune r, unsigned char buf[RUNE_MAX_BYTES])
{
	if (asciirune(r, rl)) {
		buf[0] = static_cast<unsigned char>(r);
		return 1;
	}
	int n = rl->encoderune(r, buf, RUNE_MAX_BYTES, nullptr);
	if (n > RUNE_MAX_BYTES)
		return EOF;
	return n > 0 ? n : 0;
}

// Writes the n bytes of an encoding: into the stream's buffer when it has
// the room, as putc_unlocked would place them, else a byte at a time.
[[gnu::always_inline]] inline int putbytes(const unsigned char *buf, int n, FILE *stream)
{
	unsigned char *p = nullptr;

	if (n == 1)  // most text; putc_unlocked fills the buffer itself
		return putc_unlocked(buf[0], stream) == EOF ? EOF : 0;
	if (writable(stream, &p) >= static_cast<size_t>(n)) {
		for (int i = 0; i < n; i++)
			p[i] = buf[i];
		produce(stream, static_cast<size_t>(n));
		return 0;
	}
	for (int i = 0; i < n; i++)
		if (putc_unlocked(buf[i], stream) == EOF)
			return EOF;
	return 0;
}

// Pushes the n bytes of an encoding back, last first, so that the next
// reads return them first to last.
int unreadbytes(const unsigned char *buf, int n, FILE *stream)
{
	for (int i = n - 1; i >= 0; i--)
		if (ungetc(buf[i], stream) == EOF)
			return EOF;
	return 0;
}

// Encodes r under rl and hands its bytes to emit: putbytes for fputrune,
// unreadbytes for fungetrune.
template <int (*emit)(const unsigned char *, int, FILE *)>
[[gnu::always_inline]] inline int encodeemit(rune r, FILE *stream, const runelocale *rl)
{
	// Encoded into a zeroed buffer of its own, so that an encoder that
	// claims bytes it did not write sends zeros, never old memory.
	unsigned char buf[RUNE_MAX_BYTES] = {};

	if (refused(stream, rl))
		return EOF;
	int n = encode(rl, r, buf);
	return n <= 0 ? n : emit(buf, n, stream);
}

template <bool Locking, int (*emit)(const unsigned char *, int, FILE *)>
[[gnu::noinline]] int emitrune(rune r, FILE *stream, const runelocale *rl)
{
	if (!Locking || lockless())
		return encodeemit<emit>(r, stream, rl);
	streamlock lock(stream);
	return encodeemit<emit>(r, stream, rl);
}

// Writes r into the room at p, RUNE_MAX_BYTES at least, of the stream's
// buffer: encoded into a zeroed buffer of its own, so that an encoder that
// claims bytes it did not write sends zeros, never old memory, and copied
// whole, the bytes past its encoding left beyond the write pointer.
[[gnu::noinline]] int putencoded(rune r, FILE *stream, const runelocale *rl, unsigned char *p)
{
	unsigned char buf[RUNE_MAX_BYTES] = {};
	int n = encode(rl, r, buf);
	if (n <= 0)
		return n;
	produce(stream, static_cast<size_t>(n));
	std::memcpy(p, buf, RUNE_MAX_BYTES);
	return 0;
}

// Writes r where the stream's buffer has the room for any encoding: a
// rune below 0x80 that rl writes as that byte placed there, else the
// bytes of the encodestep twin of rl's encoderune stored whole where it
// has one, else as putencoded writes it.  Else as emitrune writes it.
[[gnu::noinline]] int putbuffered(rune r, FILE *stream, const runelocale *rl)
{
	static_assert(sizeof(runeio::encoded::bytes) <= RUNE_MAX_BYTES);
	unsigned char *p = nullptr;
	size_t room = writable(stream, &p);  // none on a wide-oriented stream

	if (room < RUNE_MAX_BYTES || !runeio::streamable(rl))
		return emitrune<false, putbytes>(r, stream, rl);
	if (asciirune(r, rl)) {
		p[0] = static_cast<unsigned char>(r);
		produce(stream, 1);
		return 0;
	}
	runeio::encodestep put = runeio::encodestepof(rl->encoderune);
	if (put == nullptr)
		return putencoded(r, stream, rl, p);
	runeio::encoded e = put(r);
	std::memcpy(p, &e.bytes, sizeof e.bytes);
	produce(stream, e.len);
	return 0;
}

// The rest of a write of the built-in UTF-8 record, once putunlocked took
// nothing: encoded here into the stream's buffer where that has the room,
// else as putbuffered writes it.
[[gnu::always_inline]] inline int pututf8inline(rune r, FILE *stream, const runelocale *rl)
{
	unsigned char *p = nullptr;
	size_t room = writable(stream, &p);
	size_t len = runeio::utf8::encodedlength(r);

	if (len == 0 || room < len)
		return putbuffered(r, stream, rl);
	runeio::utf8::store(r, len, p);
	produce(stream, len);
	return 0;
}

[[gnu::noinline]] int pututf8(rune r, FILE *stream, const runelocale *rl)
{
	return pututf8inline(r, stream, rl);
}

// Writes a rune, the lock held or not needed.  One below 0x80 under the
// built-in UTF-8 record, most text, is placed in the buffer here; the rest
// out of line, or here too under the stream's lock (Longer), where the
// call is not the whole cost.
template <bool Longer = false>
[[gnu::always_inline]] inline int putunlocked(rune r, FILE *stream, const runelocale *rl)
{
	unsigned char *p = nullptr;

	if (!runeio::builtinutf8(rl))
		return putbuffered(r, stream, rl);
	if (static_cast<uint32_t>(r) >= 0x80 || writable(stream, &p) == 0)
		return Longer ? pututf8inline(r, stream, rl) : pututf8(r, stream, rl);
	produce(stream, 1);
	p[0] = static_cast<unsigned char>(r);
	return 0;
}

[[gnu::noinline]] int putlocked(rune r, FILE *stream, const runelocale *rl)
{
	streamlock lock(stream);
	return putunlocked<true>(r, stream, rl);
}

// The plain calls take the stream's lock once the process has started a
// thread.
template <bool Locking>
[[gnu::always_inline]] inline int putrune(rune r, FILE *stream, const runelocale *rl)
{
	if (!Locking || lockless()) [[likely]]
		return putunlocked(r, stream, rl);
	return putlocked(r, stream, rl);
}

template <bool Locking> int ungetrune(rune r, FILE *stream, const runelocale *rl)
{
	return emitrune<Locking, unreadbytes>(r, stream, rl);
}

}  // namespace

extern "C" {

rune fgetrune(FILE *stream)
{
	if (lockless()) [[likely]]
		return getrune(stream, current{}, nullptr);
	return getlocked(stream, current{}, nullptr);
}
rune fgetrune_unlocked(FILE *stream) { return getrune(stream, current{}, nullptr); }

rune freadrune(runeread *rd, FILE *stream, const runelocale *rl)
{
	if (lockless()) [[likely]]
		return getrune(stream, given{rl}, rd);
	return getlocked(stream, given{rl}, rd);
}
rune freadrune_unlocked(runeread *rd, FILE *stream, const runelocale *rl)
{
	return getrune(stream, given{rl}, rd);
}

int fputrune(rune r, FILE *stream) { return putrune<true>(r, stream, _CurrentRuneLocale); }
int fputrune_unlocked(rune r, FILE *stream)
{
	return putrune<false>(r, stream, _CurrentRuneLocale);
}
int fputrune_l(rune r, FILE *stream, const runelocale *rl) { return putrune<true>(r, stream, rl); }
int fputrune_l_unlocked(rune r, FILE *stream, const runelocale *rl)
{
	return putrune<false>(r, stream, rl);
}

// ungetc has no unlocked form; it takes the recursive lock again inside.
int fungetrune(rune r, FILE *stream) { return ungetrune<true>(r, stream, _CurrentRuneLocale); }
int fungetrune_unlocked(rune r, FILE *stream)
{
	return ungetrune<false>(r, stream, _CurrentRuneLocale);
}
int fungetrune_l(rune r, FILE *stream, const runelocale *rl)
{
	return ungetrune<true>(r, stream, rl);
}
int fungetrune_l_unlocked(rune r, FILE *stream, const runelocale *rl)
{
	return ungetrune<false>(r, stream, rl);
}

}  // extern "C"
