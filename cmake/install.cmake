# Install rules: headers, library, CMake config package and pkg-config file.
include(CMakePackageConfigHelpers)

set(RUNEIO_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/runeio)

install(TARGETS runeio EXPORT runeioTargets
	ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
	LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
	RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
	FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT runeioTargets
	NAMESPACE runeio::
	DESTINATION ${RUNEIO_CMAKE_DIR})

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
	DESTINATION ${RUNEIO_CMAKE_DIR})

# Relocatable: the prefix is found from where the .pc file lies.
file(RELATIVE_PATH RUNEIO_PC_TO_PREFIX
	/${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" RUNEIO_PC_TO_PREFIX "${RUNEIO_PC_TO_PREFIX}")
configure_file(cmake/runeio.pc.in ${PROJECT_BINARY_DIR}/runeio.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/runeio.pc
	DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
