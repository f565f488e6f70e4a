// runeconv: the parts its main program, its modes and its tests share.
#ifndef RUNEIO_TOOLS_RUNECONV_H
#define RUNEIO_TOOLS_RUNECONV_H

#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "frune.h"
#include "runebuf.h"
#include "runetranslit.h"

namespace runeconv {

struct mode;
struct policy;
struct detection;

struct options {
	const runelocale *from = nullptr;  // the input's record (without a byte-order mark)
	bool autofrom = false;             // -f auto: each input's record detected (from is null)
	// For a FROM whose byte order a leading byte-order mark chooses, the
	// record of the other order; null when FROM names its order.
	const runelocale *fromother = nullptr;
	const runelocale *to = nullptr;       // the output's record
	const mode *act = nullptr;            // what is done with what is read
	const policy *invalid = nullptr;      // for bytes that form no character
	const policy *unencodable = nullptr;  // for characters TO cannot encode
	rune replacement = 0;
	// The transliterations of the environment's locale, as iconv's
	// //TRANSLIT consults them.
	runetranslit translit = builtintranslit;
	bool perbyte = false;               // one problem per bad byte, not per rejected prefix
	bool bom = false;                   // write U+FEFF first (--bom, or a TO like UTF-16)
	unsigned long long maxerrors = 20;  // problem lines per file in reports; 0: all
	const char *output = nullptr;       // -o FILE, or standard output
	std::vector<const char *> files;
	size_t block = size_t{1} << 16;  // bytes read at a time (tests make it small)
};

// What one input held.
struct counts {
	unsigned long long lines = 0;
	unsigned long long runes = 0;
	unsigned long long bytes = 0;
	unsigned long long invalid = 0;      // bytes that form no character
	unsigned long long unencodable = 0;  // characters the output cannot encode

	counts &operator+=(const counts &o);
	bool clean() const { return invalid == 0 && unencodable == 0; }
};

// One result read: a character, the bytes of one problem, or bytes that
// only change a stateful record's state and precede no character (escapes
// and shifts before a problem, at the end of the text, or too many to
// leave for the next block; those before a character are its bytes).
struct item {
	enum kind { good, invalid, unencodable, shift };
	kind what;
	rune r;                     // the character (good, unencodable)
	runeread read;              // read.bytes: the bytes, as read
	size_t len;                 // bytes consumed
	const unsigned char *span;  // those bytes, while the result is taken:
	                            // more than read holds for a character
	                            // after escapes or shifts
	unsigned long long offset;  // of the first byte, from 0
	unsigned long long line;    // from 1
	unsigned long long column;  // in characters, from 1; a bad byte is one,
	                            // a shift none
};

// Whether a record can encode each rune: its encoder's answer, asked once
// per rune and kept (a record's encoder keeps no state, so the answer
// never changes).  The answers kept reach the largest rune asked about,
// growing as larger ones come.
class encodings {
public:
	explicit encodings(const runelocale *rl);
	bool can(rune r)
	{
		auto i = static_cast<size_t>(r);
		unsigned char k = i < known_.size() ? known_[i] : UNKNOWN;
		return k != UNKNOWN ? k == YES : ask(r);
	}

private:
	static constexpr unsigned char UNKNOWN = 0;
	static constexpr unsigned char NO = 1;
	static constexpr unsigned char YES = 2;
	static constexpr size_t FIRST_KNOWN = 256;  // answers kept at the first
	bool ask(rune r);

	const runelocale *rl_;
	std::vector<unsigned char> known_;  // one answer per rune from 0
};

constexpr size_t LINE_BYTES = 128;   // the longest line a mode builds
constexpr size_t OFFSET_WIDTH = 10;  // the dump's column of byte offsets

// What a mode keeps of its own from one call to the next (the dump's
// offset column, say): made by the mode's start, of the mode's own kind.
struct modestate {
	modestate() = default;
	modestate(const modestate &) = delete;
	modestate &operator=(const modestate &) = delete;
	virtual ~modestate() = default;
};

// A run over all the inputs, as the modes see it: what every mode shares;
// what a mode keeps of its own is in own.
struct run {
	const options &o;
	FILE *out;  // converted text, dump, count or report
	FILE *err;  // the tool's own messages

	// The input being read.
	const char *name = nullptr;        // as the user wrote it
	const runelocale *from = nullptr;  // its record: o.from, or o.fromother after its mark
	// With -f auto, what was detected of it (its record, how sure).
	const detection *detected = nullptr;
	// With -f auto, whether its record is a guess in doubt (bytes invalid,
	// or C1 controls, under it): a problem of the input in every mode.
	bool doubted = false;
	// The byte-order mark dropped from its start (0 bytes: none).
	unsigned char mark[RUNE_MAX_BYTES] = {};
	size_t marklen = 0;
	counts file;                      // of it so far
	unsigned long long reported = 0;  // problem lines written for it
	unsigned long long problems = 0;  // problems in it

	// The inputs done.
	counts total;                  // for a total line
	unsigned long long files = 0;  // how many
	bool stopped = false;          // a stop policy met its problem

	// The text written in TO, which every writer of it shares (putrune,
	// the block loop, the policies): its encoding's state, which the
	// convert mode returns to the initial state at the end, and whether
	// U+FEFF is still due before its first rune (--bom, or a TO like
	// UTF-16, as the convert mode's start says).
	encodings to;  // what o.to can encode
	runestate tostate = {};
	bool markdue = false;
	// Lines for out, written a block at a time (lineroom).
	std::vector<char> held;
	size_t heldlen = 0;

	std::unique_ptr<modestate> own;  // the mode's own state, when it keeps one

	run(const options &opts, FILE *o_, FILE *e) : o(opts), out(o_), err(e), to(opts.to) {}
};

// Clean results in a row (characters TO can encode where they stand), as
// the block loop hands them to a mode that shows each: n of them, the
// first at offset, their bytes one after another from bytes on.
struct cleanrun {
	const rune *runes;
	const unsigned char *lens;  // each one's bytes, 1 to RUNE_MAX_BYTES
	size_t n;
	const unsigned char *bytes;
	unsigned long long offset;
};

// A mode: its option, its help line, and what it does at the start, at
// the start of each input, per result, at the end of each input and at the
// very end (any of them may be null).  Each returns false when a
// write to out failed.
// What a mode does with a character it can encode (a clean result):
// nothing, or write it in TO, so that a run of them is done in bulk; or,
// for a mode that shows each one, hand it to step (with each shift, which
// the other modes' steps never see).
enum class bulk { ignored, written, stepped };

struct mode {
	const char *name;  // long option, and the name in messages
	char flag;         // short option; 0 for the default mode
	const char *help;
	bulk goods;
	bool reports;  // writes something of each problem beyond its policy's text
	bool (*start)(run &);
	bool (*startfile)(run &);
	bool (*step)(run &, const item &);
	bool (*endfile)(run &);
	bool (*end)(run &);
	// What step writes for each of a run of clean results, one after
	// another, in one call; null: step takes each.
	bool (*steprun)(run &, const cleanrun &);
};

// Whether m writes text in TO (converts), as its table row says.
inline bool writestext(const mode &m) { return m.goods == bulk::written; }

// The modes, the default first.
extern const std::span<const mode> modes;
// The mode that names each input's detected codeset (--detect).
extern const mode *const detectmode;

enum class outcome { done, stopped, read_error, write_error, undecided };

// Reads in to its end (or to a stop policy's problem), handing each
// result to the run's mode, between the mode's startfile and, unless a
// read or write failed, its endfile.  name is the input as the user wrote
// it ("-" for standard input).  It reads blocks of o.block bytes with
// fread and does runs of clean results in bulk; a pipe or a terminal is
// read as far as it holds bytes, and the output flushed before waiting.
// With -f auto it detects its record from its first bytes (SAMPLE_BYTES),
// kept in memory, and confirms it as it reads on, in whole blocks;
// undecided when it cannot tell, or when a byte past those breaks the
// detection (before which it stops), which it reports.
outcome runfile(run &rn, FILE *in, const char *name);

// The same, one result at a time with freadrune: the plain twin of
// runfile, with the same output, reports, counts and outcome.
outcome runfile_byresult(run &rn, FILE *in, const char *name);

// The loops' common parts.  The stream reads whole blocks without waiting
// on what is not there yet (a regular file, or memory); else it should be
// unbuffered, as prepareinput makes it, so that what it holds is counted.
bool readswhole(FILE *in);
void prepareinput(FILE *in);
// Hands it to the mode and counts it in here; false when the input ends
// there, with res the reason (a failed write, or a stop policy).
bool take(run &rn, item &it, counts &here, outcome &res);
// Counts in here, as take would one at a time, the clean results of g,
// which follow it, and moves it on past them.
void passgoods(const cleanrun &g, item &it, counts &here);
outcome byblocks(run &rn, FILE *in, item &it, counts &here);

// A mode that writes a short line for each result (the dump) builds it
// where lineroom says, with room for LINE_BYTES for each of lines, after
// the lines held, and holds it with holdline; the lines are written a
// block at a time.  lineroom answers null when writing them failed.  release writes what
// is held, false on a write error; the loops call it before they wait for
// input and at the end of each input.
char *lineroom(run &rn, size_t lines = 1);
void holdline(run &rn, size_t n);
bool release(run &rn);

// Writes r to the output in TO, the byte-order mark first when one is due
// (so an empty output gets none, as iconv writes it); false on a write
// error.  The caller holds the output's lock.
bool putrune(run &rn, rune r);

// The mode's start and end of the whole run; false on a write error.
bool begin(run &rn);
bool finish(run &rn);

// Whether the record rl can encode r.
bool encodable(const runelocale *rl, rune r);

// Whether the record rl can encode r in *st, the state of its output, which
// it then updates: a stateful codec that holds r back takes it.
bool encodes(const runelocale *rl, rune r, runestate *st);

// Whether the run's output can encode r where it stands; in a mode that
// writes no text, r then stands in the output's state as if written.
bool writable(run &rn, rune r);

// rl's byte-order mark (U+FEFF as rl encodes it) at m; its length, 0 for
// a record that cannot encode it.
size_t markof(const runelocale *rl, unsigned char m[RUNE_MAX_BYTES]);

// What to do with a problem (bytes that form no character, or a character
// the output cannot encode) when converting; named as Python names its
// error handlers.
struct policy {
	const char *name;
	bool forinvalid;   // applies to bad bytes, not only to characters
	bool replaces;     // writes the replacement rune, which TO must encode
	bool stops;        // ends the run at the problem
	bool uniform;      // writes the same for every problem: the replacement, or nothing
	const char *text;  // the characters it writes, which TO must encode
	const char *help;
	// Writes what stands for the problem; false on a write error.
	bool (*apply)(run &, const item &);
	// Whether apply writes for the problem what iconv counts as converted
	// (then it counts as converted text, not as a problem); null: never.
	bool (*resolves)(const run &, const item &);
};

// The policies, the default first.
extern const std::span<const policy> policies;
const policy *findpolicy(const char *name);

// Writes a problem's report, "FILE:LINE:COLUMN: what (byte offset N)", to
// f; false on a write error.
bool report(const run &rn, const item &it, FILE *f);

// How a dump shows a character: as itself, on a dotted circle (a
// combining mark), or as its U+XXXX alone (controls, unassigned code
// points, and the invisible characters that could hide or reorder what
// stands beside them).
enum class shown { plain, on_circle, code_only };
shown appearance(rune r);

// The run's output: standard output (for no -o, for -o -, and for an -o
// FILE that is standard output's file), FILE itself when it exists and
// is not a regular file (a FIFO, a terminal), else a new file beside FILE
// (beside the file its symbolic links lead to, existing or not) that
// replaces it, with its permissions, only when the run ended well.
// Every signal whose default action ends the program removes the new file,
// then ends the program as it would have; SIGXFSZ is ignored, so that a
// write past the file size limit fails as any write error does.
class output {
public:
	FILE *f = stdout;
	const char *name = nullptr;  // -o FILE as given; null for standard output

	// Opens the output for -o path (null: none); false, reported on
	// standard error, when it cannot.
	bool open(const char *path);
	// Closes f: status, or EXIT_TROUBLE after a failed write.  The new
	// file replaces FILE only when status is not EXIT_TROUBLE and what
	// was written is not short; else FILE is left as it was, and a
	// message says so.
	int close(int status, bool isshort);

private:
	void discard();
	std::string file;  // what is replaced: FILE, or where its links lead
	std::string temp;  // the new file; empty when there is none
	bool existed = false;
};

// Writes the n bytes at p to f after what f holds; false when a write
// failed, which f keeps (ferror).  Where f writes to a descriptor they go
// in one write(2): stdio would cut a block at the end of its own buffer,
// and a file system takes every write at a cost of its own.
bool putblock(FILE *f, const void *p, size_t n);
// The page of most systems, and the block of most file systems.
constexpr size_t PAGE_BYTES = 4096;
// The text held before a write: a file system takes fewer, larger writes
// at less cost, up to about this.
constexpr size_t WRITE_BYTES = size_t{1} << 18;
// Writes the bytes of the whole pages among the n at buf, as putblock
// does, and moves the rest to buf's start, n of them; false when a write
// failed.  A write that starts or ends inside a page of a file costs many
// times one that does not.
bool putpages(FILE *f, unsigned char *buf, size_t &n);

// "runeconv: NAME: " and the message of err (EIO for 0) on standard error.
void complain(const char *name, int err);

// U+FEFF: at the start of a text, its byte-order mark.
constexpr rune BYTE_ORDER_MARK = 0xFEFF;

// Exit statuses.
constexpr int EXIT_CLEAN = 0;
constexpr int EXIT_BAD_INPUT = 1;
constexpr int EXIT_TROUBLE = 2;

// What a step of the command line decided: that the program goes on, or
// that it ends with an exit status.
struct [[nodiscard]] verdict {
	bool ends;
	int status;
};
constexpr verdict GO_ON{false, EXIT_CLEAN};
constexpr verdict exitwith(int status) { return {true, status}; }

// Fills o from the command line; the program ends after --help,
// --version, --list (written to out) or a usage error (reported on
// standard error).
verdict parse(int argc, char **argv, options &o, FILE *out);

}  // namespace runeconv

#endif
