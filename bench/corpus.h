// Benchmark corpora, generated in-process from a fixed seed.
#ifndef RUNEIO_BENCH_CORPUS_H
#define RUNEIO_BENCH_CORPUS_H

#include <string>

namespace runeio::bench {

enum class corpus { ascii, greek_cyrillic, cjk, emoji, mixed, random_bytes, prefixes };

// About size bytes of the kind; the text kinds are valid UTF-8 with words,
// spaces and line breaks.
std::string make(corpus kind, size_t size);

const char *name(corpus kind);

// A corpus in a file of its own, so that each benchmark opens a fresh
// stream on it (a stream keeps the byte or wide orientation it first got).
class corpusfile {
public:
	explicit corpusfile(std::string text);
	corpusfile(const corpusfile &) = delete;
	corpusfile &operator=(const corpusfile &) = delete;
	~corpusfile();
	std::string data;
	std::string path;
};

}  // namespace runeio::bench

#endif
