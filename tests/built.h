/*
 * Whether this build has a codeset, for the tests, the C program and the
 * fuzz replay alike.  The answer comes from the build's configuration
 * (RUNEIO_CODESETS), not from the library, so that a record the library
 * loses fails its tests instead of skipping them.
 */
#ifndef RUNEIO_TESTS_BUILT_H
#define RUNEIO_TESTS_BUILT_H

#include <string.h>

#include "codesets.h" /* src/tables/, generated */

/*
 * Of the codesets some build has, by canonical name, the i-th: 1 when this
 * build has it, 0 when it left it out, -1 past the last.
 */
static inline int codesetat(size_t i, const char **codeset)
{
	static const struct {
		const char *codeset;
		int built;
	} codesets[] = {RUNEIO_BUILT_CODESETS};
	if (i >= sizeof codesets / sizeof codesets[0])
		return -1;
	*codeset = codesets[i].codeset;
	return codesets[i].built;
}

/* Whether this build has the codeset of that canonical name: 1 or 0; -1
 * for a name that no build has. */
static inline int codesetbuilt(const char *codeset)
{
	const char *name;
	int built;
	for (size_t i = 0; (built = codesetat(i, &name)) >= 0; i++)
		if (strcmp(name, codeset) == 0)
			return built;
	return -1;
}

/* Whether this build has every codeset that some build has. */
static inline int everycodesetbuilt(void)
{
	const char *name;
	int built;
	for (size_t i = 0; (built = codesetat(i, &name)) >= 0; i++)
		if (!built)
			return 0;
	return 1;
}

#endif
