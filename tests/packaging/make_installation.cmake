# cmake -DMODE=install|deb -DBUILD=<build dir> -DOUT=<dir> -P make_installation.cmake
# install: OUT becomes a fresh DESTDIR of `cmake --install BUILD --prefix /usr`.
# deb: OUT receives the package `cpack -G DEB` builds from BUILD.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
if(MODE STREQUAL "install")
  set(ENV{DESTDIR} ${OUT})
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
    OUTPUT_QUIET RESULT_VARIABLE result)
elseif(MODE STREQUAL "deb")
  execute_process(COMMAND ${CMAKE_CPACK_COMMAND} -G DEB -B ${OUT} --config ${BUILD}/CPackConfig.cmake
    WORKING_DIRECTORY ${OUT} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  # cpack's own working tree is not needed once the package is there.
  file(REMOVE_RECURSE ${OUT}/_CPack_Packages)
else()
  message(FATAL_ERROR "MODE must be install or deb")
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${MODE} failed (${result}): ${out}")
endif()
