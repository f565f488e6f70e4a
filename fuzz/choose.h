// How a fuzz target turns bytes of its input into choices: the record it
// runs under, taken from runelocales[] so that every record is fuzzed as
// soon as it is listed, and how its stream is buffered, so that reads
// cross stdio's buffer refills, where ungetc needs the stream's backup
// area.
#ifndef RUNEIO_FUZZ_CHOOSE_H
#define RUNEIO_FUZZ_CHOOSE_H

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "check.h"
#include "runelocale.h"

namespace fuzz {

inline size_t records()
{
	size_t n = 0;
	while (runelocales[n] != nullptr)
		n++;
	return n;
}

// The record b chooses: own first, when a target has one of its own, then
// the records of runelocales[] in their order, so that a seed keeps its
// record when records are added.
inline const runelocale *record(uint8_t b, const runelocale *own = nullptr)
{
	if (own == nullptr)
		return runelocales[b % records()];
	size_t i = b % (records() + 1);
	return i == 0 ? own : runelocales[i - 1];
}

// The largest tiny buffer: a few bytes, so a rune's bytes straddle refills.
constexpr size_t TINY_BUFFER = 8;

// Takes an open stream and buffers it as b chooses: b % 3 is 0 for stdio's
// own buffer, 1 for a buffer of 1 to TINY_BUFFER bytes, 2 for none.
class stream {
public:
	stream(FILE *f, uint8_t b) : f_(f)
	{
		FUZZ_CHECK(f_ != nullptr);
		if (b % 3 == 1)
			FUZZ_CHECK(std::setvbuf(f_, tiny_, _IOFBF, 1 + b / 3 % TINY_BUFFER) == 0);
		else if (b % 3 == 2)
			FUZZ_CHECK(std::setvbuf(f_, nullptr, _IONBF, 0) == 0);
	}
	stream(const stream &) = delete;
	stream &operator=(const stream &) = delete;
	~stream() { std::fclose(f_); }
	operator FILE *() const { return f_; }

private:
	char tiny_[TINY_BUFFER] = {};
	FILE *f_;
};

}  // namespace fuzz

#endif
