# Fails when a test's CTest name is not the name GoogleTest gives it: a
# parameterised test named by its index ("/0") or carrying its parameter's
# bytes ("# GetParam() = 56-byte object <32-1B ...>", different in every build)
# cannot be picked out again with `ctest -R` from a CI log. Every
# INSTANTIATE_TEST_SUITE_P names its cases (its fourth argument).
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} -N --test-dir "${BINARY_DIR}"
                OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ctest -N failed in ${BINARY_DIR}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(offenders "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^ *Test +#[0-9]+: (.*)$")
    continue()
  endif()
  # ctest -N marks a disabled test after its name.
  string(REGEX REPLACE " \\(Disabled\\)$" "" name "${CMAKE_MATCH_1}")
  if(name MATCHES "[ #]" OR name MATCHES "/[0-9]+$")
    list(APPEND offenders "${name}")
  endif()
endforeach()
list(LENGTH offenders count)
if(count GREATER 0)
  list(SUBLIST offenders 0 20 shown)
  list(JOIN shown "\n  " text)
  message(FATAL_ERROR "${count} tests have no printable name of their own, e.g.:\n  ${text}")
endif()
message(STATUS "test names: every parameterised case is named")
