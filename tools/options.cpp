// runeconv's command line, driven by the tables of modes and policies.
#include <getopt.h>
#include <sys/stat.h>

#include <cerrno>
#include <clocale>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

#include <strings.h>

#include "runeconv.h"
#include "runeio_version.h"

namespace runeconv {
namespace {

constexpr rune DEFAULT_REPLACEMENT = 0xFFFD;
constexpr rune FALLBACK_REPLACEMENT = '?';
constexpr rune SURROGATE_FIRST = 0xD800;
constexpr rune SURROGATE_LAST = 0xDFFF;
constexpr size_t MAX_HEX_DIGITS = 6;

const char usage[] =
	"Usage: runeconv [-f FROM] [-t TO] [-r RUNE | -s] [-o FILE] [MODE] [FILE...]\n"
	"Convert, check or inspect text in a locale's encoding, character by character.\n"
	"With no FILE, or when FILE is -, read standard input.\n"
	"\n";

const char usage_end[] =
	"\n"
	"Examples:\n"
	"  runeconv -f SHIFT_JIS notes.sjis     show Shift_JIS text in the terminal's codeset\n"
	"  LANG=en_US.CP1252 runeconv -f UTF-8 -c notes.txt\n"
	"                                       report what CP1252 cannot encode\n"
	"  runeconv -f UTF-8 -t CP1252 -o notes.txt notes.txt\n"
	"                                       convert in place\n"
	"\n"
	"Exit status: 0 clean, 1 bad input seen (or stopped at it), 2 trouble (usage,\n"
	"unknown or refused stateful locale, unreadable file, input that is the output,\n"
	"-f auto could not tell, write error).\n";

// An option as the user wrote it: "--name" or "-c".
struct written {
	char text[32];
};

// A usage error: one line after "runeconv: ", exit status 2.  C's
// variadic, so that the compiler checks the arguments against fmt.
// NOLINTNEXTLINE(cert-dcl50-cpp)
[[gnu::format(printf, 1, 2)]] verdict usageerror(const char *fmt, ...)
{
	std::va_list ap;
	va_start(ap, fmt);
	std::fputs("runeconv: ", stderr);
	std::vfprintf(stderr, fmt, ap);
	std::fputs("\n", stderr);
	va_end(ap);
	return exitwith(EXIT_TROUBLE);
}

// A usage error about one option's value.
verdict badvalue(const char *opt, const char *value, const char *why)
{
	return usageerror("%s %s: %s", opt, value, why);
}

// The command line as read so far.  The names in it are looked up once
// it is all read (resolve), so that the last -f or -t given counts.
struct given {
	options &o;
	FILE *out;                   // for --help, --list and --version
	const char *from = "";       // -f NAME; "": the environment's
	std::string fromname{};      // -f NAME without iconv's suffixes
	const char *to = "";         // -t NAME; "": the environment's
	std::string toname{};        // -t NAME without iconv's suffixes
	const char *repl = nullptr;  // -r RUNE
	written fromopt{}, toopt{}, replopt{}, skipopt{}, modeopt{};
};

// An option met on the command line: its long name, the option as
// written, and its value (null for an option that takes none).
struct met {
	const char *name;
	written as;
	const char *value;
};

// A command-line option: its long name, its short form (0: none), its
// value, its help, and what it does.
struct optiondef {
	const char *name;
	char flag;
	const char *value;  // its value's name in the help; null for none
	const char *help;   // its lines in the help
	verdict (*handle)(given &, const met &);
};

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

bool hexprefixed(const char *s)
{
	return ((s[0] == 'U' || s[0] == 'u') && s[1] == '+') ||
	       (s[0] == '0' && (s[1] == 'x' || s[1] == 'X'));
}

// Exactly one character in rl's encoding.
bool character(const char *s, const runelocale *rl, unsigned long *v)
{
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

verdict policyvalue(const met &m, bool forinvalid, const policy **p)
{
	const policy *found = findpolicy(m.value);
	if (found != nullptr && (found->forinvalid || !forinvalid)) {
		*p = found;
		return GO_ON;
	}
	std::string why = "unknown policy; give one of ";
	const char *sep = "";
	for (const policy &pn : policies)
		if (pn.forinvalid || !forinvalid) {
			why += sep;
			why += pn.name;
			sep = ", ";
		}
	return badvalue(m.as.text, m.value, why.c_str());
}

const char STATEFUL[] = "stateful encoding, not supported";
const char AUTO[] = "auto";  // -f auto

// The environment's locale: the LC_CTYPE name the library reads, the
// variable that gave it (null when none did), whether it is none, or C or
// POSIX, and its record (null when the library refused the name, with
// errno's value in err).
struct environment {
	const char *name;
	const char *var;
	bool plain;
	const runelocale *rl;
	int err;
};

// The tool's codeset where the environment names no locale, or C or
// POSIX: text today is UTF-8, and so modern tools read the C locale.
// (-f C still names the byte-transparent record.)
constexpr char PLAIN_CODESET[] = "UTF-8";

environment envlocale()
{
	environment env{};
	env.name = runelocalename(&env.var);
	env.plain = env.var == nullptr || std::strcmp(env.name, "C") == 0 ||
	            std::strcmp(env.name, "POSIX") == 0;
	errno = 0;
	env.rl = findrunelocale(env.plain ? PLAIN_CODESET : env.name);
	env.err = errno;
	return env;
}

// The transliterations of the environment's locale, which iconv's
// //TRANSLIT consults there: the C library's table for its LC_CTYPE,
// read through a locale object of its own, which the run keeps (the
// table is its data), so that nothing else of the tool follows the
// locale.  The library's own, C.UTF-8's, where the environment names no
// locale, or C or POSIX (read as C.UTF-8 is, as the codeset is), or one
// that is not generated here, or where the C library shows none.
runetranslit envtranslit(const environment &env)
{
	runetranslit t = builtintranslit;
	if (env.plain)
		return t;
	static const locale_t kept = newlocale(LC_CTYPE_MASK, "", nullptr);
	if (kept == nullptr)
		return t;
	locale_t was = uselocale(kept);
	(void)localetranslit(&t);
	uselocale(was);
	return t;
}

// The environment's locale refused, named by the variable that gave it.
verdict badenv(const environment &env)
{
	if (findbomrunelocale(env.name, nullptr) != nullptr)
		return usageerror("%s=%s: no locale's codeset: a byte-order mark chooses its byte "
		                  "order (name it with -f or -t)",
		                  env.var, env.name);
	if (env.err == ENOTSUP)
		return usageerror("%s=%s: %s", env.var, env.name, STATEFUL);
	const char *dot = std::strchr(env.name, '.');
	if (dot == nullptr)
		return usageerror("%s=%s: unknown locale; name a codeset with -f and -t", env.var,
		                  env.name);
	int len = static_cast<int>(std::strcspn(dot + 1, "@"));
	return usageerror("%s=%s: unknown codeset \"%.*s\"", env.var, env.name, len, dot + 1);
}

// The records a -f or -t name chooses: for a name whose byte order a
// byte-order mark chooses (UTF-16), the order read without a mark in *rl
// and the other in *other; else the record, and null in *other.  ""
// names the environment's.  A usage error for a name the library refuses.
verdict codeset(const written &opt, const char *name, const environment &env, const runelocale **rl,
                const runelocale **other)
{
	*other = nullptr;
	if (*name == '\0') {
		*rl = env.rl;
		return *rl != nullptr ? GO_ON : badenv(env);
	}
	*rl = findbomrunelocale(name, other);
	if (*rl == nullptr)
		*rl = findrunecodec(name);
	if (*rl != nullptr)
		return GO_ON;
	return badvalue(opt.text, name, errno == ENOTSUP ? STATEFUL : "unknown locale or codeset");
}

// The replacement -r names, or the default: U+FFFD where TO can encode
// it, else '?'.
verdict replacementvalue(given &g, const environment &env)
{
	options &o = g.o;
	if (g.repl == nullptr) {
		o.replacement = encodable(o.to, DEFAULT_REPLACEMENT) ? DEFAULT_REPLACEMENT
		                                                     : FALLBACK_REPLACEMENT;
		std::snprintf(g.replopt.text, sizeof g.replopt.text, "the replacement");
		return GO_ON;
	}
	unsigned long v = 0;
	bool hex = hexprefixed(g.repl);
	if (!hex && env.rl == nullptr)
		return badenv(env);
	if (!(hex ? hexvalue(g.repl + 2, &v) : character(g.repl, env.rl, &v)))
		return badvalue(g.replopt.text, g.repl,
		                "give U+XXXX or 0xXXXX (one to six hex digits) or one character");
	if (!scalar(v))
		return badvalue(g.replopt.text, g.repl, "not a Unicode scalar value");
	o.replacement = static_cast<rune>(v);
	return GO_ON;
}

// Whether TO can write what each policy in use writes, when the mode
// writes text; a usage error if not.
verdict policiesfit(const options &o, const written &repl)
{
	bool writes = writestext(*o.act);
	for (const policy *p : {o.invalid, o.unencodable}) {
		if (writes && !encodes(o.to, p->text))
			return usageerror("%s cannot encode the text of policy %s", o.to->codeset,
			                  p->name);
		if (writes && p->replaces && !encodable(o.to, o.replacement))
			return usageerror("%s U+%04X: %s cannot encode it", repl.text,
			                  static_cast<unsigned>(o.replacement), o.to->codeset);
	}
	if (o.bom && !encodable(o.to, BYTE_ORDER_MARK))
		return usageerror("--bom: %s cannot encode U+FEFF", o.to->codeset);
	if (o.bom && !encodable(o.to, RUNE_UNICODE_MAX))
		return usageerror("--bom: %s is not a Unicode encoding", o.to->codeset);
	return GO_ON;
}

// The help's line for an option: the option, then its help at one
// column, each line of it.
void helpline(FILE *out, const char *opt, const char *help)
{
	constexpr int OPT_WIDTH = 24;
	std::fprintf(out, "  %-*s ", OPT_WIDTH, opt);
	for (const char *s = help; *s != '\0';) {
		size_t n = std::strcspn(s, "\n");
		std::fprintf(out, "%.*s\n", static_cast<int>(n), s);
		s += n;
		if (*s == '\n' && *++s != '\0')
			std::fprintf(out, "  %-*s ", OPT_WIDTH, "");
	}
}

verdict help(given &g, const met &);
verdict list(given &g, const met &);

// Whether the n characters at s spell word, in any case.
bool spells(const char *s, size_t n, const char *word)
{
	return std::strlen(word) == n && strncasecmp(s, word, n) == 0;
}

// iconv's suffixes after a name, "//TRANSLIT" and "//IGNORE" in any case
// and order (also "//TRANSLIT,IGNORE").  After TO, TRANSLIT
// transliterates what TO cannot encode, IGNORE drops bad bytes and,
// unless TRANSLIT is given too, what TO cannot encode.
struct suffixed {
	bool translit = false, ignore = false;
};

// The name of m's value before its suffixes, in name, and the suffixes
// read; a usage error for one that is not iconv's.
verdict suffixes(const met &m, std::string &name, suffixed &x)
{
	const char *s = std::strstr(m.value, "//");
	name.assign(m.value,
	            s != nullptr ? static_cast<size_t>(s - m.value) : std::strlen(m.value));
	while (s != nullptr && *s != '\0') {
		s += std::strspn(s, "/,");
		size_t n = std::strcspn(s, "/,");
		if (spells(s, n, "TRANSLIT"))
			x.translit = true;
		else if (spells(s, n, "IGNORE"))
			x.ignore = true;
		else if (n > 0)
			return badvalue(m.as.text, m.value,
			                "unknown suffix; give //TRANSLIT, //IGNORE or both");
		s += n;
	}
	return GO_ON;
}

// iconv takes the suffixes after a FROM name too, and they change
// nothing there.
verdict from(given &g, const met &m)
{
	suffixed x;
	verdict v = suffixes(m, g.fromname, x);
	g.fromopt = m.as;
	g.from = g.fromname.c_str();
	return v;
}

verdict to(given &g, const met &m)
{
	suffixed x;
	verdict v = suffixes(m, g.toname, x);
	g.to = g.toname.c_str();
	g.toopt = m.as;
	if (x.ignore)
		g.o.invalid = g.o.unencodable = findpolicy("skip");
	if (x.translit)
		g.o.unencodable = findpolicy("translit");
	return v;
}

verdict replace(given &g, const met &m)
{
	g.repl = m.value;
	g.replopt = m.as;
	g.o.invalid = g.o.unencodable = findpolicy("replace");
	return GO_ON;
}

verdict skip(given &g, const met &m)
{
	g.skipopt = m.as;
	g.o.invalid = g.o.unencodable = findpolicy("skip");
	return GO_ON;
}

verdict invalid(given &g, const met &m) { return policyvalue(m, true, &g.o.invalid); }

verdict unencodable(given &g, const met &m) { return policyvalue(m, false, &g.o.unencodable); }

verdict perbyte(given &g, const met &)
{
	g.o.perbyte = true;
	return GO_ON;
}

verdict output(given &g, const met &m)
{
	struct stat st;
	if (stat(m.value, &st) == 0 && S_ISDIR(st.st_mode))
		return badvalue(m.as.text, m.value, "Is a directory");
	g.o.output = m.value;
	return GO_ON;
}

verdict maxerrors(given &g, const met &m)
{
	const char *v = m.value;
	if (*v != '\0' && std::strspn(v, "0123456789") == std::strlen(v)) {
		errno = 0;
		g.o.maxerrors = std::strtoull(v, nullptr, 10);
		if (errno == 0)
			return GO_ON;
	}
	return badvalue(m.as.text, v, "give a number of problems, 0 for all");
}

verdict bom(given &g, const met &)
{
	g.o.bom = true;
	return GO_ON;
}

verdict version(given &g, const met &)
{
	std::fputs("runeconv (runeio) " RUNEIO_VERSION_STRING "\n", g.out);
	return exitwith(EXIT_CLEAN);
}

// A mode's option: its long name is the mode's.  Two modes exclude each
// other; the same one twice is that mode.
verdict choosemode(given &g, const met &m)
{
	for (const mode &md : modes) {
		if (std::strcmp(md.name, m.name) != 0)
			continue;
		if (g.o.act != &modes[0] && g.o.act != &md)
			return usageerror("%s and %s exclude each other", g.modeopt.text,
			                  m.as.text);
		g.o.act = &md;
		g.modeopt = m.as;
	}
	return GO_ON;
}

// The options that take a policy.
constexpr char INVALID[] = "invalid";
constexpr char UNENCODABLE[] = "unencodable";

// The options, in the order of the help; each mode but the default adds
// its own after them.
const optiondef table[] = {
	{"from", 'f', "NAME",
         "input locale or codeset (default: the environment's;\n"
         "UTF-8 when it names none, or C or POSIX); auto:\n"
         "detected for each input from its first 1 MiB, and\n"
         "confirmed to its end (else it stops there, exit 2);\n"
         "NAME//IGNORE and NAME//TRANSLIT taken, as by iconv,\n"
         "and change nothing",
         from},
	{"to", 't', "NAME",
         "output locale or codeset (default: the environment's,\n"
         "as for iconv); NAME//TRANSLIT and NAME//IGNORE as\n"
         "iconv's (--unencodable=translit; -s); UTF-16 and\n"
         "UTF-32: byte order from a leading mark when reading,\n"
         "a mark written before the first character when\n"
         "writing; UTF-8-SIG: one leading mark dropped, one\n"
         "written)",
         to},
	{"output", 'o', "FILE",
         "write to FILE, replacing it only when all went well\n"
         "(no stop, no trouble); else FILE is left as it was",
         output},
	{INVALID, 0, "POLICY", "for bytes that form no character (default: replace)", invalid},
	{UNENCODABLE, 0, "POLICY", "for characters TO cannot encode (default: replace)",
         unencodable},
	{"replace", 'r', "RUNE",
         "the replacement: U+XXXX, 0xXXXX or one character\n"
         "(default: U+FFFD when TO can encode it, else '?')",
         replace},
	{"skip", 's', nullptr, "drop bad bytes and unencodable characters", skip},
	{"per-byte", 0, nullptr, "one problem per bad byte, not per rejected prefix", perbyte},
	{"max-errors", 0, "N", "report at most N problems per file (default 20;\n0: all)",
         maxerrors},
	{"bom", 0, nullptr, "write U+FEFF first (a Unicode TO only)", bom},
	{"list", 'l', nullptr, "list the codesets, their aliases, and the forms\nof locale name",
         list},
	{"help", 'h', nullptr, "show this help", help},
	{"version", 0, nullptr, "show the version", version},
};

// iconv's spellings of options of the table, each the same option.
struct spelling {
	const char *name;    // as iconv spells it
	const char *option;  // the option of the table
};
const spelling ICONV_SPELLINGS[] = {{"from-code", "from"}, {"to-code", "to"}};

// "-f, --from=NAME", "    --bom", or a mode's "-c, --check".
std::string optionform(char flag, const char *name, const char *value)
{
	std::string s = flag != 0 ? std::string{'-', flag, ',', ' '} : "    ";
	s += "--";
	s += name;
	if (value != nullptr)
		s += std::string("=") + value;
	return s;
}

verdict help(given &g, const met &)
{
	std::fputs(usage, g.out);
	for (const optiondef &d : table) {
		helpline(g.out, optionform(d.flag, d.name, d.value).c_str(), d.help);
		for (const spelling &sp : ICONV_SPELLINGS)
			if (std::strcmp(sp.option, d.name) == 0)
				helpline(g.out, optionform(0, sp.name, d.value).c_str(),
				         (std::string("iconv's spelling of --") + d.name).c_str());
	}
	std::fputs("\nModes (default: convert):\n", g.out);
	for (const mode &m : modes)
		helpline(g.out,
		         &m == &modes[0] ? "    (none)"
		                         : optionform(m.flag, m.name, nullptr).c_str(),
		         m.help);
	// Those of both options, then those of --unencodable alone.
	std::fprintf(g.out, "\nPolicies of --%s and --%s:\n", INVALID, UNENCODABLE);
	for (const policy &p : policies)
		if (p.forinvalid)
			helpline(g.out, p.name, p.help);
	std::fprintf(g.out, "\nPolicies of --%s only:\n", UNENCODABLE);
	for (const policy &p : policies)
		if (!p.forinvalid)
			helpline(g.out, p.name, p.help);
	std::fputs(usage_end, g.out);
	return exitwith(EXIT_CLEAN);
}

// A line for each record of the NULL-ended list: its codeset name and
// its aliases.
void listrecords(FILE *out, const runelocale *const *rl)
{
	constexpr int NAME_WIDTH = 12;
	for (; *rl != nullptr; rl++) {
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
}

// The library's records by codeset name, each with its aliases, the
// stateful ones after them, and the forms of locale name that choose one.
verdict list(given &g, const met &)
{
	FILE *out = g.out;
	listrecords(out, runelocales);
	listrecords(out, runecodecs);
	std::fputs("LL_TT.CODESET[@MOD]   a locale name: the record of CODESET (C.UTF-8)\n"
	           "\"\"                    the environment's locale: LC_ALL, LC_CTYPE or LANG\n",
	           out);
	return exitwith(EXIT_CLEAN);
}

// The options of the table and of the modes, as getopt_long takes them:
// the i-th answers FIRST_OPTION + i, and a short form its letter.
constexpr int FIRST_OPTION = 256;

struct optionset {
	std::vector<optiondef> defs;
	std::vector<option> longopts;
	std::string shortopts;

	optionset() : defs(std::begin(table), std::end(table))
	{
		for (const mode &m : modes.subspan(1))
			defs.push_back({m.name, m.flag, nullptr, m.help, choosemode});
		for (const optiondef &d : defs) {
			longopts.push_back({d.name, takes(d), nullptr,
			                    FIRST_OPTION + static_cast<int>(longopts.size())});
			if (d.flag != 0)
				shortopts += d.value != nullptr ? std::string{d.flag, ':'}
				                                : std::string{d.flag};
		}
		for (const spelling &sp : ICONV_SPELLINGS)
			for (size_t i = 0; i < defs.size(); i++)
				if (std::strcmp(sp.option, defs[i].name) == 0)
					longopts.push_back({sp.name, takes(defs[i]), nullptr,
					                    FIRST_OPTION + static_cast<int>(i)});
		longopts.push_back({nullptr, 0, nullptr, 0});
	}

	static int takes(const optiondef &d)
	{
		return d.value != nullptr ? required_argument : no_argument;
	}

	// The option getopt_long answered c for, or null.
	const optiondef *find(int c) const
	{
		if (c >= FIRST_OPTION && c < FIRST_OPTION + static_cast<int>(defs.size()))
			return &defs[static_cast<size_t>(c - FIRST_OPTION)];
		for (const optiondef &d : defs)
			if (d.flag != 0 && d.flag == c)
				return &d;
		return nullptr;
	}
};

// The names given looked up, the defaults filled in, and the whole
// checked: what no single option can decide alone.
verdict resolve(given &g)
{
	options &o = g.o;
	if (g.repl != nullptr && g.skipopt.text[0] != '\0')
		return usageerror("%s and %s exclude each other", g.replopt.text, g.skipopt.text);
	const environment env = envlocale();
	o.autofrom = std::strcmp(g.from, AUTO) == 0 || o.act == detectmode;
	if (o.act == detectmode && g.fromopt.text[0] != '\0' && std::strcmp(g.from, AUTO) != 0)
		return usageerror("%s and %s %s exclude each other", g.modeopt.text, g.fromopt.text,
		                  g.from);
	if (!o.autofrom)
		if (verdict v = codeset(g.fromopt, g.from, env, &o.from, &o.fromother); v.ends)
			return v;
	const runelocale *toother = nullptr;
	// A mode that writes no text needs no TO of the environment's: where
	// it has none, the mode checks against the plain codeset, as --detect
	// always does unless told otherwise.
	bool writes = writestext(*o.act);
	if (g.toopt.text[0] == '\0' && (o.act == detectmode || (!writes && env.rl == nullptr)))
		o.to = findrunelocale(PLAIN_CODESET) != nullptr ? findrunelocale(PLAIN_CODESET)
		                                                : findrunelocale("C");
	else if (verdict v = codeset(g.toopt, g.to, env, &o.to, &toother); v.ends)
		return v;
	// A TO whose byte order a mark would tell (UTF-16) is written with one.
	o.bom = o.bom || toother != nullptr;
	if (verdict v = replacementvalue(g, env); v.ends)
		return v;
	o.translit = envtranslit(env);
	return policiesfit(o, g.replopt);
}

}  // namespace

verdict parse(int argc, char **argv, options &o, FILE *out)
{
	static const optionset set;
	// getopt_long reports its errors naming the program by argv[0].
	std::vector<char *> args(argv, argv + argc);
	std::string progname = "runeconv";
	if (!args.empty())
		args[0] = progname.data();

	given g{o, out};
	o.act = &modes[0];
	o.invalid = o.unencodable = &policies[0];
	opterr = 1;
	optind = 0;
	for (;;) {
		int longindex = -1;
		int c = getopt_long(argc, args.data(), set.shortopts.c_str(), set.longopts.data(),
		                    &longindex);
		if (c == -1)
			break;
		const optiondef *d = set.find(c);
		if (d == nullptr) {
			std::fputs("Try 'runeconv --help' for more information.\n", stderr);
			return exitwith(EXIT_TROUBLE);
		}
		met m{d->name, {}, optarg};
		if (longindex >= 0)
			std::snprintf(m.as.text, sizeof m.as.text, "--%s",
			              set.longopts[static_cast<size_t>(longindex)].name);
		else
			std::snprintf(m.as.text, sizeof m.as.text, "-%c", d->flag);
		if (verdict v = d->handle(g, m); v.ends)
			return v;
	}
	if (verdict v = resolve(g); v.ends)
		return v;
	for (int i = optind; i < argc; i++)
		o.files.push_back(args[static_cast<size_t>(i)]);
	if (o.files.empty())
		o.files.push_back("-");
	return GO_ON;
}

}  // namespace runeconv
