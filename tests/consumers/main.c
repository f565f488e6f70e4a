/* A program built against an installed runeio: reads UTF-8 runes. */
#include <stdio.h>

#include <frune.h>
#include <runeio_version.h>

#if !defined(RUNEIO_VERSION) || RUNEIO_VERSION < 100
#error "runeio_version.h does not give a version of at least 0.1.0"
#endif

int main(void)
{
	/* E2 82 AC encodes U+20AC, and FF can never occur in UTF-8, so the second read must fail. */
	static const char text[] = "\xE2\x82\xAC\xFF";
	FILE *f = tmpfile();
	rune a, b;

	if (f == NULL || fputs(text, f) == EOF)
		return 2;
	/* A stream needs repositioning between writing and reading. */
	rewind(f);
	setrunelocale("UTF-8");
	a = fgetrune(f);
	b = fgetrune(f);
	fclose(f);
	printf("runeio %s: U+%04X %s\n", RUNEIO_VERSION_STRING, (unsigned)a,
	       b == _CurrentRuneLocale->badrune ? "bad" : "?");
	/* Exits 2 above when the temporary file could not be prepared. */
	return a == 0x20AC && b == RUNE_BAD ? 0 : 1;
}
