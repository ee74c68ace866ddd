# What is installed, and the Debian package of it: `cpack -G DEB` in the build folder.
set(LANTERNOVA_DOMAIN lanternova.example.org CACHE STRING
    "The project's web domain: its software centre identity, where its screenshots are published, its address")
set(LANTERNOVA_MAINTAINER "Lanternova developers <developers@${LANTERNOVA_DOMAIN}>" CACHE STRING
    "The maintainer named by the package and its changelog")

install(TARGETS lanternova convertln kvl RUNTIME DESTINATION bin LIBRARY DESTINATION ${PRIVATE_LIBRARY_FOLDER})
install(DIRECTORY resources/ DESTINATION share/lanternova)
install(FILES lanternova/shell/lanternova.desktop DESTINATION share/applications)
install(FILES resources/icons/lanternova.svg DESTINATION share/icons/hicolor/scalable/apps)

# Software centres know the program by its domain turned around, such as org.example.lanternova.
string(REPLACE "." ";" parts "${LANTERNOVA_DOMAIN}")
list(REVERSE parts)
list(JOIN parts "." APPSTREAM_ID)
set(LANTERNOVA_SCREENSHOTS "https://${LANTERNOVA_DOMAIN}/screens") # the pictures of docs/screens
set(made ${CMAKE_BINARY_DIR}/package)
configure_file(package/lanternova.metainfo.xml.in ${made}/${APPSTREAM_ID}.metainfo.xml @ONLY)
# Debian's manual pages and changelogs are compressed as tightly as gzip can, with no name or time in them.
configure_file(package/changelog.in ${made}/changelog @ONLY)
configure_file(package/lanternova.1 ${made}/lanternova.1 COPYONLY)
configure_file(package/convertln.1 ${made}/convertln.1 COPYONLY)
execute_process(COMMAND gzip -9nf changelog lanternova.1 convertln.1 WORKING_DIRECTORY ${made} COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${made}/${APPSTREAM_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${made}/lanternova.1.gz ${made}/convertln.1.gz DESTINATION share/man/man1)
install(FILES package/copyright ${made}/changelog.gz DESTINATION share/doc/lanternova)
install(FILES package/lintian-overrides DESTINATION share/lintian/overrides RENAME lanternova)

# The libraries that the programs link come from dpkg-shlibdeps; the rest are what they use at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lanternova)
set(CPACK_PACKAGE_CONTACT "${LANTERNOVA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Records and reports for the leaders of a Cub Scout pack")
file(READ ${CMAKE_CURRENT_LIST_DIR}/description.txt CPACK_DEBIAN_PACKAGE_DESCRIPTION) # cpack would escape it for XML
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_LIBRARY_OUTPUT_DIRECTORY})
# The platform plugins are loaded at run time, and without them no window opens; so are libcurl, libcrypto, SQLite
# and the disc writer's libisofs and libburn, when they are first needed.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6sql6-sqlite, libcurl4, libssl3, libsqlite3-0, libisofs6, libburn4, xdg-utils, fonts-liberation")
# The staging install writes its list of files into the build folder, over that of a real install, if any.
set(CPACK_LANTERNOVA_MANIFEST ${CMAKE_BINARY_DIR}/install_manifest.txt)
set(CPACK_LANTERNOVA_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/before_staging.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/after_staging.cmake)
include(CPack)
