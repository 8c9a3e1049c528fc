# What `cmake --install` puts in place, and the .deb that `cpack` makes of it.
install(TARGETS korvex44-editor)
install(FILES packaging/korvex44-editor.desktop DESTINATION share/applications)
install(FILES resources/pictures/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME korvex44-editor.svg)

# A file of the package, compressed as Debian wants it: at the highest level and without a time stamp. The program
# depends on it, so that the program's build is enough to install it.
# A relative source lies in the source tree.
function(compress_for_package source target)
  get_filename_component(name ${source} NAME)
  get_filename_component(source ${source} ABSOLUTE BASE_DIR ${PROJECT_SOURCE_DIR})
  add_custom_command(OUTPUT ${name}.gz
                     COMMAND ${CMAKE_COMMAND} -E copy ${source} ${name}
                     COMMAND gzip -9 -n -f ${name}
                     DEPENDS ${source} VERBATIM)
  add_custom_target(${target} DEPENDS ${name}.gz)
  add_dependencies(korvex44-editor ${target})
endfunction()

# A Debian package's documentation folder holds its copyright file and its compressed changelog, and here the README,
# to which the manual page points. It is compressed too, being larger than 4 kB. The source tree's README is about
# building and trying the program from the source, which the package does not hold, so the package has a README of its
# own, written for the installed program, that says whether this build offers USB.
if(usb_product)  # as the USB set-up checked them
  set(usb_identifiers "${usb_vendor}:${usb_product}")
  set(usb_paragraph
      "- **USB.** This package was built for the device's USB identifiers ${usb_identifiers} (`lsusb` shows them as
  `ID ${usb_identifiers}`); plug the device in again after installing the package. The editor takes a HID device with
  the product identifier ${usb_product} from any vendor, so keep other devices with the same product identifier
  unplugged; the vendor identifier goes only into the package's udev rule, which lets the user at the desk open the
  device. While the device is plugged in, the editor tries USB in place of the network.")
else()
  set(usb_paragraph
      "- **USB** is not offered: this package was built without the device's USB identifiers. A package built from the
  source with them offers it.")
endif()
configure_file(packaging/README.installed.md.in ${CMAKE_BINARY_DIR}/packaging/README.md @ONLY)
set(doc_folder share/doc/${PROJECT_NAME})
compress_for_package(packaging/changelog package-changelog)
compress_for_package(${CMAKE_BINARY_DIR}/packaging/README.md package-readme)
install(FILES packaging/copyright ${CMAKE_BINARY_DIR}/changelog.gz ${CMAKE_BINARY_DIR}/README.md.gz
        DESTINATION ${doc_folder})

# Every program in /usr/bin has its manual page, compressed in the same way, and made as it is installed.
install(CODE "set(source \"${PROJECT_SOURCE_DIR}/packaging/korvex44-editor.1.in\")
              set(scratch \"${CMAKE_BINARY_DIR}/packaging\")
              set(doc_folder ${doc_folder})
              include(\"${PROJECT_SOURCE_DIR}/cmake/InstallManual.cmake\")")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_PACKAGE_CONTACT "The KORVEX44 editor's developers")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
# The first line sums the package up; the rest is its longer description, in lines that fit 80 columns.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Edits a KORVEX44 audio processor over the network, USB or a serial port.
The desktop editor for the KORVEX44, an audio processor with eight inputs
and eight outputs. It sets each channel's gain, equaliser, crossover
filters, delay, compressor, gate and routing while the device runs, and
stores and recalls the device's presets and whole-unit files. It speaks
English and Chinese.")
# The linked libraries, libgif among them, are found by themselves; these are loaded or looked up at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-image-formats-plugins, qt6-translations-l10n, libhidapi-hidraw0, fonts-liberation, fonts-wqy-microhei")
include(CPack)
