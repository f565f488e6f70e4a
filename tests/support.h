// Shared test fixtures: real FILE streams over byte strings, and a guard
// that restores the current rune locale.
#ifndef RUNEIO_TESTS_SUPPORT_H
#define RUNEIO_TESTS_SUPPORT_H

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "built.h"
#include "frune.h"

namespace runeio::test {

using bytes = std::basic_string<unsigned char>;

// Whether the build has the address or the thread sanitizer: GCC says
// so by a macro, clang by __has_feature.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define RUNEIO_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define RUNEIO_TEST_SANITIZED 1
#endif
#endif

// The step of a sweep that walks every value in the plain build: under a
// sanitizer, which makes each step many times dearer, it walks a sample.
#ifdef RUNEIO_TEST_SANITIZED
constexpr unsigned SWEEP_STEP = 31;
#else
constexpr unsigned SWEEP_STEP = 1;
#endif

inline bytes operator""_b(const char *s, size_t n)
{
	return {reinterpret_cast<const unsigned char *>(s), n};
}

// A temporary file holding the given bytes, positioned at its start.
class instream {
public:
	explicit instream(const bytes &data) : f_(std::tmpfile())
	{
		if (f_ == nullptr || std::fwrite(data.data(), 1, data.size(), f_) != data.size())
			throw std::runtime_error("tmpfile");
		std::rewind(f_);
	}
	instream(const instream &) = delete;
	instream &operator=(const instream &) = delete;
	~instream() { std::fclose(f_); }
	FILE *get() const { return f_; }
	operator FILE *() const { return f_; }

	// The bytes left to read, by getc.
	bytes rest() const
	{
		bytes out;
		for (int c; (c = std::getc(f_)) != EOF;)
			out.push_back(static_cast<unsigned char>(c));
		return out;
	}

private:
	FILE *f_;
};

// A memory stream that collects what is written to it.
class outstream {
public:
	outstream() : f_(open_memstream(&buf_, &len_))
	{
		if (f_ == nullptr)
			throw std::runtime_error("open_memstream");
	}
	outstream(const outstream &) = delete;
	outstream &operator=(const outstream &) = delete;
	~outstream()
	{
		std::fclose(f_);
		std::free(buf_);
	}
	operator FILE *() const { return f_; }
	bytes str()
	{
		std::fflush(f_);
		return {reinterpret_cast<unsigned char *>(buf_), len_};
	}

private:
	char *buf_ = nullptr;
	size_t len_ = 0;
	FILE *f_;
};

// Whether the build has the codeset of that canonical name; a name that no
// build has fails the test.
inline bool built(const char *codeset)
{
	int b = codesetbuilt(codeset);
	if (b < 0)
		ADD_FAILURE() << codeset << " is the name of no codeset";
	return b != 0;
}

// Whether a case of a table that needs the codeset runs: false, saying so,
// when the build left it out.
inline bool runs(const char *codeset)
{
	if (built(codeset))
		return true;
	std::printf("passed over: a case of %s, which is not built in\n", codeset);
	return false;
}

// Skips the test, saying why, when the build left the codeset out.
#define SKIP_UNLESS_BUILT(codeset)                                       \
	do {                                                             \
		if (!runeio::test::built(codeset))                       \
			GTEST_SKIP() << (codeset) << " is not built in"; \
	} while (0)

// For a test program that reads or writes the codeset throughout:
// registered as a global environment, it skips every test of the program,
// saying why, in a build that left the codeset out.
class throughout : public ::testing::Environment {
public:
	explicit throughout(const char *codeset) : codeset_(codeset) {}
	void SetUp() override
	{
		if (!built(codeset_))
			GTEST_SKIP() << codeset_
				     << " is not built in, and these tests read it throughout";
	}

private:
	const char *codeset_;
};

// Makes a record current for the life of the guard.
class uselocale {
public:
	explicit uselocale(const runelocale *rl) : saved_(_CurrentRuneLocale)
	{
		_CurrentRuneLocale = rl;
	}
	explicit uselocale(const char *name) : uselocale(findrunelocale(name)) {}
	uselocale(const uselocale &) = delete;
	uselocale &operator=(const uselocale &) = delete;
	~uselocale() { _CurrentRuneLocale = saved_; }
	const runelocale *saved() const { return saved_; }

private:
	const runelocale *saved_;
};

// Every result of fgetrune until EOF.
inline std::vector<rune> readall(FILE *f)
{
	std::vector<rune> out;
	for (rune r; (r = fgetrune(f)) != EOF;)
		out.push_back(r);
	return out;
}

// The built-in records, for tests run over each of them.
inline std::vector<const runelocale *> builtins()
{
	std::vector<const runelocale *> out;
	for (const runelocale *const *rl = runelocales; *rl != nullptr; rl++)
		out.push_back(*rl);
	return out;
}

// The built-in records of the stateful encodings.
inline std::vector<const runelocale *> codecs()
{
	std::vector<const runelocale *> out;
	for (const runelocale *const *rl = runecodecs; *rl != nullptr; rl++)
		out.push_back(*rl);
	return out;
}

// A name as GoogleTest takes it for a test: letters, digits and '_'.
inline std::string testname(std::string s)
{
	for (char &c : s)
		if (std::isalnum(static_cast<unsigned char>(c)) == 0)
			c = '_';
	return s;
}

// A record's codeset name as a test name.
inline std::string recordname(const ::testing::TestParamInfo<const runelocale *> &info)
{
	return testname(info.param->codeset);
}

}  // namespace runeio::test

#endif
