# Renders one manual page with groff and fails on any warning.
#   cmake -DGROFF=path -DPAGE=file -P man_check.cmake
execute_process(COMMAND ${GROFF} -man -ww -z ${PAGE}
	RESULT_VARIABLE rc ERROR_VARIABLE warnings)
if(NOT rc EQUAL 0 OR NOT warnings STREQUAL "")
	message(FATAL_ERROR "groff -man -ww -z ${PAGE}: status ${rc}\n${warnings}")
endif()
