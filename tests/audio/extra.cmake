# tests/audio/extra.cmake -- the movie tests write their own small movies
# with the generator's encoder.
target_link_libraries(test_audio PRIVATE ferrowick_movie_writer)
