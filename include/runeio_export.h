/* runeio_export.h - marks the symbols the runeio library exports. */
#ifndef RUNEIO_EXPORT_H
#define RUNEIO_EXPORT_H

#if defined(__GNUC__) || defined(__clang__)
#define RUNEIO_API __attribute__((visibility("default")))
#else
#define RUNEIO_API
#endif

#endif /* RUNEIO_EXPORT_H */
