# runeconv's bash completion: installed where bash-completion looks for it,
# its pkg-config completionsdir taken relative to its prefix (so that it
# follows the install prefix), else share/bash-completion/completions;
# tested by sourcing it in bash.
find_package(PkgConfig QUIET)
set(dir ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
set(framework /usr/share/bash-completion/bash_completion)
if(PKG_CONFIG_FOUND)
	pkg_get_variable(completionsdir bash-completion completionsdir)
	pkg_get_variable(prefix bash-completion prefix)
	string(LENGTH "${prefix}/" length)
	string(SUBSTRING "${completionsdir}" 0 ${length} head)
	if(prefix AND head STREQUAL "${prefix}/")
		string(SUBSTRING "${completionsdir}" ${length} -1 dir)
	endif()
	if(completionsdir)
		get_filename_component(framework ${completionsdir}/../bash_completion ABSOLUTE)
	endif()
endif()
set(RUNEIO_BASH_COMPLETION_DIR ${dir} CACHE PATH
	"Where runeconv's bash completion is installed (a relative path is under the prefix)")

if(RUNEIO_INSTALL)
	install(FILES ${PROJECT_SOURCE_DIR}/tools/runeconv.bash
		DESTINATION ${RUNEIO_BASH_COMPLETION_DIR} RENAME runeconv COMPONENT runeconv)
endif()

find_program(RUNEIO_BASH bash)
if(RUNEIO_BUILD_TESTS AND RUNEIO_BASH)
	add_test(NAME runeconv.completion
		COMMAND ${RUNEIO_BASH} ${PROJECT_SOURCE_DIR}/tests/completion/completion_test.sh
			$<TARGET_FILE:runeconv> ${PROJECT_SOURCE_DIR}/tools/runeconv.bash ${framework})
	set_tests_properties(runeconv.completion PROPERTIES SKIP_RETURN_CODE 77
		ENVIRONMENT CODESETBUILT=$<TARGET_FILE:codesetbuilt>)
elseif(RUNEIO_BUILD_TESTS)
	add_test(NAME runeconv.completion
		COMMAND ${CMAKE_COMMAND} -E echo "bash is not installed: the completion is not tested")
	set_tests_properties(runeconv.completion PROPERTIES SKIP_REGULAR_EXPRESSION "not tested")
endif()
