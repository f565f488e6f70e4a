// The least any tool built on the library can spend on a UTF-8 file: a
// bare loop of freadrune_unlocked (read), and of freadrune_unlocked and
// fputrune_l_unlocked to standard output (copy), under flockfile.
//   rune_loop read|copy FILE
#include <cstdio>
#include <cstring>

#include "frune.h"

int main(int argc, char **argv)
{
	if (argc != 3 || (std::strcmp(argv[1], "read") != 0 && std::strcmp(argv[1], "copy") != 0)) {
		std::fputs("usage: rune_loop read|copy FILE\n", stderr);
		return 2;
	}
	bool copy = std::strcmp(argv[1], "copy") == 0;
	FILE *in = std::fopen(argv[2], "r");
	const runelocale *utf8 = findrunelocale("UTF-8");
	if (in == nullptr || utf8 == nullptr) {
		std::perror(argv[2]);
		return 2;
	}
	runeread rd;
	unsigned long long runes = 0;
	flockfile(in);
	flockfile(stdout);
	for (rune r; (r = freadrune_unlocked(&rd, in, utf8)) != EOF; runes++)
		if (copy && fputrune_l_unlocked(r, stdout, utf8) == EOF)
			return 2;
	funlockfile(stdout);
	funlockfile(in);
	std::fprintf(stderr, "%llu runes\n", runes);
	return std::ferror(in) != 0 || std::fclose(stdout) != 0 ? 2 : 0;
}
