#include "shiftrun.h"

namespace runeio {

namespace {

// The entry whose member key is f, or the null one that ends the list.
template <typename F> const shiftrunentry &entryof(F shiftrunentry::*key, F f)
{
	const shiftrunentry *e = shiftruns;
	while (e->decode != nullptr && e->*key != f)
		e++;
	return *e;
}

}  // namespace

shiftrun shiftrunof(shiftdecodefn decode) { return entryof(&shiftrunentry::decode, decode).run; }

shiftasciirun shiftasciirunof(shiftdecodefn decode)
{
	return entryof(&shiftrunentry::decode, decode).asciirun;
}

shiftencoderun shiftencoderunof(shiftencodefn encode)
{
	return entryof(&shiftrunentry::encode, encode).encoderun;
}

}  // namespace runeio
