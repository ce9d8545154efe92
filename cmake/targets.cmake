# Library headers that nearly every source file includes are compiled once.
set(BRISKO_COMMON_HEADERS
    <algorithm> <any> <array> <atomic> <chrono> <cmath> <coroutine> <filesystem> <functional> <list> <map> <memory>
    <mutex> <optional> <ranges> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# brisko_precompiled(NAME HEADERS...): a target whose precompiled headers other targets reuse.
function(brisko_precompiled name)
    file(CONFIGURE OUTPUT "${name}.cpp" CONTENT "")
    add_library(${name} OBJECT "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
    target_link_libraries(${name} PRIVATE fmt::fmt)
    target_precompile_headers(${name} PRIVATE ${BRISKO_COMMON_HEADERS} ${ARGN})
endfunction()

# brisko_module(NAME DEPENDENCIES...): the library made of every source file below the current folder.
function(brisko_module name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

# brisko_tests(NAME DEPENDENCIES...): the program NAME_tests, made of every source file below the current folder. Its
# tests run shuffled in one process. Under the thread sanitizer only the files named *_threads_test.cpp take part.
function(brisko_tests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    if(BRISKO_SANITIZERS STREQUAL thread)
        set(threaded ${sources})
        list(FILTER threaded INCLUDE REGEX "_threads_test\\.cpp$")
        if(NOT threaded)
            return()
        endif()
        list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
        list(APPEND sources ${threaded})
    endif()
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE test_support ${ARGN})
    target_precompile_headers(${name}_tests REUSE_FROM test_headers)
    add_dependencies(tests ${name}_tests)
    add_test(NAME ${name} COMMAND ${name}_tests --gtest_shuffle --gtest_brief=1)
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt.
function(brisko_add_folders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory("${folder}")
    endforeach()
endfunction()
