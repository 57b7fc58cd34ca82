# Every target is a folder: its sources are whatever lies there.

# GCC 12 sees overlapping copies and uninitialised values in the standard library where there are none.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -Wno-restrict
                    -Wno-maybe-uninitialized)

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

function(vumo_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# vumo_library(NAME FOLDER DEPENDENCIES...): all sources of the folder but its main.cpp.
function(vumo_library name folder)
  vumo_sources(sources ${folder})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tools)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# vumo_program(NAME FOLDER DEPENDENCIES...): the folder's main.cpp.
function(vumo_program name folder)
  add_executable(${name} ${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
  add_dependencies(${name} assets)
endfunction()

# vumo_tests(NAME DEPENDENCIES...): the program NAME_tests, from tests/NAME/.
function(vumo_tests name)
  vumo_sources(sources tests/${name})
  add_executable(${name}_tests ${sources})
  target_include_directories(${name}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name}_tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  add_dependencies(${name}_tests assets)
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

include(GoogleTest)
