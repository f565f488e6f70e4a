// Throughput of the byte-run kernels and of runedecode's UTF-8 runs, in
// bytes of input per second, with the ratio of each to its baseline
// measured in the same run: each kernel form to the portable form, and
// runedecode (UTF-8 to runes, from a regular file in blocks) to the C
// library's iconv doing the same into UTF-32.
//
// The text: README.md and samples/ (what of them is valid UTF-8) repeated
// to a few MB, and the generated corpora of corpus.h that are valid text.
//
//   runeio_kernels_bench [benchmark flags]
#include <benchmark/benchmark.h>
#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "corpus.h"
#include "kernels/runkernels.h"
#include "runebuf.h"

namespace runeio::bench {
namespace {

constexpr size_t TEXT_SIZE = size_t{4} << 20;
constexpr size_t BLOCK = size_t{1} << 16;  // bytes read from the file at a time
constexpr size_t RUNES = BLOCK;            // runes decoded at a time

const unsigned char *bytesof(const std::string &s)
{
	return reinterpret_cast<const unsigned char *>(s.data());
}

std::string slurp(const std::filesystem::path &p)
{
	std::ifstream in(p, std::ios::binary);
	return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What of s is valid UTF-8, the bad bytes left out.
std::string validpart(const std::string &s)
{
	const kernels::level &l = kernels::chosen();
	std::string out;
	for (size_t i = 0; i < s.size(); i++) {
		size_t ok = l.utf8_valid_prefix(bytesof(s) + i, s.size() - i);
		out.append(s, i, ok);
		i += ok;
	}
	return out;
}

// The repository's own text, repeated to about TEXT_SIZE bytes.
std::string realtext()
{
	std::filesystem::path root = RUNEIO_SOURCE_DIR;
	std::string one = slurp(root / "README.md");
	for (const auto &e : std::filesystem::directory_iterator(root / "samples"))
		if (e.is_regular_file())
			one += slurp(e.path());
	one = validpart(one);
	std::string text;
	while (!one.empty() && text.size() < TEXT_SIZE)
		text += one;
	return text;
}

// A text with its name, in a regular file of its own and in memory.
struct textfile : corpusfile {
	textfile(std::string n, std::string text) : corpusfile(std::move(text)), name(std::move(n))
	{}
	std::string name;
};

void done(benchmark::State &state, size_t bytes)
{
	state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}

// The ASCII runs of the text one after another, a byte between them.
void ascii_runs(benchmark::State &state, const kernels::level &l, const textfile &t)
{
	const unsigned char *s = bytesof(t.data);
	size_t n = t.data.size();
	for (auto _ : state) {
		size_t runs = 0;
		for (size_t i = 0; i < n; i++, runs++)
			i += l.ascii_prefix(s + i, n - i);
		benchmark::DoNotOptimize(runs);
	}
	done(state, n);
}

// One call of the kernel over the whole text.
template <auto kernel>
void whole(benchmark::State &state, const kernels::level &l, const textfile &t)
{
	const unsigned char *s = bytesof(t.data);
	size_t n = t.data.size();
	for (auto _ : state)
		benchmark::DoNotOptimize((l.*kernel)(s, n));
	done(state, n);
}

// Reads the file in blocks and hands each to convert(block, n), which
// takes what it can and answers the bytes it took; what it leaves goes in
// front of the next block.
template <class Convert> void byblocks(const textfile &t, Convert convert)
{
	FILE *f = std::fopen(t.path.c_str(), "rb");
	if (f == nullptr)
		std::abort();
	std::vector<unsigned char> buf(BLOCK + RUNE_MAX_BYTES);
	size_t held = 0;
	for (size_t got; (got = std::fread(buf.data() + held, 1, BLOCK, f)) > 0;) {
		size_t n = held + got;
		size_t took = convert(buf.data(), n);
		held = n - took;
		std::memmove(buf.data(), buf.data() + took, held);
	}
	std::fclose(f);
}

void runedecode_file(benchmark::State &state, const textfile &t)
{
	const runelocale *rl = findrunelocale("UTF-8");
	std::vector<rune> runes(RUNES);
	for (auto _ : state) {
		rune sum = 0;
		byblocks(t, [&](const unsigned char *block, size_t n) {
			const unsigned char *s = block;
			runestate st{};
			for (int res = RUNE_SHORTDST;
			     res == RUNE_SHORTDST || res == RUNE_INVALID;) {
				rune *d = runes.data();
				res = runedecode(&d, runes.data() + runes.size(), &s, block + n, 0,
				                 nullptr, &st, rl);
				sum += d > runes.data() ? d[-1] : 0;
			}
			return static_cast<size_t>(s - block);
		});
		benchmark::DoNotOptimize(sum);
	}
	done(state, t.data.size());
}

void iconv_file(benchmark::State &state, const textfile &t)
{
	iconv_t cd = iconv_open("UTF-32LE", "UTF-8");
	if (cd == reinterpret_cast<iconv_t>(-1))
		std::abort();
	std::vector<char> out(RUNES * sizeof(rune));
	for (auto _ : state) {
		char last = 0;
		byblocks(t, [&](const unsigned char *block, size_t n) {
			// iconv's signature takes the bytes as char *, never writing them.
			char *in = const_cast<char *>(reinterpret_cast<const char *>(block));
			size_t inleft = n;
			for (;;) {
				char *o = out.data();
				size_t oleft = out.size();
				size_t r = iconv(cd, &in, &inleft, &o, &oleft);
				last = o > out.data() ? o[-1] : last;
				if (r != static_cast<size_t>(-1) || errno != E2BIG)
					break;
			}
			return n - inleft;
		});
		benchmark::DoNotOptimize(last);
	}
	iconv_close(cd);
	done(state, t.data.size());
}

// Prints each row's ratio to its baseline once the runs are in.
class ratios : public benchmark::ConsoleReporter {
public:
	void ReportRuns(const std::vector<Run> &runs) override
	{
		ConsoleReporter::ReportRuns(runs);
		for (const Run &r : runs)
			if (r.run_type == Run::RT_Iteration && r.error_occurred == false)
				rate_[r.benchmark_name()] = r.counters.at("bytes_per_second").value;
	}
	void Finalize() override
	{
		ConsoleReporter::Finalize();
		std::printf("\n%-50s %10s %10s %8s\n", "benchmark", "GB/s", "base GB/s", "ratio");
		for (const auto &[name, base] : baselines)
			if (rate_.count(name) != 0 && rate_.count(base) != 0)
				std::printf("%-50s %10.2f %10.2f %8.2f\n", name.c_str(),
				            rate_[name] / 1e9, rate_[base] / 1e9,
				            rate_[name] / rate_[base]);
	}
	std::vector<std::pair<std::string, std::string>> baselines;

private:
	std::map<std::string, double> rate_;
};

std::vector<std::unique_ptr<textfile>> texts()
{
	std::vector<std::unique_ptr<textfile>> out;
	out.push_back(std::make_unique<textfile>("real", realtext()));
	for (corpus k :
	     {corpus::ascii, corpus::greek_cyrillic, corpus::cjk, corpus::emoji, corpus::mixed})
		out.push_back(std::make_unique<textfile>(name(k), make(k, TEXT_SIZE)));
	return out;
}

void registerall(ratios &report, const std::vector<std::unique_ptr<textfile>> &files)
{
	using kernel = void (*)(benchmark::State &, const kernels::level &, const textfile &);
	const std::pair<const char *, kernel> kernelbenches[] = {
		{"ascii_runs", ascii_runs},
		{"validate", whole<&kernels::level::utf8_valid_prefix>},
		{"count", whole<&kernels::level::count_lines_and_chars>}};
	size_t nlevels = 0;
	const kernels::level *levels = kernels::levels(&nlevels);
	for (const auto &fp : files) {
		const textfile &t = *fp;
		for (const auto &[kname, fn] : kernelbenches)
			for (size_t i = 0; i < nlevels; i++) {
				const kernels::level &l = levels[i];
				std::string name = std::string("kernels/") + kname + "/" + l.name +
				                   "/" + t.name;
				benchmark::RegisterBenchmark(
					name.c_str(),
					[fn = fn, &l, &t](benchmark::State &s) { fn(s, l, t); });
				if (i > 0)
					report.baselines.emplace_back(
						name, std::string("kernels/") + kname + "/" +
							      levels[0].name + "/" + t.name);
			}
		std::string ours = "decode/runedecode/" + t.name;
		std::string theirs = "decode/iconv/" + t.name;
		benchmark::RegisterBenchmark(ours.c_str(),
		                             [&t](benchmark::State &s) { runedecode_file(s, t); });
		benchmark::RegisterBenchmark(theirs.c_str(),
		                             [&t](benchmark::State &s) { iconv_file(s, t); });
		report.baselines.emplace_back(ours, theirs);
	}
}

}  // namespace
}  // namespace runeio::bench

int main(int argc, char **argv)
{
	auto files = runeio::bench::texts();
	runeio::bench::ratios report;
	runeio::bench::registerall(report, files);
	benchmark::AddCustomContext("kernels in use", runeio::kernels::chosen().name);
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks(&report);
	benchmark::Shutdown();
	return 0;
}
