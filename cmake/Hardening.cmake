# The hardening with which Debian builds its own packages (dpkg-buildflags with hardening=+all): stack protection,
# C library calls that check their buffer sizes, and a relocation table that is made read-only once every symbol has
# been bound at start. The compiler makes position-independent executables by default. Control-flow protection is
# added where the processor has it.
#
# The .deb is packed from this same build, so the tests and the benchmarks run the program as it ships. A sanitizer
# build goes without: the sanitizers replace the very functions that the size checks would wrap.
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-fcf-protection KORVEX_HAS_CF_PROTECTION)
if(NOT KORVEX_SANITIZER)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security
                      $<$<BOOL:${KORVEX_HAS_CF_PROTECTION}>:-fcf-protection>)
  # The size checks need the optimiser's knowledge of object sizes, which an unoptimised build does not have.
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
