// The host's converter, glibc iconv(3), as a test oracle: one sequence or
// one code point at a time, each conversion on its own (flushed, then the
// converter reset).
#ifndef RUNEIO_TESTS_CONVERTER_H
#define RUNEIO_TESTS_CONVERTER_H

#include <iconv.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "support.h"

namespace runeio::test {

// UTF-32 in the host's order, which wchar_t holds here.
inline const char *const UNICODE_NAME = "WCHAR_T";

class converter {
public:
	// What the converter makes of bytes offered alone.
	enum verdict { MAPPED, INCOMPLETE, ILLEGAL };
	struct decoded {
		verdict v;
		rune r;  // when MAPPED
	};

	converter(const char *to, const char *from) : cd_(iconv_open(to, from)) {}
	converter(const converter &) = delete;
	converter &operator=(const converter &) = delete;
	~converter()
	{
		if (ok())
			iconv_close(cd_);
	}
	bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

	// MAPPED when the bytes convert, with no error, to exactly one code
	// point; INCOMPLETE when the converter wants more bytes.
	decoded decode(const bytes &s)
	{
		wchar_t out[8];
		size_t outlen = sizeof out;
		int err = convert(s.data(), s.size(), out, outlen);
		if (err == EINVAL)
			return {INCOMPLETE, 0};
		if (err != 0 || outlen != sizeof out[0])
			return {ILLEGAL, 0};
		return {MAPPED, static_cast<rune>(out[0])};
	}

	// The bytes for one code point alone, or nothing.
	std::optional<bytes> encode(rune r)
	{
		auto w = static_cast<wchar_t>(r);
		unsigned char out[16];
		size_t outlen = sizeof out;
		if (convert(&w, sizeof w, out, outlen) != 0)
			return std::nullopt;
		return bytes(out, outlen);
	}

	// A whole text converted, or nothing when any of it fails.  A byte
	// may stand for four code points.
	std::optional<std::string> text(const std::string &s)
	{
		std::string out(16 * s.size() + 16, '\0');
		size_t outlen = out.size();
		if (convert(s.data(), s.size(), out.data(), outlen) != 0)
			return std::nullopt;
		out.resize(outlen);
		return out;
	}

private:
	// Converts the inlen bytes at in into out, which holds outlen bytes,
	// flushes, and resets the converter; sets outlen to the bytes written.
	// Returns 0, or iconv's errno.
	int convert(const void *in, size_t inlen, void *out, size_t &outlen)
	{
		auto *ip = const_cast<char *>(static_cast<const char *>(in));
		auto *op = static_cast<char *>(out);
		size_t outleft = outlen;
		int err = 0;
		if (iconv(cd_, &ip, &inlen, &op, &outleft) == static_cast<size_t>(-1) ||
		    iconv(cd_, nullptr, nullptr, &op, &outleft) == static_cast<size_t>(-1))
			err = errno;
		iconv(cd_, nullptr, nullptr, nullptr, nullptr);
		outlen -= outleft;
		return err;
	}

	iconv_t cd_;
};

// The converter's name for a record: its codeset name or the first alias
// the converter knows; nullptr when it knows none.
inline const char *convertername(const runelocale *rl)
{
	std::vector<const char *> names{rl->codeset};
	if (const char *const *a = runealiases(rl))
		for (; *a != nullptr; a++)
			names.push_back(*a);
	for (const char *n : names)
		if (converter(UNICODE_NAME, n).ok())
			return n;
	return nullptr;
}

}  // namespace runeio::test

#endif
