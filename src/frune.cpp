// Rune input and output on standard I/O streams, through a rune locale
// record's decoder and encoder: straight from and into the stream's own
// buffer where the C library shows it (stdiobuf.h), one byte at a time
// with getc, ungetc and putc everywhere else.
#include "frune.h"

#include <cerrno>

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

using runeio::consume;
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

// The next buffered byte, where it is below 0x80 and rl reads it as
// itself; else nullptr.
[[gnu::always_inline]] inline const unsigned char *peekascii(FILE *stream, const runelocale *rl)
{
	const unsigned char *p = nullptr;

	if (!runeio::readsascii(rl) || readable(stream, &p) == 0 || p[0] >= 0x80)
		return nullptr;
	return p;
}

// Reads a rune whose first byte is not one peekascii takes: from the
// stream's buffer in one decodefirst call where it holds enough bytes to
// tell, else a byte at a time.  A read from the buffer takes what the byte
// path would: the rune's bytes, or of a rejected prefix the first byte,
// which is all the byte path keeps of what it reads.
template <class Record>
[[gnu::always_inline]] inline rune getdecoded(FILE *stream, Record rec, runeread *rd)
{
	runeio::decodefirstfn first = decodefirstof(rec());
	const unsigned char *p = nullptr;
	size_t n = 0;

	if (refused(stream, rec())) [[unlikely]] {
		report(rd, p, 0, 0);
		return EOF;
	}
	if (first != nullptr && (n = readable(stream, &p)) > 0) {
		n = n < RUNE_MAX_BYTES ? n : RUNE_MAX_BYTES;
		size_t len = 0;  // 0: the n bytes are too few to tell
		rune r = first(p, n, &len);
		// A branch on the length, not arithmetic with it: the next
		// read's start is then known before this decoder returns.
		if (len == 1) [[likely]] {
			report(rd, p, 1, 1);
			consume(stream, 1);
			return r;
		}
		if (len > 1 && len <= n) {
			size_t used = r != rec()->badrune ? len : 1;
			report(rd, p, len, used);
			consume(stream, used);
			return r;
		}
	}
	return getbytes(stream, rec, rd);
}

// The rest of a read of the built-in UTF-8 record once the next buffered
// byte is none below 0x80: a sequence the buffer holds whole and well
// formed, decoded inline, else as getdecoded reads it.
template <class Record> [[gnu::noinline]] rune getutf8rest(FILE *stream, Record rec, runeread *rd)
{
	const unsigned char *p = nullptr;
	size_t n = readable(stream, &p);
	size_t len = n > 0 ? runeio::utf8::sequencelength(p, n) : 0;

	if (len == 0)
		return getdecoded(stream, rec, rd);
	report(rd, p, len, len);
	consume(stream, len);
	return static_cast<rune>(runeio::utf8::value(p, len));
}

// The rest of a read of any other record: a byte below 0x80 straight from
// the buffer where the record reads it as itself, else decoded.
template <class Record> [[gnu::noinline]] rune getother(FILE *stream, Record rec, runeread *rd)
{
	const unsigned char *p = peekascii(stream, rec());

	if (p == nullptr)
		return getdecoded(stream, rec, rd);
	report(rd, p, 1, 1);
	consume(stream, 1);
	return p[0];
}

// Reads a rune.  A byte below 0x80 of the built-in UTF-8 record, most
// text, is taken here; the rest out of line.
template <class Record>
[[gnu::always_inline]] inline rune getrune(FILE *stream, Record rec, runeread *rd)
{
	const unsigned char *p = nullptr;

	if (!runeio::builtinutf8(rec()))
		return getother(stream, rec, rd);
	if (readable(stream, &p) == 0 || p[0] >= 0x80)
		return getutf8rest(stream, rec, rd);
	rune r = p[0];
	report(rd, p, 1, 1);
	consume(stream, 1);
	return r;
}

// The plain calls: under the stream's lock once the process has started a
// thread.
template <class Record> [[gnu::noinline]] rune getlocked(FILE *stream, Record rec, runeread *rd)
{
	if (lockless())
		return getrune(stream, rec, rd);
	streamlock lock(stream);
	return getrune(stream, rec, rd);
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

// Places r in the stream's buffer when it is a rune below 0x80 that rl
// writes as that byte and the buffer has room: true, else false, writing
// nothing.
[[gnu::always_inline]] inline bool putascii(rune r, FILE *stream, const runelocale *rl)
{
	unsigned char *p = nullptr;

	if (!asciirune(r, rl) || writable(stream, &p) == 0)
		return false;
	p[0] = static_cast<unsigned char>(r);
	produce(stream, 1);
	return true;
}

// Places r's encoding under the built-in UTF-8 record in the stream's
// buffer, encoded inline, when it has one and the buffer has the room:
// true, else false, writing nothing.
[[gnu::always_inline]] inline bool pututf8(rune r, FILE *stream)
{
	unsigned char *p = nullptr;
	size_t room = writable(stream, &p);
	size_t len = runeio::utf8::encodedlength(r);

	if (len == 0 || room < len)
		return false;
	runeio::utf8::store(r, len, p);
	produce(stream, len);
	return true;
}

// The rest of a write of the built-in UTF-8 record, once putrune took
// nothing.
template <bool Locking>
[[gnu::noinline]] int pututf8rest(rune r, FILE *stream, const runelocale *rl)
{
	if (pututf8(r, stream))
		return 0;
	return emitrune<Locking, putbytes>(r, stream, rl);
}

// The rest of a write of any other record.
template <bool Locking> [[gnu::noinline]] int putrest(rune r, FILE *stream, const runelocale *rl)
{
	if ((!Locking || lockless()) && putascii(r, stream, rl))
		return 0;
	return emitrune<Locking, putbytes>(r, stream, rl);
}

// Writes a rune.  One below 0x80 under the built-in UTF-8 record, most
// text, is placed in the buffer here; the rest out of line.
template <bool Locking>
[[gnu::always_inline]] inline int putrune(rune r, FILE *stream, const runelocale *rl)
{
	unsigned char *p = nullptr;
	bool owned = !Locking || lockless();  // no other thread can hold the lock

	if (!owned || !runeio::builtinutf8(rl))
		return putrest<Locking>(r, stream, rl);
	if (static_cast<uint32_t>(r) >= 0x80 || writable(stream, &p) == 0)
		return pututf8rest<Locking>(r, stream, rl);
	produce(stream, 1);
	p[0] = static_cast<unsigned char>(r);
	return 0;
}

template <bool Locking> int ungetrune(rune r, FILE *stream, const runelocale *rl)
{
	return emitrune<Locking, unreadbytes>(r, stream, rl);
}

}  // namespace

extern "C" {

rune fgetrune(FILE *stream)
{
	if (lockless())
		return getrune(stream, current{}, nullptr);
	return getlocked(stream, current{}, nullptr);
}
rune fgetrune_unlocked(FILE *stream) { return getrune(stream, current{}, nullptr); }

rune freadrune(runeread *rd, FILE *stream, const runelocale *rl)
{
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
