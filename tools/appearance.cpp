// How a dump shows a character, decided by the C library's character
// classes in the C.UTF-8 locale: iswprint, the "combining" class and
// wcwidth.  The answers are kept, one byte per code point, as they are
// asked for.
#include <locale.h>
#include <wchar.h>
#include <wctype.h>

#include <cstdint>

#include "runeconv.h"

namespace runeconv {
namespace {

constexpr rune ASCII_FIRST_PRINTABLE = 0x20;
constexpr rune ASCII_LAST_PRINTABLE = 0x7E;

shown classify(rune r)
{
	static const locale_t utf8 =
		newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
	if (utf8 == static_cast<locale_t>(nullptr))
		return r >= ASCII_FIRST_PRINTABLE && r <= ASCII_LAST_PRINTABLE ? shown::plain
		                                                               : shown::code_only;
	static const wctype_t combining = wctype_l("combining", utf8);
	auto w = static_cast<wint_t>(r);
	if (iswprint_l(w, utf8) == 0)
		return shown::code_only;
	if (combining != 0 && iswctype_l(w, combining, utf8) != 0)
		return shown::on_circle;
	// Printable but of no width: format and bidirectional controls,
	// joiners, tags.
	locale_t old = uselocale(utf8);
	int width = wcwidth(static_cast<wchar_t>(r));
	uselocale(old);
	return width > 0 ? shown::plain : shown::code_only;
}

}  // namespace

shown appearance(rune r)
{
	// 0: not asked yet; else the answer plus one.
	static uint8_t known[RUNE_UNICODE_MAX + 1];
	if (r < 0 || r > RUNE_UNICODE_MAX)
		return shown::code_only;
	auto i = static_cast<size_t>(r);
	if (known[i] == 0)
		known[i] = static_cast<uint8_t>(static_cast<int>(classify(r)) + 1);
	return static_cast<shown>(known[i] - 1);
}

}  // namespace runeconv
