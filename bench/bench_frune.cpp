// Throughput of rune I/O against its baselines, in bytes of input per
// second: the byte loop the functions are built on (getc, putc), the C
// library's wide-character streams in C.UTF-8 (locking and unlocked), and a
// getc + mbrtowc loop, all on regular files.  bench/compare turns the
// figures into ratios measured in the same run.
//
// The C library's getc and putc, like fgetrune and fputrune, skip the
// stream lock while the process has never started a thread; --threaded
// starts and joins one first, so that every locking call locks.
//
//   runeio_bench [--threaded] [benchmark flags]   run the benchmarks
//   runeio_bench [--threaded] --count NAME KIND SIZE PASSES
//                                                 run PASSES passes of benchmark
//                                                 NAME over SIZE bytes of a
//                                                 corpus, for instruction counts
//                                                 (for legacy/fgetrune[-utf8] and
//                                                 legacy/fputrune[-utf8], KIND is
//                                                 the codeset of the CJK corpus)
//   runeio_bench --corpus KIND SIZE               write a corpus to standard output
#include <benchmark/benchmark.h>
#include <iconv.h>
#include <sys/single_threaded.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "../src/kernels/utf8table.h"
#include "corpus.h"
#include "frune.h"

namespace runeio::bench {
namespace {

constexpr size_t SIZE = 1 << 20;

const corpus kinds[] = {corpus::ascii, corpus::greek_cyrillic, corpus::cjk,     corpus::emoji,
                        corpus::mixed, corpus::random_bytes,   corpus::prefixes};

bool valid(corpus k) { return k != corpus::random_bytes && k != corpus::prefixes; }

// A read stream on a corpus file, rewound for each pass.
class source {
public:
	explicit source(const corpusfile &c) : f_(std::fopen(c.path.c_str(), "r"))
	{
		if (f_ == nullptr)
			std::abort();
	}
	source(const source &) = delete;
	source &operator=(const source &) = delete;
	~source() { std::fclose(f_); }
	FILE *get()
	{
		std::rewind(f_);
		return f_;
	}

private:
	FILE *f_;
};

// A write stream that costs no more than its buffer's flushes.
class sink {
public:
	sink() : f_(std::fopen("/dev/null", "w"))
	{
		if (f_ == nullptr)
			std::abort();
	}
	sink(const sink &) = delete;
	sink &operator=(const sink &) = delete;
	~sink() { std::fclose(f_); }
	FILE *get() { return f_; }

private:
	FILE *f_;
};

void done(benchmark::State &state, const corpusfile &c)
{
	state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(c.data.size()));
}

// One pass of a read loop over a stream to its end, returning a sum of what
// it read so that the work is not optimised away.
long getc_pass(FILE *f)
{
	long sum = 0;
	for (int b; (b = getc(f)) != EOF;)
		sum += b;
	return sum;
}

// A read loop of one rune call.
template <rune (*get)(FILE *)> long getrune_pass(FILE *f)
{
	long sum = 0;
	for (rune r; (r = get(f)) != EOF;)
		sum += r;
	return sum;
}

// The unlocked calls, under one flockfile for the whole pass, as a
// threaded program that owns the stream would use them.
long fgetrune_unlocked_pass(FILE *f)
{
	long sum = 0;
	flockfile(f);
	for (rune r; (r = fgetrune_unlocked(f)) != EOF;)
		sum += r;
	funlockfile(f);
	return sum;
}

// The reference the rune calls are held to: a call of their shape that
// does the least a strict UTF-8 read can, straight from glibc's buffer,
// with the byte loop where the buffer holds no whole sequence.
[[gnu::noinline]] rune reference_slowget(FILE *f)
{
	unsigned char buf[utf8::MAX];
	int c = getc_unlocked(f);
	if (c == EOF)
		return EOF;
	buf[0] = static_cast<unsigned char>(c);
	size_t want = utf8::leads.of[buf[0]].length, n = 1;
	while (n < want && (c = getc_unlocked(f)) != EOF)
		buf[n++] = static_cast<unsigned char>(c);
	size_t len = utf8::sequencelength(buf, n);
	return len == 0 ? RUNE_BAD : static_cast<rune>(utf8::value(buf, len));
}

[[gnu::noinline]] rune reference_getrune(FILE *f)
{
	if (f->_IO_read_ptr < f->_IO_read_end) {
		const auto *p = reinterpret_cast<const unsigned char *>(f->_IO_read_ptr);
		if (p[0] < 0x80) {
			f->_IO_read_ptr++;
			return p[0];
		}
		size_t len = utf8::sequencelength(
			p, static_cast<size_t>(f->_IO_read_end - f->_IO_read_ptr));
		if (len > 0) {
			f->_IO_read_ptr += len;
			return static_cast<rune>(utf8::value(p, len));
		}
	}
	return reference_slowget(f);
}

[[gnu::noinline]] int reference_slowput(rune r, FILE *f)
{
	unsigned char buf[utf8::MAX];
	size_t len = utf8::encodedlength(r);
	utf8::store(r, len, buf);
	for (size_t i = 0; i < len; i++)
		if (putc_unlocked(buf[i], f) == EOF)
			return EOF;
	return 0;
}

[[gnu::noinline]] int reference_putrune(rune r, FILE *f)
{
	size_t len = utf8::encodedlength(r);
	if (len > 0 && f->_IO_write_end - f->_IO_write_ptr >= static_cast<ptrdiff_t>(len)) {
		utf8::store(r, len, reinterpret_cast<unsigned char *>(f->_IO_write_ptr));
		f->_IO_write_ptr += len;
		return 0;
	}
	return reference_slowput(r, f);
}

// The reference under the stream's lock for each call once the process
// has started a thread, as getc takes it.
rune reference_lockedgetrune(FILE *f)
{
	if (__libc_single_threaded != 0)
		return reference_getrune(f);
	flockfile(f);
	rune r = reference_getrune(f);
	funlockfile(f);
	return r;
}

int reference_lockedputrune(rune r, FILE *f)
{
	if (__libc_single_threaded != 0)
		return reference_putrune(r, f);
	flockfile(f);
	int e = reference_putrune(r, f);
	funlockfile(f);
	return e;
}

long fgetwc_pass(FILE *f)
{
	long sum = 0;
	for (wint_t w; (w = fgetwc(f)) != WEOF;)
		sum += static_cast<long>(w);
	return sum;
}

long fgetwc_unlocked_pass(FILE *f)
{
	long sum = 0;
	flockfile(f);
	for (wint_t w; (w = fgetwc_unlocked(f)) != WEOF;)
		sum += static_cast<long>(w);
	funlockfile(f);
	return sum;
}

long mbrtowc_pass(FILE *f)
{
	long sum = 0;
	std::mbstate_t st{};
	for (int ch; (ch = getc(f)) != EOF;) {
		char b = static_cast<char>(ch);
		wchar_t w;
		size_t k = std::mbrtowc(&w, &b, 1, &st);
		if (k == static_cast<size_t>(-2))
			continue;
		if (k == static_cast<size_t>(-1))
			st = std::mbstate_t{};
		else
			sum += w;
	}
	return sum;
}

long fungetrune_pass(FILE *f)
{
	long sum = 0;
	for (rune r; (r = fgetrune(f)) != EOF;) {
		if (r != RUNE_BAD) {
			fungetrune(r, f);
			r = fgetrune(f);
		}
		sum += r;
	}
	return sum;
}

long ungetwc_pass(FILE *f)
{
	long sum = 0;
	for (wint_t w; (w = fgetwc(f)) != WEOF;) {
		ungetwc(w, f);
		sum += static_cast<long>(fgetwc(f));
	}
	return sum;
}

std::vector<rune> runes(const corpusfile &c)
{
	setrunelocale("UTF-8");
	source src(c);
	std::vector<rune> out;
	FILE *f = src.get();
	for (rune r; (r = fgetrune(f)) != EOF;)
		if (r != RUNE_BAD)
			out.push_back(r);
	return out;
}

// What a write loop writes: the corpus's bytes, and its runes.
struct text {
	const std::string &bytes;
	std::vector<rune> runes;
};

// One pass of a write loop over the text to a stream.
void putc_pass(const text &t, FILE *f)
{
	for (char b : t.bytes)
		putc(static_cast<unsigned char>(b), f);
}

// A write loop of one rune call.
template <int (*put)(rune, FILE *)> void putrune_pass(const text &t, FILE *f)
{
	for (rune r : t.runes)
		put(r, f);
}

void fputwc_pass(const text &t, FILE *f)
{
	for (rune r : t.runes)
		fputwc(static_cast<wchar_t>(r), f);
}

// Under one flockfile for the whole pass, as a threaded program that owns
// the stream would use the unlocked calls.
void fputrune_unlocked_pass(const text &t, FILE *f)
{
	flockfile(f);
	for (rune r : t.runes)
		fputrune_unlocked(r, f);
	funlockfile(f);
}

void fputwc_unlocked_pass(const text &t, FILE *f)
{
	flockfile(f);
	for (rune r : t.runes)
		fputwc_unlocked(static_cast<wchar_t>(r), f);
	funlockfile(f);
}

// The UTF-8 decoders alone over the corpus: step(rl, s, n, sum) reads a
// result of the n bytes at s, adds it to sum and returns the bytes it
// consumed.
template <typename Step> long decodeeach(const std::string &data, Step step)
{
	const runelocale *rl = findrunelocale("UTF-8");
	const auto *p = reinterpret_cast<const unsigned char *>(data.data());
	size_t size = data.size();
	long sum = 0;
	for (size_t i = 0; i < size;)
		i += step(rl, p + i, size - i, sum);
	return sum;
}

// Offered 1, 2, ... bytes from each first byte as fgetrune offers them a
// byte at a time.
long decode_pass(const std::string &data)
{
	return decodeeach(data,
	                  [](const runelocale *rl, const unsigned char *s, size_t size, long &sum) {
				  for (size_t n = 1;; n++) {
					  const unsigned char *end = nullptr;
					  rune r = rl->decoderune(s, n, &end);
					  if (r != rl->badrune) {
						  sum += r;
						  return n;
					  }
					  if (end != s || n == RUNE_MAX_BYTES || n == size)
						  return size_t{1};
				  }
			  });
}

// The one-call decoder, one call a result, stepping as the loop above.
long decodefirst_pass(const std::string &data)
{
	return decodeeach(data,
	                  [](const runelocale *rl, const unsigned char *s, size_t size, long &sum) {
				  size_t len = 0;
				  rune r = rl->decodefirst(s, size, &len);
				  if (r == rl->badrune)
					  return size_t{1};
				  sum += r;
				  return len;
			  });
}

long encode_pass(const std::vector<rune> &rs)
{
	const runelocale *rl = findrunelocale("UTF-8");
	unsigned char buf[RUNE_MAX_BYTES];
	long sum = 0;
	for (rune r : rs)
		sum += rl->encoderune(r, buf, RUNE_MAX_BYTES, nullptr) + buf[0];
	return sum;
}

// A benchmark: a read pass, a write pass, or the codec alone; each is
// timed by Google Benchmark, or run once by --count.
struct bench {
	const char *name;
	long (*read)(FILE *);
	void (*write)(const text &, FILE *);
	bool needs_valid;  // the wide-character functions stop at the first bad byte
};

const bench benches[] = {
	{"read/getc", getc_pass, nullptr, false},
	{"read/fgetrune", getrune_pass<fgetrune>, nullptr, false},
	{"read/fgetrune_unlocked", fgetrune_unlocked_pass, nullptr, false},
	{"read/reference", getrune_pass<reference_getrune>, nullptr, true},
	{"read/reference_locked", getrune_pass<reference_lockedgetrune>, nullptr, true},
	{"read/fgetwc", fgetwc_pass, nullptr, true},
	{"read/fgetwc_unlocked", fgetwc_unlocked_pass, nullptr, true},
	{"read/mbrtowc", mbrtowc_pass, nullptr, false},
	{"write/putc", nullptr, putc_pass, false},
	{"write/fputrune", nullptr, putrune_pass<fputrune>, true},
	{"write/fputrune_unlocked", nullptr, fputrune_unlocked_pass, true},
	{"write/reference", nullptr, putrune_pass<reference_putrune>, true},
	{"write/reference_locked", nullptr, putrune_pass<reference_lockedputrune>, true},
	{"write/fputwc", nullptr, fputwc_pass, true},
	{"write/fputwc_unlocked", nullptr, fputwc_unlocked_pass, true},
	{"unget/fungetrune", fungetrune_pass, nullptr, true},
	{"unget/ungetwc", ungetwc_pass, nullptr, true},
	{"codec/decode", nullptr, nullptr, false},
	{"codec/decodefirst", nullptr, nullptr, false},
	{"codec/encode", nullptr, nullptr, true},
};

bool codec(const bench &b, const std::string &what) { return std::string(b.name) == what; }

// Runs b over the corpus once per iteration, or passes times when state
// is null.
void runpass(benchmark::State *state, const bench &b, const corpusfile &c, size_t passes = 0)
{
	setrunelocale("UTF-8");
	auto each = [state, passes](auto pass) {
		if (state == nullptr) {
			for (size_t i = 0; i < passes; i++)
				benchmark::DoNotOptimize(pass());
			return;
		}
		for (auto _ : *state)
			benchmark::DoNotOptimize(pass());
	};
	if (b.read != nullptr) {
		source src(c);
		each([&] { return b.read(src.get()); });
	} else if (b.write != nullptr) {
		const text t{c.data, runes(c)};
		sink out;
		each([&] {
			b.write(t, out.get());
			return 0;
		});
	} else if (codec(b, "codec/decode")) {
		each([&] { return decode_pass(c.data); });
	} else if (codec(b, "codec/decodefirst")) {
		each([&] { return decodefirst_pass(c.data); });
	} else {
		std::vector<rune> rs = runes(c);
		each([&] { return encode_pass(rs); });
	}
	if (state != nullptr)
		done(*state, c);
}

// Legacy text: the CJK corpus as each codeset holds it (the characters it
// cannot hold left out), made by the C library's converter, read with fgetrune
// and written with fputrune against the same text in UTF-8, in runes a
// second.
const char *const legacy[] = {"EUC-JP", "SHIFT_JIS", "GB18030", "BIG5"};

std::string convert(const std::string &s, const char *to, const char *from)
{
	iconv_t cd = iconv_open(to, from);
	if (cd == reinterpret_cast<iconv_t>(-1))
		std::abort();
	std::string out(4 * s.size() + 16, '\0');
	auto *in = const_cast<char *>(s.data());
	size_t inleft = s.size(), outleft = out.size();
	char *op = out.data();
	while (inleft > 0 && iconv(cd, &in, &inleft, &op, &outleft) == static_cast<size_t>(-1)) {
		if (errno != EILSEQ)
			std::abort();
		// Leave out the character the converter stopped at.
		do {
			in++;
			inleft--;
		} while (inleft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80);
	}
	iconv_close(cd);
	out.resize(out.size() - outleft);
	return out;
}

// One pass of fgetrune under rl over a stream, counting the runes read.
long legacy_read_pass(FILE *f, const runelocale *rl, int64_t *runes)
{
	long sum = 0;
	_CurrentRuneLocale = rl;
	*runes = 0;
	for (rune r; (r = fgetrune(f)) != EOF; ++*runes)
		sum += r;
	return sum;
}

// One pass of fputrune under rl of the runes to a stream.
void legacy_write_pass(const std::vector<rune> &runes, FILE *f, const runelocale *rl)
{
	_CurrentRuneLocale = rl;
	for (rune r : runes)
		fputrune(r, f);
}

void read_runes(benchmark::State &state, const corpusfile &c, const runelocale *rl)
{
	source src(c);
	int64_t runes = 0;
	for (auto _ : state)
		benchmark::DoNotOptimize(legacy_read_pass(src.get(), rl, &runes));
	state.SetItemsProcessed(state.iterations() * runes);
	done(state, c);
}

void write_runes(benchmark::State &state, const std::vector<rune> &runes, const runelocale *rl,
                 size_t bytes)
{
	sink out;
	for (auto _ : state)
		legacy_write_pass(runes, out.get(), rl);
	state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(runes.size()));
	state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}

// PASSES passes of legacy/fgetrune or legacy/fputrune, or of their -utf8
// twins, over the CJK corpus of SIZE bytes held in codeset, for
// instruction counts.
int countlegacy(const std::string &benchname, const char *codeset, size_t size, size_t passes)
{
	const runelocale *rl = findrunelocale(codeset);
	if (rl == nullptr) {
		std::fprintf(stderr, "runeio_bench: no codeset '%s'\n", codeset);
		return 2;
	}
	std::string own = convert(make(corpus::cjk, size), codeset, "UTF-8");
	corpusfile utf8(convert(own, "UTF-8", codeset));
	bool inutf8 = benchname.ends_with("-utf8");
	const runelocale *in = inutf8 ? findrunelocale("UTF-8") : rl;
	if (benchname.starts_with("legacy/fgetrune")) {
		corpusfile c(inutf8 ? utf8.data : own);
		source src(c);
		int64_t runes = 0;
		for (size_t i = 0; i < passes; i++)
			benchmark::DoNotOptimize(legacy_read_pass(src.get(), in, &runes));
		return 0;
	}
	std::vector<rune> rs = runes(utf8);
	sink out;
	for (size_t i = 0; i < passes; i++)
		legacy_write_pass(rs, out.get(), in);
	return 0;
}

void registerlegacy(std::vector<std::unique_ptr<corpusfile>> &files)
{
	std::string cjk = make(corpus::cjk, SIZE);
	for (const char *codeset : legacy) {
		const runelocale *rl = findrunelocale(codeset);
		if (rl == nullptr)
			continue;  // not built in
		std::string text = convert(cjk, codeset, "UTF-8");
		files.push_back(std::make_unique<corpusfile>(convert(text, "UTF-8", codeset)));
		const corpusfile &utf8 = *files.back();
		files.push_back(std::make_unique<corpusfile>(std::move(text)));
		const corpusfile &own = *files.back();
		benchmark::RegisterBenchmark(
			(std::string("legacy/fgetrune/") + codeset).c_str(),
			[&own, rl](benchmark::State &s) { read_runes(s, own, rl); });
		benchmark::RegisterBenchmark(
			(std::string("legacy/fgetrune-utf8/") + codeset).c_str(),
			[&utf8](benchmark::State &s) {
				read_runes(s, utf8, findrunelocale("UTF-8"));
			});
		auto rs = std::make_shared<const std::vector<rune>>(runes(utf8));
		benchmark::RegisterBenchmark((std::string("legacy/fputrune/") + codeset).c_str(),
		                             [rs, &own, rl](benchmark::State &s) {
						     write_runes(s, *rs, rl, own.data.size());
					     });
		benchmark::RegisterBenchmark(
			(std::string("legacy/fputrune-utf8/") + codeset).c_str(),
			[rs, &utf8](benchmark::State &s) {
				write_runes(s, *rs, findrunelocale("UTF-8"), utf8.data.size());
			});
	}
}

void registerall()
{
	static std::vector<std::unique_ptr<corpusfile>> files;
	registerlegacy(files);
	for (corpus k : kinds) {
		files.push_back(std::make_unique<corpusfile>(make(k, SIZE)));
		const corpusfile &d = *files.back();
		for (const auto &b : benches)
			if (valid(k) || !b.needs_valid)
				benchmark::RegisterBenchmark(
					(std::string(b.name) + "/" + name(k)).c_str(),
					[&b, &d](benchmark::State &s) { runpass(&s, b, d); });
	}
}

bool corpusnamed(const char *kind, corpus *k)
{
	for (corpus c : kinds)
		if (std::strcmp(name(c), kind) == 0) {
			*k = c;
			return true;
		}
	std::fprintf(stderr, "runeio_bench: no corpus '%s'\n", kind);
	return false;
}

// PASSES passes of the benchmark named over SIZE bytes of a corpus, for
// instruction counts: the difference between two and one is one pass.
int countpasses(const char *benchname, const char *kind, const char *size, const char *passes)
{
	if (std::string_view(benchname).starts_with("legacy/"))
		return countlegacy(benchname, kind, std::strtoull(size, nullptr, 10),
		                   std::strtoul(passes, nullptr, 10));
	corpus k;
	if (!corpusnamed(kind, &k))
		return 2;
	corpusfile c(make(k, std::strtoull(size, nullptr, 10)));
	for (const auto &b : benches)
		if (std::strcmp(b.name, benchname) == 0) {
			runpass(nullptr, b, c, std::strtoul(passes, nullptr, 10));
			return 0;
		}
	std::fprintf(stderr, "runeio_bench: no benchmark '%s'\n", benchname);
	return 2;
}

int writecorpus(const char *kind, const char *size)
{
	corpus k;
	if (!corpusnamed(kind, &k))
		return 2;
	std::string d = make(k, std::strtoull(size, nullptr, 10));
	return std::fwrite(d.data(), 1, d.size(), stdout) == d.size() && std::fclose(stdout) == 0
	               ? 0
	               : 1;
}

}  // namespace
}  // namespace runeio::bench

int main(int argc, char **argv)
{
	if (argc == 4 && std::strcmp(argv[1], "--corpus") == 0)
		return runeio::bench::writecorpus(argv[2], argv[3]);
	if (std::setlocale(LC_ALL, "C.UTF-8") == nullptr) {
		std::fprintf(stderr, "runeio_bench: no C.UTF-8 locale\n");
		return 2;
	}
	bool threaded = argc > 1 && std::strcmp(argv[1], "--threaded") == 0;
	if (threaded) {
		std::thread([] {}).join();
		argv[1] = argv[0];
		argc--;
		argv++;
	}
	if (argc == 6 && std::strcmp(argv[1], "--count") == 0)
		return runeio::bench::countpasses(argv[2], argv[3], argv[4], argv[5]);
	benchmark::AddCustomContext("threaded", threaded
	                                                ? "yes: a thread was started and joined"
	                                                : "no: the process never started a thread");
	runeio::bench::registerall();
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
