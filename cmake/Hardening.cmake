# The hardening with which Debian builds its own packages (dpkg-buildflags with hardening=+all): stack protection,
# C library calls that check their buffer sizes, control-flow protection, and a relocation table that is made read-only
# once every symbol has been bound at start. The compiler makes position-independent executables by default.
#
# The .deb is packed from this same build, so the tests and the benchmarks run the program as it ships. A sanitizer
# build goes without: the sanitizers replace the very functions that the size checks would wrap.
if(NOT KORVEX_SANITIZER)
  add_compile_options(-fstack-protector-strong -fcf-protection -Wformat -Werror=format-security)
  # The size checks need the optimiser's knowledge of object sizes, which an unoptimised build does not have.
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
