# Language, warnings and the layout of the build tree, which mirrors that of an installation.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# -Wrestrict: GCC 12 reports overlaps inside std::string that cannot happen.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers -Wno-restrict)
include_directories(${PROJECT_SOURCE_DIR})
# Asio keeps what each thread runs in thread-specific keys rather than in ELF thread-local storage, so that
# Linkora, which its clients load at run time, has no thread-local block: the address sanitizer's leak checker
# misreads such a block of a library loaded that way and crashes at exit.
add_compile_definitions(ASIO_DISABLE_THREAD_KEYWORD_EXTENSION)

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(ZENTHRA_SHIPPED_DIR ${PROJECT_BINARY_DIR}/share/zenthra)
set(CMAKE_INSTALL_RPATH "$ORIGIN/../lib")

# What is installed belongs to the programs' package unless it says otherwise; headers, the static library and
# the link names of the shared ones go to the development package.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME runtime)
# Installed shared libraries are not executable.
set(ZENTHRA_LIBRARY_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
