/*
 * Builds each benchmark text in memory by appending to one string until it reaches a target
 * length, then keeps it both there and in a temporary file. The text kinds go through a word
 * generator that hands single code points to a UTF-8 encoder; the other two append raw bytes. A
 * fresh generator with a constant seed on every call makes equal arguments give equal text.
 */
#include "corpus.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <utility>

#include <stdlib.h>

namespace runeio::bench {
namespace {

// Shifts bind tighter than |, so U+03B1 gives 0xC0 | 0x0E = 0xCE, then 0x80 | 0x31 = 0xB1.
// Surrogates are not checked for; the ranges passed here hold none.
void put(std::string &s, char32_t c)
{
	if (c < 0x80) {
		s += static_cast<char>(c);
	} else if (c < 0x800) {
		s += static_cast<char>(0xC0 | c >> 6);
		s += static_cast<char>(0x80 | (c & 0x3F));
	} else if (c < 0x10000) {
		s += static_cast<char>(0xE0 | c >> 12);
		s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
		s += static_cast<char>(0x80 | (c & 0x3F));
	} else {
		s += static_cast<char>(0xF0 | c >> 18);
		s += static_cast<char>(0x80 | (c >> 12 & 0x3F));
		s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
		s += static_cast<char>(0x80 | (c & 0x3F));
	}
}

// Letters drawn from [lo, hi], in words of 2 to 9 with spaces and newlines.
void words(std::string &s, std::mt19937 &gen, char32_t lo, char32_t hi, size_t size)
{
	std::uniform_int_distribution<char32_t> letter(lo, hi);
	std::uniform_int_distribution<int> len(2, 9), brk(0, 11);
	while (s.size() < size) {
		for (int n = len(gen); n > 0; n--)
			put(s, letter(gen));
		s += brk(gen) == 0 ? '\n' : ' ';
	}
}

}  // namespace

std::string make(corpus kind, size_t size)
{
	std::mt19937 gen(20261231);
	std::string s;
	s.reserve(size + 8);
	switch (kind) {
	case corpus::ascii:
		words(s, gen, 'a', 'z', size);
		break;
	case corpus::greek_cyrillic:
		while (s.size() < size) {
			words(s, gen, 0x3B1, 0x3C9, s.size() + 64);  // Greek small letters
			words(s, gen, 0x430, 0x44F, s.size() + 64);  // Cyrillic small letters
		}
		break;
	case corpus::cjk:
		words(s, gen, 0x4E00, 0x9FFF, size);
		break;
	case corpus::emoji:
		words(s, gen, 0x1F300, 0x1F64F, size);
		break;
	case corpus::mixed:
		// Mostly ASCII, as real text is, with runs of the other scripts.
		while (s.size() < size) {
			words(s, gen, 'a', 'z', s.size() + 200);
			words(s, gen, 0x430, 0x44F, s.size() + 40);
			words(s, gen, 0x4E00, 0x9FFF, s.size() + 30);
			// This adds exactly one word, as two four-byte letters and a separator already make 9
			// bytes.
			words(s, gen, 0x1F300, 0x1F64F, s.size() + 8);
		}
		break;
	case corpus::random_bytes: {
		std::uniform_int_distribution<int> byte(0, 255);
		while (s.size() < size)
			s += static_cast<char>(byte(gen));
		break;
	}
	case corpus::prefixes:
		// Proper prefixes cut by the next: every byte is read again.
		while (s.size() < size)
			s += "\xF0\x90\x80";
		break;
	}
	return s;
}

const char *name(corpus kind)
{
	switch (kind) {
	case corpus::ascii:
		return "ascii";
	case corpus::greek_cyrillic:
		return "greek_cyrillic";
	case corpus::cjk:
		return "cjk";
	case corpus::emoji:
		return "emoji";
	case corpus::mixed:
		return "mixed";
	case corpus::random_bytes:
		return "random";
	case corpus::prefixes:
		return "prefixes";
	}
	return "?";
}

corpusfile::corpusfile(std::string text) : data(std::move(text))
{
	// mkstemp writes the chosen name over the X's, so this must be a writable array, copied to
	// path only afterwards.
	char tmpl[] = "/tmp/runeio_bench.XXXXXX";
	int fd = mkstemp(tmpl);
	if (fd < 0)
		std::abort();
	path = tmpl;
	FILE *f = fdopen(fd, "w");
	if (f == nullptr || std::fwrite(data.data(), 1, data.size(), f) != data.size() ||
	    std::fclose(f) != 0)
		std::abort();
}

corpusfile::~corpusfile() { std::remove(path.c_str()); }

}  // namespace runeio::bench
