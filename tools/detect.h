// runeconv's detection of an input's encoding: a byte-order mark, then
// UTF-8, then UTF-32 or UTF-16 without a mark (by their NUL bytes), then
// ASCII, then, where it is built in, Debian's libuchardet, whose guess is
// taken only when the guessed record reads the input cleanly or no wider
// record does.  It looks at the input's first SAMPLE_BYTES bytes; a
// longer input is confirmed as it is read on (sampled).
#ifndef RUNEIO_TOOLS_DETECT_H
#define RUNEIO_TOOLS_DETECT_H

#include <sys/types.h>

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "runebuf.h"
#include "runelocale.h"

namespace runeconv {

// The bytes of an input that detection looks at, at most.
constexpr size_t SAMPLE_BYTES = size_t{1} << 20;

struct detection {
	enum how {
		mark,       // a byte-order mark, marklen bytes at the start
		empty,      // no bytes: UTF-8
		ascii,      // only ASCII bytes: UTF-8
		utf8,       // valid UTF-8
		pattern,    // UTF-32 or UTF-16 without a mark, by its NUL bytes
		clean,      // the detector's guess (or a wider record), read cleanly
		doubtful,   // the detector's guess, under which invalid bytes are invalid
		            // or read as C1 controls
		undecided,  // rl is null; why says what could not be decided
	};
	how sure = undecided;
	const runelocale *rl = nullptr;
	size_t marklen = 0;
	unsigned long long invalid = 0;  // bytes invalid, or C1 controls, under rl
	bool partial = false;            // told from the input's first bytes only
	std::string why;
};

// Whether detection goes past the UTF-8 step (libuchardet built in).
extern const bool detector;

// The encoding of the n bytes at s: the whole input, or (whole false) its
// first bytes, cut anywhere.
detection detect(const unsigned char *s, size_t n, bool whole = true);

// The step after UTF-8: a detector's guess (a codeset name; empty when it
// could not tell) confirmed by the record's reading of the n bytes at s.
detection fromguess(const char *guess, const unsigned char *s, size_t n, bool whole = true);

// How sure a detection is, in a few words ("byte-order mark").
std::string sureness(const detection &d);

// A reading of an input in pieces under a detected record, past the bytes
// it was detected from: what the detection promised of the rest (no
// invalid bytes; for a guess no C1 controls; for ASCII no escape to a
// multibyte set, which would have been asked of the detector) holds up to
// the first byte that breaks it.  An ASCII detection becomes UTF-8 at the
// first other character.
class confirmation {
public:
	explicit confirmation(detection &d);
	// Whether a detection needs confirming past the bytes it was told from.
	static bool needed(const detection &d);
	// Reads the n bytes the detection was told from, whose problems it
	// counted.
	void skim(const unsigned char *s, size_t n);
	// Of the n bytes at s, which follow those read so far, how many the
	// detection holds for: n, or those before the first byte that breaks
	// it, which why then names.  final: no bytes follow them.
	size_t hold(const unsigned char *s, size_t n, bool final);
	std::string why;  // empty while the detection holds

private:
	size_t read(size_t n, bool final, unsigned long long enough);

	detection &d_;
	runestate st_{};
	rune prev_ = -1;                   // the last rune read
	std::vector<unsigned char> work_;  // a cut sequence carried, then the new bytes
	unsigned long long at_ = 0;        // the offset of work_[0] in the input
};

// An input read for detection: its first SAMPLE_BYTES bytes kept, then a
// stream that reads it whole, those bytes from memory and the rest from
// the input, confirming the detection as it goes.  Bytes past those the
// detection holds for are not read: the stream ends there with an error
// (EILSEQ), and broken says why.
class sampled {
public:
	explicit sampled(FILE *in) : in_(in) {}
	~sampled();
	sampled(const sampled &) = delete;
	sampled &operator=(const sampled &) = delete;
	// Reads the first bytes; false on a read error.
	bool read();
	const unsigned char *data() const { return sample_.data(); }
	size_t size() const { return sample_.size(); }
	bool whole() const { return ended_; }  // the input ended within them
	// The whole input, detected as d, which outlives the stream and which
	// the reading may update; null when it cannot be opened.
	FILE *open(detection &d);
	std::string broken() const { return conf_ != nullptr ? conf_->why : std::string(); }

private:
	static ssize_t readcookie(void *cookie, char *buf, size_t size);
	ssize_t next(unsigned char *buf, size_t size);

	FILE *in_;
	FILE *stream_ = nullptr;
	std::vector<unsigned char> sample_;
	size_t served_ = 0;   // of the sample, by the stream
	bool ended_ = false;  // in_ has reached its end (or an error)
	int error_ = 0;       // what the stream's next read reports
	std::unique_ptr<confirmation> conf_;
};

}  // namespace runeconv

#endif
