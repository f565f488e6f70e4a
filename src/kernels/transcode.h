// The transcoders between UTF-8 and the other built-in Unicode forms and
// Latin-1, as each form of the kernels instantiates them with its own ASCII
// kernels: the runs of ASCII by those, every other character by the
// well-formed table (utf8table.h) and the bit layout of the unit.
//
//   UTF-16   one unit for U+0000..U+FFFF but the surrogates; a high
//            surrogate D800..DBFF and a low one DC00..DFFF for the rest
//   UTF-32   one unit holding the value
//   Latin-1  each byte the value U+0000..U+00FF: 110000xx 10xxxxxx
#ifndef RUNEIO_SRC_KERNELS_TRANSCODE_H
#define RUNEIO_SRC_KERNELS_TRANSCODE_H

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "forms.h"

namespace runeio::kernels {

namespace unit {

constexpr uint32_t HIGH_MIN = 0xD800, LOW_MIN = 0xDC00, LOW_MAX = 0xDFFF;
constexpr uint32_t SURROGATE_BITS = 10;
constexpr uint32_t SURROGATE_MASK = (1U << SURROGATE_BITS) - 1;
constexpr uint32_t PLANE_1 = 0x10000;
constexpr size_t UTF16 = 2, UTF32 = 4;

// The unit of Width bytes at s, its least significant byte at place At.
template <size_t Width, size_t At> uint32_t load(const unsigned char *s)
{
	uint32_t u = 0;
	for (size_t b = Width; b-- > 0;)
		u = u << utf8::BYTE_BITS | s[At == 0 ? b : Width - 1 - b];
	return u;
}

template <size_t Width, size_t At> void store(unsigned char *d, uint32_t u)
{
	for (size_t b = 0; b < Width; b++, u >>= utf8::BYTE_BITS)
		d[At == 0 ? b : Width - 1 - b] = static_cast<unsigned char>(u);
}

constexpr bool surrogate(uint32_t u) { return u >= HIGH_MIN && u <= LOW_MAX; }
constexpr bool low(uint32_t u) { return u >= LOW_MIN && u <= LOW_MAX; }

}  // namespace unit

// A form's block steps between UTF-8 and UTF-16 (forms.h), or none.
struct noblocks {
	static constexpr bool any = false;
};

template <transcoded (*FromUtf8)(unsigned char *, size_t, const unsigned char *, size_t, size_t),
          transcoded (*ToUtf8)(unsigned char *, size_t, const unsigned char *, size_t, size_t)>
struct blocksteps {
	static constexpr bool any = true;
	static constexpr auto fromutf8 = FromUtf8;
	static constexpr auto toutf8 = ToUtf8;
};

// A form's block steps from UTF-8 to Latin-1 and back (forms.h);
// noblocks for none.
template <latin1transcoder ToLatin1> struct latin1steps {
	static constexpr bool any = true;
	static constexpr auto step = ToLatin1;
	static constexpr bool widens = false;
};

template <latin1transcoder ToLatin1,
          transcoded (*ToUtf8)(unsigned char *, size_t, const unsigned char *, size_t)>
struct latin1widening {
	static constexpr bool any = true;
	static constexpr auto step = ToLatin1;
	static constexpr bool widens = true;
	static constexpr auto widen = ToUtf8;
};

// The kernels a form's transcoders are made of.
template <size_t (*AsciiPrefix)(const unsigned char *, size_t),
          void (*Widen)(unsigned char *, const unsigned char *, size_t, size_t, size_t),
          size_t (*Narrow)(unsigned char *, const unsigned char *, size_t, size_t, size_t),
          typename Blocks = noblocks, typename Latin1Blocks = noblocks>
struct transcoders {
	// The block step from UTF-8 or to it at s + *i into d + *k, for units
	// of Width bytes.
	template <bool FromUtf8, size_t Width, size_t At>
	static void blocks(unsigned char *d, size_t room, const unsigned char *s, size_t n,
	                   size_t *i, size_t *k)
	{
		if constexpr (Blocks::any && Width == unit::UTF16) {
			auto step = FromUtf8 ? Blocks::fromutf8 : Blocks::toutf8;
			transcoded b = step(d + *k, room - *k, s + *i, n - *i, At);
			*i += b.read;
			*k += b.written;
		}
	}

	template <size_t Width, size_t At>
	static transcoded fromutf8(unsigned char *d, size_t room, const unsigned char *s, size_t n)
	{
		size_t i = 0, k = 0;
		while (i < n) {
			blocks<true, Width, At>(d, room, s, n, &i, &k);
			if (i == n)
				break;
			if (asciirun(s, i, n)) {
				size_t run =
					AsciiPrefix(s + i, std::min(n - i, (room - k) / Width));
				if (run == 0)
					break;
				Widen(d + k, s + i, run, Width, At);
				i += run;
				k += run * Width;
				continue;
			}
			size_t len = 0;
			uint32_t v = utf8::decode(s + i, n - i, &len);
			if (len == 0)
				break;
			bool pair = Width == unit::UTF16 && v >= unit::PLANE_1;
			if (room - k < (pair ? 2 * Width : Width))
				break;
			if (pair) {
				v -= unit::PLANE_1;
				unit::store<Width, At>(d + k, unit::HIGH_MIN +
				                                      (v >> unit::SURROGATE_BITS));
				unit::store<Width, At>(d + k + Width,
				                       unit::LOW_MIN + (v & unit::SURROGATE_MASK));
				k += 2 * Width;
			} else {
				unit::store<Width, At>(d + k, v);
				k += Width;
			}
			i += len;
		}
		return {i, k};
	}

	// The value of the character of whole units at s, n bytes, and the
	// bytes it takes; 0 bytes when they are no whole well-formed one.
	template <size_t Width, size_t At>
	static uint32_t character(const unsigned char *s, size_t n, size_t *len)
	{
		uint32_t u = unit::load<Width, At>(s);
		*len = Width;
		if (Width == unit::UTF32)
			*len = utf8::encodedlength(static_cast<int32_t>(u)) > 0 ? Width : 0;
		else if (unit::surrogate(u))
			*len = !unit::low(u) && n >= 2 * Width &&
			                       unit::low(unit::load<Width, At>(s + Width))
			               ? 2 * Width
			               : 0;
		if (*len != 2 * Width)
			return u;
		uint32_t v = unit::load<Width, At>(s + Width);
		return unit::PLANE_1 + ((u - unit::HIGH_MIN) << unit::SURROGATE_BITS) +
		       (v - unit::LOW_MIN);
	}

	template <size_t Width, size_t At>
	static transcoded toutf8(unsigned char *d, size_t room, const unsigned char *s, size_t n)
	{
		size_t i = 0, k = 0;
		while (n - i >= Width) {
			blocks<false, Width, At>(d, room, s, n, &i, &k);
			if (n - i < Width)
				break;
			size_t len = 0;
			uint32_t v = character<Width, At>(s + i, n - i, &len);
			if (v < ASCII_END && n - i >= 2 * Width &&
			    unit::load<Width, At>(s + i + Width) < ASCII_END) {
				size_t run = Narrow(d + k, s + i,
				                    std::min((n - i) / Width, room - k), Width, At);
				if (run == 0)
					break;
				i += run * Width;
				k += run;
				continue;
			}
			size_t out = utf8::encodedlength(static_cast<int32_t>(v));
			if (len == 0 || room - k < out)
				break;
			utf8::store(static_cast<int32_t>(v), out, d + k);
			i += len;
			k += out;
		}
		return {i, k};
	}

	static transcoded latin1_to_utf8(unsigned char *d, size_t room, const unsigned char *s,
	                                 size_t n, size_t, size_t)
	{
		size_t i = 0, k = 0;
		while (i < n) {
			if constexpr (Latin1Blocks::any) {
				if constexpr (Latin1Blocks::widens) {
					transcoded b =
						Latin1Blocks::widen(d + k, room - k, s + i, n - i);
					i += b.read;
					k += b.written;
					if (i == n)
						break;
				}
			}
			if (asciirun(s, i, n)) {
				size_t run = AsciiPrefix(s + i, std::min(n - i, room - k));
				if (run == 0)
					break;
				std::memcpy(d + k, s + i, run);
				i += run;
				k += run;
				continue;
			}
			size_t out = s[i] < ASCII_END ? 1 : 2;
			if (room - k < out)
				break;
			utf8::store(s[i], out, d + k);
			i++;
			k += out;
		}
		return {i, k};
	}

	// One character at s, of the n bytes there, to Latin-1 at d, of room
	// bytes, as lacking says: its bytes taken, or 0 where it stops; adds
	// to *k what it stored and to *lacked whether it is past Latin-1.
	static size_t latin1character(unsigned char *d, size_t room, const unsigned char *s,
	                              size_t n, int lacking, size_t *k, size_t *lacked)
	{
		size_t len = 0;
		uint32_t v = utf8::decode(s, n, &len);
		bool past = v > LATIN1_MAX;
		if (len == 0 || (past && lacking == LATIN1_STOP))
			return 0;
		if (!past || lacking != LATIN1_SKIP) {
			if (*k == room)
				return 0;
			d[(*k)++] = static_cast<unsigned char>(past ? static_cast<uint32_t>(lacking)
			                                            : v);
		}
		*lacked += past ? 1U : 0U;
		return len;
	}

	static transcoded utf8_to_latin1_taking(unsigned char *d, size_t room,
	                                        const unsigned char *s, size_t n, int lacking,
	                                        size_t *lacked)
	{
		size_t i = 0, k = 0;
		*lacked = 0;
		while (i < n) {
			if constexpr (Latin1Blocks::any) {
				size_t more = 0;
				transcoded b = Latin1Blocks::step(d + k, room - k, s + i, n - i,
				                                  lacking, &more);
				i += b.read;
				k += b.written;
				*lacked += more;
				if (i == n)
					break;
			}
			if (k < room && asciirun(s, i, n)) {
				size_t run = AsciiPrefix(s + i, std::min(n - i, room - k));
				std::memcpy(d + k, s + i, run);
				i += run;
				k += run;
				continue;
			}
			size_t len = latin1character(d, room, s + i, n - i, lacking, &k, lacked);
			if (len == 0)
				break;
			i += len;
		}
		return {i, k};
	}

	static transcoded utf8_to_latin1(unsigned char *d, size_t room, const unsigned char *s,
	                                 size_t n, size_t, size_t)
	{
		size_t lacked = 0;
		return utf8_to_latin1_taking(d, room, s, n, LATIN1_STOP, &lacked);
	}

	// f's transcoder of the form of units of width bytes, the least
	// significant at place at.
	template <typename F> static transcoded byunits(size_t width, size_t at, F f)
	{
		bool low = at == 0;
		if (width == unit::UTF16 && low)
			return f.template operator()<unit::UTF16, 0>();
		if (width == unit::UTF16)
			return f.template operator()<unit::UTF16, 1>();
		if (low)
			return f.template operator()<unit::UTF32, 0>();
		return f.template operator()<unit::UTF32, 3>();
	}

	static transcoded utf8_to_units(unsigned char *d, size_t room, const unsigned char *s,
	                                size_t n, size_t width, size_t at)
	{
		return byunits(width, at,
		               [&]<size_t W, size_t A>() { return fromutf8<W, A>(d, room, s, n); });
	}

	static transcoded units_to_utf8(unsigned char *d, size_t room, const unsigned char *s,
	                                size_t n, size_t width, size_t at)
	{
		return byunits(width, at,
		               [&]<size_t W, size_t A>() { return toutf8<W, A>(d, room, s, n); });
	}
};

}  // namespace runeio::kernels

#endif
