#include "shiftrun.h"

namespace runeio {

shiftrun shiftrunof(shiftdecodefn decode)
{
	for (const shiftrunentry *e = shiftruns; e->decode != nullptr; e++)
		if (e->decode == decode)
			return e->run;
	return nullptr;
}

shiftencoderun shiftencoderunof(shiftencodefn encode)
{
	for (const shiftrunentry *e = shiftruns; e->decode != nullptr; e++)
		if (e->encode == encode)
			return e->encoderun;
	return nullptr;
}

}  // namespace runeio
