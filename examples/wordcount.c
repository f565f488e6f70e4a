/* wordcount: counts the characters, words and lines of its input, rune by
 * rune, in the environment's locale; bad bytes are counted apart.
 *   wordcount [FILE]                                                     */
#include <stdio.h>

#include "frune.h"

/* ASCII white space; a real program would ask its locale's classes. */
static int isspacerune(rune r)
{
	return r == ' ' || r == '\t' || r == '\n' || r == '\r' || r == '\v' || r == '\f';
}

int main(int argc, char **argv)
{
	unsigned long runes = 0, words = 0, lines = 0, bad = 0;
	int inword = 0;
	FILE *f = argc > 1 ? fopen(argv[1], "r") : stdin;
	rune r;

	if (f == NULL) {
		perror(argv[1]);
		return 2;
	}
	if (setrunelocale("") == NULL)
		setrunelocale("C");
	while ((r = fgetrune(f)) != EOF) {
		if (r == _CurrentRuneLocale->badrune) {
			bad++;
			continue;
		}
		runes++;
		lines += r == '\n';
		if (isspacerune(r))
			inword = 0;
		else if (!inword) {
			inword = 1;
			words++;
		}
	}
	if (ferror(f)) {
		perror("read");
		return 2;
	}
	printf("%lu characters, %lu words, %lu lines, %lu bad bytes\n", runes, words, lines, bad);
	return 0;
}
