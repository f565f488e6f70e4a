// Which form of the kernels runs: chosen at the first call.
#include <atomic>
#include <cstdlib>
#include <cstring>

#include "forms.h"
#include "transcode.h"

namespace runeio::kernels {
namespace {

using words = transcoders<ascii_prefix_words, widen_words, narrow_words>;
#if RUNEIO_SIMD_X86
using sse2 = transcoders<ascii_prefix_sse2, widen_sse2, narrow_sse2, noblocks,
                         latin1steps<utf8_to_latin1_sse2>>;
using avx2 = transcoders<ascii_prefix_avx2, widen_avx2, narrow_avx2,
                         blocksteps<utf8_to_utf16_avx2, utf16_to_utf8_avx2>,
                         latin1widening<utf8_to_latin1_avx2, latin1_to_utf8_avx2>>;
#endif

constexpr level all[] = {
	{"portable", ascii_prefix_words, valid_prefix_words, count_words,
         copy_valid_by_passes<valid_prefix_words, count_words>, widen_words, narrow_words,
         words::utf8_to_units, words::units_to_utf8, words::latin1_to_utf8, words::utf8_to_latin1,
         words::utf8_to_latin1_taking},
#if RUNEIO_SIMD_X86
	{"sse2", ascii_prefix_sse2, valid_prefix_sse2, count_sse2,
         copy_valid_by_passes<valid_prefix_sse2, count_sse2>, widen_sse2, narrow_sse2,
         sse2::utf8_to_units, sse2::units_to_utf8, sse2::latin1_to_utf8, sse2::utf8_to_latin1,
         sse2::utf8_to_latin1_taking},
	{"avx2", ascii_prefix_avx2, valid_prefix_avx2, count_avx2, copy_valid_avx2, widen_avx2,
         narrow_avx2, avx2::utf8_to_units, avx2::units_to_utf8, avx2::latin1_to_utf8,
         avx2::utf8_to_latin1, avx2::utf8_to_latin1_taking},
#endif
};

#if RUNEIO_SIMD_X86
bool has_avx2()
{
	__builtin_cpu_init();  // it may be asked before the constructors ran
	return static_cast<bool>(__builtin_cpu_supports("avx2"));  // an int to GCC, a bool to clang
}
#endif

// RUNEIO_SIMD=0 keeps the portable forms.
bool simd_wanted()
{
	const char *v = std::getenv("RUNEIO_SIMD");
	return v == nullptr || std::strcmp(v, "0") != 0;
}

// Threads that make the first calls together may each choose, and choose
// the same.
std::atomic<const level *> inuse{nullptr};

}  // namespace

const level *levels(size_t *count)
{
	*count = sizeof all / sizeof all[0];
#if RUNEIO_SIMD_X86
	if (!has_avx2())
		*count -= 1;  // the last form
#endif
	return all;
}

const level &chosen()
{
	const level *l = inuse.load(std::memory_order_relaxed);
	if (l == nullptr) [[unlikely]] {
		size_t n = 0;
		const level *forms = levels(&n);
		l = simd_wanted() ? &forms[n - 1] : &forms[0];
		inuse.store(l, std::memory_order_relaxed);
	}
	return *l;
}

}  // namespace runeio::kernels
