// runeconv's command line, driven by the tables of modes and policies.
#include <getopt.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "runeconv.h"
#include "runeio_version.h"

namespace runeconv {
namespace {

constexpr rune DEFAULT_REPLACEMENT = 0xFFFD;
constexpr rune FALLBACK_REPLACEMENT = '?';
constexpr rune SURROGATE_FIRST = 0xD800;
constexpr rune SURROGATE_LAST = 0xDFFF;
constexpr size_t MAX_HEX_DIGITS = 6;

// Options with no short form.
enum : int {
	OPT_INVALID = 256,
	OPT_UNENCODABLE,
	OPT_PERBYTE,
	OPT_MAXERRORS,
	OPT_BOM,
	OPT_VERSION,
	OPT_MODE,  // OPT_MODE + i: the mode modes[i]
};

const option fixed[] = {
	{"from", required_argument, nullptr, 'f'},
	{"to", required_argument, nullptr, 't'},
	{"replace", required_argument, nullptr, 'r'},
	{"skip", no_argument, nullptr, 's'},
	{"invalid", required_argument, nullptr, OPT_INVALID},
	{"unencodable", required_argument, nullptr, OPT_UNENCODABLE},
	{"per-byte", no_argument, nullptr, OPT_PERBYTE},
	{"output", required_argument, nullptr, 'o'},
	{"max-errors", required_argument, nullptr, OPT_MAXERRORS},
	{"bom", no_argument, nullptr, OPT_BOM},
	{"list", no_argument, nullptr, 'l'},
	{"help", no_argument, nullptr, 'h'},
	{"version", no_argument, nullptr, OPT_VERSION},
};
const char fixedshort[] = "f:t:r:so:lh";

const char usage[] =
	"Usage: runeconv [-f FROM] [-t TO] [-r RUNE | -s] [-o FILE] [MODE] [FILE...]\n"
	"Convert, check or inspect text in a locale's encoding, character by character.\n"
	"With no FILE, or when FILE is -, read standard input.\n"
	"\n"
	"  -f, --from=NAME          input locale or codeset (default: the environment's)\n"
	"  -t, --to=NAME            output locale or codeset (default: FROM)\n"
	"                           (UTF-16 and UTF-32: byte order from a leading mark\n"
	"                           when reading, a mark written first when writing)\n"
	"  -o, --output=FILE        write to FILE, replacing it only when all went well\n"
	"      --invalid=POLICY     for bytes that form no character (default: replace)\n"
	"      --unencodable=POLICY for characters TO cannot encode (default: replace)\n"
	"  -r, --replace=RUNE       the replacement: U+XXXX, 0xXXXX or one character\n"
	"                           (default: U+FFFD when TO can encode it, else '?')\n"
	"  -s, --skip               drop bad bytes and unencodable characters\n"
	"      --per-byte           one problem per bad byte, not per rejected prefix\n"
	"      --max-errors=N       report at most N problems per file (default 20;\n"
	"                           0: all)\n"
	"      --bom                write U+FEFF first (a Unicode TO only)\n"
	"  -l, --list               list the codesets, their aliases, and the forms\n"
	"                           of locale name\n"
	"  -h, --help               show this help\n"
	"      --version            show the version\n"
	"\n"
	"Modes (default: convert):\n";

const char usage_end[] =
	"\n"
	"Exit status: 0 clean, 1 bad input seen (or stopped at it), 2 trouble (usage,\n"
	"unknown or stateful locale, unreadable file, input that is the output, write\n"
	"error).\n";

// An option as the user wrote it: "--name" or "-c".
struct written {
	char text[32];
};

written as_written(const std::vector<option> &longopts, int longindex, int c)
{
	written w{};
	if (longindex >= 0)
		std::snprintf(w.text, sizeof w.text, "--%s",
		              longopts[static_cast<size_t>(longindex)].name);
	else
		std::snprintf(w.text, sizeof w.text, "-%c", c);
	return w;
}

// A usage error about one option's value: one line, exit status 2.
int badvalue(const char *opt, const char *value, const char *why)
{
	std::fprintf(stderr, "runeconv: %s %s: %s\n", opt, value, why);
	return EXIT_TROUBLE;
}

int fail(const char *fmt, const char *a, const char *b)
{
	std::fputs("runeconv: ", stderr);
	std::fprintf(stderr, fmt, a, b);
	std::fputs("\n", stderr);
	return EXIT_TROUBLE;
}

// One to six hex digits, not counting leading zeros.
bool hexvalue(const char *s, unsigned long *v)
{
	if (*s == '\0')
		return false;
	while (*s == '0' && s[1] != '\0')
		s++;
	size_t n = std::strlen(s);
	if (n > MAX_HEX_DIGITS || std::strspn(s, "0123456789abcdefABCDEF") != n)
		return false;
	*v = std::strtoul(s, nullptr, 16);
	return true;
}

// U+XXXX, 0xXXXX, or exactly one character in the environment's encoding.
bool replacement(const char *s, unsigned long *v)
{
	if ((s[0] == 'U' || s[0] == 'u') && s[1] == '+')
		return hexvalue(s + 2, v);
	if (s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
		return hexvalue(s + 2, v);
	const runelocale *rl = findrunelocale("");
	if (rl == nullptr)
		rl = findrunelocale("C");
	size_t n = std::strlen(s);
	if (n == 0)
		return false;
	const unsigned char *end = nullptr;
	rune r = rl->decoderune(reinterpret_cast<const unsigned char *>(s), n, &end);
	if (r == rl->badrune || r < 0)
		return false;
	*v = static_cast<unsigned long>(r);
	return true;
}

bool scalar(unsigned long v)
{
	return v <= RUNE_UNICODE_MAX && (v < SURROGATE_FIRST || v > SURROGATE_LAST);
}

bool encodes(const runelocale *rl, const char *text)
{
	for (; *text != '\0'; text++)
		if (!encodable(rl, static_cast<unsigned char>(*text)))
			return false;
	return true;
}

int policyvalue(const char *opt, const char *value, bool forinvalid, const policy **p)
{
	const policy *found = findpolicy(value);
	if (found != nullptr && (found->forinvalid || !forinvalid)) {
		*p = found;
		return -1;
	}
	std::string why = "unknown policy; give one of ";
	const char *sep = "";
	for (const policy &pn : policies)
		if (pn.forinvalid || !forinvalid) {
			why += sep;
			why += pn.name;
			sep = ", ";
		}
	return badvalue(opt, value, why.c_str());
}

int countvalue(const char *opt, const char *value, unsigned long long *n)
{
	char *end = nullptr;
	errno = 0;
	if (std::strspn(value, "0123456789") == std::strlen(value) && *value != '\0') {
		*n = std::strtoull(value, &end, 10);
		if (errno == 0)
			return -1;
	}
	return badvalue(opt, value, "give a number of problems, 0 for all");
}

const char STATEFUL[] = "stateful encoding, not supported";

// The records a -f or -t name chooses: for a name whose byte order a
// byte-order mark chooses (UTF-16), the order read without a mark in *rl
// and the other in *other; else the record, and null in *other.  A usage
// error for a name the library refuses.
int codesetvalue(const char *opt, const char *name, const runelocale **rl, const runelocale **other)
{
	*rl = findbomrunelocale(name, other);
	if (*rl != nullptr)
		return -1;
	*other = nullptr;
	*rl = findrunelocale(name);
	if (*rl != nullptr)
		return -1;
	return badvalue(opt, name, errno == ENOTSUP ? STATEFUL : "unknown locale or codeset");
}

// The environment's locale, which findrunelocale refused with err, named
// by the variable that gave it.
int unknownenv(int err)
{
	for (const char *var : {"LC_ALL", "LC_CTYPE", "LANG"}) {
		const char *v = std::getenv(var);
		if (v == nullptr || *v == '\0')
			continue;
		if (err == ENOTSUP) {
			std::fprintf(stderr, "runeconv: %s=%s: %s\n", var, v, STATEFUL);
			return EXIT_TROUBLE;
		}
		const char *dot = std::strchr(v, '.');
		if (dot == nullptr)
			return fail("%s=%s: unknown locale; name one with -f", var, v);
		std::string codeset(dot + 1, std::strcspn(dot + 1, "@"));
		std::fprintf(stderr, "runeconv: %s=%s: unknown codeset \"%s\"\n", var, v,
		             codeset.c_str());
		return EXIT_TROUBLE;
	}
	return fail("%s%s", "the environment's locale is unknown; name one with -f", "");
}

// Whether TO can write what each policy in use writes; a usage error if not.
int policiesfit(const options &o, const written &repl)
{
	for (const policy *p : {o.invalid, o.unencodable}) {
		if (!encodes(o.to, p->text))
			return fail("%s cannot encode the text of policy %s", o.to->codeset,
			            p->name);
		if (p->replaces && !encodable(o.to, o.replacement)) {
			char code[16];
			std::snprintf(code, sizeof code, "U+%04X",
			              static_cast<unsigned>(o.replacement));
			std::fprintf(stderr, "runeconv: %s %s: %s cannot encode it\n", repl.text,
			             code, o.to->codeset);
			return EXIT_TROUBLE;
		}
	}
	if (o.bom && !encodable(o.to, BYTE_ORDER_MARK))
		return fail("--bom: %s cannot encode U+FEFF%s", o.to->codeset, "");
	if (o.bom && !encodable(o.to, RUNE_UNICODE_MAX))
		return fail("--bom: %s is not a Unicode encoding%s", o.to->codeset, "");
	return -1;
}

int output(const char *opt, const char *file)
{
	struct stat st;
	if (stat(file, &st) == 0 && S_ISDIR(st.st_mode))
		return badvalue(opt, file, "Is a directory");
	return -1;
}

int help(FILE *out)
{
	std::fputs(usage, out);
	for (const mode &m : modes) {
		char opt[48];
		if (m.flag != 0)
			std::snprintf(opt, sizeof opt, "-%c, --%s", m.flag, m.name);
		else
			std::snprintf(opt, sizeof opt, "    (none)");
		std::fprintf(out, "  %-25s%s\n", opt, m.help);
	}
	std::fputs("\nPolicies:\n", out);
	for (const policy &p : policies)
		std::fprintf(out, "  %-25s%s\n", p.name, p.help);
	std::fputs(usage_end, out);
	return EXIT_CLEAN;
}

// The library's records by codeset name, each with its aliases, and the
// forms of locale name that choose one.
int list(FILE *out)
{
	constexpr int NAME_WIDTH = 12;
	for (const runelocale *const *rl = runelocales; *rl != nullptr; rl++) {
		const char *const *alias = runealiases(*rl);
		if (alias == nullptr || *alias == nullptr) {
			std::fprintf(out, "%s\n", (*rl)->codeset);
			continue;
		}
		std::fprintf(out, "%-*s %s", NAME_WIDTH, (*rl)->codeset, *alias);
		while (*++alias != nullptr)
			std::fprintf(out, ", %s", *alias);
		std::fputs("\n", out);
	}
	std::fputs("LL_TT.CODESET[@MOD]   a locale name: the record of CODESET (C.UTF-8)\n"
	           "\"\"                    the environment's locale: LC_ALL, LC_CTYPE or LANG\n",
	           out);
	return EXIT_CLEAN;
}

}  // namespace

int parse(int argc, char **argv, options &o, FILE *out)
{
	std::vector<option> longopts(std::begin(fixed), std::end(fixed));
	std::string shortopts = fixedshort;
	for (size_t i = 0; i < modes.size(); i++) {
		if (modes[i].flag == 0)
			continue;
		longopts.push_back(
			{modes[i].name, no_argument, nullptr, OPT_MODE + static_cast<int>(i)});
		shortopts += modes[i].flag;
	}
	longopts.push_back({nullptr, 0, nullptr, 0});
	// getopt_long reports its errors naming the program by argv[0].
	std::vector<char *> args(argv, argv + argc);
	std::string progname = "runeconv";
	if (!args.empty())
		args[0] = progname.data();

	const char *from = "";
	const char *to = nullptr;
	const char *repl = nullptr;
	written replopt{}, skipopt{}, modeopt{};
	const runelocale *toother = nullptr;
	unsigned long value = 0;
	o.act = &modes[0];
	o.invalid = o.unencodable = &policies[0];

	opterr = 1;
	optind = 0;
	for (;;) {
		int longindex = -1;
		int c = getopt_long(argc, args.data(), shortopts.c_str(), longopts.data(),
		                    &longindex);
		if (c == -1)
			break;
		written w = as_written(longopts, longindex, c);
		for (size_t i = 0; i < modes.size() && longindex < 0; i++)
			if (modes[i].flag != 0 && c == modes[i].flag)
				c = OPT_MODE + static_cast<int>(i);
		int status = -1;
		switch (c) {
		case 'f':
			from = optarg;
			if (*from != '\0')
				status = codesetvalue(w.text, from, &o.from, &o.fromother);
			break;
		case 't':
			to = optarg;
			status = codesetvalue(w.text, to, &o.to, &toother);
			break;
		case 'r':
			repl = optarg;
			replopt = w;
			o.invalid = o.unencodable = findpolicy("replace");
			if (!replacement(repl, &value))
				status = badvalue(w.text, repl,
				                  "give U+XXXX or 0xXXXX (one to six hex digits) "
				                  "or one character");
			else if (!scalar(value))
				status = badvalue(w.text, repl, "not a Unicode scalar value");
			o.replacement = static_cast<rune>(value);
			break;
		case 's':
			skipopt = w;
			o.invalid = o.unencodable = findpolicy("skip");
			break;
		case OPT_INVALID:
			status = policyvalue(w.text, optarg, true, &o.invalid);
			break;
		case OPT_UNENCODABLE:
			status = policyvalue(w.text, optarg, false, &o.unencodable);
			break;
		case OPT_PERBYTE:
			o.perbyte = true;
			break;
		case 'o':
			o.output = optarg;
			status = output(w.text, optarg);
			break;
		case OPT_MAXERRORS:
			status = countvalue(w.text, optarg, &o.maxerrors);
			break;
		case OPT_BOM:
			o.bom = true;
			break;
		case 'l':
			return list(out);
		case 'h':
			return help(out);
		case OPT_VERSION:
			std::fputs("runeconv (runeio) " RUNEIO_VERSION_STRING "\n", out);
			return EXIT_CLEAN;
		default:
			if (c >= OPT_MODE && c < OPT_MODE + static_cast<int>(modes.size())) {
				const mode *m = &modes[static_cast<size_t>(c - OPT_MODE)];
				if (o.act != &modes[0] && o.act != m)
					return fail("%s and %s exclude each other", modeopt.text,
					            w.text);
				o.act = m;
				modeopt = w;
				break;
			}
			std::fputs("Try 'runeconv --help' for more information.\n", stderr);
			return EXIT_TROUBLE;
		}
		if (status >= 0)
			return status;
	}
	if (repl != nullptr && skipopt.text[0] != '\0')
		return fail("%s and %s exclude each other", replopt.text, skipopt.text);

	if (*from == '\0') {
		o.fromother = nullptr;
		o.from = findrunelocale(from);
		if (o.from == nullptr)
			return unknownenv(errno);
	}
	if (to == nullptr) {
		o.to = o.from;
		toother = o.fromother;
	}
	// A TO whose byte order a mark would tell (UTF-16) is written with one.
	o.bom = o.bom || toother != nullptr;
	if (repl == nullptr) {
		o.replacement = encodable(o.to, DEFAULT_REPLACEMENT) ? DEFAULT_REPLACEMENT
		                                                     : FALLBACK_REPLACEMENT;
		std::snprintf(replopt.text, sizeof replopt.text, "the replacement");
	}
	if (int status = policiesfit(o, replopt); status >= 0)
		return status;

	for (int i = optind; i < argc; i++)
		o.files.push_back(args[static_cast<size_t>(i)]);
	if (o.files.empty())
		o.files.push_back("-");
	return -1;
}

}  // namespace runeconv
