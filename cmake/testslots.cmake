# CTest runs as many tests at once as this machine has processors: the
# test presets hand it processors.json (a resource file with one slot per
# processor this process may run on, as nproc counts them) and every test
# takes one slot, so that a two-core machine runs two at a time and each
# test has a processor of its own.
execute_process(COMMAND nproc OUTPUT_VARIABLE runeio_processors
	OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE runeio_nproc_status ERROR_QUIET)
if(NOT runeio_nproc_status EQUAL 0 OR NOT runeio_processors MATCHES "^[1-9][0-9]*$")
	cmake_host_system_information(RESULT runeio_processors QUERY NUMBER_OF_LOGICAL_CORES)
endif()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/processors.json CONTENT [[
{
  "version": {"major": 1, "minor": 0},
  "local": [{"processors": [{"id": "0", "slots": @runeio_processors@}]}]
}
]] @ONLY)
set(RUNEIO_TEST_SLOT "processors:1")

# Gives each test of the calling directory its slot (tests that
# gtest_discover_tests finds take it through its PROPERTIES).
function(runeio_test_slots)
	get_property(tests DIRECTORY PROPERTY TESTS)
	if(tests)
		set_tests_properties(${tests} PROPERTIES RESOURCE_GROUPS ${RUNEIO_TEST_SLOT})
	endif()
endfunction()
