// The run codecs are found from the member they belong to, never from the
// record: each built-in record has its engine's, and so has a copy that
// keeps the member, while a copy with a member of its own has none.
#include <cstring>
#include <set>
#include <string>

#include "engines/runs.h"
#include "record.h"
#include "support.h"

namespace runeio::test {
namespace {

// Every run codec of the tables' lists is found from its member.
TEST(RunCodecs, EachIsFoundFromItsMember)
{
	size_t found = 0;
	for (const runcodecs *const *list = tableruns; *list != nullptr; list++)
		for (const runcodecs *c = *list; c->first != nullptr; c++, found++) {
			EXPECT_EQ(decoderunof(c->first), c->decode);
			EXPECT_EQ(encoderunof(c->encoderune), c->encode);
			EXPECT_EQ(toutf8of(c->first), c->decodeutf8);
		}
	EXPECT_GT(found, 0U);
}

// The encodestep twin of an encoderune writes what it writes, for every
// code point and some values that are none.
TEST(RunCodecs, EachEncodeStepWritesAsItsEncodeRune)
{
	size_t checked = 0;
	for (const runcodecs *const *list = tableruns; *list != nullptr; list++)
		for (const runcodecs *c = *list; c->first != nullptr; c++) {
			if (c->put == nullptr)
				continue;
			checked++;
			for (rune r = -2; r <= RUNE_UNICODE_MAX + 2; r++) {
				unsigned char want[RUNE_MAX_BYTES] = {};
				int n = c->encoderune(r, want, RUNE_MAX_BYTES, nullptr);
				encoded e = c->put(r);
				unsigned char got[sizeof e.bytes] = {};
				std::memcpy(got, &e.bytes, sizeof got);
				ASSERT_EQ(static_cast<int>(e.len), n > 0 ? n : 0) << r;
				for (uint32_t k = 0; k < e.len; k++)
					ASSERT_EQ(got[k], want[k]) << r << " " << k;
			}
		}
	EXPECT_GT(checked, 0U);
}

// The engines without run codecs: "C" and UCS-2 read and write through the
// maps of single bytes or rune by rune; UTF-32 has no run encoder.
const std::set<std::string> nodecoderun = {"C", "UCS-2LE", "UCS-2BE"};
const std::set<std::string> noencoderun = {"C", "UCS-2LE", "UCS-2BE", "UTF-32LE", "UTF-32BE"};

TEST(RunCodecs, EveryRecordAndACopyKeepingItsMembersHasThem)
{
	for (const runelocale *rl : builtins()) {
		if (rl->stateful != nullptr)
			continue;
		SCOPED_TRACE(rl->codeset);
		const runelocale copy = *rl;
		decoderun run = decoderunof(decodefirstof(&copy));
		EXPECT_EQ(run, decoderunof(rl->decodefirst));
		EXPECT_EQ(run == nullptr, nodecoderun.count(rl->codeset) != 0);
		encoderun write = encoderunof(copy.encoderune);
		EXPECT_EQ(write == nullptr, noencoderun.count(rl->codeset) != 0);
	}
}

rune own_first(const unsigned char *, size_t, size_t *len)
{
	*len = 1;
	return 'x';
}
int own_encode(rune, unsigned char *s, size_t, unsigned char **)
{
	s[0] = 'x';
	return 1;
}

TEST(RunCodecs, ACopyWithAMemberOfItsOwnHasNone)
{
	for (const runelocale *rl : builtins()) {
		SCOPED_TRACE(rl->codeset);
		runelocale own = *rl;
		own.decodefirst = own_first;
		own.encoderune = own.fastpathencoder = own_encode;
		EXPECT_EQ(decoderunof(decodefirstof(&own)), nullptr);
		EXPECT_EQ(toutf8of(decodefirstof(&own)), nullptr);
		EXPECT_EQ(encoderunof(own.encoderune), nullptr);
	}
}

}  // namespace
}  // namespace runeio::test
