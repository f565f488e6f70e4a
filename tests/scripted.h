// A scripted rune locale record, for behaviour no real codec shows: its
// decoder answers from a script and records what it was offered; its
// encoder writes and returns whatever the test sets.
#ifndef RUNEIO_TESTS_SCRIPTED_H
#define RUNEIO_TESTS_SCRIPTED_H

#include <algorithm>
#include <vector>

#include "support.h"

namespace runeio::test {

struct scripted {
	// RUNE answers r; MORE asks for more; REJECT rejects all n bytes;
	// SILENT answers badrune and leaves *end as it finds it.
	enum kind { RUNE, MORE, REJECT, SILENT };
	struct verdict {
		kind k;
		rune r = 0;
	};

	static constexpr rune BAD = -7;  // not RUNE_BAD, so a module that ignores the record shows

	// The decoder answers verdicts[n - 1] when offered n bytes (the last
	// verdict for longer offers), after making next current when it is set.
	static inline std::vector<verdict> verdicts;
	static inline std::vector<bytes> offered;
	static inline const runelocale *next = nullptr;

	// The encoder writes out (as much as fits) and returns result.
	static inline bytes out;
	static inline int result = 0;
	static inline std::vector<size_t> sizes;

	static void reset()
	{
		verdicts.clear();
		offered.clear();
		next = nullptr;
		out.clear();
		result = 0;
		sizes.clear();
	}

	static rune decoderune(const unsigned char *s, size_t n, const unsigned char **end)
	{
		offered.emplace_back(s, n);
		verdict v = verdicts.at(std::min(n, verdicts.size()) - 1);
		if (next != nullptr)
			_CurrentRuneLocale = next;
		switch (v.k) {
		case RUNE:
			return v.r;
		case MORE:
			*end = s;
			return _CurrentRuneLocale->badrune;
		case REJECT:
			break;
		case SILENT:
			return _CurrentRuneLocale->badrune;
		}
		*end = s + n;
		return _CurrentRuneLocale->badrune;
	}

	static int encoderune(rune, unsigned char *s, size_t size, unsigned char **)
	{
		sizes.push_back(size);
		std::copy_n(out.begin(), std::min(size, out.size()), s);
		return result;
	}

	// The sizes offered, 1 to n for each call.
	static std::vector<size_t> counts()
	{
		std::vector<size_t> c;
		for (const auto &o : offered)
			c.push_back(o.size());
		return c;
	}
};

inline const runelocale scripted_locale = {"scripted",
                                           scripted::decoderune,
                                           scripted::encoderune,
                                           scripted::BAD,
                                           nullptr,
                                           nullptr,
                                           0,
                                           nullptr,
                                           nullptr};

}  // namespace runeio::test

#endif
