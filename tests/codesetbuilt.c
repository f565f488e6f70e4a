/*
 * Whether this build has the codesets of some canonical names, for the
 * tests that are commands:
 *   codesetbuilt CODESET...                exits 0 when the build has every
 *                                          one, 1 when it left one out
 *   codesetbuilt CODESET... -- COMMAND...  runs COMMAND when it has every
 *                                          one; else says which it lacks
 *                                          and exits SKIPPED
 * A name that no build has is an error (exit 2).
 */
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "built.h"

/* CTest's SKIP_RETURN_CODE for a command that was not run. */
#define SKIPPED 77

int main(int argc, char **argv)
{
	const char *leftout = NULL;
	int i = 1;
	for (; i < argc && strcmp(argv[i], "--") != 0; i++) {
		int built = codesetbuilt(argv[i]);
		if (built < 0) {
			fprintf(stderr, "codesetbuilt: %s: the name of no codeset\n", argv[i]);
			return 2;
		}
		if (!built && leftout == NULL)
			leftout = argv[i];
	}
	if (i == argc)
		return leftout != NULL;
	if (leftout != NULL) {
		printf("%s is not built in: skipped\n", leftout);
		return SKIPPED;
	}
	if (i + 1 == argc) {
		fprintf(stderr, "codesetbuilt: no command after --\n");
		return 2;
	}
	execvp(argv[i + 1], argv + i + 1);
	perror(argv[i + 1]);
	return 2;
}
