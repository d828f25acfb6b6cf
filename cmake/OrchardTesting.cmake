# Playing needs no test framework (./run installs none): without GoogleTest the tests are left
# out, in one line.
find_package(GTest QUIET)
if(NOT GTest_FOUND)
  message(NOTICE "GoogleTest not found: the tests are not built (tools/ci/deps.sh test installs it)")
  set(ORCHARD_BUILD_TESTS OFF)
  return()
endif()
include(GoogleTest)

# A test program that skips a test and fails none exits with this code (tests/support/
# TestMain.cpp), so CTest reports it as skipped; every test of a program that links the test
# support sets it as its SKIP_RETURN_CODE.
set(ORCHARD_SKIPPED_EXIT_CODE 77)

# orchard_test(NAME SOURCES ... LIBS ... [TIMEOUT SECONDS]): one GoogleTest program, each test
# case a CTest test (120 seconds each unless TIMEOUT says otherwise).
# Discovery runs at test time so a build never has to execute the binaries.
function(orchard_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE orchard_options ${ARG_LIBS} orchard_test_support GTest::gtest GTest::gmock)
  # GoogleTest's header is a third of a small test file's compile time.
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h>)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "ORCHARD_SOURCE_DIR=${CMAKE_SOURCE_DIR}" TIMEOUT ${ARG_TIMEOUT}
      SKIP_RETURN_CODE ${ORCHARD_SKIPPED_EXIT_CODE})
endfunction()
