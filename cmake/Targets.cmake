# Helpers for declaring targets.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Adds every source file below the given folders to a target.
function(target_source_folders target)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources})
endfunction()

# Lets a target and its users include the current folder as "<name>/...". The project's root is on nobody's
# include path, so an include that points the wrong way does not build.
function(target_publish_folder target name)
    set(root "${PROJECT_BINARY_DIR}/include/${name}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${name}" SYMBOLIC)
    target_include_directories(${target} INTERFACE "${root}")
    set_property(TARGET ${target} APPEND PROPERTY INCLUDE_DIRECTORIES "${root}")
endfunction()

# Links the libraries that pkg-config knows by the given names.
function(target_link_packages target scope)
    foreach(package ${ARGN})
        pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
        target_link_libraries(${target} ${scope} PkgConfig::${package})
    endforeach()
endfunction()

# Compiles the standard headers that nearly every file needs, and any others given, once for a whole target. A
# compiler cache saves more than that, and cannot store what was compiled with a precompiled header.
function(target_precompile_system_headers target)
    if(CCACHE)
        return()
    endif()
    set(headers algorithm array cmath filesystem functional map memory optional random set span string vector ${ARGN})
    list(TRANSFORM headers REPLACE ".+" "<\\0>")
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
