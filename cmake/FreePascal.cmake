# Object Pascal programs for win64, compiled by the project's patched Free Pascal
# (tools/setup-fpc-win64) in Delphi mode.
find_program(FPC_WIN64 fpc-win64 HINTS "${FLATBRIDGE_STATE_DIR}/fpc-win64/bin" NO_DEFAULT_PATH)
if(NOT FPC_WIN64)
  message(FATAL_ERROR "The project's Free Pascal for win64 is missing; run tools/setup")
endif()

# The unit every Pascal test program uses for its checks and exit code (uTestChecks):
# name it among the program's UNIT_DIRS.
set(PASCAL_TEST_UNITS_DIR ${CMAKE_CURRENT_LIST_DIR}/pascal)

# add_pascal_program(<target> SOURCE <prog.pas> [UNIT_DIRS dirs...] [DEPENDS files...] [GUI])
# Builds <target>.exe into ${CMAKE_BINARY_DIR}/bin; units are searched in UNIT_DIRS.
function(add_pascal_program target)
  cmake_parse_arguments(P "GUI" "SOURCE" "UNIT_DIRS;DEPENDS" ${ARGN})
  get_filename_component(_src "${P_SOURCE}" ABSOLUTE)
  get_filename_component(_name "${_src}" NAME_WE)
  set(_unit_out "${CMAKE_CURRENT_BINARY_DIR}/${target}.units")
  set(_exe "${CMAKE_BINARY_DIR}/bin/${_name}.exe")
  set(_flags -Mdelphi -O2 -FU${_unit_out} -FE${CMAKE_BINARY_DIR}/bin -Fu${CMAKE_SOURCE_DIR}/Generated)
  foreach(_dir IN LISTS P_UNIT_DIRS)
    get_filename_component(_abs "${_dir}" ABSOLUTE)
    list(APPEND _flags -Fu${_abs} -Fi${_abs})
    file(GLOB _units CONFIGURE_DEPENDS "${_abs}/*.pas" "${_abs}/*.inc")
    list(APPEND P_DEPENDS ${_units})
  endforeach()
  file(GLOB _generated CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/Generated/*.pas")
  if(P_GUI)
    list(APPEND _flags -WG)
  else()
    list(APPEND _flags -WC)
  endif()
  add_custom_command(OUTPUT ${_exe}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_unit_out} ${CMAKE_BINARY_DIR}/bin
    COMMAND ${FPC_WIN64} ${_flags} -o${_exe} ${_src}
    DEPENDS ${_src} ${P_DEPENDS} ${_generated}
    COMMENT "Free Pascal: ${_name}.exe"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${_exe})
  set_target_properties(${target} PROPERTIES PASCAL_EXE ${_exe})
endfunction()
