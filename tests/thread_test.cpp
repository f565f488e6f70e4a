// Threads: each with its own stream, all sharing one stream that each
// locks with flockfile for whole runes, two sharing one stream through
// the plain calls alone, which lock it for each rune, and two sharing one
// through the plain calls and the _unlocked ones under flockfile.  Run
// under ThreadSanitizer too.
#include <algorithm>
#include <atomic>
#include <thread>

#include "runebuf.h"
#include "support.h"
#include "tsan.h"

namespace runeio::test {
namespace {

[[maybe_unused]] ::testing::Environment *const needs_utf8 =
	::testing::AddGlobalTestEnvironment(new runeio::test::throughout("UTF-8"));

constexpr int THREADS = 4;
constexpr int RUNES = 2000;

// Thread t's i-th rune: 1 to 4 bytes long, and telling who wrote it.
rune runeof(int t, int i)
{
	static constexpr rune bases[] = {0x40, 0x400, 0x4E00, 0x1F300};
	return bases[i % 4] + t * 8 + i % 8;
}

class Threads : public ::testing::Test {
protected:
	uselocale use_{"UTF-8"};  // set before the threads start, never changed by them
};

TEST_F(Threads, OwnStreamsReadAndWriteConcurrently)
{
	bool ok[THREADS] = {};
	std::vector<std::thread> ts;
	for (int t = 0; t < THREADS; t++)
		ts.emplace_back([t, &ok] {
			FILE *f = std::tmpfile();
			bool good = f != nullptr;
			for (int i = 0; good && i < RUNES; i++)
				good = fputrune(runeof(t, i), f) == 0;
			std::rewind(f);
			for (int i = 0; good && i < RUNES; i++) {
				rune r = fgetrune(f);
				good = r == runeof(t, i) && fungetrune(r, f) == 0 &&
				       fgetrune(f) == r;
			}
			ok[t] = good && fgetrune(f) == EOF;
			std::fclose(f);
		});
	for (auto &th : ts)
		th.join();
	for (int t = 0; t < THREADS; t++)
		EXPECT_TRUE(ok[t]) << "thread " << t;
}

TEST_F(Threads, SharedStreamKeepsWholeRunesUnderFlockfile)
{
	FILE *f = std::tmpfile();
	ASSERT_NE(f, nullptr);
	std::vector<std::thread> ts;
	for (int t = 0; t < THREADS; t++)
		ts.emplace_back([t, f] {
			for (int i = 0; i < RUNES; i++) {
				flockfile(f);
				fputrune(runeof(t, i), f);
				funlockfile(f);
			}
		});
	for (auto &th : ts)
		th.join();

	// Every rune intact, and each thread's in the order it wrote them.
	std::rewind(f);
	int next[THREADS] = {};
	for (rune r; (r = fgetrune(f)) != EOF;) {
		ASSERT_NE(r, RUNE_BAD);
		int t = (r & 0x1F) / 8;
		ASSERT_LT(t, THREADS);
		ASSERT_EQ(r, runeof(t, next[t])) << "thread " << t;
		next[t]++;
	}
	for (int t = 0; t < THREADS; t++)
		EXPECT_EQ(next[t], RUNES);

	// Readers sharing the stream each take whole runes.
	std::rewind(f);
	int counts[THREADS] = {};
	bool clean[THREADS] = {};
	ts.clear();
	for (int t = 0; t < THREADS; t++)
		ts.emplace_back([t, f, &counts, &clean] {
			clean[t] = true;
			for (;;) {
				flockfile(f);
				rune r = fgetrune(f);
				funlockfile(f);
				if (r == EOF)
					break;
				clean[t] = clean[t] && r != RUNE_BAD;
				counts[t]++;
			}
		});
	for (auto &th : ts)
		th.join();
	int total = 0;
	for (int t = 0; t < THREADS; t++) {
		EXPECT_TRUE(clean[t]) << "thread " << t;
		total += counts[t];
	}
	EXPECT_EQ(total, THREADS * RUNES);
	std::fclose(f);
}

// Each plain call holds the stream's lock for its whole rune: a rune's
// bytes are never split between two threads writing or reading one stream.
TEST_F(Threads, PlainCallsKeepEachRuneWhole)
{
	constexpr int EACH = 100000;
	constexpr rune runes[] = {0x20AC, 0x3042};  // E2 82 AC, E3 81 82
	FILE *f = std::tmpfile();
	ASSERT_NE(f, nullptr);
	bool wrote[2] = {};
	std::vector<std::thread> ts;
	for (int t = 0; t < 2; t++)
		ts.emplace_back([t, f, &runes, &wrote] {
			bool good = true;
			for (int i = 0; i < EACH; i++)
				good = fputrune(runes[t], f) == 0 && good;
			wrote[t] = good;
		});
	for (auto &th : ts)
		th.join();
	ASSERT_TRUE(wrote[0] && wrote[1]);

	std::rewind(f);
	int seen[2][3] = {};  // per thread: euro, hiragana a, anything else
	ts.clear();
	for (int t = 0; t < 2; t++)
		ts.emplace_back([t, f, &runes, &seen] {
			for (rune r; (r = fgetrune(f)) != EOF;)
				seen[t][r == runes[0] ? 0 : r == runes[1] ? 1 : 2]++;
		});
	for (auto &th : ts)
		th.join();
	EXPECT_EQ(seen[0][2] + seen[1][2], 0) << "runes split between the threads";
	EXPECT_EQ(seen[0][0] + seen[1][0], EACH);
	EXPECT_EQ(seen[0][1] + seen[1][1], EACH);
	std::fclose(f);
}

// Threads that make the process's first buffer calls together, each with
// a record of its own and one shared: each finds the run codecs, which
// the first calls look up, and reads and writes its text as one alone.
TEST_F(Threads, FirstBufferCallsTogether)
{
	SKIP_UNLESS_BUILT("ISO-8859-1");
	SKIP_UNLESS_BUILT("UTF-16LE");
	const char *names[THREADS] = {"UTF-8", "UTF-8", "ISO-8859-1", "UTF-16LE"};
	const rune runes[] = {'a', 0xE9, 'z', 0xFF};
	std::atomic<int> ready{0};
	bool same[THREADS] = {};
	std::vector<std::thread> ts;
	for (int t = 0; t < THREADS; t++)
		ts.emplace_back([&, t] {
			const runelocale *rl = findrunelocale(names[t]);
			unsigned char bytes[64];
			unsigned char *d = bytes;
			const rune *s = runes;
			ready++;
			while (ready.load() < THREADS) {
			}
			int wrote =
				runeencode(&d, bytes + sizeof bytes, &s, runes + 4, nullptr, rl);
			rune back[8];
			rune *b = back;
			const unsigned char *p = bytes;
			int read =
				runedecode(&b, back + 8, &p, d, RUNE_FINAL, nullptr, nullptr, rl);
			same[t] = wrote == RUNE_OK && read == RUNE_OK && b - back == 4 &&
			          std::equal(runes, runes + 4, back);
		});
	for (auto &th : ts)
		th.join();
	for (int t = 0; t < THREADS; t++)
		EXPECT_TRUE(same[t]) << names[t];
}

// The caller's lock around _unlocked calls, as the manual page says to take
// it under ThreadSanitizer, which does not see flockfile: told it with the
// stream as the address, the same that the plain calls' lock tells it.
void lock(FILE *f)
{
	flockfile(f);
#ifdef RUNEIO_TSAN
	__tsan_acquire(f);
#endif
}

void unlock(FILE *f)
{
#ifdef RUNEIO_TSAN
	__tsan_release(f);
#endif
	funlockfile(f);
}

// One thread uses the plain calls, the other the _unlocked ones, two runes
// a time, under its own lock: the runes stay whole, and ThreadSanitizer
// sees the two locks as one.
TEST_F(Threads, UnlockedCallsUnderTheCallersLockMeetThePlainCalls)
{
	constexpr int EACH = 20000;
	constexpr rune runes[] = {0x20AC, 0x1F600};  // E2 82 AC, F0 9F 98 80
	FILE *f = std::tmpfile();
	ASSERT_NE(f, nullptr);
	bool wrote[2] = {};
	std::thread plain([f, &runes, &wrote] {
		bool good = true;
		for (int i = 0; i < EACH; i++)
			good = fputrune(runes[0], f) == 0 && good;
		wrote[0] = good;
	});
	std::thread unlocked([f, &runes, &wrote] {
		bool good = true;
		for (int i = 0; i < EACH; i += 2) {
			lock(f);
			good = fputrune_unlocked(runes[1], f) == 0 &&
			       fputrune_unlocked(runes[1], f) == 0 && good;
			unlock(f);
		}
		wrote[1] = good;
	});
	plain.join();
	unlocked.join();
	ASSERT_TRUE(wrote[0] && wrote[1]);

	std::rewind(f);
	int seen[2][3] = {};  // per thread: euro, grinning face, anything else
	auto tally = [&runes](int *counts, rune r) {
		counts[r == runes[0] ? 0 : r == runes[1] ? 1 : 2]++;
	};
	std::thread reader([f, &seen, &tally] {
		for (rune r; (r = fgetrune(f)) != EOF;)
			tally(seen[0], r);
	});
	std::thread unlockedreader([f, &seen, &tally] {
		for (rune r = 0; r != EOF;) {
			lock(f);
			if ((r = fgetrune_unlocked(f)) != EOF)
				tally(seen[1], r);
			unlock(f);
		}
	});
	reader.join();
	unlockedreader.join();
	EXPECT_EQ(seen[0][2] + seen[1][2], 0) << "runes split between the threads";
	EXPECT_EQ(seen[0][0] + seen[1][0], EACH);
	EXPECT_EQ(seen[0][1] + seen[1][1], EACH);
	std::fclose(f);
}

}  // namespace
}  // namespace runeio::test
