# Tests of Windows programs. Plain programs run through the cross-compiling emulator
# (tools/wine-run: private prefix and display, hard limit); GUI harnesses are scripts
# that use tools/wine-lib.sh themselves. Every test has a hard time limit.
set(FLATBRIDGE_TOOLS_DIR ${CMAKE_SOURCE_DIR}/tools)

# add_wine_test(<name> TIMEOUT <s> COMMAND <target-or-exe> [args...])
function(add_wine_test name)
  cmake_parse_arguments(T "" "TIMEOUT;WORKING_DIRECTORY" "COMMAND" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 60)
  endif()
  if(NOT T_WORKING_DIRECTORY)
    set(T_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  add_test(NAME ${name} COMMAND ${T_COMMAND} WORKING_DIRECTORY ${T_WORKING_DIRECTORY})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "WINE_RUN_TIMEOUT=${T_TIMEOUT}")
endfunction()

# add_wine_script_test(<name> TIMEOUT <s> SCRIPT <bash script> [WORKING_DIRECTORY <dir>] [ARGS...])
function(add_wine_script_test name)
  cmake_parse_arguments(T "" "TIMEOUT;SCRIPT;WORKING_DIRECTORY" "ARGS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 60)
  endif()
  if(NOT T_WORKING_DIRECTORY)
    set(T_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  add_test(NAME ${name} COMMAND bash ${T_SCRIPT} ${T_ARGS} WORKING_DIRECTORY ${T_WORKING_DIRECTORY})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "FLATBRIDGE_TOOLS_DIR=${FLATBRIDGE_TOOLS_DIR}")
endfunction()
