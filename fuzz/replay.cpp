// Runs a fuzz target over files and directories of inputs, for builds
// without libFuzzer: the targets always build and their corpora always run.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

int replay(const std::filesystem::path &p)
{
	std::ifstream in(p, std::ios::binary);
	if (!in) {
		std::fprintf(stderr, "replay: cannot read %s\n", p.c_str());
		return 1;
	}
	std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)),
	                          std::istreambuf_iterator<char>());
	LLVMFuzzerTestOneInput(data.data(), data.size());
	return 0;
}

}  // namespace

int main(int argc, char **argv)
{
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
