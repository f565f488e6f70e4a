# Prints the read-only data of the generated tables: the bytes of each
# object of src/tables/, largest first, and their total.
#   cmake -DREADELF=path -DOBJECTS=list -P tablesize.cmake
set(total 0)
set(parts "")
foreach(object IN LISTS OBJECTS)
	if(NOT object MATCHES "/src/tables/([^/]+)\\.cpp\\.o$")
		continue()
	endif()
	set(name ${CMAKE_MATCH_1})
	execute_process(COMMAND ${READELF} -W -S ${object}
		RESULT_VARIABLE rc OUTPUT_VARIABLE sections)
	if(NOT rc EQUAL 0)
		message(FATAL_ERROR "${READELF} -S ${object}: status ${rc}")
	endif()
	# "[Nr] Name Type Address Off Size ...": the sizes of .rodata* and
	# .data.rel.ro* (constant tables of pointers), in hexadecimal.
	set(bytes 0)
	# (no "]" in the pattern: a list element with one would swallow the
	# next one's separator)
	string(REGEX MATCHALL " \\.(rodata|data\\.rel\\.ro)[^ ]* +[A-Z]+ +[0-9a-f]+ +[0-9a-f]+ +[0-9a-f]+"
		rows "${sections}")
	foreach(row IN LISTS rows)
		string(REGEX MATCH "[0-9a-f]+$" size "${row}")
		math(EXPR bytes "${bytes} + 0x${size}")
	endforeach()
	math(EXPR total "${total} + ${bytes}")
	list(APPEND parts "${bytes} ${name}")
endforeach()
list(SORT parts COMPARE NATURAL ORDER DESCENDING)
foreach(part IN LISTS parts)
	message("${part}")
endforeach()
message("${total} bytes in all")
