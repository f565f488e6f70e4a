// fputrune and fungetrune: the bytes they hand to the stream, in which
// order, and what they do when the stream or the encoder fails them.
#include <unistd.h>

#include "decoding.h"
#include "scripted.h"

namespace runeio::test {
namespace {

// Checks how runes become stream bytes, written forward or pushed back so that a later read meets
// them in order. Most tests make a codec record current through a uselocale object, run the call
// on a short stream and compare the bytes. Failures are forced by a stream that refuses a chosen
// write and by an encoder scripted to return lengths out of range. The last tests take whole rune
// ranges through the built-in codecs and back.
[[maybe_unused]] ::testing::Environment *const needs_utf8 =
	::testing::AddGlobalTestEnvironment(new runeio::test::throughout("UTF-8"));

struct writecase {
	const char *locale;
	rune r;
	bytes encoding;
};

const writecase writecases[] = {
	{"UTF-8", 'a', "a"_b},
	{"UTF-8", 0x20AC, "\xE2\x82\xAC"_b},
	{"UTF-8", 0x1F600, "\xF0\x9F\x98\x80"_b},
	{"C", 0x80, "\x80"_b},
	{"C", 0xFF, "\xFF"_b},
};

TEST(Fputrune, WritesTheEncodingInOrder)
{
	for (const auto &t : writecases) {
		uselocale use(t.locale);
		outstream out;
		EXPECT_EQ(fputrune(t.r, out), 0);
		EXPECT_EQ(out.str(), t.encoding) << t.r;
	}
}

// A record that does not say that bytes 00..7F are their own runes, and
// whose codec makes each byte b the rune 0x1000 + b: every call goes
// through its decoder and encoder, ASCII bytes and runes included.
rune offset_decode(const unsigned char *s, size_t n, const unsigned char **end)
{
	*end = s + n;
	return n == 1 ? 0x1000 + s[0] : B;
}
rune offset_first(const unsigned char *s, size_t, size_t *len)
{
	*len = 1;
	return 0x1000 + s[0];
}
int offset_encode(rune r, unsigned char *s, size_t size, unsigned char **)
{
	// Only 0x1000 to 0x10FF have an encoding, so 'a' (0x61) gives 0, while 0x1062 gives the one
	// byte 62.
	if (r < 0x1000 || r > 0x10FF || size < 1)
		return 0;
	s[0] = static_cast<unsigned char>(r - 0x1000);
	return 1;
}

TEST(AsciiBytes, UnclaimedRecordsGoThroughTheirCodec)
{
	// Both records hold the same codec; the second also fills slots the first leaves null, and
	// either must give the same bytes and runes.
	const runelocale records[] = {
		{"offset", offset_decode, offset_encode, B, nullptr, nullptr, 0, nullptr, nullptr},
		{"offset, one call", offset_decode, offset_encode, B, offset_first, nullptr, 0,
	         offset_decode, offset_encode}};
	const struct {
		const char *name;
		int (*put)(rune, FILE *);
		rune (*get)(FILE *);
	} calls[] = {{"locking", fputrune, fgetrune},
	             {"unlocked", fputrune_unlocked, fgetrune_unlocked}};
	for (const runelocale &rl : records)
		for (const auto &c : calls) {
			SCOPED_TRACE(testing::Message() << rl.codeset << ", " << c.name);
			uselocale use(&rl);
			outstream out;
			EXPECT_EQ(c.put('a', out), 0);  // no encoding: nothing written
			EXPECT_EQ(c.put(0x1062, out), 0);
			EXPECT_EQ(c.put(0x10E9, out), 0);
			EXPECT_EQ(out.str(), "b\xE9"_b);
			instream in(out.str());
			EXPECT_EQ(c.get(in), 0x1062);
			EXPECT_EQ(c.get(in), 0x10E9);
			EXPECT_EQ(c.get(in), EOF);
		}
}

TEST(Fungetrune, PushesTheEncodingBackToBeReadInOrder)
{
	for (const auto &t : writecases) {
		uselocale use(t.locale);
		{
			instream in("z"_b);
			EXPECT_EQ(fungetrune(t.r, in), 0);
			EXPECT_EQ(in.rest(), t.encoding + "z"_b) << t.r;
		}
		instream in("z"_b);
		EXPECT_EQ(fungetrune(t.r, in), 0);
		EXPECT_EQ(fgetrune(in), t.r);
		EXPECT_EQ(fgetrune(in), 'z');
	}
}

TEST(Fungetrune, StandsInFrontOfBytesLeftByAFailedRead)
{
	uselocale use("UTF-8");
	instream in("\xF0\x9F\x98"
	            "a"_b);
	EXPECT_EQ(fgetrune(in), RUNE_BAD);  // F0 consumed, 9F 98 pushed back
	// 0xE9 encodes as C3 A9, so the stream now holds C3 A9 9F 98 61 and the next call reads one
	// whole rune before the leftovers.
	EXPECT_EQ(fungetrune(0xE9, in), 0);
	EXPECT_EQ(fgetrune(in), 0xE9);
	EXPECT_EQ(in.rest(), "\x9F\x98"
	                     "a"_b);
}

// The four push-back calls, each as fungetrune_l(r, f, rl).
int unget_current(rune r, FILE *f, const runelocale *rl)
{
	uselocale use(rl);
	return fungetrune(r, f);
}
int unget_current_unlocked(rune r, FILE *f, const runelocale *rl)
{
	uselocale use(rl);
	return fungetrune_unlocked(r, f);
}

TEST(Fungetrune, EveryCallPushesBackUnderItsRecord)
{
	const struct {
		const char *name;
		int (*unget)(rune, FILE *, const runelocale *);
	} calls[] = {{"fungetrune", unget_current},
	             {"fungetrune_unlocked", unget_current_unlocked},
	             {"fungetrune_l", fungetrune_l},
	             {"fungetrune_l_unlocked", fungetrune_l_unlocked}};
	uselocale use("C");  // the _l calls push back under the record they are given
	// The multi-byte UTF-8 rows tell the given record from the current one: under C, 0x20AC could
	// not come out as E2 82 AC. 'a' is the same byte in both.
	for (const auto &call : calls)
		for (const auto &t : writecases) {
			SCOPED_TRACE(testing::Message()
			             << call.name << ", " << t.locale << ", " << t.r);
			const runelocale *rl = findrunelocale(t.locale);
			instream in("z"_b);
			EXPECT_EQ(call.unget(t.r, in, rl), 0);
			// A refused rune still returns 0; the check of the rest shows that it put nothing in
			// front of the first push-back.
			EXPECT_EQ(call.unget(RUNE_UNICODE_MAX + 1, in, rl), 0) << "no encoding";
			EXPECT_EQ(in.rest(), t.encoding + "z"_b);
		}
}

// An unbuffered stream whose write fails on the given call.
class failingsink {
public:
	// failat counts from 1, since calls is raised before it is compared: 2 lets one write through.
	// The stream keeps this object's address as its cookie, so the object must not be copied.
	explicit failingsink(int failat) : failat_(failat)
	{
		cookie_io_functions_t io{};
		io.write = write;
		f_ = fopencookie(this, "w", io);
		if (f_ == nullptr)
			throw std::runtime_error("fopencookie");
		// Without a buffer each byte reaches write() as it is put, so the failure shows inside
		// fputrune and not later at fclose.
		std::setvbuf(f_, nullptr, _IONBF, 0);
	}
	failingsink(const failingsink &) = delete;
	failingsink &operator=(const failingsink &) = delete;
	~failingsink() { std::fclose(f_); }
	operator FILE *() const { return f_; }
	bytes written;
	int calls = 0;

private:
	static ssize_t write(void *cookie, const char *buf, size_t n)
	{
		auto *s = static_cast<failingsink *>(cookie);
		if (++s->calls == s->failat_)
			return -1;
		s->written.append(reinterpret_cast<const unsigned char *>(buf), n);
		return static_cast<ssize_t>(n);
	}
	int failat_;
	FILE *f_;
};

TEST(Fputrune, StopsAtTheFirstFailingPutc)
{
	uselocale use("UTF-8");
	failingsink sink(2);
	EXPECT_EQ(fputrune(0x20AC, sink), EOF);
	EXPECT_EQ(sink.written, "\xE2"_b);
	EXPECT_EQ(sink.calls, 2) << "the third byte is never attempted";
	EXPECT_TRUE(std::ferror(sink));
}

class ScriptedEncoder : public ::testing::Test {
protected:
	void SetUp() override { S::reset(); }
	using S = scripted;
	uselocale use_{&scripted_locale};
};

TEST_F(ScriptedEncoder, EmitsNothingForResultsOutsideOneToSix)
{
	struct {
		int result;
		int want;
	} cases[] = {{0, 0}, {-1, 0}, {INT32_MIN, 0}, {RUNE_MAX_BYTES + 1, EOF}, {INT32_MAX, EOF}};
	S::out = "ABCDEF"_b;
	for (const auto &t : cases) {
		S::result = t.result;
		outstream out;
		EXPECT_EQ(fputrune('x', out), t.want) << t.result;
		EXPECT_EQ(out.str(), ""_b) << t.result;
		instream in("z"_b);
		EXPECT_EQ(fungetrune('x', in), t.want) << t.result;
		EXPECT_EQ(in.rest(), "z"_b) << t.result;
	}
	// Five cases with one write and one push-back each make ten encoder calls, each offered room
	// for RUNE_MAX_BYTES.
	EXPECT_EQ(S::sizes, std::vector<size_t>(2 * std::size(cases), RUNE_MAX_BYTES));
}

TEST_F(ScriptedEncoder, SixBytesGoOutAndBackWhole)
{
	S::out = "\x80\x81\x82\x83\x84\xFF"_b;
	S::result = RUNE_MAX_BYTES;
	outstream out;
	EXPECT_EQ(fputrune('x', out), 0);
	EXPECT_EQ(out.str(), S::out);
	instream in(""_b);
	// Push-back is last in, first out, so FF has to go in first and 80 last. ISO C promises only
	// one byte of push-back; six in a row rest on the C library.
	EXPECT_EQ(fungetrune('x', in), 0);
	EXPECT_EQ(in.rest(), S::out);
}

// Every rune a built-in codec can encode reads back as itself, written or
// pushed back; every rune it cannot writes nothing.
void roundtrip(const char *locale, rune last)
{
	uselocale use(locale);
	unsigned char buf[RUNE_MAX_BYTES];
	outstream out;
	std::vector<rune> encodable;
	for (rune r = 0; r <= last; r++) {
		// The encoder is asked directly because fputrune returns 0 whether or not it wrote
		// anything.
		if (_CurrentRuneLocale->encoderune(r, buf, sizeof buf, nullptr) > 0)
			encodable.push_back(r);
		ASSERT_EQ(fputrune(r, out), 0);
	}
	// These follow the range, so a byte written for one of them would show as an extra result at
	// the end of the read below.
	for (rune r : {-1, RUNE_BAD, INT32_MIN, INT32_MAX, last + 1})
		ASSERT_EQ(fputrune(r, out), 0);
	bytes written = out.str();
	instream in(written);
	EXPECT_EQ(readall(in), encodable);

	instream back(""_b);
	// Each rune is read before the next is pushed, so the push-back never has to hold more than
	// one encoding.
	for (rune r : encodable) {
		ASSERT_EQ(fungetrune(r, back), 0);
		ASSERT_EQ(fgetrune(back), r);
	}
	EXPECT_EQ(fgetrune(back), EOF);
}

// The range includes D800 to DFFF, whose three-byte forms UTF-8 reads as bad, so the test passes
// only while the encoder refuses them.
TEST(RoundTrip, Utf8EveryScalarValue) { roundtrip("UTF-8", RUNE_UNICODE_MAX); }

TEST(RoundTrip, CEveryByte) { roundtrip("C", 0xFF); }

}  // namespace
}  // namespace runeio::test
