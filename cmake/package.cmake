# Debian packages of what the install rules install, by CPack, one for each
# install component, as Debian ships a C library:
#   cmake --workflow --preset deb
# makes, from a shared library built with its static twin
# (RUNEIO_INSTALL_STATIC), in build/deb/:
#   libruneioSOVERSION  the shared library (runtime), named after its soname
#   libruneio-dev       headers, the .so link, the static library, the
#                       pkg-config and CMake files, the section-3 pages
#   runeconv            the tool, its page and its bash completion
# A static build makes the last two.  The dependencies on other packages
# are those dpkg-shlibdeps finds; between the three, the same version.  The
# shared library brings its shlibs file and the ldconfig trigger.
# debian/stage.cmake adds what Debian asks of a package.
set(CPACK_PACKAGE_NAME runeio)
set(CPACK_PACKAGE_VENDOR "the runeio developers")
set(CPACK_PACKAGE_CONTACT "runeio developers <runeio@users.noreply.invalid>")
# Each package's description begins with its own synopsis; an empty
# summary keeps CPack from setting the same one before each.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/debian/stage.cmake)
set(CPACK_RUNEIO_COPYRIGHT ${PROJECT_SOURCE_DIR}/cmake/debian/copyright)

set(about "runeio reads and writes runes (multibyte characters) on standard I/O
streams in the encoding of a locale record: fgetrune, fungetrune and
fputrune, and table-driven records for UTF-8, UTF-16, UTF-32 and the
legacy codesets of the C library.")

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libruneio${RUNEIO_SOVERSION})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "rune (multibyte character) input and output on stdio streams
${about}
This package holds the shared library.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libruneio-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "rune input and output on stdio streams (development files)
${about}
This package holds the headers, the static library, the pkg-config and
CMake files and the manual pages of the calls.")

set(CPACK_DEBIAN_RUNECONV_PACKAGE_NAME runeconv)
set(CPACK_DEBIAN_RUNECONV_PACKAGE_SECTION text)
set(CPACK_DEBIAN_RUNECONV_DESCRIPTION "converter, checker and inspector of text in many encodings
runeconv converts text between the encodings of runeio's locale records,
checks it, counts it, detects its encoding and shows its bytes rune by
rune. It comes with a bash completion.")

if(runeio_kind STREQUAL "shared")
	set(CPACK_COMPONENTS_ALL runtime development runeconv)
	# The same version of the library, as its shlibs file asks of a
	# program linked with it: dpkg-shlibdeps finds the library where it was
	# built, but knows the shlibs files of installed packages only.
	set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS runtime)
	set(CPACK_COMPONENT_RUNECONV_DEPENDS runtime)
	set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR})
	set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
	# ldconfig runs by a trigger.  CPack writes a postinst and a postrm that
	# run it too, unless it is given scripts of those names; these are
	# never made, so that the package has none.
	file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/debian/triggers CONTENT "activate-noawait ldconfig\n")
	set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${PROJECT_BINARY_DIR}/debian/triggers
		${PROJECT_BINARY_DIR}/debian/none/postinst ${PROJECT_BINARY_DIR}/debian/none/postrm)
else()
	set(CPACK_COMPONENTS_ALL development runeconv)
endif()

include(CPack)
