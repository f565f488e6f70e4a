// runeconv: converts, checks and inspects text in a locale's encoding,
// rune by rune, and never gets stuck on bad input.
#include <cerrno>
#include <cstring>

#include "runeconv.h"

namespace {

using namespace runeconv;

const char STDIN_NAME[] = "(standard input)";

void complain(const char *name, int err)
{
	if (name != nullptr)
		std::fprintf(stderr, "runeconv: %s: %s\n", name, std::strerror(err));
	else
		std::fprintf(stderr, "runeconv: write error: %s\n", std::strerror(err));
}

// Flushes and closes standard output: status, or EXIT_TROUBLE when any
// write to it failed.
int closeout(int status)
{
	if (std::ferror(stdout) != 0 || std::fclose(stdout) != 0) {
		complain(nullptr, errno != 0 ? errno : EIO);
		return EXIT_TROUBLE;
	}
	return status;
}

void printcounts(const counts &c, const char *name)
{
	std::printf("%10llu %10llu %10llu %10llu %s\n", c.runes, c.invalid, c.lines, c.bytes, name);
}

}  // namespace

int main(int argc, char **argv)
{
	options o;
	int status = parse(argc, argv, o, stdout, stderr);
	if (status >= 0)
		return closeout(status);

	status = EXIT_CLEAN;
	counts all;
	for (const char *file : o.files) {
		bool isstdin = std::strcmp(file, "-") == 0;
		const char *name = isstdin ? STDIN_NAME : file;
		FILE *in = isstdin ? stdin : std::fopen(file, "r");
		if (in == nullptr) {
			complain(name, errno);
			status = EXIT_TROUBLE;
			continue;
		}
		counts c;
		errno = 0;
		outcome r = runfile(o, in, name, stdout, stderr, c);
		int err = errno;
		if (!isstdin)
			std::fclose(in);
		if (r == outcome::write_error) {
			complain(nullptr, err);
			return EXIT_TROUBLE;
		}
		if (r == outcome::read_error) {
			complain(name, err != 0 ? err : EIO);
			status = EXIT_TROUBLE;
		}
		if (o.act == action::count)
			printcounts(c, name);
		if (o.act == action::convert && (c.invalid != 0 || c.unencodable != 0))
			std::fprintf(stderr,
			             "runeconv: %s: %llu invalid bytes, %llu unencodable runes\n",
			             name, c.invalid, c.unencodable);
		if ((c.invalid != 0 || c.unencodable != 0) && status == EXIT_CLEAN)
			status = EXIT_BAD_INPUT;
		all += c;
	}
	if (o.act == action::count && o.files.size() > 1)
		printcounts(all, "total");
	return closeout(status);
}
