// runeconv: converts, checks and inspects text in a locale's encoding,
// rune by rune, and never gets stuck on bad input.  This file opens the
// inputs and the output and turns outcomes into the exit status; what is
// done with the text is the modes'.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "runeconv.h"

namespace {

using namespace runeconv;

void complain(const char *name, int err)
{
	std::fprintf(stderr, "runeconv: %s: %s\n", name, std::strerror(err != 0 ? err : EIO));
}

// The output: standard output (also for -o -), or for -o FILE a new file
// beside FILE that replaces it only when the run ends well, with FILE's
// permissions.  A FILE that exists and is not a regular file (a terminal,
// /dev/null) is written directly.
struct output {
	std::string file;  // what is replaced: FILE, or what its symbolic link names
	std::string temp;
	FILE *f = stdout;

	bool open(const char *path)
	{
		if (path == nullptr || std::strcmp(path, "-") == 0)
			return true;
		file = path;
		struct stat st;
		bool exists = stat(path, &st) == 0;
		if (exists && !S_ISREG(st.st_mode)) {
			f = std::fopen(path, "w");
			if (f == nullptr)
				complain(path, errno);
			return f != nullptr;
		}
		if (char *real = exists ? realpath(path, nullptr) : nullptr; real != nullptr) {
			file = real;
			std::free(real);
		}
		temp = file + ".XXXXXX";
		int fd = mkstemp(temp.data());
		if (fd < 0) {
			std::fprintf(stderr,
			             "runeconv: -o %s: cannot create a file beside it: %s\n", path,
			             std::strerror(errno));
			temp.clear();
			return false;
		}
		mode_t mode = exists ? st.st_mode & 07777 : newmode();
		// The owner is kept where the system allows it (it takes root).
		if (exists && fchown(fd, st.st_uid, st.st_gid) != 0)
			errno = 0;  // not allowed: the new file is the caller's
		if (fchmod(fd, mode) != 0 || (f = fdopen(fd, "w")) == nullptr) {
			complain(path, errno);
			::close(fd);
			discard();
			return false;
		}
		return true;
	}

	static mode_t newmode()
	{
		mode_t mask = umask(0);
		umask(mask);
		return 0666 & ~mask;
	}

	void discard()
	{
		if (!temp.empty())
			unlink(temp.c_str());
		temp.clear();
	}

	// Closes the output: status, or EXIT_TROUBLE when a write failed.
	// The new file replaces FILE only when status is not EXIT_TROUBLE.
	int close(int status)
	{
		int err = std::ferror(f) != 0 ? (errno != 0 ? errno : EIO) : 0;
		if (std::fclose(f) != 0 && err == 0)
			err = errno != 0 ? errno : EIO;
		if (err != 0) {
			std::fprintf(stderr, "runeconv: write error: %s\n", std::strerror(err));
			status = EXIT_TROUBLE;
		}
		if (temp.empty())
			return status;
		if (status == EXIT_TROUBLE) {
			discard();
		} else if (rename(temp.c_str(), file.c_str()) != 0) {
			complain(file.c_str(), errno);
			discard();
			status = EXIT_TROUBLE;
		}
		return status;
	}
};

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
	if (r == outcome::read_error || r == outcome::write_error)
		return EXIT_TROUBLE;
	return rn.file.clean() ? EXIT_CLEAN : EXIT_BAD_INPUT;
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
		outcome r = runfile(rn, in, file);
		if (r == outcome::read_error)
			complain(file, errno);
		status = statusof(rn, r);
	}
	if (!isstdin)
		std::fclose(in);
	return status;
}

}  // namespace

int main(int argc, char **argv)
{
	options o;
	if (verdict v = parse(argc, argv, o, stdout); v.ends)
		return output{}.close(v.status);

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
	return out.close(status);
}
