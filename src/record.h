// The shortcuts of a record's codec that the stream calls and the buffer
// calls take: each only while the decoderune or encoderune it was made
// for is the record's own, so that a copy given a codec of its own is read
// and written through that codec.  The built-in UTF-8 record is known by
// its address, which no copy has: its codec is read and written inline.
#ifndef RUNEIO_SRC_RECORD_H
#define RUNEIO_SRC_RECORD_H

#include "runeio_codesets.h"
#include "runelocale.h"

namespace runeio {

extern const runelocale rl_C;
#if RUNEIO_CODESET_UTF_8
extern const runelocale rl_UTF_8;
#endif
#if RUNEIO_CODESET_ISO_8859_1
extern const runelocale rl_ISO_8859_1;
#endif

// Whether rl is the built-in UTF-8 record itself, not a copy of it.
inline bool builtinutf8([[maybe_unused]] const runelocale *rl)
{
#if RUNEIO_CODESET_UTF_8
	return rl == &rl_UTF_8;
#else
	return false;
#endif
}

using decodefirstfn = decltype(runelocale::decodefirst);

// rl's decodefirst where it is its decoderune's shortcut, else null.
inline decodefirstfn decodefirstof(const runelocale *rl)
{
	return rl->fastpathdecoder == rl->decoderune ? rl->decodefirst : nullptr;
}

// Whether rl's decoderune reads each byte 0x00 to 0x7F as its own rune.
inline bool readsascii(const runelocale *rl)
{
	return rl->asciibytes != 0 && rl->fastpathdecoder == rl->decoderune;
}

// Whether rl's encoderune writes each rune 0x00 to 0x7F as its own byte.
inline bool writesascii(const runelocale *rl)
{
	return rl->asciibytes != 0 && rl->fastpathencoder == rl->encoderune;
}

// Whether the stream calls read and write rl, rune by rune through its own
// members: it keeps no state, or its codec only joins what they keep
// apart.
inline bool streamable(const runelocale *rl)
{
	return rl->stateful == nullptr || rl->stateful->joins != 0;
}

}  // namespace runeio

#endif
