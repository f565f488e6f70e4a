// Runs a fuzz target over files and directories of inputs, for builds
// without libFuzzer: the targets always build and their corpora always run,
// each seed on the records its header names.
//   fuzz_TARGET FILE|DIR...     replays the inputs; a seed naming a codeset
//                               this build left out is skipped, and a
//                               replay that ran no seed exits SKIPPED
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
#include <string>
#include <string_view>
#include <vector>

#include "built.h"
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

// What the replay exits with when the build lacks what every seed names
// (CTest's SKIP_RETURN_CODE).
constexpr int SKIPPED = 77;

enum class replayed { ran, failed, skipped };

// The first codeset the seed's header names that this build left out, or
// "".  A name that no build has is the target's to refuse.
std::string leftout(const std::vector<uint8_t> &data)
{
	std::string_view s(reinterpret_cast<const char *>(data.data()), data.size()), v;
	if (!fuzz::line(s, "#records ", &v))
		return "";
	size_t i = 0;
	while (fuzz::line(s, "#record ", &v) && fuzz::number(v, &i)) {
		std::string codeset(v);
		if (codesetbuilt(codeset.c_str()) == 0)
			return codeset;
	}
	return "";
}

replayed replay(const std::filesystem::path &p)
{
	std::vector<uint8_t> data;
	if (!slurp(p, &data))
		return replayed::failed;
	if (std::string codeset = leftout(data); !codeset.empty()) {
		std::printf("replay: %s skipped: %s is not built in\n", p.c_str(), codeset.c_str());
		return replayed::skipped;
	}
	fuzz::seed = p.c_str();
	LLVMFuzzerTestOneInput(data.data(), data.size());
	return replayed::ran;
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
	std::map<replayed, int> counts;
	for (int i = 1; i < argc; i++) {
		std::filesystem::path p(argv[i]);
		if (std::filesystem::is_directory(p)) {
			for (const auto &e : std::filesystem::directory_iterator(p))
				if (e.is_regular_file())
					counts[replay(e.path())]++;
		} else {
			counts[replay(p)]++;
		}
	}
	std::printf("replayed %d inputs, skipped %d\n", counts[replayed::ran],
	            counts[replayed::skipped]);
	if (counts[replayed::failed] != 0)
		return 1;
	if (counts[replayed::ran] == 0)
		return counts[replayed::skipped] != 0 ? SKIPPED : 1;
	return 0;
}
