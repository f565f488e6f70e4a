// A stream's own buffer, where the C library lets a program see it: the
// bytes that the next getc_unlocked calls would return, and the room that
// the next putc_unlocked calls would fill, each without a call.  Where the
// C library does not say (RUNEIO_STDIO_GLIBC unset at configure time) the
// answer is always none, and the callers use getc and putc.  Also the
// stream's orientation, and its error indicator where it can be set.
//
// A caller holds the stream's lock, or knows that no other thread uses it.
#ifndef RUNEIO_SRC_STDIOBUF_H
#define RUNEIO_SRC_STDIOBUF_H

#include <cstddef>
#include <cstdio>

namespace runeio {

#if RUNEIO_STDIO_GLIBC

// glibc's FILE reads from _IO_read_ptr to _IO_read_end: the buffer, or
// while ungetc's backup area is in use, the pushed-back bytes alone.  It
// writes up to _IO_write_end, which it keeps at _IO_write_ptr on
// line-buffered and unbuffered streams (and in read mode), so that every
// byte of those reaches __overflow.  Neither is offered on a wide-oriented
// stream, whose bytes belong to the wide functions.  (Once end of file was seen no
// byte is buffered: glibc's end of file is sticky, and ungetc clears it.)

// The bytes from p up to end; none when p has passed it, as it does on a
// line-buffered stream, whose __overflow stores a byte past _IO_write_end.
inline size_t span(const char *p, const char *end)
{
	return end > p ? static_cast<size_t>(end - p) : 0;
}

// The bytes buffered for reading on a stream known to be byte-oriented:
// their count, with *p at the first.
inline size_t buffered(FILE *f, const unsigned char **p)
{
	*p = reinterpret_cast<const unsigned char *>(f->_IO_read_ptr);
	return span(f->_IO_read_ptr, f->_IO_read_end);
}

// The bytes buffered for reading: as buffered, none on a wide-oriented
// stream.
inline size_t readable(FILE *f, const unsigned char **p)
{
	return f->_mode > 0 ? 0 : buffered(f, p);
}

// Takes n of the bytes readable() offered.
inline void consume(FILE *f, size_t n) { f->_IO_read_ptr += n; }

// The room buffered for writing: its size, with *p at its start.
inline size_t writable(FILE *f, unsigned char **p)
{
	if (f->_mode > 0)
		return 0;
	*p = reinterpret_cast<unsigned char *>(f->_IO_write_ptr);
	return span(f->_IO_write_ptr, f->_IO_write_end);
}

// Keeps n bytes placed in the room writable() offered.
inline void produce(FILE *f, size_t n) { f->_IO_write_ptr += n; }

// Whether the stream is wide-oriented: its bytes belong to the wide
// functions.
inline bool wideoriented(FILE *f) { return f->_mode > 0; }

// Sets the stream's error indicator, as a failed getc or putc does.
inline void seterror(FILE *f) { f->_flags |= _IO_ERR_SEEN; }

#else

inline size_t buffered(FILE *, const unsigned char **) { return 0; }
inline size_t readable(FILE *, const unsigned char **) { return 0; }
inline void consume(FILE *, size_t) {}
inline size_t writable(FILE *, unsigned char **) { return 0; }
inline void produce(FILE *, size_t) {}
inline bool wideoriented(FILE *f) { return std::fwide(f, 0) > 0; }
inline void seterror(FILE *) {}  // no portable way

#endif

}  // namespace runeio

#endif
