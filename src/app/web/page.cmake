# The browser page, in the build's site/ folder: index.html (from shell.html), index.js, index.wasm,
# and index.data with the assets and the font packed into the page's file system.
set(site "${PROJECT_BINARY_DIR}/site")
set(web_page "${CMAKE_CURRENT_SOURCE_DIR}/web")
# Andika from Debian's fonts-sil-andika, under the SIL Open Font Licence that comes with it.
set(andika_font /usr/share/fonts/truetype/andika/Andika-Regular.ttf)
set(andika_licence /usr/share/doc/fonts-sil-andika/copyright)
foreach(file "${andika_font}" "${andika_licence}")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "${file} is missing: install Debian's fonts-sil-andika (scripts/setup.sh --web)")
  endif()
endforeach()

set_target_properties(hillhop PROPERTIES OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY "${site}")
target_link_options(hillhop PRIVATE
  "SHELL:--shell-file ${web_page}/shell.html"
  "SHELL:--pre-js ${web_page}/pre.js"
  "SHELL:--preload-file ${HILLHOP_ASSET_DIR}@/assets"
  "SHELL:--preload-file ${andika_font}@/assets/fonts/Andika-Regular.ttf"
  -lidbfs.js
  -sENVIRONMENT=web
  # The page is small; minifying it needs a tool Debian does not ship with emscripten.
  -sMINIFY_HTML=0
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  # The page calls into the game for the back gesture and for a hidden tab (platform/input/browser_*.cpp),
  # and its test driver asks the game's test hooks (platform/scene/test_hooks.h) through ccall.
  -sEXPORTED_FUNCTIONS=_main,_hillhop_browser_back,_hillhop_page_visibility,_hillhop_test_hook
  -sEXPORTED_RUNTIME_METHODS=ccall)
file(GLOB_RECURSE packed_assets CONFIGURE_DEPENDS "${HILLHOP_ASSET_DIR}/*")
set_property(TARGET hillhop APPEND PROPERTY LINK_DEPENDS
             "${web_page}/shell.html" "${web_page}/pre.js" ${packed_assets})
configure_file("${andika_licence}" "${site}/licences/Andika-OFL.txt" COPYONLY)
# The bone coin is the page's icon.
configure_file("${HILLHOP_ASSET_DIR}/sprites/Bones/Coin1.svg" "${site}/icon.svg" COPYONLY)
