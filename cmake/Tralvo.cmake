# Build helpers shared by every folder of the tree.

# trlv_sources(VAR DIR...): the .cpp files of each DIR and its sub-folders, tests/ excepted.
function(trlv_sources var)
  set(all)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(FILTER found EXCLUDE REGEX "/tests/")
    list(APPEND all ${found})
  endforeach()
  set(${var} ${all} PARENT_SCOPE)
endfunction()

# trlv_tests(NAME DIR LIBS...): one test program from DIR/tests/*.cpp, registered with ctest.
# Golden files and fixtures sit in DIR/tests/data, reachable as TRLV_TEST_DATA_DIR.
function(trlv_tests name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/tests/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} trlvtesting GTest::gtest GTest::gtest_main GTest::gmock)
  # A home of their own in the build tree, set by the program itself (host/testing/test_home.cpp).
  target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/host/testing/test_home.cpp)
  target_compile_definitions(${name} PRIVATE TRLV_TEST_DATA_DIR="${dir}/tests/data"
                                             TRLV_TEST_HOME="${CMAKE_BINARY_DIR}/test-home")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
