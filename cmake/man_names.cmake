# Fails unless every name a public header exports (RUNEIO_API) has a
# manual page of its own, or an alias page that points to one.
#   cmake -DMANDIR=dir -DHEADERS=list -P man_names.cmake
set(missing "")
foreach(header IN LISTS HEADERS)
	file(STRINGS ${header} lines REGEX "^RUNEIO_API ")
	foreach(line IN LISTS lines)
		if(NOT line MATCHES "([A-Za-z_][A-Za-z0-9_]*) *[[(;]")
			message(FATAL_ERROR "${header}: no name in: ${line}")
		endif()
		if(NOT EXISTS ${MANDIR}/${CMAKE_MATCH_1}.3)
			list(APPEND missing ${CMAKE_MATCH_1})
		endif()
	endforeach()
endforeach()
if(missing)
	message(FATAL_ERROR "exported without a manual page: ${missing}")
endif()
