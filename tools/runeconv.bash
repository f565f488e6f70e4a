# bash completion for runeconv(1), for bash-completion.  The options, what
# each takes, the policies and the codeset names all come from the runeconv
# being completed, its --help and its --list, when TAB is pressed: a new
# option or codeset completes as soon as the tool has it.

# The lines of "runeconv --help" that name options, as "OPTION METAVAR"
# pairs ("-f NAME", "--from NAME", "--bom "), one a line.
_runeconv_options()
{
	local line re='^ +(-[[:alnum:]], )?(--[[:alnum:]-]+)(=([[:upper:]]+))?'
	while IFS= read -r line; do
		[[ $line =~ $re ]] || continue
		[[ -n ${BASH_REMATCH[1]} ]] &&
			printf '%s %s\n' "${BASH_REMATCH[1]%, }" "${BASH_REMATCH[4]}"
		printf '%s %s\n' "${BASH_REMATCH[2]}" "${BASH_REMATCH[4]}"
	done < <("$1" --help 2>/dev/null)
}

# The first word of each line of the help's "Policies:" paragraph that
# names one, two spaces in; the further lines of a policy's help stand
# further in.
_runeconv_policies()
{
	local line in=
	while IFS= read -r line; do
		if [[ $line == Policies:* ]]; then
			in=1
		elif [[ -n $in && $line =~ ^\ \ ([[:alnum:]_-]+)\  ]]; then
			printf '%s\n' "${BASH_REMATCH[1]}"
		elif [[ -n $in && $line == "   "* ]]; then
			continue
		elif [[ -n $in ]]; then
			break
		fi
	done < <("$1" --help 2>/dev/null)
}

# The codesets of "runeconv --list" and their aliases: a line that begins
# with a codeset name has its aliases after it, separated by commas; the
# lines that describe forms of locale name begin otherwise.
_runeconv_codesets()
{
	local name rest alias aliases
	while read -r name rest; do
		[[ $name =~ ^[[:alnum:]][[:alnum:]._:-]*$ ]] || continue
		printf '%s\n' "$name"
		IFS=, read -ra aliases <<<"$rest"
		for alias in "${aliases[@]}"; do
			read -r alias _ <<<"$alias"
			[[ -n $alias ]] && printf '%s\n' "$alias"
		done
	done < <("$1" --list 2>/dev/null)
}

# Sets COMPREPLY to the words of standard input that begin with $1, in any
# case: codeset names are matched so.
_runeconv_match()
{
	local word
	COMPREPLY=()
	while read -r word; do
		[[ ${word,,} == "${1,,}"* ]] && COMPREPLY+=("$word")
	done
}

_runeconv()
{
	local cur prev words cword split
	_init_completion -s || return
	local tool=${words[0]}
	[[ $tool == "~"* ]] && tool=$HOME${tool#"~"}

	# What the option before the word takes, if it is one.
	local option metavar takes=
	while read -r option metavar; do
		[[ $option == "$prev" ]] && takes=${metavar:-nothing}
	done < <(_runeconv_options "$tool")
	case $takes in
	NAME)
		_runeconv_match "$cur" < <(_runeconv_codesets "$tool")
		return
		;;
	POLICY)
		_runeconv_match "$cur" < <(_runeconv_policies "$tool")
		return
		;;
	FILE)
		_filedir
		return
		;;
	'' | nothing) ;;
	*)
		return  # a value of its own: a rune, a number
		;;
	esac
	$split && return

	if [[ $cur == -* ]]; then
		local opts=()
		while read -r option metavar; do
			[[ $option == --* && -n $metavar ]] && option+="="
			opts+=("$option")
		done < <(_runeconv_options "$tool")
		COMPREPLY=($(compgen -W "${opts[*]}" -- "$cur"))
		[[ ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} == *= ]] && compopt -o nospace
		return
	fi
	_filedir
}
complete -F _runeconv runeconv
