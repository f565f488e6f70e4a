# A Debian package of what the install rules install, by CPack:
#   cpack -G DEB --config build/release/CPackConfig.cmake
# Its dependencies are those of the installed programs, as dpkg-shlibdeps
# finds them; a shared library brings its shlibs file and the ldconfig
# trigger.  debian/stage.cmake adds what Debian asks of a package.
set(CPACK_PACKAGE_NAME runeio)
set(CPACK_PACKAGE_VENDOR "the runeio developers")
set(CPACK_PACKAGE_CONTACT "runeio maintainers <maintainers@runeio.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rune (multibyte character) input and output on stdio streams")
set(CPACK_PACKAGE_DESCRIPTION
	"runeio reads and writes runes (multibyte characters) on standard I/O streams
in the encoding of a locale record: fgetrune, fungetrune and fputrune, and
table-driven records for UTF-8, UTF-16, UTF-32 and the legacy codesets of
the C library. This package holds the library, its headers, pkg-config and
CMake files, the manual pages, and runeconv, a converter, checker and
inspector of text with a bash completion.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/debian/stage.cmake)
set(CPACK_RUNEIO_COPYRIGHT ${PROJECT_SOURCE_DIR}/cmake/debian/copyright)

if(BUILD_SHARED_LIBS)
	set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
	file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/debian/triggers CONTENT "activate-noawait ldconfig\n")
	set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_BINARY_DIR}/debian/triggers)
endif()

include(CPack)
