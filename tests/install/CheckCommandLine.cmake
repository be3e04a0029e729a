# Command-line conventions of one program: --help and --version answer on
# standard output and exit 0; a bad argument exits 64 with one line of reason
# and one line that points to --help.
#   cmake -DPROGRAM=path -DNAME=dormivo-sim -DVERSION=1.8.1 [-DBAD=arg+arg;...] -P CheckCommandLine.cmake
# With -DGUI=ON no display is reachable, so the answers must come without a
# window; Qt's own options (-platform) are then taken as Qt takes them.

set(env ${CMAKE_COMMAND} -E env)
if(GUI)
  # A runtime folder of its own keeps Qt's warning about a missing one out of
  # the messages checked below.
  set(runtime ${CMAKE_CURRENT_BINARY_DIR}/runtime-${NAME})
  file(MAKE_DIRECTORY ${runtime})
  file(CHMOD ${runtime} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  list(APPEND env --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb
       XDG_RUNTIME_DIR=${runtime})
endif()

set(failures "")
function(fail what)
  set(failures "${failures}\n  ${NAME} ${what}: exit ${rc}\n  stdout: ${out}\n  stderr: ${err}"
      PARENT_SCOPE)
endfunction()

macro(run_program)
  execute_process(COMMAND ${env} ${PROGRAM} ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
endmacro()

macro(expect_version)
  run_program(${ARGN})
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "${NAME} ${VERSION}\n")
    fail("${ARGN}")
  endif()
endmacro()

macro(expect_usage_error)
  run_program(${ARGN})
  string(REGEX MATCHALL "\n" newlines "${err}")
  list(LENGTH newlines lines)
  if(NOT rc EQUAL 64 OR NOT out STREQUAL "" OR NOT lines EQUAL 2
     OR NOT err MATCHES "^${NAME}: [^\n]+\nTry '${NAME} --help' for more information\\.\n$")
    fail("${ARGN}")
  endif()
endmacro()

expect_version(--version)

run_program(--help)
if(NOT rc EQUAL 0 OR NOT out MATCHES "[Uu]sage: ${NAME} " OR NOT out MATCHES "--version")
  fail(--help)
endif()

if(NOT BAD)
  set(BAD --no-such-option --version=7)
endif()
foreach(bad IN LISTS BAD)
  string(REPLACE "+" ";" words "${bad}")
  expect_usage_error(${words})
endforeach()

if(GUI)
  expect_version(-platform offscreen --version)
  expect_usage_error(-platform offscreen --no-such-option)
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
