# Fails when the library refers to anything a C runtime module must not
# use (the heap, the C++ runtime, aborting or printing), or when a shared
# build exports other names than the public headers declare.
#   cmake -DNM=nm -DLIBRARY=path -DSHARED=ON|OFF -DHEADERS=list -P hygiene.cmake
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
	include(${CMAKE_CURRENT_LIST_DIR}/../cmake/api_names.cmake)
	runeio_api_names(api ${HEADERS})
	list(SORT exported)
	list(SORT api)
	if(NOT exported STREQUAL api)
		message(FATAL_ERROR "exported: ${exported}\nwanted: ${api}")
	endif()
endif()
