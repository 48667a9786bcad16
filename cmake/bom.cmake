# bom_library(NAME [DEPS lib...] [SYSTEM lib...])
# A subsystem library built from every .cpp in its folder.
function(bom_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;SYSTEM" ${ARGN})
  # A layer's rooms (sub-folders) are part of its library.
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(bom_${name} STATIC ${sources})
    target_include_directories(bom_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/drivers/include)
    target_link_libraries(bom_${name} PUBLIC ${ARG_DEPS} ${ARG_SYSTEM})
  else()
    add_library(bom_${name} INTERFACE)
    target_include_directories(bom_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/drivers/include)
    target_link_libraries(bom_${name} INTERFACE ${ARG_DEPS} ${ARG_SYSTEM})
  endif()
endfunction()

# bom_test(NAME [ROOMS] LIBS lib...) : one GoogleTest binary from every .cpp in
# the folder; with ROOMS, from its sub-folders too (the tests of a layer's
# rooms), which then include the folder's shared fixtures by their names.
function(bom_test name)
  cmake_parse_arguments(ARG "ROOMS" "" "LIBS" ${ARGN})
  if(ARG_ROOMS)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  # The tests' own files are built without optimisation: optimising them took
  # most of the build's time (five times as long under the sanitizers), and
  # they are run, not timed. The code under test keeps the build's flags.
  set_source_files_properties(${sources} PROPERTIES COMPILE_OPTIONS -O0)
  target_link_libraries(test_${name} PRIVATE ${ARG_LIBS} GTest::gtest_main GTest::gmock)
  if(ARG_ROOMS)
    target_include_directories(test_${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  target_compile_definitions(test_${name} PRIVATE
    BOM_PROG_DIR="${BOM_PROG_DIR}/" BOM_SOURCE_DIR="${PROJECT_SOURCE_DIR}/")
  # NO_PRETTY_VALUES: a test is named as GoogleTest names it, never by a dump of
  # its parameter's bytes.
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES LABELS ${name})
endfunction()

# bom_driver(NAME sources...) : a screen driver, a shared object NAME.drv in the program directory.
# Of the editor it links only the character library (bom_chars).
function(bom_driver name)
  add_library(${name}_drv MODULE ${ARGN})
  set_target_properties(${name}_drv PROPERTIES PREFIX "" OUTPUT_NAME ${name} SUFFIX ".drv"
    LIBRARY_OUTPUT_DIRECTORY ${BOM_PROG_DIR})
  target_include_directories(${name}_drv PRIVATE ${PROJECT_SOURCE_DIR}/drivers/include)
  target_link_libraries(${name}_drv PRIVATE bom_chars)
  install(TARGETS ${name}_drv LIBRARY DESTINATION ${BOM_INSTALL_LIBDIR})
  set_property(GLOBAL APPEND PROPERTY BOM_EDITOR_TARGETS ${name}_drv)
endfunction()

# bom_bench(NAME LIBS lib... SOURCES file...) : a Google Benchmark binary.
function(bom_bench name)
  cmake_parse_arguments(ARG "" "" "LIBS;SOURCES" ${ARGN})
  add_executable(bench_${name} ${ARG_SOURCES})
  target_link_libraries(bench_${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  target_compile_definitions(bench_${name} PRIVATE BOM_PROG_DIR="${BOM_PROG_DIR}/")
endfunction()
