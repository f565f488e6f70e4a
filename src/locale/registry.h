// The registry: every name the lookup knows, generated from the one list
// of codesets (gen/codesets.py) into src/tables/registry.cpp.  It holds
// names and records, never bytes.
#ifndef RUNEIO_SRC_LOCALE_REGISTRY_H
#define RUNEIO_SRC_LOCALE_REGISTRY_H

#include <bit>
#include <cstddef>

#include "runelocale.h"

// Whether the build is for a big-endian machine, for the registry's
// preprocessor choices.
#define RUNEIO_BIG_ENDIAN (__BYTE_ORDER__ == __ORDER_BIG_ENDIAN__)

namespace runeio {

// Of the records of one encoding in the two byte orders, the one in the
// machine's order.
constexpr const runelocale *inmachineorder(const runelocale *little, const runelocale *big)
{
	return std::endian::native == std::endian::big ? big : little;
}

enum class namekind : unsigned char {
	record,    // a built-in record
	stateful,  // a shift-state encoding: known, not supported
	bom,  // a byte-order-mark-driven encoding: rl reads it without a mark, other in the other
	      // order
};

// A codeset name or alias in its key form (see namekey), in strcmp order.
struct codesetname {
	const char *key;
	namekind kind;
	const runelocale *rl;
	const runelocale *other;
	const runelocale *codec =
		nullptr;  // stateful, bom: the record of the buffer calls, if built
};

// A locale name without a codeset and the record of the codeset the C
// library gives it, in strcmp order.
struct localename {
	const char *name;
	const runelocale *rl;
};

// A built-in record and its aliases as written, NULL-ended.
struct recordnames {
	const runelocale *rl;
	const char *const *aliases;
};

extern const codesetname codesetnames[];
extern const size_t ncodesetnames;
extern const localename localenames[];
extern const size_t nlocalenames;
extern const recordnames recordaliases[];
extern const size_t nrecordaliases;

// The "C" record, in force at program start.
extern const runelocale rl_C;

}  // namespace runeio

#endif
