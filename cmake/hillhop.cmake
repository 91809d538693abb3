# hillhop_library(NAME DIR [DEPS ...]): a static library of every .cpp in DIR (relative to the
# current source folder), with src/ on the include path.
function(hillhop_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
  if(NOT sources)
    # A header-only folder (or one still being written).
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# hillhop_test(NAME DIR [DEPS ...] [LABELS ...]): a GoogleTest program of every .cpp in DIR,
# each test registered with CTest.
function(hillhop_test name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} hillhop_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  include(GoogleTest)
  # A test that calls GTEST_SKIP (no browser on this machine, say) is reported as skipped.
  set(skipped SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
  if(ARG_LABELS)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 PROPERTIES LABELS "${ARG_LABELS}" ${skipped})
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 PROPERTIES ${skipped})
  endif()
endfunction()

# hillhop_add_subfolders([GATHER NAME]): adds each sub-folder that has a CMakeLists.txt, in
# alphabetical order. With GATHER, every folder defines the library hillhop_NAME_<folder> and the
# INTERFACE target hillhop_NAME gathers them: one layer of the engine or the game.
function(hillhop_add_subfolders)
  cmake_parse_arguments(ARG "" "GATHER" "" ${ARGN})
  if(ARG_GATHER)
    add_library(hillhop_${ARG_GATHER} INTERFACE)
  endif()
  file(GLOB children LIST_DIRECTORIES true "${CMAKE_CURRENT_SOURCE_DIR}/*")
  foreach(child ${children})
    if(IS_DIRECTORY "${child}" AND EXISTS "${child}/CMakeLists.txt")
      add_subdirectory("${child}")
      if(ARG_GATHER)
        get_filename_component(leaf "${child}" NAME)
        target_link_libraries(hillhop_${ARG_GATHER} INTERFACE hillhop_${ARG_GATHER}_${leaf})
      endif()
    endif()
  endforeach()
endfunction()

# hillhop_bench(NAME DIR [RUNS_GAME] [DEPS ...]): a Google Benchmark program of every .cpp in DIR with
# the benchmark support library, built into the build tree's bench/ folder and run by the `bench`
# target. A program that RUNS_GAME starts the game's executable, found at HILLHOP_EXECUTABLE, and is
# built after it.
function(hillhop_bench name dir)
  cmake_parse_arguments(ARG "RUNS_GAME" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bench")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} hillhop_bench_support benchmark::benchmark)
  if(ARG_RUNS_GAME)
    target_compile_definitions(${name} PRIVATE HILLHOP_EXECUTABLE="$<TARGET_FILE:hillhop>")
    add_dependencies(${name} hillhop)
  endif()
  add_custom_target(run_${name} COMMAND ${name} WORKING_DIRECTORY "${PROJECT_BINARY_DIR}" VERBATIM)
  add_dependencies(bench run_${name})
endfunction()

# hillhop_ogg_vorbis(OUT_VAR FOLDER WAV...): build rules encoding each WAV into FOLDER/<name>.ogg with
# Debian's oggenc (vorbis-tools), as the page's sounds are; OUT_VAR lists the files. Quality 3 keeps
# the music clean at a ninth of the WAV's size; a fixed stream serial keeps the bytes the same from
# build to build.
function(hillhop_ogg_vorbis out_var folder)
  find_program(HILLHOP_OGGENC oggenc)
  if(NOT HILLHOP_OGGENC)
    message(FATAL_ERROR "oggenc is missing: install Debian's vorbis-tools (scripts/setup.sh --web)")
  endif()
  set(oggs)
  foreach(wav ${ARGN})
    get_filename_component(stem "${wav}" NAME_WE)
    set(ogg "${folder}/${stem}.ogg")
    add_custom_command(OUTPUT "${ogg}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
      COMMAND "${HILLHOP_OGGENC}" --quiet --quality=3 --serial=1 --output=${ogg} ${wav}
      DEPENDS "${wav}"
      VERBATIM)
    list(APPEND oggs "${ogg}")
  endforeach()
  set(${out_var} ${oggs} PARENT_SCOPE)
endfunction()
