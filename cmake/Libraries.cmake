# Compiler settings, and the functions that turn a folder into a library.

set(CMAKE_POSITION_INDEPENDENT_CODE OFF)
add_compile_options(-Wall -Wextra -fPIC)
if(KORVEX_SANITIZER)
  add_compile_options(-fsanitize=${KORVEX_SANITIZER} -fno-sanitize-recover=all -fno-omit-frame-pointer -g1)
  add_link_options(-fsanitize=${KORVEX_SANITIZER})
endif()
find_program(MOLD_LINKER mold)
if(MOLD_LINKER)
  add_link_options(-fuse-ld=mold)
endif()

# One precompiled header serves every library, so all of them are compiled with the same Qt definitions.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "// A target needs a source file.\n")
add_library(qt_headers OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_link_libraries(qt_headers PUBLIC Qt6::Widgets Qt6::Network Qt6::Svg Qt6::PrintSupport Qt6::SerialPort)
set(KORVEX_PRECOMPILED
    <QApplication> <QDateTime> <QFile> <QHash> <QImage> <QKeyEvent> <QMetaProperty> <QPainter> <QPainterPath> <QPointer>
    <QTimer> <QVariant> <QWidget> <algorithm> <array> <cmath> <condition_variable> <deque> <functional> <map> <memory>
    <mutex> <optional> <span> <thread> <vector>)
target_precompile_headers(qt_headers PRIVATE ${KORVEX_PRECOMPILED})

# korvex_library(NAME FOLDER USES ...): every source file under FOLDER, included as "<folder below the root>/File.h".
# It is linked as objects, not as an archive, because a class that only form resources name would be dropped otherwise.
function(korvex_library name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "HEADERS" "USES")
  if(NOT arg_HEADERS)
    set(arg_HEADERS qt_headers)
  endif()
  set(root ${PROJECT_SOURCE_DIR}/${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/*.cpp ${root}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  # The include directory holds a link to this folder alone, which is what keeps the other folders out of sight.
  string(REGEX MATCH "/.*" prefix ${folder})
  set(link ${CMAKE_BINARY_DIR}/include/${name}${prefix})
  cmake_path(GET link PARENT_PATH link_parent)
  file(MAKE_DIRECTORY ${link_parent})
  file(CREATE_LINK ${root} ${link} SYMBOLIC)

  add_library(${name}_objects OBJECT ${CMAKE_BINARY_DIR}/empty.cpp ${sources})
  # Without the dependency, moc would overlook a new header until one that it already knows has changed.
  set_target_properties(${name}_objects PROPERTIES AUTOMOC ON AUTOGEN_TARGET_DEPENDS "${sources}")
  target_include_directories(${name}_objects PUBLIC ${CMAKE_BINARY_DIR}/include/${name})
  target_link_libraries(${name}_objects PUBLIC ${arg_USES})
  target_precompile_headers(${name}_objects REUSE_FROM ${arg_HEADERS})
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${name}_objects $<TARGET_OBJECTS:${name}_objects>)
endfunction()

# korvex_resources(NAME FOLDER): compiles the files under FOLDER into library NAME, as ":/<path below FOLDER>".
function(korvex_resources name folder)
  set(root ${PROJECT_SOURCE_DIR}/${folder})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*)
  set(entries "")
  foreach(file IN LISTS files)
    string(APPEND entries "<file alias=\"${file}\">${root}/${file}</file>\n")
  endforeach()
  set(list ${CMAKE_BINARY_DIR}/${name}_resources.qrc)
  file(CONFIGURE OUTPUT ${list} CONTENT "<RCC><qresource>\n${entries}</qresource></RCC>\n")
  qt_add_resources(generated ${list} OPTIONS --no-compress)
  target_sources(${name}_objects PRIVATE ${generated})
endfunction()
