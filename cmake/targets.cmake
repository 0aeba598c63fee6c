# The kinds of target that the suite is made of.

# zenthra_sources(<variable> [EXCLUDE <regex>])
# The sources of the current folder and its subfolders, less those whose relative path matches.
function(zenthra_sources variable)
    cmake_parse_arguments(ARG "" "EXCLUDE" "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.h *.qrc)
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# zenthra_server(<name> <source>...)
# A library that clients load at run time. It exports its four entry points only, and registers itself
# in the build tree.
function(zenthra_server name)
    add_library(${name} SHARED ${ARGN})
    target_link_libraries(${name} PRIVATE zenthra_interfaces)
    target_link_options(${name} PRIVATE LINKER:--exclude-libs,ALL LINKER:--no-undefined)
    set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    add_dependencies(${name} zenthra-register)
    add_custom_command(TARGET ${name} POST_BUILD COMMAND zenthra-register $<TARGET_SONAME_FILE:${name}>)
    # Nothing links to a server, so it needs no link name.
    zenthra_install_library(${name} NAMELINK_SKIP)
endfunction()

# zenthra_install_library(<target> [NAMELINK_SKIP])
# A shared library under a name that carries the interface's version, in the programs' package. Its link name
# goes to the development package.
function(zenthra_install_library target)
    cmake_parse_arguments(ARG "NAMELINK_SKIP" "" "" ${ARGN})
    set_target_properties(${target} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
    if(ARG_NAMELINK_SKIP)
        set(namelink NAMELINK_SKIP)
    else()
        set(namelink NAMELINK_COMPONENT development)
    endif()
    install(TARGETS ${target} LIBRARY DESTINATION lib PERMISSIONS ${ZENTHRA_LIBRARY_PERMISSIONS} COMPONENT runtime
            ${namelink})
endfunction()

# zenthra_ship(<file>...)
# Data that comes with the programs; FindFile() finds it under its bare name.
function(zenthra_ship)
    foreach(file IN LISTS ARGN)
        cmake_path(GET file FILENAME name)
        configure_file(${file} ${ZENTHRA_SHIPPED_DIR}/${name} COPYONLY)
        install(FILES ${file} DESTINATION share/zenthra)
    endforeach()
endfunction()

# zenthra_test(<name> LABEL <label> [GUI] [EXCLUDE <regex>] [SOURCES <file>...] [LIBRARIES <target>...]
#              [NEEDS <target>...])
# A test program, by default of all sources in the current folder. NEEDS names what it loads or starts.
function(zenthra_test name)
    cmake_parse_arguments(ARG "GUI" "LABEL;EXCLUDE" "SOURCES;LIBRARIES;NEEDS" ${ARGN})
    if(ARG_GUI AND NOT ZENTHRA_GUI)
        return()
    endif()
    if(NOT ARG_SOURCES)
        zenthra_sources(ARG_SOURCES EXCLUDE ${ARG_EXCLUDE})
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES}
                          $<IF:$<BOOL:${ARG_GUI}>,zenthra_gui_test_main,zenthra_test_main>)
    if(ARG_NEEDS)
        add_dependencies(${name} ${ARG_NEEDS})
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${ARG_LABEL} TIMEOUT 240)
endfunction()

# zenthra_benchmark(<name> [GUI] SOURCES <file>... [LIBRARIES <target>...] [NEEDS <target>...])
# A program that `./check bench` runs. It brings its own main().
function(zenthra_benchmark name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBRARIES;NEEDS" ${ARGN})
    if(ARG_GUI AND NOT ZENTHRA_GUI)
        return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} zenthra_test_support benchmark::benchmark)
    if(ARG_NEEDS)
        add_dependencies(${name} ${ARG_NEEDS})
    endif()
endfunction()
