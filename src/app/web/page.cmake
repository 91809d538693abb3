# The browser page, in the build's site/ folder: index.html (from shell.html), index.js, index.wasm,
# and index.data with the assets (the sounds as Ogg Vorbis), the font and the compiled catalogs packed
# into the page's file system; beside them what makes it a tablet's app: loader.js (the loading
# picture and the retries), sw.js (the tablet's copy of the site), the manifest and icons, and a
# brotli and a gzip copy of each file that compresses (tools/web/finish_site.py writes these three
# kinds after every link).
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

# The sounds go into the page as Ogg Vorbis, encoded from the same WAVs at build time.
file(GLOB sound_wavs CONFIGURE_DEPENDS "${HILLHOP_ASSET_DIR}/sounds/*.wav")
set(page_sounds "${PROJECT_BINARY_DIR}/page-sounds")
hillhop_ogg_vorbis(sound_oggs "${page_sounds}" ${sound_wavs})
add_custom_target(page_sounds DEPENDS ${sound_oggs})
add_dependencies(hillhop page_sounds)

set_target_properties(hillhop PROPERTIES OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY "${site}")
target_link_options(hillhop PRIVATE
  "SHELL:--shell-file ${web_page}/shell.html"
  "SHELL:--pre-js ${web_page}/pre.js"
  "SHELL:--pre-js ${web_page}/mix_limiter.js"
  "SHELL:--preload-file ${HILLHOP_ASSET_DIR}@/assets"
  "SHELL:--exclude-file *.wav"
  "SHELL:--preload-file ${page_sounds}@/assets/sounds"
  "SHELL:--preload-file ${andika_font}@/assets/fonts/Andika-Regular.ttf"
  "SHELL:--preload-file ${HILLHOP_CATALOG_DIR}@/locale"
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
             "${web_page}/shell.html" "${web_page}/pre.js" "${web_page}/mix_limiter.js" "${web_page}/loader.js"
             "${web_page}/service_worker.js" "${web_page}/manifest.webmanifest"
             "${PROJECT_SOURCE_DIR}/tools/web/finish_site.py"
             ${packed_assets} ${sound_oggs} ${HILLHOP_CATALOG_FILES})
configure_file("${andika_licence}" "${site}/licences/Andika-OFL.txt" COPYONLY)

# The page's icons, from the game's own icon: PNGs rasterised by the icon tool, built here for Node
# (the page's build makes no programs for the build machine); the maskable one and the home-screen
# one for Apple's devices fill the whole square, the icon within the middle four fifths.
set(app_icon "${HILLHOP_ASSET_DIR}/sprites/UI/AppIcon.svg")
add_executable(page_icon_png "${PROJECT_SOURCE_DIR}/tools/icon_png/main.cpp")
target_link_libraries(page_icon_png PRIVATE SDL2::SDL2 PkgConfig::SDL2_IMAGE)
# One file: a Node that has fetch would otherwise try to fetch the .wasm as an address.
target_link_options(page_icon_png PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sSINGLE_FILE=1)
set_target_properties(page_icon_png PROPERTIES SUFFIX ".js")
set(icon_work "${PROJECT_BINARY_DIR}/page-icons")
set(page_icons "${site}/icon-192.png" "${site}/icon-512.png" "${site}/icon-maskable-512.png"
               "${site}/apple-touch-icon.png")
add_custom_command(OUTPUT ${page_icons}
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${icon_work}"
  COMMAND /usr/bin/python3 "${PROJECT_SOURCE_DIR}/tools/web/full_bleed_icon.py" "${app_icon}"
          "${icon_work}/full-bleed.svg"
  COMMAND node "$<TARGET_FILE:page_icon_png>" "${app_icon}" "${icon_work}/plain" icon 192 512
  COMMAND node "$<TARGET_FILE:page_icon_png>" "${icon_work}/full-bleed.svg" "${icon_work}/full-bleed" icon 180 512
  COMMAND "${CMAKE_COMMAND}" -E copy "${icon_work}/plain/192x192/apps/icon.png" "${site}/icon-192.png"
  COMMAND "${CMAKE_COMMAND}" -E copy "${icon_work}/plain/512x512/apps/icon.png" "${site}/icon-512.png"
  COMMAND "${CMAKE_COMMAND}" -E copy "${icon_work}/full-bleed/512x512/apps/icon.png" "${site}/icon-maskable-512.png"
  COMMAND "${CMAKE_COMMAND}" -E copy "${icon_work}/full-bleed/180x180/apps/icon.png" "${site}/apple-touch-icon.png"
  DEPENDS page_icon_png "${app_icon}" "${PROJECT_SOURCE_DIR}/tools/web/full_bleed_icon.py"
  COMMENT "Rasterising the page's icons"
  VERBATIM)
add_custom_target(page_icons DEPENDS ${page_icons})
add_dependencies(hillhop page_icons)
configure_file("${app_icon}" "${site}/icon.svg" COPYONLY)
configure_file("${web_page}/manifest.webmanifest" "${site}/manifest.webmanifest" COPYONLY)
# The loading picture: the main menu's puppy in its car, and the bone at the end of the road.
configure_file("${HILLHOP_ASSET_DIR}/sprites/UI/Logo.svg" "${site}/loading/logo.svg" COPYONLY)
configure_file("${HILLHOP_ASSET_DIR}/sprites/Bones/Coin1.svg" "${site}/loading/bone.svg" COPYONLY)

find_program(HILLHOP_BROTLI brotli)
if(NOT HILLHOP_BROTLI)
  message(FATAL_ERROR "brotli is missing: install Debian's brotli (scripts/setup.sh --web)")
endif()
add_custom_command(TARGET hillhop POST_BUILD
  COMMAND /usr/bin/python3 "${PROJECT_SOURCE_DIR}/tools/web/finish_site.py" "${site}" "${web_page}"
  COMMENT "Finishing the page's site: loader, service worker, compressed copies"
  VERBATIM)
