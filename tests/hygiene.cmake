# Fails when the library refers to anything a C runtime module must not
# use: the heap, the C++ runtime, aborting or printing.
execute_process(COMMAND ${NM} -u ${LIBRARY}
	OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
	message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
set(forbidden
	"^(malloc|calloc|realloc|free|aligned_alloc|posix_memalign)$"
	"^_Zn[wa]" "^_Zd[la]" "^__cxa_" "^__gxx_personality" "^_Unwind_" "^_ZSt" "^_ZTV"
	"^(abort|exit|_exit|printf|fprintf|puts|fputs|fwrite|perror|stderr|stdout)$")
string(REPLACE "\n" ";" lines "${symbols}")
foreach(line IN LISTS lines)
	string(REGEX REPLACE "^.* U " "" sym "${line}")
	string(STRIP "${sym}" sym)
	string(REGEX REPLACE "@.*$" "" sym "${sym}")
	foreach(pattern IN LISTS forbidden)
		if(sym MATCHES "${pattern}")
			message(FATAL_ERROR "the library refers to ${sym}")
		endif()
	endforeach()
endforeach()
