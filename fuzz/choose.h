// How a fuzz target turns bytes of its input into choices: the records it
// runs under, and how its streams are buffered, so that reads cross stdio's
// buffer refills, where ungetc needs the stream's backup area.
//
// A record is chosen by a value v of CHOICE_BYTES bytes: slot v % n of a
// list of n records, the target's own record (when it has one) first, then
// the target's records (runelocales[], unless it narrows them), so that
// random input reaches every record as soon as it is listed.  A seed kept
// in the corpus begins with lines that fix the list it was found with:
//   #records 57             n, the length of the list then
//   #record 2 UTF-8         slot 2 is the record whose codeset is UTF-8
// so that it keeps its records however runelocales[] grows.  The replay
// (strict) fails loudly on a seed that names a record which is gone,
// chooses a slot it does not name, or names none; libFuzzer, mutating a
// header into one of these, goes on with the target's whole list.  (A
// seed naming a codeset that the build left out is not replayed at all.)
#ifndef RUNEIO_FUZZ_CHOOSE_H
#define RUNEIO_FUZZ_CHOOSE_H

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "check.h"
#include "runelocale.h"

namespace fuzz {

// The bytes of a record choice, least significant first.
constexpr size_t CHOICE_BYTES = 2;

inline uint16_t choice(const uint8_t *p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Set by the replaying program, where a seed that cannot keep its records
// is a failure; seed names the input in its message.
inline bool strict = false;
inline const char *seed = "input";

// The records of a NULL-ended list.
inline std::vector<const runelocale *> listed(const runelocale *const *list)
{
	std::vector<const runelocale *> v;
	for (size_t i = 0; list[i] != nullptr; i++)
		v.push_back(list[i]);
	return v;
}

inline const std::vector<const runelocale *> &builtin()
{
	static const std::vector<const runelocale *> all = listed(runelocales);
	return all;
}

struct slot {
	size_t index;
	const runelocale *rl;
};

// What the current input chooses from, and what it has chosen.
struct choices {
	const runelocale *own = nullptr;
	const std::vector<const runelocale *> *list = &builtin();
	size_t slots = 0;  // n: the header's, or the length of the list
	bool header = false;
	size_t skipped = 0;  // the bytes of the header
	std::vector<slot> named;
	std::vector<slot> chosen;

	size_t length() const { return (own != nullptr ? 1 : 0) + list->size(); }
	const runelocale *at(size_t i) const
	{
		if (own == nullptr)
			return (*list)[i];
		return i == 0 ? own : (*list)[i - 1];
	}
	const runelocale *find(std::string_view name) const
	{
		for (size_t i = 0; i < length(); i++)
			if (name == at(i)->codeset)
				return at(i);
		return nullptr;
	}
};

inline choices current;

// A seed that cannot keep its records: fatal when replaying, else false.
__attribute__((format(printf, 1, 2))) inline bool refuse(const char *fmt, ...)
{
	if (!strict)
		return false;
	std::fprintf(stderr, "fuzz: %s ", seed);
	va_list ap;
	va_start(ap, fmt);
	std::vfprintf(stderr, fmt, ap);
	va_end(ap);
	std::fputc('\n', stderr);
	std::exit(EXIT_FAILURE);
}

// Takes the header line "#key value\n" off the front of s.
inline bool line(std::string_view &s, std::string_view key, std::string_view *value)
{
	size_t nl = s.find('\n');
	if (s.substr(0, key.size()) != key || nl == std::string_view::npos)
		return false;
	*value = s.substr(key.size(), nl - key.size());
	s.remove_prefix(nl + 1);
	return true;
}

// Takes the leading number off s, and the space after it.
inline bool number(std::string_view &s, size_t *n)
{
	auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *n);
	if (ec != std::errc{} || end == s.data())
		return false;
	s.remove_prefix(static_cast<size_t>(end - s.data()));
	if (!s.empty() && s.front() == ' ')
		s.remove_prefix(1);
	return true;
}

// Reads a seed's header into c; false, with c as it was, on a bad one.
inline bool header(std::string_view &s, choices &c)
{
	std::string_view v;
	size_t n = 0;
	if (!line(s, "#records ", &v) || !number(v, &n) || !v.empty() || n == 0)
		return refuse("has no good \"#records N\" line");
	std::vector<slot> named;
	while (line(s, "#record ", &v)) {
		size_t i = 0;
		if (!number(v, &i) || i >= n)
			return refuse("has a bad line: #record %.*s", static_cast<int>(v.size()),
			              v.data());
		const runelocale *rl = c.find(v);
		if (rl == nullptr)
			return refuse("names a record that is not there: %.*s",
			              static_cast<int>(v.size()), v.data());
		named.push_back({i, rl});
	}
	c.slots = n, c.header = true, c.named = std::move(named);
	return true;
}

// Starts an input that chooses from own, then list: takes its header, if
// it has one, off the front of data.
inline void begin(const uint8_t *&data, size_t &size, const runelocale *own = nullptr,
                  const std::vector<const runelocale *> &list = builtin())
{
	current = choices{own, &list, 0, false, 0, {}, {}};
	current.slots = current.length();
	std::string_view s(reinterpret_cast<const char *>(data), size);
	if (s.substr(0, 1) == "#" && header(s, current)) {
		current.skipped = size - s.size();
		data += current.skipped;
		size = s.size();
	}
}

// The record v chooses.
inline const runelocale *record(uint16_t v)
{
	choices &c = current;
	size_t i = v % c.slots;
	if (!c.header)
		refuse("names none of the records it chooses: name them with --name");
	auto named = std::find_if(c.named.begin(), c.named.end(),
	                          [i](const slot &s) { return s.index == i; });
	if (c.header && named == c.named.end()) {
		refuse("chooses slot %zu, which it does not name", i);
		i = v % c.length();
	}
	slot s = named != c.named.end() ? *named : slot{i, c.at(i)};
	c.chosen.push_back(s);
	return s.rl;
}

// The largest tiny buffer: a few bytes, so a rune's bytes straddle refills.
constexpr size_t TINY_BUFFER = 8;

// Takes an open stream and buffers it as b chooses: b % 3 is 0 for stdio's
// own buffer, 1 for a buffer of 1 to TINY_BUFFER bytes, 2 for none.
class stream {
public:
	stream(FILE *f, uint8_t b) : f_(f)
	{
		FUZZ_CHECK(f_ != nullptr);
		if (b % 3 == 1)
			FUZZ_CHECK(std::setvbuf(f_, tiny_, _IOFBF, 1 + b / 3 % TINY_BUFFER) == 0);
		else if (b % 3 == 2)
			FUZZ_CHECK(std::setvbuf(f_, nullptr, _IONBF, 0) == 0);
	}
	stream(const stream &) = delete;
	stream &operator=(const stream &) = delete;
	~stream() { std::fclose(f_); }
	operator FILE *() const { return f_; }

private:
	char tiny_[TINY_BUFFER] = {};
	FILE *f_;
};

}  // namespace fuzz

#endif
