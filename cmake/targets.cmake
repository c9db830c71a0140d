include(GoogleTest)

# Two precompiled headers, of system headers only, so that no edit of ours rebuilds them.
set(standard_headers <algorithm> <array> <atomic> <chrono> <cmath> <condition_variable> <cstdint> <deque>
  <filesystem> <functional> <map> <memory> <mutex> <optional> <set> <span> <sstream> <string> <string_view>
  <thread> <tuple> <unordered_map> <utility> <vector>)
add_library(standard_pch OBJECT cmake/pch.cpp)
target_precompile_headers(standard_pch PRIVATE ${standard_headers})
add_library(test_pch OBJECT cmake/pch.cpp)
target_link_libraries(test_pch PRIVATE GTest::gmock)
target_precompile_headers(test_pch PRIVATE ${standard_headers} <gtest/gtest.h> <gmock/gmock.h>)

function(tolvar_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# tolvar_library(<name> <folder> <what it links>...): the static library tolvar_<name> of every source in a folder.
function(tolvar_library name folder)
  tolvar_sources(sources ${folder})
  add_library(tolvar_${name} STATIC ${sources})
  target_link_libraries(tolvar_${name} PUBLIC ${ARGN})
  target_precompile_headers(tolvar_${name} REUSE_FROM standard_pch)
endfunction()

# tolvar_tests(<folder> <what it links>...): the program <folder>_tests; ctest runs each of its tests in a process of
# its own, under the label <folder>.
function(tolvar_tests folder)
  tolvar_sources(sources ${folder})
  add_executable(${folder}_tests ${sources})
  target_link_libraries(${folder}_tests PRIVATE ${ARGN} test_main GTest::gmock)
  target_precompile_headers(${folder}_tests REUSE_FROM test_pch)
  add_dependencies(${folder}_tests content)
  gtest_discover_tests(${folder}_tests TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES PROPERTIES LABELS ${folder} TIMEOUT 600)
endfunction()
