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

# vorn_join_by_folder(<variable>): replaces a list of sources by one generated unit for each folder. Most of a file's
# compile time goes on templates that its neighbours use too, so this is about four times as quick; the price is that
# file-local names must be unique within a folder. CMake's own unity build would write absolute paths into the units,
# which keeps two checkouts from sharing the compiler cache.
function(vorn_join_by_folder variable)
    if(NOT VORN_JOIN_SOURCES)
        return()
    endif()
    set(units)
    foreach(source IN LISTS ${variable})
        cmake_path(GET source PARENT_PATH folder)
        file(RELATIVE_PATH unit ${PROJECT_SOURCE_DIR} ${folder})
        file(RELATIVE_PATH source ${PROJECT_BINARY_DIR}/joined ${source})
        string(MAKE_C_IDENTIFIER ${unit} unit)
        list(APPEND units ${unit})
        string(APPEND text_${unit} "#include \"${source}\"\n")
    endforeach()
    list(REMOVE_DUPLICATES units)
    foreach(unit IN LISTS units)
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/joined/${unit}.cpp CONTENT "${text_${unit}}")
    endforeach()
    list(TRANSFORM units REPLACE ".+" "${PROJECT_BINARY_DIR}/joined/\\0.cpp")
    set_source_files_properties(${units} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
    set(${variable} ${units} PARENT_SCOPE)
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
