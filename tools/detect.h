// runeconv's detection of an input's encoding: a byte-order mark, then
// UTF-8 (or ASCII), then, where it is built in, Debian's libuchardet,
// whose guess is taken only when the guessed record reads the input
// cleanly or no wider record does.
#ifndef RUNEIO_TOOLS_DETECT_H
#define RUNEIO_TOOLS_DETECT_H

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "runelocale.h"

namespace runeconv {

struct detection {
	enum how {
		mark,       // a byte-order mark, marklen bytes at the start
		empty,      // no bytes: UTF-8
		ascii,      // only ASCII bytes: UTF-8
		utf8,       // valid UTF-8
		clean,      // the detector's guess (or a wider record), read cleanly
		doubtful,   // the detector's guess, under which invalid bytes are invalid
		            // or read as C1 controls
		undecided,  // rl is null; why says what could not be decided
	};
	how sure = undecided;
	const runelocale *rl = nullptr;
	size_t marklen = 0;
	unsigned long long invalid = 0;  // bytes invalid, or C1 controls, under rl
	std::string why;
};

// Whether detection goes past the UTF-8 step (libuchardet built in).
extern const bool detector;

// The encoding of the n bytes at s.
detection detect(const unsigned char *s, size_t n);

// The step after UTF-8: a detector's guess (a codeset name; empty when it
// could not tell) confirmed by the record's reading of the n bytes at s.
detection fromguess(const char *guess, const unsigned char *s, size_t n);

// How sure a detection is, in a few words ("byte-order mark").
std::string sureness(const detection &d);

// Reads all of in into buf; false on a read error.
bool slurp(FILE *in, std::vector<unsigned char> &buf);

}  // namespace runeconv

#endif
