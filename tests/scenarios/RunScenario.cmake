# Runs one scenario headless and checks its exit code and output against the
# "#:" lines of the scenario file. Called by CTest with -DPLAYHALL,
# -DPLAYHALL_TESTBED, -DSCENARIO, -DOUT and -DSOURCE_DIR.
file(STRINGS ${SCENARIO} directives REGEX "^#:")
set(extra_args)
set(expect_exit 0)
set(expect_output)
set(program ${PLAYHALL})
foreach(line IN LISTS directives)
  string(REGEX REPLACE "^#:[ \t]*" "" line "${line}")
  if(line MATCHES "^args[ \t]+(.*)$")
    separate_arguments(parsed UNIX_COMMAND "${CMAKE_MATCH_1}")
    list(APPEND extra_args ${parsed})
  elseif(line MATCHES "^exit[ \t]+([0-9]+)$")
    set(expect_exit ${CMAKE_MATCH_1})
  elseif(line MATCHES "^output[ \t]+(.*)$")
    list(APPEND expect_output "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^exe[ \t]+([A-Za-z_]+)$")
    if(CMAKE_MATCH_1 STREQUAL "playhall")
      set(program ${PLAYHALL})
    elseif(CMAKE_MATCH_1 STREQUAL "playhall_testbed")
      set(program ${PLAYHALL_TESTBED})
    else()
      message(FATAL_ERROR "${SCENARIO}: unknown executable '${CMAKE_MATCH_1}'")
    endif()
  else()
    message(FATAL_ERROR "${SCENARIO}: unknown harness line '#: ${line}'")
  endif()
endforeach()

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(
  COMMAND ${program} --headless --script ${SCENARIO} --out ${OUT} ${extra_args}
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
set(all "${out}${err}")
if(NOT "${rc}" STREQUAL "${expect_exit}")
  message(FATAL_ERROR "exit code ${rc}, expected ${expect_exit}; output:\n${all}")
endif()
foreach(text IN LISTS expect_output)
  string(FIND "${all}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the output lacks \"${text}\"; output:\n${all}")
  endif()
endforeach()
message(STATUS "exit code ${rc} as expected")
