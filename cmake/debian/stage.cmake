# Run by CPack on the files it is about to pack into a .deb
# (CPACK_PRE_BUILD_SCRIPTS), for what Debian asks of a package and an
# install does not give: manual pages compressed, an alias page as a
# symbolic link to the page it names, and the copyright and changelog.
set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})

file(GLOB pages ${root}/share/man/man*/*)
foreach(page IN LISTS pages)
	file(STRINGS ${page} so LIMIT_COUNT 1 REGEX "^\\.so ")
	if(so MATCHES "^\\.so man[1-9]/([^/]+)$")
		file(REMOVE ${page})
		file(CREATE_LINK ${CMAKE_MATCH_1}.gz ${page}.gz SYMBOLIC)
	else()
		execute_process(COMMAND gzip -9nf ${page} COMMAND_ERROR_IS_FATAL ANY)
	endif()
endforeach()

set(doc ${root}/share/doc/${CPACK_PACKAGE_NAME})
file(MAKE_DIRECTORY ${doc})
file(COPY_FILE ${CPACK_RUNEIO_COPYRIGHT} ${doc}/copyright)
string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${doc}/changelog
"${CPACK_PACKAGE_NAME} (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium

  * ${CPACK_PACKAGE_NAME} ${CPACK_PACKAGE_VERSION}.

 -- ${CPACK_PACKAGE_CONTACT}  ${date}
")
execute_process(COMMAND gzip -9nf ${doc}/changelog COMMAND_ERROR_IS_FATAL ANY)
