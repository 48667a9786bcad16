# Checks for what the build takes from the system. Each stops the configure
# with the missing file or program and the Debian package that provides it;
# scripts/install-deps.sh installs them all.

set(BOM_INSTALL_HINT "scripts/install-deps.sh installs every package the build needs")

# bom_require_system_file(PATH PACKAGE): a data file the build reads.
function(bom_require_system_file path package)
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "Missing ${path}: install the Debian package ${package} (${BOM_INSTALL_HINT}).")
  endif()
endfunction()

# bom_require_program(VAR NAME PACKAGE): a program the build runs; its path in VAR.
function(bom_require_program var name package)
  find_program(${var} ${name})
  if(NOT ${var})
    message(FATAL_ERROR "Missing the program ${name}: install the Debian package ${package} (${BOM_INSTALL_HINT}).")
  endif()
endfunction()

# bom_require_package(NAME PACKAGE): a CMake package (find_package NAME).
# A macro, so that its imported targets are seen by the whole project.
macro(bom_require_package name package)
  find_package(${name} QUIET)
  if(NOT ${name}_FOUND)
    message(FATAL_ERROR "Missing the CMake package ${name}: install the Debian package ${package} (${BOM_INSTALL_HINT}).")
  endif()
endmacro()

# bom_require_pkg_module(MODULE PACKAGE): a pkg-config module.
function(bom_require_pkg_module module package)
  pkg_check_modules(bom_check_${module} QUIET ${module})
  if(NOT bom_check_${module}_FOUND)
    message(FATAL_ERROR "Missing the pkg-config module ${module}: install the Debian package ${package} (${BOM_INSTALL_HINT}).")
  endif()
endfunction()
