find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)
find_package(Boost REQUIRED)
find_package(Java REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)
include_directories(SYSTEM ${JNI_INCLUDE_DIRS})

# Debian's own interpreter is the one that sees the packaged Python modules.
find_program(TOLVAR_PYTHON python3 HINTS /usr/bin REQUIRED)

# Makes dep::<name> from pkg-config modules.
function(tolvar_dependency name)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
  # Their -D flags would rule out the precompiled header.
  set_property(TARGET PkgConfig::${name} PROPERTY INTERFACE_COMPILE_OPTIONS)
  add_library(dep::${name} ALIAS PkgConfig::${name})
endfunction()

tolvar_dependency(sdl sdl2 SDL2_image SDL2_ttf SDL2_mixer)
tolvar_dependency(curl libcurl)
tolvar_dependency(jsonc json-c)
tolvar_dependency(jsoncpp jsoncpp)
tolvar_dependency(tinyxml tinyxml)
tolvar_dependency(md libmd)
tolvar_dependency(zlib zlib)
tolvar_dependency(png libpng)
tolvar_dependency(jpeg libjpeg)
# The download check decodes sounds as the sound library does, with the same decoder.
tolvar_dependency(vorbisfile vorbisfile)
# The tests make sounds of their own.
tolvar_dependency(vorbisenc vorbisenc vorbis ogg)
tolvar_dependency(sodium libsodium)
tolvar_dependency(httplib cpp-httplib)
# The header must see the options that the library was built with.
set_property(TARGET PkgConfig::httplib PROPERTY INTERFACE_COMPILE_OPTIONS ${httplib_CFLAGS_OTHER})
tolvar_dependency(sqlite sqlite3)
tolvar_dependency(freetype freetype2)
