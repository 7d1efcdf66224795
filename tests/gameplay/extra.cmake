# tests/gameplay/extra.cmake -- the gameplay tests also read level text with
# the level compiler's library.
target_link_libraries(test_gameplay PRIVATE ferrowick_levels)
