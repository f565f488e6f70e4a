/* The buffer calls' header alone, compiled as C: it gives what they report
 * (struct runeread, RUNE_MAX_BYTES) and the records of the stateful
 * encodings, and brings in no standard I/O. */
#include "runebuf.h"

#ifdef EOF
#error runebuf.h brings in <stdio.h>
#endif

static struct runeread rd;
static const unsigned char bytes[sizeof rd.bytes == RUNE_MAX_BYTES ? 1 : -1];

const runelocale *layering(void);
const runelocale *layering(void)
{
	(void)bytes;
	return rd.len == 0 ? findrunecodec("UTF-7") : runecodecs[0];
}
