/* The public headers compiled as C, and the library linked by the C
 * compiler with the C library alone: reads runes from a real stream. */
#include <stdio.h>
#include <string.h>

#include "built.h"
#include "frune.h"
#include "runebuf.h"
#include "runeconvert.h"
#include "runelocale.h"
#include "runetranslit.h"

/* What the test reports when the build lacks what it reads (CTest's
 * SKIP_RETURN_CODE). */
#define SKIPPED 77

static int failures;

static void expect(int ok, const char *what)
{
	if (!ok) {
		fprintf(stderr, "c_api: %s\n", what);
		failures++;
	}
}

/* "\xC3\xA9" cut after its first byte: the second call, given the byte the
 * first left and the next block, reads it whole. */
static int decodeblocks(void)
{
	static const unsigned char text[] = "a\xC3\xA9";
	unsigned char buf[2];
	rune runes[4];
	rune *d = runes;
	const unsigned char *s = text;
	runestate st = {0};
	const runelocale *rl = findrunelocale("UTF-8");

	if (runedecode(&d, runes + 4, &s, text + 2, 0, NULL, &st, rl) != RUNE_SHORTSRC)
		return 0;
	buf[0] = *s;
	buf[1] = text[2];
	s = buf;
	if (runedecode(&d, runes + 4, &s, buf + 2, RUNE_FINAL, NULL, &st, rl) != RUNE_OK)
		return 0;
	return d - runes == 2 && runes[0] == 'a' && runes[1] == 0xE9;
}

/* "caf\xC3\xA9" and a bad byte into Latin-1 (when built), the bad byte
 * reported where it stands. */
static int convertlatin1(void)
{
	static const unsigned char text[] = "caf\xC3\xA9\xFF";
	unsigned char out[8];
	unsigned char *d = out;
	const unsigned char *s = text;
	runeconvstate st = {0};
	struct runeproblem pb;
	const runelocale *utf8 = findrunelocale("UTF-8");
	const runelocale *latin1 = findrunelocale("ISO-8859-1");

	if (latin1 == NULL)
		return 1;
	if (runeconvert(&d, out + sizeof out, &s, text + 6, RUNE_FINAL, &pb, &st, utf8, latin1) !=
	            RUNE_INVALID ||
	    pb.bytes != 5 || pb.read.len != 1)
		return 0;
	return runeconvert(&d, out + sizeof out, &s, text + 6, RUNE_FINAL, &pb, &st, utf8,
	                   latin1) == RUNE_OK &&
	       d - out == 4 && memcmp(out, "caf\xE9", 4) == 0 && st.invalid == 1;
}

int main(void)
{
	static const unsigned char text[] = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xFF";
	FILE *f;
	rune r;
	size_t len = 0;

	if (!codesetbuilt("UTF-8")) {
		printf("c_api: skipped: UTF-8 is not built in\n");
		return SKIPPED;
	}
	f = tmpfile();
	expect(f != NULL, "tmpfile");
	if (f == NULL)
		return 1;
	fwrite(text, 1, sizeof text - 1, f);
	rewind(f);

	expect(strcmp(_CurrentRuneLocale->codeset, "C") == 0, "starts as C");
	expect(setrunelocale("C.UTF-8") != NULL, "setrunelocale");
	expect(fgetrune(f) == 'a', "ASCII");
	expect(fgetrune(f) == 0xE9, "two bytes");
	expect(fgetrune(f) == 0x20AC, "three bytes");
	expect(fgetrune(f) == 0x1F600, "four bytes");
	r = fgetrune(f);
	expect(r == _CurrentRuneLocale->badrune && r == RUNE_BAD, "bad byte");
	expect(fgetrune(f) == EOF, "EOF");
	r = _CurrentRuneLocale->decodefirst(text + 1, sizeof text - 2, &len);
	expect(r == 0xE9 && len == 2, "decodefirst");
	if (codesetbuilt("ASCII")) {
		unsigned char out[RUNE_TRANSLIT_MAX];
		runetranslit t = builtintranslit;
		expect(translitrune(0x20AC, findrunelocale("ASCII"), out, sizeof out) == 3 &&
		               memcmp(out, "EUR", 3) == 0,
		       "translitrune");
		(void)localetranslit(&t);
		expect(translitrunewith(0xDF, findrunelocale("ASCII"), &t, out, sizeof out) == 2 &&
		               memcmp(out, "ss", 2) == 0,
		       "translitrunewith");
	} else {
		printf("c_api: translitrune passed over: ASCII is not built in\n");
	}
	fclose(f);
	expect(decodeblocks(), "runedecode across two blocks");
	expect(convertlatin1(), "runeconvert, a problem reported");
	return failures != 0;
}
