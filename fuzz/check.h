// What a fuzz target checks: a broken invariant aborts, so both libFuzzer
// and the replaying program report it with the input that broke it.
#ifndef RUNEIO_FUZZ_CHECK_H
#define RUNEIO_FUZZ_CHECK_H

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(cond)                                                                        \
	do {                                                                                    \
		if (!(cond)) {                                                                  \
			std::fprintf(stderr, "%s:%d: broken: %s\n", __FILE__, __LINE__, #cond); \
			std::abort();                                                           \
		}                                                                               \
	} while (0)

#endif
