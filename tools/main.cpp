// runeconv: converts, checks and inspects text in a locale's encoding,
// rune by rune, and never gets stuck on bad input.  This file opens the
// inputs and turns outcomes into the exit status; what is done with the
// text is the modes'.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "runeconv.h"

namespace {

using namespace runeconv;

// Opens /dev/null on each of standard input, output and error that the
// program was started without, for the other direction: no file the run
// opens takes its place (an input would pass for the output), and reading
// or writing it fails (EBADF) as it would have.
void holdstandard()
{
	for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
		if (fcntl(fd, F_GETFD) == -1 && errno == EBADF)
			(void)open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
}

// Whether in is the regular file that out writes to (cat's check).
bool sameregular(FILE *in, FILE *out)
{
	struct stat si, so;
	return fstat(fileno(in), &si) == 0 && fstat(fileno(out), &so) == 0 && S_ISREG(so.st_mode) &&
	       si.st_dev == so.st_dev && si.st_ino == so.st_ino;
}

// The exit status a run of one input earned.
int statusof(const run &rn, outcome r)
{
	if (r == outcome::read_error || r == outcome::write_error || r == outcome::undecided)
		return EXIT_TROUBLE;
	return rn.file.clean() && rn.problems == 0 && !rn.doubted ? EXIT_CLEAN : EXIT_BAD_INPUT;
}

// Runs one input, as the user named it: its exit status.
int runinput(run &rn, const char *file)
{
	bool isstdin = std::strcmp(file, "-") == 0;
	FILE *in = isstdin ? stdin : std::fopen(file, "r");
	if (in == nullptr) {
		complain(file, errno);
		return EXIT_TROUBLE;
	}
	if (!isstdin)
		prepareinput(in);
	int status = EXIT_TROUBLE;
	if (sameregular(in, rn.out)) {
		std::fprintf(stderr, "runeconv: %s: input file is output file\n", file);
	} else {
		errno = 0;
		try {
			outcome r = runfile(rn, in, file);
			if (r == outcome::read_error)
				complain(file, errno);
			status = statusof(rn, r);
		} catch (const std::bad_alloc &) {
			// Memory runs out only where far less is left than a run
			// holds (a few MiB): the run ends, as trouble.
			complain(file, ENOMEM);
			rn.stopped = true;
		}
	}
	if (!isstdin)
		std::fclose(in);
	return status;
}

}  // namespace

int main(int argc, char **argv)
{
	holdstandard();
	options o;
	if (verdict v = parse(argc, argv, o, stdout); v.ends)
		return output{}.close(v.status, false);

	output out;
	if (!out.open(o.output))
		return EXIT_TROUBLE;
	prepareinput(stdin);  // before anything reads it
	run rn(o, out.f, stderr);
	int status = begin(rn) ? EXIT_CLEAN : EXIT_TROUBLE;
	for (const char *file : o.files) {
		if (rn.stopped || std::ferror(out.f) != 0)
			break;
		status = std::max(status, runinput(rn, file));
	}
	if (!finish(rn))
		status = EXIT_TROUBLE;
	// A stop leaves converted text short; a report, dump or count is
	// complete up to the problem, as asked.
	return out.close(status, rn.stopped && writestext(*o.act));
}
