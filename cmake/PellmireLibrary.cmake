# One static library per source folder. Sources are picked up by glob so that
# adding a file never needs a CMake edit; CONFIGURE_DEPENDS re-globs on build.
function(pellmire_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;EXTERNAL" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${PROJECT_SOURCE_DIR}/${dir}/*.cpp" "${PROJECT_SOURCE_DIR}/${dir}/*.h")
  # The program's entry point is its own target, not part of a library.
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  # A platform's own backend files: web/ folders only in the web build, and in
  # the web build none of the desktop's that it replaces.
  if(EMSCRIPTEN)
    foreach(desktop_only IN LISTS PELLMIRE_DESKTOP_ONLY)
      list(REMOVE_ITEM sources "${PROJECT_SOURCE_DIR}/${desktop_only}")
    endforeach()
  else()
    list(FILTER sources EXCLUDE REGEX "/web/[^/]*\\.cpp$")
  endif()
  if(NOT sources)
    # A layer whose code has not landed yet: nothing to compile, links pass through.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS} ${ARG_EXTERNAL})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} ${ARG_EXTERNAL})
  target_compile_options(${name} PRIVATE ${PELLMIRE_WARNINGS})
endfunction()

# One test program per library: tests/<dir>/*.cpp plus the shared fixtures.
# A test's CTest name is its GoogleTest name (NO_PRETTY_VALUES keeps the
# printed parameter, bytes of a struct, out of it).
# LONG names the gtest filter patterns of the program's long runs (hours of game
# clock, many seeds): they carry the CTest label "long", so that a pass that
# repeats the suite (the sanitizers) can leave them to the plain build.
# Each test program parses GoogleTest and GoogleMock once, as a precompiled
# header, instead of once per file (a tenth of the CPU time of its build; a
# larger header with the standard library and JSON cost more than it saved).
function(pellmire_tests name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;LONG" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE pellmire_test_support ${ARG_DEPS} GTest::gtest_main GTest::gmock)
  target_compile_options(${name} PRIVATE ${PELLMIRE_WARNINGS})
  if(PELLMIRE_PCH_TESTS)
    # The first test program builds the header; the others reuse it (one
    # precompiled header is some 130 MB on the disk).
    get_property(pch_owner GLOBAL PROPERTY PELLMIRE_TESTS_PCH_OWNER)
    if(pch_owner)
      target_precompile_headers(${name} REUSE_FROM ${pch_owner})
    else()
      target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
      set_property(GLOBAL PROPERTY PELLMIRE_TESTS_PCH_OWNER ${name})
    endif()
    # ccache takes a file built with a precompiled header only when told that
    # the header's macros and time stamps may be trusted.
    if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
      set_property(TARGET ${name} PROPERTY CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CMAKE_CXX_COMPILER_LAUNCHER})
    endif()
  endif()
  if(ARG_LONG)
    list(JOIN ARG_LONG ":" long)
    gtest_discover_tests(${name} TEST_FILTER "${long}" NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT 600 LABELS long)
    gtest_discover_tests(${name} TEST_FILTER "-${long}" NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT 600)
  else()
    gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
  endif()
endfunction()
