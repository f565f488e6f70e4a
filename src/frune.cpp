// Rune input and output on standard I/O streams, through a rune locale
// record's decoder and encoder, one byte at a time.
#include "frune.h"

#if __has_include(<sys/single_threaded.h>)
#include <sys/single_threaded.h>
#define RUNEIO_SINGLE_THREADED() (__libc_single_threaded != 0)
#else
#define RUNEIO_SINGLE_THREADED() false
#endif

namespace {

// How a call reaches the stream.  The locking calls decide per byte, as
// the C library's getc and putc do: no lock while the process has never
// started a thread, since then nobody can contend for it.
struct locking {
	static int get(FILE *f) { return RUNEIO_SINGLE_THREADED() ? getc_unlocked(f) : getc(f); }
	static int put(unsigned char c, FILE *f)
	{
		return RUNEIO_SINGLE_THREADED() ? putc_unlocked(c, f) : putc(c, f);
	}
	static bool eof(FILE *f)
	{
		return (RUNEIO_SINGLE_THREADED() ? feof_unlocked(f) : feof(f)) != 0;
	}
};

// For callers that hold the stream's lock themselves.
struct unlocked {
	static int get(FILE *f) { return getc_unlocked(f); }
	static int put(unsigned char c, FILE *f) { return putc_unlocked(c, f); }
	static bool eof(FILE *f) { return feof_unlocked(f) != 0; }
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

// Pushes bytes buf[from..n) back, last first, to be read again in order.
void unread(const unsigned char *buf, size_t from, size_t n, FILE *stream)
{
	while (n > from)
		ungetc(buf[--n], stream);
}

void record(runeread *rd, const unsigned char *buf, size_t n, size_t len, size_t prefix)
{
	if (rd == nullptr)
		return;
	for (size_t i = 0; i < n; i++)
		rd->bytes[i] = buf[i];
	rd->len = len;
	rd->prefix = prefix;
}

// The rejected prefix of n bytes read: up to the decoder's end pointer,
// or all of them when it still asked for more.
size_t rejected(const unsigned char *buf, size_t n, const unsigned char *end)
{
	if (end == buf)
		return n;
	if (end > buf && end <= buf + n)
		return static_cast<size_t>(end - buf);
	return 1;
}

// The rest of a read whose first byte, buf[0], is no rune by itself: the
// decoder's end pointer says whether more bytes could make one.
template <class IO, class Record>
[[gnu::noinline]] rune getrest(FILE *stream, Record rec, runeread *rd, unsigned char *buf,
                               const unsigned char *end)
{
	size_t n = 1;
	int c = 0;

	while (end == buf && n < RUNE_MAX_BYTES && (c = IO::get(stream)) != EOF) {
		buf[n++] = static_cast<unsigned char>(c);
		end = nullptr;  // a decoder that forgets to set it has rejected
		rune r = rec()->decoderune(buf, n, &end);
		if (r != rec()->badrune) {
			record(rd, buf, n, n, n);
			return r;
		}
	}
	if (c == EOF && !IO::eof(stream)) {
		// A read error: every byte goes back, so that a retry after
		// clearerr sees the sequence whole.
		unread(buf, 0, n, stream);
		record(rd, buf, 0, 0, 0);
		return EOF;
	}
	// Byte 0 stays consumed; the rest go back, last first, to be read again.
	record(rd, buf, n, 1, rejected(buf, n, end));
	unread(buf, 1, n, stream);
	return rec()->badrune;
}

// Reads one byte and offers it to the decoder; most text ends there.
template <class IO, class Record> rune getrune(FILE *stream, Record rec, runeread *rd)
{
	unsigned char buf[RUNE_MAX_BYTES];
	const unsigned char *end = nullptr;  // a decoder that forgets to set it has rejected
	int c = IO::get(stream);

	if (c == EOF) {
		record(rd, buf, 0, 0, 0);
		return EOF;
	}
	buf[0] = static_cast<unsigned char>(c);
	rune r = rec()->decoderune(buf, 1, &end);
	if (r != rec()->badrune) {
		record(rd, buf, 1, 1, 1);
		return r;
	}
	return getrest<IO>(stream, rec, rd, buf, end);
}

// The length of r's encoding, placed in buf by rl's encoder: 0 when there
// is nothing to emit, EOF when the encoder answers more than buf holds
// (outside its contract: nothing of it is trusted).
int encode(const runelocale *rl, rune r, unsigned char buf[RUNE_MAX_BYTES])
{
	int n = rl->encoderune(r, buf, RUNE_MAX_BYTES, nullptr);
	if (n > RUNE_MAX_BYTES)
		return EOF;
	return n > 0 ? n : 0;
}

template <class IO>
[[gnu::always_inline]] inline int putrune(rune r, FILE *stream, const runelocale *rl)
{
	// Zeroed, so that an encoder that claims bytes it did not write
	// cannot send this stack's old contents to the stream.
	unsigned char buf[RUNE_MAX_BYTES] = {};
	int n = encode(rl, r, buf);

	if (n == 1)  // most text
		return IO::put(buf[0], stream) == EOF ? EOF : 0;
	if (n == EOF)
		return EOF;
	for (int i = 0; i < n; i++)
		if (IO::put(buf[i], stream) == EOF)
			return EOF;
	return 0;
}

int ungetrune(rune r, FILE *stream)
{
	unsigned char buf[RUNE_MAX_BYTES] = {};
	int n = encode(_CurrentRuneLocale, r, buf);

	if (n == EOF)
		return EOF;
	// Last byte first, so the next reads return them first to last.
	for (int i = n - 1; i >= 0; i--)
		if (ungetc(buf[i], stream) == EOF)
			return EOF;
	return 0;
}

}  // namespace

extern "C" {

rune fgetrune(FILE *stream) { return getrune<locking>(stream, current{}, nullptr); }
rune fgetrune_unlocked(FILE *stream) { return getrune<unlocked>(stream, current{}, nullptr); }

rune freadrune(runeread *rd, FILE *stream, const runelocale *rl)
{
	return getrune<locking>(stream, given{rl}, rd);
}
rune freadrune_unlocked(runeread *rd, FILE *stream, const runelocale *rl)
{
	return getrune<unlocked>(stream, given{rl}, rd);
}

int fputrune(rune r, FILE *stream) { return putrune<locking>(r, stream, _CurrentRuneLocale); }
int fputrune_unlocked(rune r, FILE *stream)
{
	return putrune<unlocked>(r, stream, _CurrentRuneLocale);
}
int fputrune_l(rune r, FILE *stream, const runelocale *rl)
{
	return putrune<locking>(r, stream, rl);
}
int fputrune_l_unlocked(rune r, FILE *stream, const runelocale *rl)
{
	return putrune<unlocked>(r, stream, rl);
}

// ungetc has no unlocked form; the stream's lock is recursive, so a caller
// that holds it may call either.
int fungetrune(rune r, FILE *stream) { return ungetrune(r, stream); }
int fungetrune_unlocked(rune r, FILE *stream) { return ungetrune(r, stream); }

}  // extern "C"
