/* codesetbuilt CODESET...: whether this build has the codesets of those
 * canonical names, for the command-line tests.  Exits 0 when it has every
 * one, 1 when it left one out, 2 for a name that no build has. */
#include <stdio.h>

#include "built.h"

int main(int argc, char **argv)
{
	int status = 0;
	for (int i = 1; i < argc; i++) {
		int built = codesetbuilt(argv[i]);
		if (built < 0) {
			fprintf(stderr, "codesetbuilt: %s: the name of no codeset\n", argv[i]);
			return 2;
		}
		if (!built)
			status = 1;
	}
	return status;
}
