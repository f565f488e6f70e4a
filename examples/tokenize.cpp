// tokenize: splits UTF-8 text into numbers, words and other characters,
// with one rune of lookahead given back by fungetrune.
//   tokenize < FILE
#include <cstdio>
#include <string>

#include "frune.h"

namespace {

bool isdigitrune(rune r) { return r >= '0' && r <= '9'; }

// Letters, roughly: ASCII, U+00C0..U+1FFF (Latin to Greek Extended) and
// U+3040..U+9FFF (kana and CJK), enough for an example.
bool isletterrune(rune r)
{
	return (r >= 'A' && r <= 'Z') || (r >= 'a' && r <= 'z') || (r >= 0xC0 && r <= 0x1FFF) ||
	       (r >= 0x3040 && r <= 0x9FFF);
}

// Reads runes while they are of the kind and returns them encoded.  The
// first rune of another kind goes back onto the stream; a bad byte, which
// cannot go back, ends the token and sets *bad.
std::string take(FILE *f, rune first, bool (*kind)(rune), bool *bad)
{
	std::string s;
	unsigned char buf[RUNE_MAX_BYTES];
	*bad = false;
	for (rune r = first; r != EOF; r = fgetrune(f)) {
		if (r == _CurrentRuneLocale->badrune) {
			*bad = true;
			break;
		}
		if (!kind(r)) {
			fungetrune(r, f);
			break;
		}
		int n = _CurrentRuneLocale->encoderune(r, buf, RUNE_MAX_BYTES, nullptr);
		s.append(reinterpret_cast<char *>(buf), static_cast<size_t>(n > 0 ? n : 0));
	}
	return s;
}

}  // namespace

int main()
{
	setrunelocale("UTF-8");
	for (rune r; (r = fgetrune(stdin)) != EOF;) {
		bool bad = r == _CurrentRuneLocale->badrune;
		if (isdigitrune(r))
			std::printf("number %s\n", take(stdin, r, isdigitrune, &bad).c_str());
		else if (isletterrune(r))
			std::printf("word   %s\n", take(stdin, r, isletterrune, &bad).c_str());
		else if (r > ' ')
			std::printf("other  U+%04X\n", static_cast<unsigned>(r));
		if (bad)
			std::printf("bad byte\n");
	}
	return std::ferror(stdin) != 0 ? 2 : 0;
}
