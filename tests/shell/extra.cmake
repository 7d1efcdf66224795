# tests/shell/extra.cmake -- the shell's tests share the host tests' Qt
# application set-up.
target_sources(test_shell PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/host/qt_environment.cpp)
# ... and test the manual's markup reader, which lives with its generator.
target_sources(test_shell PRIVATE ${CMAKE_SOURCE_DIR}/tools/manual/manual_markup.cpp)
# ... and run the manual's generator, which must be built first.
add_dependencies(test_shell gen_manual)
