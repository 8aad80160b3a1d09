# zv_library(NAME folder DEPS ...): one static library per source folder, from every
# .cpp below it, with tests/<folder>/**/*.cpp as its test program when present.
function(zv_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(target zv_${folder})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC zv_options ${ARG_DEPS})
  if(ZV_BUILD_TESTS)
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
    if(tests)
      add_executable(${target}_tests ${tests})
      target_include_directories(${target}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
      target_link_libraries(${target}_tests PRIVATE ${target} ${ARG_TEST_DEPS} zv_testsupport zv_testmain GTest::gtest)
      set_target_properties(${target}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
      include(GoogleTest)
      # The programs the tests start keep their log in the build, not in the user's home.
      gtest_discover_tests(${target}_tests WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "ZV_RESOURCES=${CMAKE_BINARY_DIR}/resources;XDG_STATE_HOME=${CMAKE_BINARY_DIR}/test-state")
    endif()
  endif()
endfunction()
