# A module is a static library made of every source in its folders. New files need no edit here.
function(playhouse_module target)
  cmake_parse_arguments(M "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS M_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    set(sources "${CMAKE_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${target} PUBLIC ${M_DEPS})
endfunction()

# Long random-play runs and whole walks: labelled soak, so `ctest -LE soak` is the fast loop.
set(PLAYHOUSE_SOAK_TESTS "*RandomPlay*:ShellWalkTest.*")

# One GoogleTest program per test folder; every test case becomes a CTest test, named by its case
# names only (a parameter's bytes would change from run to run).
function(playhouse_test_folder target dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE
    PLAYHOUSE_ASSETS_DIR="${PLAYHOUSE_ASSETS_DIR}"
    PLAYHOUSE_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures")
  include(GoogleTest)
  # SDL's drivers for tests (no display, no sound card) are set by ./test for the whole run.
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES TEST_FILTER "-${PLAYHOUSE_SOAK_TESTS}")
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES TEST_FILTER "${PLAYHOUSE_SOAK_TESTS}"
    PROPERTIES LABELS soak)
endfunction()
