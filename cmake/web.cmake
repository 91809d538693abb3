# The browser build's libraries, under the same target names the desktop build finds through its
# Debian packages, so that no folder's CMakeLists.txt needs to know which build it is in. They come
# from the folder scripts/web-deps fills (HILLHOP_WEB_DEPS), never from Emscripten's ports.
# scripts/web names the folder its recipe built (-DHILLHOP_WEB_DEPS=DIR); a configure without it takes
# the link scripts/web-deps keeps to its latest build, in the same cache folder it uses.
if(NOT HILLHOP_WEB_DEPS)
  if(NOT "$ENV{HILLHOP_WEB_CACHE}" STREQUAL "")
    set(HILLHOP_WEB_DEPS "$ENV{HILLHOP_WEB_CACHE}/deps")
  elseif(NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(HILLHOP_WEB_DEPS "$ENV{XDG_CACHE_HOME}/hillhop/web/deps")
  else()
    set(HILLHOP_WEB_DEPS "$ENV{HOME}/.cache/hillhop/web/deps")
  endif()
endif()
if(NOT EXISTS "${HILLHOP_WEB_DEPS}/complete")
  message(FATAL_ERROR "No WebAssembly libraries in ${HILLHOP_WEB_DEPS}: run scripts/web-deps (or scripts/web)")
endif()
list(APPEND CMAKE_PREFIX_PATH "${HILLHOP_WEB_DEPS}")
list(APPEND CMAKE_FIND_ROOT_PATH "${HILLHOP_WEB_DEPS}")

# Emscripten's linker runs JavaScript tools needing Debian's node modules (node-acorn), which a node
# other than Debian's own (NodeSource's, say) does not look for.
set(CMAKE_CXX_LINKER_LAUNCHER "${CMAKE_COMMAND}" -E env NODE_PATH=/usr/share/nodejs)

# The game reports failures by throwing in a few places (files, the progress stream).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The toolchain's libc++ lacks <coroutine>, bit_cast and floating from_chars; stand-in headers take
# their place. Its clang warns that the experimental coroutine names it then uses will go in LLVM 15,
# which this toolchain will never be.
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/src/platform/base/web_compat")
add_compile_options(-Wno-deprecated-experimental-coroutine)

# Emscripten's sysroot carries package files of its own for SDL2 that fetch its ports: name ours.
foreach(package SDL2 SDL2_image SDL2_ttf box2d freetype)
  set(${package}_DIR "${HILLHOP_WEB_DEPS}/lib/cmake/${package}" CACHE PATH "" FORCE)
endforeach()
find_package(SDL2 CONFIG REQUIRED)
find_package(box2d CONFIG REQUIRED)
find_package(Freetype REQUIRED)
# SDL2_image 2.6.3's package file asks for libpng whenever PNG is on, even when PNG goes through its
# stb back end as here; an empty target answers it.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SQLite3 REQUIRED)

function(hillhop_web_interface name)
  cmake_parse_arguments(ARG "" "" "LINK;DEFINE" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} INTERFACE "${HILLHOP_WEB_DEPS}/include")
  if(ARG_LINK)
    target_link_libraries(${name} INTERFACE ${ARG_LINK})
  endif()
  if(ARG_DEFINE)
    target_compile_definitions(${name} INTERFACE ${ARG_DEFINE})
  endif()
endfunction()

if(NOT TARGET SDL2::SDL2)
  hillhop_web_interface(SDL2::SDL2 LINK SDL2::SDL2-static)
endif()
hillhop_web_interface(PkgConfig::SDL2_IMAGE LINK SDL2_image::SDL2_image-static)
hillhop_web_interface(PkgConfig::SDL2_TTF LINK SDL2_ttf::SDL2_ttf-static)
# Emscripten's own OpenAL, played through Web Audio.
hillhop_web_interface(PkgConfig::OPENAL LINK openal)
# The page's sounds are Ogg Vorbis, decoded by the libraries scripts/web-deps built.
hillhop_web_interface(PkgConfig::VORBISFILE LINK "${HILLHOP_WEB_DEPS}/lib/libvorbisfile.a"
                      "${HILLHOP_WEB_DEPS}/lib/libvorbis.a" "${HILLHOP_WEB_DEPS}/lib/libogg.a")
# A page has no fontconfig: the font is packed with the assets.
hillhop_web_interface(PkgConfig::FONTCONFIG)
hillhop_web_interface(nlohmann_json::nlohmann_json)
hillhop_web_interface(fmt::fmt DEFINE FMT_HEADER_ONLY)
hillhop_web_interface(CLI11::CLI11)
# A page keeps no rasters on disk (platform/render/raster_cache.cpp), so it needs no zlib; and this
# build has no threads (platform/base/worker_pool.cpp runs each job at once).
hillhop_web_interface(ZLIB::ZLIB)
hillhop_web_interface(Threads::Threads)

set(HILLHOP_RUNTIME_ASSET_DIR "/assets")
set(HILLHOP_RUNTIME_CATALOG_DIR "/locale")
# GNU libintl, which scripts/web-deps builds from Debian's gettext source: the catalogs' reader.
hillhop_web_interface(Intl::Intl LINK "${HILLHOP_WEB_DEPS}/lib/libintl.a")
