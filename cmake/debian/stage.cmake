# Run by CPack on the files it is about to pack into the .deb files
# (CPACK_PRE_BUILD_SCRIPTS), for what Debian asks of a package and an
# install does not give: manual pages compressed, an alias page as a
# symbolic link to the page it names, and each package's copyright and
# changelog.
string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)  # SOURCE_DATE_EPOCH where set
foreach(component IN LISTS CPACK_COMPONENTS_ALL)
	string(TOUPPER ${component} id)
	set(package ${CPACK_DEBIAN_${id}_PACKAGE_NAME})
	set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/${component}${CPACK_PACKAGING_INSTALL_PREFIX})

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

	set(doc ${root}/share/doc/${package})
	file(MAKE_DIRECTORY ${doc})
	file(COPY_FILE ${CPACK_RUNEIO_COPYRIGHT} ${doc}/copyright)
	file(WRITE ${doc}/changelog
"${package} (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium

  * runeio ${CPACK_PACKAGE_VERSION}.

 -- ${CPACK_PACKAGE_CONTACT}  ${date}
")
	execute_process(COMMAND gzip -9nf ${doc}/changelog COMMAND_ERROR_IS_FATAL ANY)
endforeach()
