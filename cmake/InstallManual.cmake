# Runs when the files are installed, because only then is the prefix known: `cmake --install --prefix` and cpack each
# choose their own. The manual page names the README where this install puts it. Expects `source`, `scratch` and
# `doc_folder` (relative to the prefix).
cmake_path(APPEND CMAKE_INSTALL_PREFIX ${doc_folder} README.md.gz OUTPUT_VARIABLE readme)
cmake_path(NORMAL_PATH readme)
configure_file(${source} ${scratch}/korvex44-editor.1 @ONLY)
execute_process(COMMAND gzip -9 -n -f ${scratch}/korvex44-editor.1 COMMAND_ERROR_IS_FATAL ANY)
file(INSTALL DESTINATION ${CMAKE_INSTALL_PREFIX}/share/man/man1 TYPE FILE FILES ${scratch}/korvex44-editor.1.gz)
