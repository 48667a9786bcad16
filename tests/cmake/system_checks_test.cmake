# cmake -DCHECKS=<system_checks.cmake> -DWORK=<dir> -P system_checks_test.cmake
# Each case runs one check in a cmake of its own: a missing file or program
# must stop it with the name and the Debian package, a present one must pass.

set(failures 0)

# expect: PASS, or the texts the failure must show.
function(check_case title code)
  set(script ${WORK}/system_check_case.cmake)
  file(WRITE ${script} "include(${CHECKS})\n${code}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -P ${script} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(shown "${out}${err}")
  if(ARGN STREQUAL "PASS")
    if(NOT result EQUAL 0)
      message(SEND_ERROR "${title}: should pass, ended with ${result}: ${shown}")
    endif()
    return()
  endif()
  if(result EQUAL 0)
    message(SEND_ERROR "${title}: should stop the configure, passed")
  endif()
  foreach(text ${ARGN})
    string(FIND "${shown}" "${text}" at)
    if(at EQUAL -1)
      message(SEND_ERROR "${title}: the message lacks '${text}': ${shown}")
    endif()
  endforeach()
endfunction()

check_case("missing data file" "bom_require_system_file(/nonexistent/bom/Lat15-Fixed16.psf.gz console-setup-linux)"
  "/nonexistent/bom/Lat15-Fixed16.psf.gz" "console-setup-linux" "scripts/install-deps.sh")
check_case("present data file" "bom_require_system_file(${CHECKS} cmake)" PASS)
check_case("missing program" "bom_require_program(BOM_NOTHING bom-no-such-program-7 bzip2)"
  "bom-no-such-program-7" "Debian package bzip2")
check_case("present program" "bom_require_program(BOM_CMAKE cmake cmake)" PASS)
