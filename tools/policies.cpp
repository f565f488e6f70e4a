// runeconv's error policies: what a conversion writes for a problem.
#include <cstring>

#include "runeconv.h"
#include "runetranslit.h"

namespace runeconv {
namespace {

// Writes ASCII text s in the output's encoding.
bool puttext(run &rn, const char *s)
{
	for (; *s != '\0'; s++)
		if (!putrune(rn, static_cast<unsigned char>(*s)))
			return false;
	return true;
}

// v in digits lowercase hex digits at text[n], as Python writes escapes.
size_t hex(char *text, size_t n, unsigned long v, int digits)
{
	static const char xdigits[] = "0123456789abcdef";
	for (int i = digits - 1; i >= 0; i--)
		text[n++] = xdigits[v >> (4 * i) & 0xF];
	return n;
}

bool replace(run &rn, const item &) { return putrune(rn, rn.o.replacement); }

bool skip(run &, const item &) { return true; }

// Python's backslashreplace: \xhh for each bad byte; \xhh, \uhhhh or
// \Uhhhhhhhh for a character.
bool escape(run &rn, const item &it)
{
	char text[RUNE_MAX_BYTES * 4 + 1];
	size_t n = 0;
	if (it.what == item::invalid) {
		for (size_t i = 0; i < it.len; i++) {
			text[n++] = '\\';
			text[n++] = 'x';
			n = hex(text, n, it.read.bytes[i], 2);
		}
	} else {
		auto v = static_cast<unsigned long>(it.r);
		text[n++] = '\\';
		text[n++] = v < 0x100 ? 'x' : v < 0x10000 ? 'u' : 'U';
		n = hex(text, n, v, v < 0x100 ? 2 : v < 0x10000 ? 4 : 8);
	}
	text[n] = '\0';
	return puttext(rn, text);
}

// Python's xmlcharrefreplace: &#233;
bool xml(run &rn, const item &it)
{
	char text[16];
	std::snprintf(text, sizeof text, "&#%ld;", static_cast<long>(it.r));
	return puttext(rn, text);
}

// A TO whose bytes depend on its state has them chosen by translitrune
// through a record that stands for it: it encodes, as UTF-32LE, each rune
// that TO takes where the output stands, and its choice is written
// through the output's state.
constexpr size_t UNIT = 4;  // the bytes of a rune in that record
const run *asked;           // the run whose output stands for it

rune rejects(const unsigned char *s, size_t, const unsigned char **end)
{
	*end = s + 1;
	return RUNE_BAD;
}

int takenwhere(rune r, unsigned char *s, size_t size, unsigned char **end)
{
	runestate st = asked->tostate;
	if (size < UNIT || !encodes(asked->o.to, r, &st))
		return 0;
	auto v = static_cast<uint32_t>(r);
	for (size_t i = 0; i < UNIT; i++)
		s[i] = static_cast<unsigned char>(v >> (8 * i));
	if (end != nullptr)
		*end = s + UNIT;
	return static_cast<int>(UNIT);
}

const runelocale standin = {"the output where it stands",
                            rejects,
                            takenwhere,
                            RUNE_BAD,
                            nullptr,
                            nullptr,
                            0,
                            nullptr,
                            nullptr};

// it's transliteration at text: in TO, or for a stateful TO in the
// stand-in's encoding; its length, or -1 when there is none.
int transliteration(const run &rn, const item &it, unsigned char (&text)[RUNE_TRANSLIT_MAX])
{
	asked = &rn;
	const runelocale *rl = rn.o.to->stateful != nullptr ? &standin : rn.o.to;
	return translitrunewith(it.r, rl, &rn.o.translit, text, sizeof text);
}

// The stand-in's n bytes at text written through the output's state.
bool putshifted(run &rn, const unsigned char *text, size_t n)
{
	for (size_t i = 0; i + UNIT <= n; i += UNIT) {
		uint32_t v = 0;
		for (size_t k = UNIT; k-- > 0;)
			v = v << 8 | text[i + k];
		if (!putrune(rn, static_cast<rune>(v)))
			return false;
	}
	return true;
}

// iconv's //TRANSLIT: the transliteration of the environment's locale,
// else its default_missing ('?'); nothing where it has neither.
bool translit(run &rn, const item &it)
{
	unsigned char text[RUNE_TRANSLIT_MAX];
	int n = transliteration(rn, it, text);
	auto len = static_cast<size_t>(n > 0 ? n : 0);
	if (rn.o.to->stateful != nullptr)
		return putshifted(rn, text, len);
	return fwrite_unlocked(text, 1, len, rn.out) == len;
}

bool transliterates(const run &rn, const item &it)
{
	unsigned char text[RUNE_TRANSLIT_MAX];
	return it.what == item::unencodable && transliteration(rn, it, text) >= 0;
}

// iconv's default: the problem reported, and the run ends there.
bool stop(run &rn, const item &it)
{
	(void)report(rn, it, rn.err);
	return true;
}

const policy table[] = {
	{"replace", true, true, false, true, "", "the replacement rune (-r)", replace, nullptr},
	{"skip", true, false, false, true, "", "nothing", skip, nullptr},
	{"escape", true, false, false, false, "\\xuU0123456789abcdef",
         "\\xff for each bad byte; \\xe9, \\u20ac, \\U0001f600", escape, nullptr},
	{"xml", false, false, false, false, "&#;0123456789", "&#233;", xml, nullptr},
	{"translit", false, false, false, false, "?",
         "as iconv's //TRANSLIT in the environment's locale:\n\"EUR\" for U+20AC in ASCII, "
         "\"ue\" for U+00FC in\nde_DE.UTF-8, else '?' (converted text: exit 0\nwhen all "
         "are written)",
         translit, transliterates},
	{"stop", true, false, true, false, "", "end the output there, report the problem, exit 1",
         stop, nullptr},
};

}  // namespace

const std::span<const policy> policies{table};

const policy *findpolicy(const char *name)
{
	for (const policy &p : policies)
		if (std::strcmp(p.name, name) == 0)
			return &p;
	return nullptr;
}

}  // namespace runeconv
