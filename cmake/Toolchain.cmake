# Warnings, and what keeps builds short.

add_compile_options(-Wall -Wextra -Werror -fno-semantic-interposition)
# When it optimises, GCC 12 sees overflows in sound uses of std::string.
add_compile_options("$<$<CONFIG:Release>:-Wno-restrict;-Wno-stringop-overflow>")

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

# Headers that every source needs, parsed once. GCC takes the precompiled form beside a header wherever the flags
# allow it, and the header itself elsewhere.
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}")
set(precompiled ${PROJECT_BINARY_DIR}/precompiled)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Standard.h ${precompiled}/Standard.h COPYONLY)
file(CONFIGURE OUTPUT ${precompiled}/Testing.h
     CONTENT "#include <gmock/gmock.h>\n#include <gtest/gtest.h>\n#include \"Standard.h\"\n")
# The tests' own code is not worth optimising; the game that they drive is.
set(flags_Testing -O0 -fPIC -DGTEST_HAS_PTHREAD=1)
foreach(name Standard Testing)
    add_custom_command(
        OUTPUT ${precompiled}/${name}.h.gch
        COMMAND ${CMAKE_CXX_COMPILER_LAUNCHER} ${CMAKE_CXX_COMPILER} ${flags} ${flags_${name}} -std=c++20 -fPIC
                -fno-semantic-interposition -x c++-header -c ${precompiled}/${name}.h -o ${precompiled}/${name}.h.gch
        DEPENDS ${precompiled}/${name}.h ${precompiled}/Standard.h
        COMMENT "Precompiling ${name}.h")
    add_custom_target(precompiled_${name} DEPENDS ${precompiled}/${name}.h.gch)
endforeach()

function(use_precompiled_header target name)
    add_dependencies(${target} precompiled_${name})
    target_compile_options(${target} PRIVATE ${flags_${name}} -fpch-preprocess
                           "SHELL:-include ${precompiled}/${name}.h")
endfunction()
