# Fails when the library refers to anything a C runtime module must not
# use (the heap, the C++ runtime, aborting or printing), or when a shared
# build exports more than the public API.
#   cmake -DNM=nm -DLIBRARY=path -DSHARED=ON|OFF -P hygiene.cmake
function(symbols out)
	execute_process(COMMAND ${NM} ${ARGN} ${LIBRARY} OUTPUT_VARIABLE text RESULT_VARIABLE rc)
	if(NOT rc EQUAL 0)
		message(FATAL_ERROR "nm ${ARGN} failed on ${LIBRARY}")
	endif()
	string(REGEX MATCHALL "[ \t][A-Za-z][ \t]+[^ \t\n]+" entries "${text}")
	set(names "")
	foreach(e IN LISTS entries)
		string(REGEX REPLACE "^[ \t][A-Za-z][ \t]+" "" name "${e}")
		string(REGEX REPLACE "@.*$" "" name "${name}")
		list(APPEND names ${name})
	endforeach()
	set(${out} ${names} PARENT_SCOPE)
endfunction()

symbols(undefined -u)
set(forbidden
	"^(malloc|calloc|realloc|free|aligned_alloc|posix_memalign)$"
	"^_Zn[wa]" "^_Zd[la]" "^__cxa_" "^__gxx_personality" "^_Unwind_" "^_ZSt" "^_ZTV"
	"^(abort|exit|_exit|printf|fprintf|puts|fputs|fwrite|perror|stderr|stdout)$")
# __cxa_finalize is the C library's, referred to by every shared object.
list(REMOVE_ITEM undefined __cxa_finalize)
foreach(sym IN LISTS undefined)
	foreach(pattern IN LISTS forbidden)
		if(sym MATCHES "${pattern}")
			message(FATAL_ERROR "the library refers to ${sym}")
		endif()
	endforeach()
endforeach()

if(SHARED)
	symbols(exported -D --defined-only)
	set(api _CurrentRuneLocale fgetrune fgetrune_unlocked fputrune fputrune_unlocked fungetrune
		fungetrune_unlocked freadrune freadrune_unlocked fputrune_l fputrune_l_unlocked
		fungetrune_l fungetrune_l_unlocked
		findrunelocale setrunelocale runelocales runealiases findbomrunelocale runelocalename
		runedecode runeencode runeflush findrunecodec runecodecs translitrune translitrunewith
		localetranslit builtintranslit)
	list(SORT exported)
	list(SORT api)
	if(NOT exported STREQUAL api)
		message(FATAL_ERROR "exported: ${exported}\nwanted: ${api}")
	endif()
endif()
