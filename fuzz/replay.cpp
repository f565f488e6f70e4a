// Runs a fuzz target over files and directories of inputs, for builds
// without libFuzzer: the targets always build and their corpora always run,
// each seed on the records its header names.
//   fuzz_TARGET FILE|DIR...     replays the inputs
//   fuzz_TARGET --name FILE     writes FILE to standard output behind a
//                               header naming the records it chooses, as a
//                               seed for the corpus
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "choose.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

bool slurp(const std::filesystem::path &p, std::vector<uint8_t> *data)
{
	std::ifstream in(p, std::ios::binary);
	if (!in) {
		std::fprintf(stderr, "replay: cannot read %s\n", p.c_str());
		return false;
	}
	data->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
	return true;
}

int replay(const std::filesystem::path &p)
{
	std::vector<uint8_t> data;
	if (!slurp(p, &data))
		return 1;
	fuzz::seed = p.c_str();
	LLVMFuzzerTestOneInput(data.data(), data.size());
	return 0;
}

// The header of what the last input chose, then its bytes after their own
// header.
int name(const char *file)
{
	std::vector<uint8_t> data;
	if (!slurp(file, &data))
		return 1;
	LLVMFuzzerTestOneInput(data.data(), data.size());
	const fuzz::choices &c = fuzz::current;
	if (c.chosen.empty()) {
		std::fprintf(stderr, "replay: %s chooses no record\n", file);
		return 1;
	}
	std::map<size_t, const runelocale *> slots;
	for (const fuzz::slot &s : c.chosen)
		slots.emplace(s.index, s.rl);
	std::printf("#records %zu\n", c.slots);
	for (auto [i, rl] : slots)
		std::printf("#record %zu %s\n", i, rl->codeset);
	size_t size = data.size() - c.skipped;
	return std::fwrite(data.data() + c.skipped, 1, size, stdout) == size &&
	                       std::fflush(stdout) == 0
	               ? 0
	               : 1;
}

}  // namespace

int main(int argc, char **argv)
{
	if (argc == 3 && std::strcmp(argv[1], "--name") == 0)
		return name(argv[2]);
	fuzz::strict = true;
	int failed = 0, runs = 0;
	for (int i = 1; i < argc; i++) {
		std::filesystem::path p(argv[i]);
		if (std::filesystem::is_directory(p)) {
			for (const auto &e : std::filesystem::directory_iterator(p))
				if (e.is_regular_file()) {
					failed += replay(e.path());
					runs++;
				}
		} else {
			failed += replay(p);
			runs++;
		}
	}
	std::printf("replayed %d inputs\n", runs);
	return failed != 0 || runs == 0 ? 1 : 0;
}
