# Warnings and sanitizers for the project's own code, and helpers that build a
# target from every source file in a folder, so that adding a file needs no
# CMake edit.

function(brindlewood_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
        -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual -Werror)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # -Wshadow=local is g++ only. g++ 12 also reports impossible overlaps inside std::string's
        # inlined copies at -O2 and above.
        target_compile_options(${target} PRIVATE -Wshadow=local -Wno-restrict)
    endif()
endfunction()

if(BRINDLEWOOD_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# brindlewood_library(NAME DIR [DEPS ...]): a static library of every .cpp below DIR.
function(brindlewood_library name dir)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(NOT sources)
        # A layer with headers only so far.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    brindlewood_warnings(${name})
endfunction()

# brindlewood_program(NAME DIR [DEPS ...]): an executable of every .cpp below DIR.
function(brindlewood_program name dir)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
    target_compile_definitions(${name} PRIVATE
        BRINDLEWOOD_SOURCE_DIR="${CMAKE_SOURCE_DIR}" BRINDLEWOOD_BINARY_DIR="${CMAKE_BINARY_DIR}")
    brindlewood_warnings(${name})
endfunction()

# brindlewood_test(NAME DIR [DEPS ...]): one GoogleTest program of every .cpp below DIR.
function(brindlewood_test name dir)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    brindlewood_program(${name} ${dir} DEPS ${ARG_DEPS} GTest::gtest_main GTest::gmock)
    if(NOT TARGET ${name})
        return()
    endif()
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    # Parameterised cases are named by index: names built from printed values need not be unique.
    gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
