# The device's USB identifiers. There are no defaults: a guess would write to somebody else's device.
set(KORVEX_USB_VENDOR_ID "" CACHE STRING "The device's USB vendor identifier, four hex digits as lsusb shows them")
set(KORVEX_USB_PRODUCT_ID "" CACHE STRING "The device's USB product identifier, four hex digits as lsusb shows them")

set(KORVEX_UDEV_RULE ${CMAKE_BINARY_DIR}/70-korvex44.rules)
if("${KORVEX_USB_VENDOR_ID}${KORVEX_USB_PRODUCT_ID}" STREQUAL "")
  file(REMOVE ${KORVEX_UDEV_RULE})
  return()
endif()

string(TOLOWER "${KORVEX_USB_VENDOR_ID}" usb_vendor)
string(TOLOWER "${KORVEX_USB_PRODUCT_ID}" usb_product)
string(REPEAT "[0-9a-f]" 4 four_digits)
if(NOT "${usb_vendor}:${usb_product}" MATCHES "^${four_digits}:${four_digits}$")
  message(FATAL_ERROR "Set KORVEX_USB_VENDOR_ID and KORVEX_USB_PRODUCT_ID to four hex digits each, or neither.")
endif()
set_property(SOURCE src/link/LinkEnvironment.cpp PROPERTY COMPILE_DEFINITIONS KORVEX_USB_PRODUCT_ID=0x${usb_product})
configure_file(packaging/70-korvex44.rules.in ${KORVEX_UDEV_RULE} @ONLY)
install(FILES ${KORVEX_UDEV_RULE} DESTINATION lib/udev/rules.d)
# udev reads rules below /usr and /usr/local, and not below any other prefix.
install(CODE "if(NOT CMAKE_INSTALL_PREFIX MATCHES \"^/usr(/local)?/*$\")
                message(WARNING \"udev reads no rules from \${CMAKE_INSTALL_PREFIX}/lib/udev/rules.d: \"
                                \"copy 70-korvex44.rules from there to /etc/udev/rules.d, then plug the device in again.\")
              endif()")
