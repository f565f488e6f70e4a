// runeconv's command line.
#include <getopt.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "runeconv.h"

#ifndef RUNEIO_VERSION
#define RUNEIO_VERSION "unknown"
#endif

namespace runeconv {
namespace {

constexpr rune DEFAULT_REPLACEMENT = 0xFFFD;
constexpr rune FALLBACK_REPLACEMENT = '?';

const char usage[] = "Usage: runeconv [-f FROM] [-t TO] [-r RUNE | -s] [-c | -x | -n] [FILE...]\n";

const char help[] =
	"Convert, check or inspect text in a locale's encoding, character by character.\n"
	"With no FILE, or when FILE is -, read standard input.\n"
	"\n"
	"  -f, --from=NAME     input locale or codeset (default: the environment's)\n"
	"  -t, --to=NAME       output locale or codeset (default: FROM)\n"
	"  -r, --replace=RUNE  replace bad bytes and unencodable characters with RUNE,\n"
	"                      given as U+XXXX, 0xXXXX or one character\n"
	"                      (default: U+FFFD when TO can encode it, else '?')\n"
	"  -s, --skip          drop bad bytes and unencodable characters\n"
	"  -c, --check         write nothing; report each bad byte and its offset\n"
	"  -x, --dump          one line per character or bad byte: offset, bytes, value\n"
	"  -n, --count         count characters, bad bytes, lines and bytes\n"
	"  -l, --list          list the locale and codeset names known\n"
	"  -h, --help          show this help\n"
	"      --version       show the version\n"
	"\n"
	"Exit status: 0 clean, 1 bad input seen, 2 trouble (usage, unknown locale,\n"
	"unreadable file, write error).\n";

// The names -l lists; every one of them is accepted by findrunelocale.
const char *const listed[][2] = {
	{"C", "every byte is the character of the same value"},
	{"POSIX", "the same as C"},
	{"UTF-8", "strict UTF-8 (also UTF8, in any case)"},
	{"LL_TT.CODESET[@MOD]", "a locale name with either codeset: C.UTF-8, en_US.UTF-8"},
	{"\"\"", "the environment's locale: LC_ALL, LC_CTYPE or LANG"},
};

const option longopts[] = {
	{"from", required_argument, nullptr, 'f'},
	{"to", required_argument, nullptr, 't'},
	{"replace", required_argument, nullptr, 'r'},
	{"skip", no_argument, nullptr, 's'},
	{"check", no_argument, nullptr, 'c'},
	{"dump", no_argument, nullptr, 'x'},
	{"count", no_argument, nullptr, 'n'},
	{"list", no_argument, nullptr, 'l'},
	{"help", no_argument, nullptr, 'h'},
	{"version", no_argument, nullptr, 'V'},
	{nullptr, 0, nullptr, 0},
};

int fail(FILE *err, const char *fmt, const char *arg)
{
	std::fputs("runeconv: ", err);
	std::fprintf(err, fmt, arg);
	std::fputs("\nTry 'runeconv --help' for more information.\n", err);
	return EXIT_TROUBLE;
}

bool hexvalue(const char *s, rune *r)
{
	if (*s == '\0' || std::strlen(s) > 8)
		return false;
	char *end = nullptr;
	errno = 0;
	unsigned long v = std::strtoul(s, &end, 16);
	if (errno != 0 || *end != '\0' || *s == '-' || *s == '+' || v > INT32_MAX)
		return false;
	*r = static_cast<rune>(v);
	return true;
}

// U+XXXX, 0xXXXX, or one character in the environment's encoding.
bool replacement(const char *s, rune *r)
{
	if ((s[0] == 'U' || s[0] == 'u') && s[1] == '+')
		return hexvalue(s + 2, r);
	if (s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
		return hexvalue(s + 2, r);
	const runelocale *rl = findrunelocale("");
	if (rl == nullptr)
		rl = findrunelocale("C");
	size_t n = std::strlen(s);
	if (n == 0)
		return false;
	const unsigned char *end = nullptr;
	*r = rl->decoderune(reinterpret_cast<const unsigned char *>(s), n, &end);
	return *r != rl->badrune;
}

int list(FILE *out)
{
	for (const auto &l : listed)
		std::fprintf(out, "%-22s%s\n", l[0], l[1]);
	return EXIT_CLEAN;
}

}  // namespace

int parse(int argc, char **argv, options &o, FILE *out, FILE *err)
{
	const char *from = "";
	const char *to = nullptr;
	const char *repl = nullptr;
	int actions = 0;

	opterr = 0;
	optind = 0;
	for (int c; (c = getopt_long(argc, argv, ":f:t:r:scxnlh", longopts, nullptr)) != -1;) {
		switch (c) {
		case 'f':
			from = optarg;
			break;
		case 't':
			to = optarg;
			break;
		case 'r':
			repl = optarg;
			break;
		case 's':
			o.skip = true;
			break;
		case 'c':
			o.act = action::check;
			actions++;
			break;
		case 'x':
			o.act = action::dump;
			actions++;
			break;
		case 'n':
			o.act = action::count;
			actions++;
			break;
		case 'l':
			return list(out);
		case 'h':
			std::fputs(usage, out);
			std::fputs(help, out);
			return EXIT_CLEAN;
		case 'V':
			std::fputs("runeconv (runeio) " RUNEIO_VERSION "\n", out);
			return EXIT_CLEAN;
		case ':':
			return fail(err, "option '%s' needs a value", argv[optind - 1]);
		default:
			if (optopt != 0) {
				const char opt[] = {'-', static_cast<char>(optopt), '\0'};
				return fail(err, "unknown option '%s'", opt);
			}
			return fail(err, "unknown option '%s'", argv[optind - 1]);
		}
	}
	if (actions > 1)
		return fail(err, "%s", "-c, -x and -n exclude each other");
	if (o.skip && repl != nullptr)
		return fail(err, "%s", "-r and -s exclude each other");

	o.from = findrunelocale(from);
	if (o.from == nullptr)
		return *from != '\0' ? fail(err, "unknown locale '%s'", from)
		                     : fail(err, "%s",
		                            "the environment's locale (LC_ALL, LC_CTYPE, LANG) is "
		                            "unknown; name one with -f");
	o.to = to != nullptr ? findrunelocale(to) : o.from;
	if (o.to == nullptr)
		return fail(err, "unknown locale '%s'", to);

	if (repl == nullptr)
		o.replacement = encodable(o.to, DEFAULT_REPLACEMENT) ? DEFAULT_REPLACEMENT
		                                                     : FALLBACK_REPLACEMENT;
	else if (!replacement(repl, &o.replacement))
		return fail(err, "bad replacement '%s': give U+XXXX, 0xXXXX or one character",
		            repl);
	else if (!encodable(o.to, o.replacement))
		return fail(err, "the replacement '%s' cannot be encoded in the output locale",
		            repl);

	for (int i = optind; i < argc; i++)
		o.files.push_back(argv[i]);
	if (o.files.empty())
		o.files.push_back("-");
	return -1;
}

}  // namespace runeconv
