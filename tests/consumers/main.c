/* A program built against an installed runeio: reads UTF-8 runes. */
#include <stdio.h>

#include <frune.h>

int main(void)
{
	static const char text[] = "\xE2\x82\xAC\xFF";
	FILE *f = tmpfile();
	rune a, b;

	if (f == NULL || fputs(text, f) == EOF)
		return 2;
	rewind(f);
	setrunelocale("UTF-8");
	a = fgetrune(f);
	b = fgetrune(f);
	fclose(f);
	printf("U+%04X %s\n", (unsigned)a, b == _CurrentRuneLocale->badrune ? "bad" : "?");
	return a == 0x20AC && b == RUNE_BAD ? 0 : 1;
}
