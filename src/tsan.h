// Whether the build is under ThreadSanitizer (GCC says so by a macro,
// clang by a feature), and then its interface: the C library's stream lock
// is not one it sees, so code that holds the lock tells it so.
#ifndef RUNEIO_SRC_TSAN_H
#define RUNEIO_SRC_TSAN_H

#if defined(__SANITIZE_THREAD__)
#define RUNEIO_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define RUNEIO_TSAN 1
#endif
#endif
#ifdef RUNEIO_TSAN
#include <sanitizer/tsan_interface.h>
#endif

#endif
