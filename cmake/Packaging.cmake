# What `cmake --install` puts in place, and the .deb that `cpack` makes of it.
install(TARGETS korvex44-editor)
install(FILES packaging/korvex44-editor.desktop DESTINATION share/applications)
install(FILES resources/pictures/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME korvex44-editor.svg)

# A Debian package's documentation folder holds its copyright file and its changelog, compressed without a time stamp.
set(doc_folder share/doc/${PROJECT_NAME})
add_custom_command(OUTPUT changelog.gz
                   COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/changelog changelog
                   COMMAND gzip -9 -n -f changelog
                   DEPENDS packaging/changelog VERBATIM)
add_custom_target(package-changelog DEPENDS changelog.gz)
add_dependencies(korvex44-editor package-changelog)  # so that the program's build is enough to install it
install(FILES packaging/copyright ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${doc_folder})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_PACKAGE_CONTACT "The KORVEX44 editor's developers")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Edits a KORVEX44 audio processor over the network, USB or a serial port.")
# The linked libraries, libgif among them, are found by themselves; these are loaded or looked up at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-image-formats-plugins, qt6-translations-l10n, libhidapi-hidraw0, fonts-liberation, fonts-wqy-microhei")
include(CPack)
