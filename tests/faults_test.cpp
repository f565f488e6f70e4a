// The module under faults: a device that fails inside a sequence, a
// non-blocking pipe written in two halves, input that really ends inside a
// sequence, records that break their contract, what freadrune reports, and
// the _unlocked twins against the locking calls.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <thread>
#include <utility>
#if __has_include(<sys/single_threaded.h>)
#include <sys/single_threaded.h>
#endif

#include "scripted.h"

namespace runeio::test {
namespace {

[[maybe_unused]] ::testing::Environment *const needs_utf8 =
	::testing::AddGlobalTestEnvironment(new runeio::test::throughout("UTF-8"));

constexpr rune GRIN = 0x1F600;  // F0 9F 98 80

// A device that delivers data up to cue, fails once there with error,
// then delivers the rest.
struct device {
	bytes data;
	size_t cue;
	int error;
	size_t pos = 0;
};

ssize_t deviceread(void *cookie, char *buf, size_t size)
{
	auto *d = static_cast<device *>(cookie);
	if (d->pos == d->cue && d->error != 0) {
		errno = std::exchange(d->error, 0);
		return -1;
	}
	size_t end = d->error != 0 ? d->cue : d->data.size();
	size_t n = std::min(size, end - d->pos);
	std::memcpy(buf, d->data.data() + d->pos, n);
	d->pos += n;
	return static_cast<ssize_t>(n);
}

FILE *open(device &d)
{
	FILE *f = fopencookie(&d, "r", {deviceread, nullptr, nullptr, nullptr});
	if (f == nullptr)
		throw std::runtime_error("fopencookie");
	return f;
}

// How a test buffers its stream: the buffer path is taken where a whole
// rune lies in the buffer, the byte path where too few bytes do.
struct buffering {
	const char *what;
	int mode;  // for setvbuf, or -1 for stdio's own buffer
	size_t size;
};
const buffering bufferings[] = {{"stdio's own buffer", -1, 0},
                                {"a one-byte buffer", _IOFBF, 1},
                                {"a three-byte buffer", _IOFBF, 3},
                                {"line buffered", _IOLBF, 5},
                                {"unbuffered", _IONBF, 0}};

void buffer(FILE *f, const buffering &b)
{
	if (b.mode >= 0 && std::setvbuf(f, nullptr, b.mode, b.size) != 0)
		throw std::runtime_error("setvbuf");
}

// A record read through decoderune alone, and one whose decodefirst is
// that of its definition: the byte-at-a-time protocol on its decoderune.
const runelocale *inner = nullptr;

rune bytewise_first(const unsigned char *s, size_t n, size_t *len)
{
	for (size_t k = 1; k <= n; k++) {
		const unsigned char *end = nullptr;
		rune r = inner->decoderune(s, k, &end);
		if (r != inner->badrune) {
			*len = k;
			return r;
		}
		if (end != s) {
			*len = end > s && end <= s + k ? static_cast<size_t>(end - s) : 1;
			return r;
		}
	}
	*len = 0;
	return inner->badrune;
}

runelocale alone(const runelocale *rl)
{
	return {rl->codeset, rl->decoderune, rl->encoderune, rl->badrune, nullptr, rl->stateful,
	        0,           nullptr,        nullptr};
}

runelocale bytewise(const runelocale *rl)
{
	inner = rl;
	return {rl->codeset, rl->decoderune, rl->encoderune,
	        rl->badrune, bytewise_first, rl->stateful,
	        0,           rl->decoderune, rl->encoderune};
}

// The reading calls, each as fgetrune(f) under the current record.
rune readrune(FILE *f)
{
	runeread rd;
	return freadrune(&rd, f, _CurrentRuneLocale);
}
rune readrune_unlocked(FILE *f)
{
	runeread rd;
	return freadrune_unlocked(&rd, f, _CurrentRuneLocale);
}

const struct {
	const char *name;
	rune (*read)(FILE *);
} readers[] = {{"fgetrune", fgetrune},
               {"fgetrune_unlocked", fgetrune_unlocked},
               {"freadrune", readrune},
               {"freadrune_unlocked", readrune_unlocked}};

TEST(Faults, ReadErrorInsideASequenceGivesEofAndLosesNothing)
{
	const runelocale *utf8 = findrunelocale("UTF-8");
	const runelocale records[] = {alone(utf8), bytewise(utf8), *utf8};
	const struct {
		size_t cue;
		int error;
	} cases[] = {{1, EIO}, {2, EIO}, {3, EIO}, {2, EAGAIN}, {2, EINTR}};
	for (const runelocale &rl : records)
		for (const auto &b : bufferings)
			for (const auto &reader : readers)
				for (const auto &t : cases) {
					SCOPED_TRACE(testing::Message()
					             << reader.name
					             << (rl.decodefirst ? ", one call" : "")
					             << (rl.asciibytes ? ", ASCII as bytes" : "")
					             << ", " << b.what << ", fails after " << t.cue
					             << " bytes with " << std::strerror(t.error));
					uselocale use(&rl);
					device d{"\xF0\x9F\x98\x80z"_b, t.cue, t.error};
					FILE *f = open(d);
					buffer(f, b);
					errno = 0;
					EXPECT_EQ(reader.read(f), EOF);
					EXPECT_TRUE(std::ferror(f));
					EXPECT_FALSE(std::feof(f));
					EXPECT_EQ(errno, t.error);
					std::clearerr(f);
					EXPECT_EQ(reader.read(f), GRIN);
					EXPECT_EQ(reader.read(f), 'z');
					EXPECT_EQ(reader.read(f), EOF);
					EXPECT_TRUE(std::feof(f));
					EXPECT_FALSE(std::ferror(f));
					std::fclose(f);
				}
}

TEST(Faults, NonBlockingPipeWrittenInTwoHalvesReadsWhole)
{
	uselocale use("UTF-8");
	int fds[2];
	ASSERT_EQ(pipe(fds), 0);
	ASSERT_EQ(fcntl(fds[0], F_SETFL, O_NONBLOCK), 0);
	FILE *in = fdopen(fds[0], "r");
	ASSERT_NE(in, nullptr);
	auto put = [&](const bytes &b) {
		return write(fds[1], b.data(), b.size()) == static_cast<ssize_t>(b.size());
	};

	ASSERT_TRUE(put("\xF0\x9F"_b));
	errno = 0;
	EXPECT_EQ(fgetrune(in), EOF);
	EXPECT_TRUE(std::ferror(in));
	EXPECT_EQ(errno, EAGAIN);
	ASSERT_TRUE(put("\x98\x80"_b));
	std::clearerr(in);
	EXPECT_EQ(fgetrune(in), GRIN);
	close(fds[1]);
	EXPECT_EQ(fgetrune(in), EOF);
	EXPECT_TRUE(std::feof(in));
	std::fclose(in);
}

TEST(Faults, RealEndInsideASequenceIsStillOneBadByte)
{
	uselocale use("UTF-8");
	for (const auto &reader : readers)
		for (const bytes &data : {"\xF0"_b, "\xF0\x9F"_b, "\xF0\x9F\x98"_b}) {
			SCOPED_TRACE(testing::Message()
			             << reader.name << ", " << data.size() << " bytes");
			device d{data, data.size(), 0};
			FILE *f = open(d);
			for (size_t i = 0; i < data.size(); i++)
				EXPECT_EQ(reader.read(f), RUNE_BAD) << "byte " << i;
			EXPECT_EQ(reader.read(f), EOF);
			EXPECT_TRUE(std::feof(f));
			EXPECT_FALSE(std::ferror(f));
			std::fclose(f);
		}
}

class Contract : public ::testing::Test {
protected:
	using S = scripted;
	void SetUp() override { S::reset(); }
	uselocale use_{&scripted_locale};
};

// A decoder that returns badrune without setting the end pointer has
// rejected, whatever the end pointer held after an earlier call.
TEST_F(Contract, DecoderThatLeavesTheEndPointerHasRejected)
{
	using counts = std::vector<size_t>;
	const struct {
		std::vector<S::verdict> verdicts;
		counts offered;
	} cases[] = {
		{{{S::SILENT}}, {1}},
		{{{S::MORE}, {S::SILENT}}, {1, 2}},
		{{{S::MORE}, {S::MORE}, {S::SILENT}}, {1, 2, 3}},
	};
	for (const auto &t : cases) {
		SCOPED_TRACE(t.offered.size());
		S::reset();
		S::verdicts = t.verdicts;
		instream in("abcd"_b);
		runeread rd;
		EXPECT_EQ(freadrune(&rd, in, &scripted_locale), S::BAD);
		EXPECT_EQ(S::counts(), t.offered);
		EXPECT_EQ(rd.len, 1U);
		EXPECT_EQ(rd.prefix, 1U);
		EXPECT_EQ(in.rest(), "bcd"_b);
	}
}

// An encoder that claims six bytes and writes one: the other five are
// zero, not what the stack held from an earlier call.
TEST_F(Contract, EncoderThatClaimsMoreThanItWroteSendsZeros)
{
	const bytes stale = "\xAA\xAA\xAA\xAA\xAA\xAA"_b;
	const bytes claimed = "A\0\0\0\0\0"_b;
	S::result = RUNE_MAX_BYTES;
	outstream out;
	S::out = stale;
	ASSERT_EQ(fputrune('x', out), 0);
	S::out = "A"_b;
	EXPECT_EQ(fputrune('x', out), 0);
	EXPECT_EQ(out.str(), stale + claimed);

	instream in(""_b);
	S::out = stale;
	ASSERT_EQ(fungetrune('x', in), 0);
	ASSERT_EQ(in.rest(), stale);
	S::out = "A"_b;
	EXPECT_EQ(fungetrune('x', in), 0);
	EXPECT_EQ(in.rest(), claimed);
}

TEST(Freadrune, ReportsWhatEachReadConsumed)
{
	const struct {
		const char *what;
		bytes input;
		rune r;
		size_t len;
		size_t prefix;
		bytes rest;
	} cases[] = {
		{"a rune", "\xE2\x82\xAC!"_b, 0x20AC, 3, 3, "!"_b},
		{"one byte", "A!"_b, 'A', 1, 1, "!"_b},
		{"bad, maximal subpart", "\xE2\x82\x41"_b, RUNE_BAD, 1, 2, "\x82\x41"_b},
		{"bad lead byte", "\xFF\x41"_b, RUNE_BAD, 1, 1, "\x41"_b},
		{"surrogate: its lead byte alone", "\xED\xA0\x80"_b, RUNE_BAD, 1, 1, "\xA0\x80"_b},
		{"end inside a sequence", "\xF0\x9F\x98"_b, RUNE_BAD, 1, 3, "\x9F\x98"_b},
		{"end", ""_b, EOF, 0, 0, ""_b},
	};
	uselocale use("C");  // freadrune reads under the record it is given
	const runelocale *utf8 = findrunelocale("UTF-8");
	for (const auto &t : cases) {
		SCOPED_TRACE(t.what);
		instream in(t.input);
		runeread rd;
		EXPECT_EQ(freadrune(&rd, in, utf8), t.r);
		EXPECT_EQ(rd.len, t.len);
		EXPECT_EQ(rd.prefix, t.prefix);
		EXPECT_EQ(bytes(rd.bytes, rd.prefix), t.input.substr(0, t.prefix));
		EXPECT_EQ(in.rest(), t.rest);
	}
}

// Bytes mostly from UTF-8's interesting ranges, some random.
bytes mixedinput()
{
	static const bytes pieces[] = {
		"A"_b,        "\xC3\xA9"_b, "\xE2\x82\xAC"_b, "\xF0\x9F\x98\x80"_b,
		"\xE2\x82"_b, "\xF0\x9F"_b, "\xED\xA0\x80"_b, "\xC0\xAF"_b,
		"\xF4\x90"_b, "\xFF"_b,     "\x80"_b,         "\n"_b};
	std::mt19937 gen(10);
	bytes out;
	for (int i = 0; i < 2000; i++)
		out += pieces[gen() % std::size(pieces)];
	return out;
}

// Holds a stream's lock, when asked to, for the guard's life.
class holding {
public:
	holding(FILE *f, bool hold) : f_(hold ? f : nullptr)
	{
		if (f_ != nullptr)
			flockfile(f_);
	}
	holding(const holding &) = delete;
	holding &operator=(const holding &) = delete;
	~holding()
	{
		if (f_ != nullptr)
			funlockfile(f_);
	}

private:
	FILE *f_;
};

// What reading all of data gives, result by result with the bytes
// freadrune reports, and the bytes that writing and pushing back those
// results produce: by the locking calls or their twins, with each stream's
// lock held around the whole run or not.
struct trace {
	std::vector<rune> runes;
	std::vector<bytes> consumed;
	bytes written, written_l, pushed;
	bool operator==(const trace &) const = default;
};

trace run(const bytes &data, bool twins, bool held)
{
	const runelocale *rl = _CurrentRuneLocale;
	trace t;
	instream a(data), b(data), back(""_b);
	outstream out, out_l;
	holding ha(a, held), hb(b, held), hback(back, held), hout(out, held), hout_l(out_l, held);
	for (rune r; (r = twins ? fgetrune_unlocked(a) : fgetrune(a)) != EOF;)
		t.runes.push_back(r);
	runeread rd;
	while ((twins ? freadrune_unlocked(&rd, b, rl) : freadrune(&rd, b, rl)) != EOF)
		t.consumed.emplace_back(rd.bytes, rd.prefix);
	for (rune r : t.runes) {
		EXPECT_EQ(twins ? fputrune_unlocked(r, out) : fputrune(r, out), 0);
		EXPECT_EQ(twins ? fputrune_l_unlocked(r, out_l, rl) : fputrune_l(r, out_l, rl), 0);
		EXPECT_EQ(twins ? fungetrune_unlocked(r, back) : fungetrune(r, back), 0);
		t.pushed += back.rest();
	}
	t.written = out.str();
	t.written_l = out_l.str();
	return t;
}

// What reading data under rl from a stream buffered as b gives, result by
// result with the bytes each consumed, every seventh rune pushed back and
// read again, and the bytes that writing the runes to a stream buffered
// as b produces.
struct paths {
	std::vector<rune> runes;
	std::vector<bytes> consumed;
	bytes written;
	bool eof, error;
	bool operator==(const paths &) const = default;
};

paths readwrite(const bytes &data, const runelocale *rl, const buffering &b)
{
	paths p;
	instream in(data), out(""_b);
	buffer(in, b);
	buffer(out, b);
	runeread rd;
	for (rune r; (r = freadrune(&rd, in, rl)) != EOF;) {
		if (r != rl->badrune && p.runes.size() % 7 == 0) {
			EXPECT_EQ(fungetrune_l(r, in, rl), 0);
			EXPECT_EQ(freadrune(&rd, in, rl), r);
		}
		p.runes.push_back(r);
		p.consumed.emplace_back(rd.bytes, rd.prefix);
		if (r != rl->badrune) {
			EXPECT_EQ(fputrune_l(r, out, rl), 0);
		}
	}
	p.eof = std::feof(in) != 0;
	p.error = std::ferror(in) != 0;
	std::rewind(out);
	p.written = out.rest();
	return p;
}

// The buffer path, taken where a whole rune is buffered and the record has
// a decodefirst or says that bytes 00..7F are their own runes, gives what
// reading a byte at a time gives, in every
// buffering, for records of each engine.
TEST(Paths, BufferAndByteAtATimeAgree)
{
	bytes data = mixedinput();
	std::mt19937 gen(19);
	for (int i = 0; i < 3000; i++)
		data.push_back(static_cast<unsigned char>(gen()));
	for (const char *name : {"UTF-8", "C", "ISO-8859-1", "EUC-JP", "SHIFT_JIS", "GB18030",
	                         "BIG5", "UTF-16LE", "UTF-32BE", "IBM037"}) {
		const runelocale *rl = findrunelocale(name);
		if (rl == nullptr)
			continue;  // not built in
		const runelocale plain = alone(rl), first = bytewise(rl);
		const paths want = readwrite(data, &plain, bufferings[0]);
		ASSERT_GT(want.runes.size(), 1000U) << name;
		for (const auto &b : bufferings) {
			SCOPED_TRACE(testing::Message() << name << ", " << b.what);
			EXPECT_EQ(readwrite(data, &plain, b), want) << "decoderune alone";
			EXPECT_EQ(readwrite(data, &first, b), want)
				<< "a decodefirst by definition";
			EXPECT_EQ(readwrite(data, rl, b), want) << "the record's own";
		}
	}
}

bool single_threaded()
{
#if __has_include(<sys/single_threaded.h>)
	return __libc_single_threaded != 0;
#else
	return false;
#endif
}

// The locking calls skip the lock while the process has never started a
// thread, so they are compared before and after one starts.
TEST(Unlocked, TwinsGiveTheLockingCallsResults)
{
	uselocale use("UTF-8");
	const bytes data = mixedinput();
	const trace want = run(data, false, false);
	ASSERT_GT(want.runes.size(), 1000U);
	ASSERT_EQ(want.consumed.size(), want.runes.size());
#if __has_include(<sys/single_threaded.h>)
	ASSERT_TRUE(single_threaded()) << "a thread was started before this test";
#endif
	EXPECT_EQ(run(data, false, true), want) << "the locking calls under flockfile";
	EXPECT_EQ(run(data, true, true), want) << "the twins under flockfile";
	std::thread([] {}).join();
	ASSERT_FALSE(single_threaded());
	EXPECT_EQ(run(data, false, false), want) << "after a thread: the locking calls";
	EXPECT_EQ(run(data, false, true), want)
		<< "after a thread: the locking calls under flockfile";
	EXPECT_EQ(run(data, true, true), want) << "after a thread: the twins under flockfile";
}

}  // namespace
}  // namespace runeio::test
