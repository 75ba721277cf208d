# orvo_add_folder(dir): adds a source folder once it exists with a CMakeLists.txt of its own.
function(orvo_add_folder dir)
  if(EXISTS ${CMAKE_SOURCE_DIR}/${dir}/CMakeLists.txt)
    string(REPLACE "/" "_" bin ${dir})
    add_subdirectory(${dir} ${CMAKE_BINARY_DIR}/tree/${bin})
  endif()
endfunction()

# orvo_add_test(name SOURCES... LIBS...): one GoogleTest executable registered with CTest.
function(orvo_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "ORVO_BIN_DIR=${CMAKE_BINARY_DIR}/bin")
endfunction()
