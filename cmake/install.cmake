# Install rules: headers, library, CMake config package and pkg-config file,
# in the components that Debian's library packages split them into:
# runtime (the shared library), development (the rest) and, from the
# tools' rules, runeconv.
include(CMakePackageConfigHelpers)

set(RUNEIO_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/runeio)

get_target_property(runeio_type runeio TYPE)
if(runeio_type STREQUAL "SHARED_LIBRARY")
	set(runeio_kind shared)
else()
	set(runeio_kind static)
endif()
# Each kind of library has its own file of exported targets, in which it is
# runeio::runeio; runeioConfig.cmake chooses one where both are installed.
function(runeio_install_library target kind)
	install(TARGETS ${target} EXPORT runeio-${kind}
		ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
		LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT development
		RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime
		FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development)
	install(EXPORT runeio-${kind}
		NAMESPACE runeio::
		FILE runeio-${kind}-targets.cmake
		DESTINATION ${RUNEIO_CMAKE_DIR}
		COMPONENT development)
endfunction()
runeio_install_library(runeio ${runeio_kind})

# Beside a shared library the static one, as Debian's -dev package ships
# it: an archive of the same objects (position-independent, the kernels'
# among them), installed as libruneio.a with the same headers.
option(RUNEIO_INSTALL_STATIC "With a shared library, build and install the static one too" OFF)
if(RUNEIO_INSTALL_STATIC AND runeio_kind STREQUAL "shared")
	add_library(runeio_static STATIC $<TARGET_OBJECTS:runeio> $<TARGET_OBJECTS:runeio_kernels>)
	target_include_directories(runeio_static INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
	set_target_properties(runeio_static PROPERTIES OUTPUT_NAME runeio EXPORT_NAME runeio)
	runeio_install_library(runeio_static static)
endif()

configure_package_config_file(cmake/runeioConfig.cmake.in
	${PROJECT_BINARY_DIR}/runeioConfig.cmake
	INSTALL_DESTINATION ${RUNEIO_CMAKE_DIR})
# Before 1.0 each minor version may break the ABI (the soname says so too).
if(PROJECT_VERSION_MAJOR EQUAL 0)
	set(RUNEIO_COMPATIBILITY SameMinorVersion)
else()
	set(RUNEIO_COMPATIBILITY SameMajorVersion)
endif()
write_basic_package_version_file(${PROJECT_BINARY_DIR}/runeioConfigVersion.cmake
	COMPATIBILITY ${RUNEIO_COMPATIBILITY})
install(FILES
	${PROJECT_BINARY_DIR}/runeioConfig.cmake
	${PROJECT_BINARY_DIR}/runeioConfigVersion.cmake
	DESTINATION ${RUNEIO_CMAKE_DIR}
	COMPONENT development)

# Relocatable: the prefix is found from where the .pc file lies.
file(RELATIVE_PATH RUNEIO_PC_TO_PREFIX
	/${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" RUNEIO_PC_TO_PREFIX "${RUNEIO_PC_TO_PREFIX}")
configure_file(cmake/runeio.pc.in ${PROJECT_BINARY_DIR}/runeio.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/runeio.pc
	DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
	COMPONENT development)
