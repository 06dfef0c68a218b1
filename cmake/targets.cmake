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
