# tests/graphics/extra.cmake -- the graphics tests once more, with the
# graphics and base units they exercise compiled under the address and
# undefined-behaviour sanitizers, so that a loader reading past its image
# fails the run. The rest of the game comes from the ordinary library.
set(sanitized_units
  ${CMAKE_SOURCE_DIR}/graphics/sprite_bank.cpp
  ${CMAKE_SOURCE_DIR}/graphics/sprite_format.cpp
  ${CMAKE_SOURCE_DIR}/graphics/blit.cpp
  ${CMAKE_SOURCE_DIR}/graphics/draw_list.cpp
  ${CMAKE_SOURCE_DIR}/graphics/alpha_runs.cpp
  ${CMAKE_SOURCE_DIR}/graphics/run_blit.cpp
  ${CMAKE_SOURCE_DIR}/graphics/run_kernel_plain.cpp
  ${CMAKE_SOURCE_DIR}/graphics/run_kernel_sse2.cpp
  ${CMAKE_SOURCE_DIR}/graphics/run_kernel_avx2.cpp
  ${CMAKE_SOURCE_DIR}/graphics/text.cpp
  ${CMAKE_SOURCE_DIR}/base/files.cpp
  ${CMAKE_SOURCE_DIR}/base/frame_clock.cpp
  ${CMAKE_SOURCE_DIR}/base/screen_surface.cpp
  ${CMAKE_SOURCE_DIR}/base/persistent_state.cpp)
ferrowick_mark_avx2_sources()
add_executable(test_graphics_asan ${sources} ${sanitized_units})
target_compile_options(test_graphics_asan PRIVATE
  -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
target_link_options(test_graphics_asan PRIVATE -fsanitize=address,undefined)
target_link_libraries(test_graphics_asan PRIVATE ferrowick_game GTest::gtest GTest::gtest_main)
target_compile_definitions(test_graphics_asan PRIVATE
  FERROWICK_BUILD_DIR="${CMAKE_BINARY_DIR}"
  FERROWICK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
set_target_properties(test_graphics_asan PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
gtest_discover_tests(test_graphics_asan
  DISCOVERY_MODE PRE_TEST
  TEST_PREFIX "graphics_asan."
  PROPERTIES ENVIRONMENT "${FERROWICK_TEST_ENV};ASAN_OPTIONS=detect_leaks=0" TIMEOUT 600)
