#include "shiftrun.h"

namespace runeio {

namespace {

// The entry of the codec whose decode is decode, or the null one.
const shiftrunentry &entryof(shiftdecodefn decode)
{
	const shiftrunentry *e = shiftruns;
	while (e->decode != nullptr && e->decode != decode)
		e++;
	return *e;
}

}  // namespace

shiftrun shiftrunof(shiftdecodefn decode) { return entryof(decode).run; }

shiftasciirun shiftasciirunof(shiftdecodefn decode) { return entryof(decode).asciirun; }

shiftencoderun shiftencoderunof(shiftencodefn encode)
{
	for (const shiftrunentry *e = shiftruns; e->decode != nullptr; e++)
		if (e->encode == encode)
			return e->encoderun;
	return nullptr;
}

}  // namespace runeio
