# Fails unless every name a public header exports (RUNEIO_API) has a
# manual page of its own, or an alias page that points to one.
#   cmake -DMANDIR=dir -DHEADERS=list -P man_names.cmake
include(${CMAKE_CURRENT_LIST_DIR}/api_names.cmake)
runeio_api_names(names ${HEADERS})
set(missing "")
foreach(name IN LISTS names)
	if(NOT EXISTS ${MANDIR}/${name}.3)
		list(APPEND missing ${name})
	endif()
endforeach()
if(missing)
	message(FATAL_ERROR "exported without a manual page: ${missing}")
endif()
