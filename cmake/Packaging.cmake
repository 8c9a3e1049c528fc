# What `cmake --install` puts in place, and the .deb that `cpack` makes of it.
install(TARGETS korvex44-editor)
install(FILES packaging/korvex44-editor.desktop DESTINATION share/applications)
install(FILES resources/pictures/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME korvex44-editor.svg)

# A file of the package, compressed as Debian wants it: at the highest level and without a time stamp. The program
# depends on it, so that the program's build is enough to install it.
function(compress_for_package source target)
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${name}.gz
                     COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${source} ${name}
                     COMMAND gzip -9 -n -f ${name}
                     DEPENDS ${source} VERBATIM)
  add_custom_target(${target} DEPENDS ${name}.gz)
  add_dependencies(korvex44-editor ${target})
endfunction()

# A Debian package's documentation folder holds its copyright file and its compressed changelog, and here the README,
# to which the manual page points. It is compressed too, being larger than 4 kB.
set(doc_folder share/doc/${PROJECT_NAME})
compress_for_package(packaging/changelog package-changelog)
compress_for_package(README.md package-readme)
install(FILES packaging/copyright ${CMAKE_BINARY_DIR}/changelog.gz ${CMAKE_BINARY_DIR}/README.md.gz
        DESTINATION ${doc_folder})

# Every program in /usr/bin has its manual page, compressed in the same way.
compress_for_package(packaging/korvex44-editor.1 package-manual)
install(FILES ${CMAKE_BINARY_DIR}/korvex44-editor.1.gz DESTINATION share/man/man1)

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
