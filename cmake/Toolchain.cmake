# Warnings, and what keeps builds short.

add_compile_options(-Wall -Wextra -Werror -fno-semantic-interposition)

find_program(CCACHE ccache)
if(CCACHE)
    # Paths relative to the checkout let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The standard library's headers, parsed once for all targets. GCC takes the precompiled form beside the header
# wherever the flags allow it, and the header itself elsewhere.
set(precompiled ${PROJECT_BINARY_DIR}/precompiled/Standard.h)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Standard.h ${precompiled} COPYONLY)
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}")
add_custom_command(
    OUTPUT ${precompiled}.gch
    COMMAND ${CMAKE_CXX_COMPILER_LAUNCHER} ${CMAKE_CXX_COMPILER} ${flags} -std=c++20 -fPIC -fno-semantic-interposition
            -x c++-header -c ${precompiled} -o ${precompiled}.gch
    DEPENDS ${precompiled}
    COMMENT "Precompiling the standard headers")
add_custom_target(precompiled DEPENDS ${precompiled}.gch)

function(use_precompiled_header target)
    add_dependencies(${target} precompiled)
    target_compile_options(${target} PRIVATE -fpch-preprocess "SHELL:-include ${precompiled}")
endfunction()
