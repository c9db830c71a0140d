set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

set(TOLVAR_CONTENT_DIR ${PROJECT_SOURCE_DIR}/build/content)
set(TOLVAR_GALLERY_DIR ${PROJECT_SOURCE_DIR}/build/gallery)

# -fPIC for programs too, so that one precompiled header serves every target.
# GCC 12 reports -Wrestrict falsely inside std::string's operator+; when it optimises, also the three warnings that the
# release preset turns off.
add_compile_options(-fPIC -fno-semantic-interposition -Wall -Wextra -Wshadow -Woverloaded-virtual -Werror
  -Wno-unused-parameter -Wno-missing-field-initializers -Wno-restrict)
include_directories(${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
