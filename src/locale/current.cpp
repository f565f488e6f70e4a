// The current record, and the call that changes it by name.
#include "registry.h"

const runelocale *_CurrentRuneLocale = &runeio::rl_C;

extern "C" const runelocale *setrunelocale(const char *name)
{
	const runelocale *rl = findrunelocale(name);
	if (rl != nullptr)
		_CurrentRuneLocale = rl;
	return rl;
}
