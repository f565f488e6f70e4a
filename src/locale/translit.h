// The transliteration table, generated from the C library's locale data
// (gen/translit.py) into src/tables/translit.cpp.
#ifndef RUNEIO_SRC_LOCALE_TRANSLIT_H
#define RUNEIO_SRC_LOCALE_TRANSLIT_H

#include <cstddef>
#include <cstdint>

#include "runetranslit.h"

namespace runeio {

// A rune that has replacements, and where they stand in translit_pool:
// their count, then for each its length and its runes, in the order they
// are tried.
struct translit_entry {
	uint32_t r;
	uint32_t at;
};

// By rune, ascending.
extern const translit_entry translits[];
extern const size_t ntranslits;
extern const uint32_t translit_pool[];

// What is written where no replacement is encodable.
extern const rune translit_missing[];
extern const size_t ntranslit_missing;

}  // namespace runeio

#endif
