// runeconv: the parts its main program and its tests share.
#ifndef RUNEIO_TOOLS_RUNECONV_H
#define RUNEIO_TOOLS_RUNECONV_H

#include <cstdio>
#include <vector>

#include "frune.h"

namespace runeconv {

enum class action { convert, check, dump, count };

struct options {
	const runelocale *from = nullptr;  // the input's record
	const runelocale *to = nullptr;    // the output's record
	action act = action::convert;
	bool skip = false;  // drop what cannot be converted instead of replacing it
	rune replacement = 0;
	std::vector<const char *> files;
};

// What one input held, and what converting it cost.
struct counts {
	unsigned long long runes = 0;
	unsigned long long invalid = 0;      // bad input bytes
	unsigned long long unencodable = 0;  // runes the output cannot encode
	unsigned long long lines = 0;
	unsigned long long bytes = 0;

	counts &operator+=(const counts &o);
};

enum class outcome { done, read_error, write_error };

// Reads in to its end and does the action of o on what it holds: writes
// the conversion or the dump to out, reports bad bytes (check) to err,
// and adds what it saw to c.  name is the input's name in reports.
outcome runfile(const options &o, FILE *in, const char *name, FILE *out, FILE *err, counts &c);

// Whether the record rl can encode r.
bool encodable(const runelocale *rl, rune r);

// Fills o from the command line.  Returns -1 when the program should go on,
// else the exit status (after --help, --version, --list or a usage error,
// which it reports on err).
int parse(int argc, char **argv, options &o, FILE *out, FILE *err);

// Exit statuses.
constexpr int EXIT_CLEAN = 0;
constexpr int EXIT_BAD_INPUT = 1;
constexpr int EXIT_TROUBLE = 2;

}  // namespace runeconv

#endif
