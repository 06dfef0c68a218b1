# Helpers for declaring the project's targets.

set(VORN_CONTENT_DIR ${PROJECT_SOURCE_DIR}/content)
# The programs look for their content in ../share/vorn, in the build tree as when installed.
set(VORN_BAKED_DIR ${PROJECT_BINARY_DIR}/share/vorn)

# vorn_sources(<variable> <folder>...): every source file below the folders.
function(vorn_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

option(VORN_JOIN_SOURCES "Compile the sources of each folder as one unit" ON)
set(VORN_JOINED_BYTES 24000 CACHE STRING "A unit holds at most this much source, or one file more than")
set(VORN_JOINED_FILES 6 CACHE STRING "A unit holds at most this many files")

# vorn_join_by_folder(<variable>): replaces a list of sources by one generated unit for each folder. Most of a file's
# compile time goes on templates that its neighbours use too, so this is about four times as quick; the price is that
# file-local names must be unique within a folder. A large folder is cut into several units, and a file that includes the
# JSON or the command-line header (seconds each) stays alone, so that changing one file recompiles a few seconds' worth.
# CMake's own unity build would write absolute paths into the units, which keeps two checkouts from sharing the compiler
# cache.
function(vorn_join_by_folder variable)
    if(NOT VORN_JOIN_SOURCES)
        return()
    endif()
    set(units)
    set(alone)
    foreach(source IN LISTS ${variable})
        file(STRINGS ${source} heavy REGEX "^#include <(nlohmann|CLI)/")
        if(heavy)
            list(APPEND alone ${source})
            continue()
        endif()
        cmake_path(GET source PARENT_PATH folder)
        file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${folder})
        string(MAKE_C_IDENTIFIER ${folder} folder)
        file(SIZE ${source} size)
        if(NOT DEFINED part_${folder})
            set(part_${folder} 1)
            set(bytes_${folder} 0)
            set(files_${folder} 0)
        endif()
        math(EXPR bytes "${bytes_${folder}} + ${size}")
        math(EXPR files "${files_${folder}} + 1")
        if(files GREATER 1 AND (bytes GREATER VORN_JOINED_BYTES OR files GREATER VORN_JOINED_FILES))
            math(EXPR part_${folder} "${part_${folder}} + 1")
            set(bytes ${size})
            set(files 1)
        endif()
        set(bytes_${folder} ${bytes})
        set(files_${folder} ${files})
        set(unit ${folder})
        if(part_${folder} GREATER 1)
            set(unit ${folder}_${part_${folder}})
        endif()
        file(RELATIVE_PATH source ${PROJECT_BINARY_DIR}/joined ${source})
        list(APPEND units ${unit})
        string(APPEND text_${unit} "#include \"${source}\"\n")
    endforeach()
    list(REMOVE_DUPLICATES units)
    foreach(unit IN LISTS units)
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/joined/${unit}.cpp CONTENT "${text_${unit}}")
    endforeach()
    list(TRANSFORM units REPLACE ".+" "${PROJECT_BINARY_DIR}/joined/\\0.cpp")
    set_source_files_properties(${units} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
    set(${variable} ${units} ${alone} PARENT_SCOPE)
endfunction()

# Keeps number-crunching code quick in the development build too.
function(vorn_always_optimise target)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Dev>:-O1>)
endfunction()

add_custom_target(content ALL)

# vorn_bake_step(<step> [INPUTS <pattern>...] [AFTER <step>...])
# Runs `vorn-bake-<step> CONTENT_DIR BAKED_DIR` whenever the tool, a matching file below content/ or the result of an
# earlier step changes.
function(vorn_bake_step step)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "INPUTS;AFTER")
    if(arg_INPUTS)
        list(TRANSFORM arg_INPUTS PREPEND ${VORN_CONTENT_DIR}/)
        file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${arg_INPUTS})
    endif()
    foreach(earlier IN LISTS arg_AFTER)
        list(APPEND inputs bake-${earlier} ${PROJECT_BINARY_DIR}/baked-${earlier}.stamp)
    endforeach()
    set(stamp ${PROJECT_BINARY_DIR}/baked-${step}.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${VORN_BAKED_DIR}
        COMMAND vorn-bake-${step} ${VORN_CONTENT_DIR} ${VORN_BAKED_DIR}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS vorn-bake-${step} ${inputs}
        COMMENT "Baking ${step}")
    add_custom_target(bake-${step} DEPENDS ${stamp})
    add_dependencies(content bake-${step})
endfunction()
