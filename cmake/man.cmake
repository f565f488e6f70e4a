# runeio_man_page(SOURCE SECTION [COMPONENT name] [ALIASES name...]):
# configures the manual page SOURCE (NAME.SECTION.in, which takes the
# version from project()), installs it (in the install component, by
# default development) with a one-line page for each alias that points to it, and
# tests that groff renders it without a warning.
find_program(RUNEIO_GROFF groff)

function(runeio_man_page source section)
	cmake_parse_arguments(PARSE_ARGV 2 arg "" "COMPONENT" "ALIASES")
	if(NOT arg_COMPONENT)
		set(arg_COMPONENT development)
	endif()
	get_filename_component(name ${source} NAME_WLE)
	set(dir ${PROJECT_BINARY_DIR}/man/man${section})
	configure_file(${source} ${dir}/${name} @ONLY)
	set(pages ${dir}/${name})
	foreach(alias IN LISTS arg_ALIASES)
		file(CONFIGURE OUTPUT ${dir}/${alias}.${section} CONTENT ".so man${section}/${name}\n")
		list(APPEND pages ${dir}/${alias}.${section})
	endforeach()
	if(RUNEIO_INSTALL)
		install(FILES ${pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section} COMPONENT ${arg_COMPONENT})
	endif()
	if(RUNEIO_BUILD_TESTS AND RUNEIO_GROFF)
		add_test(NAME man.${name}
			COMMAND ${CMAKE_COMMAND} -DGROFF=${RUNEIO_GROFF} -DPAGE=${dir}/${name}
				-P ${PROJECT_SOURCE_DIR}/cmake/man_check.cmake)
	elseif(RUNEIO_BUILD_TESTS)
		add_test(NAME man.${name}
			COMMAND sh -c "echo 'groff is not installed: ${name} is not checked'; exit 77")
		set_tests_properties(man.${name} PROPERTIES SKIP_RETURN_CODE 77)
	endif()
endfunction()
