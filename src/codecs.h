// The built-in rune locale records, one source file each.
#ifndef RUNEIO_SRC_CODECS_H
#define RUNEIO_SRC_CODECS_H

#include "runelocale.h"

namespace runeio {

// "C": every byte is the rune of the same value.
extern const runelocale c_locale;

// "UTF-8": strict, by the Unicode well-formed byte-sequence table.
extern const runelocale utf8_locale;

}  // namespace runeio

#endif
