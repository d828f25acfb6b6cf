# Playing needs no test framework (./run installs none): without GoogleTest the tests are left
# out, in one line.
find_package(GTest QUIET)
if(NOT GTest_FOUND)
  message(NOTICE "GoogleTest not found: the tests are not built (tools/ci/deps.sh test installs it)")
  set(ORCHARD_BUILD_TESTS OFF)
  return()
endif()
include(GoogleTest)

# orchard_test(NAME SOURCES ... LIBS ...): one GoogleTest program, each test case a CTest test.
# Discovery runs at test time so a build never has to execute the binaries.
function(orchard_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE orchard_options ${ARG_LIBS} orchard_test_support GTest::gtest GTest::gmock)
  # GoogleTest's header is a third of a small test file's compile time.
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h>)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "ORCHARD_SOURCE_DIR=${CMAKE_SOURCE_DIR}" TIMEOUT 120)
endfunction()
