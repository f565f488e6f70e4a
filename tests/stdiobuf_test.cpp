// What the stream's own buffer offers: exactly the bytes getc would return
// next and the room putc would fill without a call, and nothing on the
// streams whose bytes must go through getc and putc.
#include <unistd.h>

#include <cwchar>

#include "stdiobuf.h"
#include "support.h"

namespace runeio::test {
namespace {

class Stdiobuf : public ::testing::Test {
protected:
	void SetUp() override
	{
		if (!RUNEIO_STDIO_GLIBC)
			GTEST_SKIP() << "the C library does not show a stream's buffer: "
					"every call uses getc and putc";
	}
};

bytes offered(FILE *f)
{
	const unsigned char *p = nullptr;
	size_t n = readable(f, &p);
	return n > 0 ? bytes(p, n) : bytes();
}

TEST_F(Stdiobuf, ReadableIsWhatGetcReturnsNext)
{
	instream in("abcdef"_b);
	EXPECT_EQ(offered(in), ""_b) << "nothing buffered before the first read";
	ASSERT_EQ(std::getc(in), 'a');
	EXPECT_EQ(offered(in), "bcdef"_b);
	consume(in, 2);
	EXPECT_EQ(std::getc(in), 'd');

	// Bytes pushed back that differ from those read sit in a separate
	// area: only they are offered, then the buffer again.
	ASSERT_EQ(std::ungetc('x', in), 'x');
	ASSERT_EQ(std::ungetc('y', in), 'y');
	EXPECT_EQ(offered(in), "yx"_b);
	consume(in, 2);
	EXPECT_EQ(std::getc(in), 'e');
	EXPECT_EQ(offered(in), "f"_b);
}

TEST_F(Stdiobuf, NothingReadableAtEndOfFileOrOnAWideStream)
{
	instream at_end("a"_b);
	ASSERT_EQ(std::getc(at_end), 'a');
	ASSERT_EQ(std::getc(at_end), EOF);
	EXPECT_EQ(offered(at_end), ""_b);

	FILE *wide = std::tmpfile();  // written below stdio, so not yet oriented
	ASSERT_NE(wide, nullptr);
	ASSERT_EQ(pwrite(fileno(wide), "abc", 3, 0), 3);
	ASSERT_GT(std::fwide(wide, 1), 0);
	ASSERT_EQ(std::fgetwc(wide), L'a');
	EXPECT_EQ(offered(wide), ""_b);
	std::fclose(wide);
}

TEST_F(Stdiobuf, WritableOnlyOnFullyBufferedByteStreams)
{
	const struct {
		const char *what;
		int mode;  // for setvbuf, -1 for the stream's own
		bool room;
	} cases[] = {
		{"fully buffered", -1, true},
		{"line buffered", _IOLBF, false},
		{"unbuffered", _IONBF, false},
	};
	for (const auto &t : cases) {
		SCOPED_TRACE(t.what);
		instream f(""_b);
		if (t.mode >= 0) {
			ASSERT_EQ(std::setvbuf(f, nullptr, t.mode, BUFSIZ), 0);
		}
		ASSERT_EQ(std::putc('a', f), 'a');
		unsigned char *p = nullptr;
		size_t room = writable(f, &p);
		EXPECT_EQ(room > 0, t.room);
		if (room >= 2) {
			p[0] = 'b';
			p[1] = 'c';
			produce(f, 2);
		}
		ASSERT_EQ(std::putc('d', f), 'd');
		std::rewind(f);
		EXPECT_EQ(f.rest(), t.room ? "abcd"_b : "ad"_b);
	}

	FILE *wide = std::tmpfile();
	ASSERT_NE(wide, nullptr);
	ASSERT_GT(std::fwide(wide, 1), 0);
	ASSERT_NE(std::fputwc(L'a', wide), WEOF);
	unsigned char *p = nullptr;
	EXPECT_EQ(writable(wide, &p), 0U);
	std::fclose(wide);
}

}  // namespace
}  // namespace runeio::test
