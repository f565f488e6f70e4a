// Streams that refuse push-back.  ungetc is wrapped at link time so that it
// refuses on cue: the library's own calls go through the wrapper.
#include "support.h"

extern "C" int __real_ungetc(int c, FILE *stream);

namespace {

[[maybe_unused]] ::testing::Environment *const needs_utf8 =
	::testing::AddGlobalTestEnvironment(new runeio::test::throughout("UTF-8"));
int refuse_at = 0;  // the call that is refused; 0: none
int calls = 0;
}  // namespace

extern "C" int __wrap_ungetc(int c, FILE *stream)
{
	if (++calls == refuse_at)
		return EOF;
	return __real_ungetc(c, stream);
}

namespace runeio::test {
namespace {

class Refusal : public ::testing::Test {
protected:
	void SetUp() override { calls = 0; }
	void TearDown() override { refuse_at = 0; }
	uselocale use_{"UTF-8"};
};

TEST_F(Refusal, FungetruneStopsAtTheFirstRefusedByte)
{
	refuse_at = 2;
	instream in("z"_b);
	EXPECT_EQ(fungetrune(0x20AC, in), EOF);
	EXPECT_EQ(calls, 2) << "the first byte is never attempted";
	EXPECT_EQ(in.rest(), "\xAC"
	                     "z"_b)
		<< "the last byte, pushed first, stays";
}

TEST_F(Refusal, FgetruneStillYieldsBadruneAndLosesTheRefusedByte)
{
	refuse_at = 1;
	// E2 82 cut by 'a': 82 goes back first (refused).
	instream in("\xE2\x82"
	            "a"_b);
	EXPECT_EQ(fgetrune(in), RUNE_BAD);
	EXPECT_EQ(calls, 2) << "a refusal does not stop the later push-backs";
	EXPECT_EQ(in.rest(), "\x82"_b) << "'a', refused, is lost to later reads";
}

}  // namespace
}  // namespace runeio::test
