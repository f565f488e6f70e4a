#include "shiftrun.h"

namespace runeio {

shiftrun shiftrunof(shiftdecodefn decode)
{
	for (const shiftrunentry *e = shiftruns; e->decode != nullptr; e++)
		if (e->decode == decode)
			return e->run;
	return nullptr;
}

}  // namespace runeio
