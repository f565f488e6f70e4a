// runeconv's output: standard output, a file written through, or a
// regular file replaced by a new one only when the run ended well.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "runeconv.h"

namespace runeconv {
namespace {

// The signals whose default action ends the program, which a handler can
// catch; the real-time signals, which end it too, besides.  Not SIGXFSZ:
// the output ignores it, so that a write past the file size limit fails
// (EFBIG) and ends as any write error does.
constexpr int ENDING[] = {
	SIGHUP,    SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,  SIGUSR1,
	SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGVTALRM, SIGPROF, SIGSYS,
#ifdef SIGPOLL
	SIGPOLL,
#endif
#ifdef SIGPWR
	SIGPWR,
#endif
#ifdef SIGSTKFLT
	SIGSTKFLT,
#endif
};
// Of those, the program's own faults: once the handler returns, the
// instruction that faulted runs again, and faults again under the action
// the handler put back.
constexpr int FAULTS[] = {SIGILL, SIGTRAP, SIGBUS, SIGFPE, SIGSEGV};
// Symbolic links followed from -o FILE to the file replaced, at most.
constexpr int MAX_LINKS = 40;

// The temporary file an ending signal removes; null when there is none.
// Set and cleared with the ending signals blocked.
const char *volatile doomed = nullptr;
// The action of each ending signal before the output caught it.
struct sigaction before[NSIG];

bool isfault(int sig)
{
	for (int f : FAULTS)
		if (f == sig)
			return true;
	return false;
}

// Calls f with each ending signal.
template <class F> void eachending(F f)
{
	for (int sig : ENDING)
		f(sig);
	for (int sig = SIGRTMIN; sig <= SIGRTMAX; sig++)
		f(sig);
}

extern "C" void removeanddie(int sig, siginfo_t *info, void *)
{
	if (const char *t = doomed; t != nullptr)
		unlink(t);
	sigaction(sig, &before[sig], nullptr);
	// Delivered, by the action put back, once this returns; a fault the
	// system raised comes again by itself.
	if (!isfault(sig) || info->si_code <= 0)
		raise(sig);
}

// The ending signals held back while it lives.
class blocked {
public:
	blocked()
	{
		sigset_t set;
		sigemptyset(&set);
		eachending([&set](int sig) { sigaddset(&set, sig); });
		sigprocmask(SIG_BLOCK, &set, &old_);
	}
	~blocked() { sigprocmask(SIG_SETMASK, &old_, nullptr); }
	blocked(const blocked &) = delete;
	blocked &operator=(const blocked &) = delete;

private:
	sigset_t old_;
};

// Each ending signal the program was not started ignoring (nohup) now
// removes the temporary file first, then ends the program as it would
// have; SIGXFSZ is ignored.
void armsignals()
{
	eachending([](int sig) {
		struct sigaction sa = {};
		if (sigaction(sig, nullptr, &before[sig]) != 0 || before[sig].sa_handler == SIG_IGN)
			return;
		sa.sa_sigaction = removeanddie;
		sa.sa_flags = SA_SIGINFO;
		sigemptyset(&sa.sa_mask);
		sigaction(sig, &sa, nullptr);
	});
	(void)std::signal(SIGXFSZ, SIG_IGN);
}

// The file that path names once its symbolic links are followed, to a
// target that may not exist yet; false, with errno set, for a loop or a
// target too long to read.
bool followlinks(const char *path, std::string &file)
{
	file = path;
	char to[PATH_MAX];
	for (int i = 0; i < MAX_LINKS; i++) {
		ssize_t n = readlink(file.c_str(), to, sizeof to);
		if (n < 0)
			return true;
		if (static_cast<size_t>(n) == sizeof to) {
			errno = ENAMETOOLONG;
			return false;
		}
		// A relative target is relative to the link's folder.
		size_t slash = to[0] == '/' ? std::string::npos : file.rfind('/');
		file.erase(slash == std::string::npos ? 0 : slash + 1);
		file.append(to, static_cast<size_t>(n));
	}
	errno = ELOOP;
	return false;
}

// Whether st is the file that standard output writes to.
bool isstdout(const struct stat &st)
{
	struct stat so;
	return fstat(STDOUT_FILENO, &so) == 0 && so.st_dev == st.st_dev && so.st_ino == st.st_ino;
}

mode_t newmode()
{
	mode_t mask = umask(0);
	umask(mask);
	return 0666 & ~mask;
}

}  // namespace

void complain(const char *name, int err)
{
	std::fprintf(stderr, "runeconv: %s: %s\n", name, std::strerror(err != 0 ? err : EIO));
}

bool putblock(FILE *f, const void *p, size_t n)
{
	const auto *b = static_cast<const unsigned char *>(p);
	int fd = fileno(f);
	if (n > 0 && fd >= 0 && fflush_unlocked(f) == 0) {
		ssize_t w = 0;
		while (n > 0 && (w = ::write(fd, b, n)) > 0) {
			b += w;
			n -= static_cast<size_t>(w);
		}
	}
	// What write(2) left, stdio writes again, and keeps the error of.
	return (n == 0 || fwrite_unlocked(b, 1, n, f) == n) && ferror_unlocked(f) == 0;
}

bool putpages(FILE *f, unsigned char *buf, size_t &n)
{
	size_t whole = n - n % PAGE_BYTES;
	if (!putblock(f, buf, whole))
		return false;
	n -= whole;
	std::memmove(buf, buf + whole, n);
	return true;
}

bool output::open(const char *path)
{
	if (path == nullptr || std::strcmp(path, "-") == 0)
		return true;
	struct stat st;
	bool exists = stat(path, &st) == 0;
	if (exists && isstdout(st))
		return true;
	name = path;
	if (exists && !S_ISREG(st.st_mode)) {
		f = std::fopen(path, "w");
		if (f == nullptr)
			complain(path, errno);
		return f != nullptr;
	}
	if (!followlinks(path, file)) {
		complain(path, errno);
		return false;
	}
	existed = exists;
	armsignals();
	int fd = -1;
	{
		blocked b;
		temp = file + ".XXXXXX";
		fd = mkstemp(temp.data());
		if (fd >= 0)
			doomed = temp.c_str();
	}
	if (fd < 0) {
		std::fprintf(stderr, "runeconv: -o %s: cannot create a file beside it: %s\n", path,
		             std::strerror(errno));
		temp.clear();
		return false;
	}
	// The owner is kept where the system allows it (it takes root).
	if (exists && fchown(fd, st.st_uid, st.st_gid) != 0)
		errno = 0;  // not allowed: the new file is the caller's
	if (fchmod(fd, exists ? st.st_mode & 07777 : newmode()) != 0 ||
	    (f = fdopen(fd, "w")) == nullptr) {
		complain(path, errno);
		::close(fd);
		discard();
		return false;
	}
	return true;
}

void output::discard()
{
	blocked b;
	if (!temp.empty())
		unlink(temp.c_str());
	doomed = nullptr;
	temp.clear();
}

int output::close(int status, bool isshort)
{
	int err = std::ferror(f) != 0 ? (errno != 0 ? errno : EIO) : 0;
	if (std::fclose(f) != 0 && err == 0)
		err = errno != 0 ? errno : EIO;
	if (err != 0) {
		if (name != nullptr)
			std::fprintf(stderr, "runeconv: %s: write error: %s\n", name,
			             std::strerror(err));
		else
			std::fprintf(stderr, "runeconv: write error: %s\n", std::strerror(err));
		status = EXIT_TROUBLE;
	}
	if (temp.empty())
		return status;
	if (status == EXIT_TROUBLE || isshort) {
		discard();
		std::fprintf(stderr, "runeconv: %s: %s: the conversion did not finish\n", name,
		             existed ? "left as it was" : "not written");
		return status;
	}
	blocked b;
	if (rename(temp.c_str(), file.c_str()) != 0) {
		complain(file.c_str(), errno);
		unlink(temp.c_str());
		status = EXIT_TROUBLE;
	}
	doomed = nullptr;
	temp.clear();
	return status;
}

}  // namespace runeconv
