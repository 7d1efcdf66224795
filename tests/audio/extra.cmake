# tests/audio/extra.cmake -- the movie tests write their own small movies
# with the generator's encoder.
target_link_libraries(test_audio PRIVATE ferrowick_movie_writer)
# The kept tunes are compared with SDL_mixer's own playing, recorded through
# the sound tools' disk-driver render.
target_link_libraries(test_audio PRIVATE ferrowick_sound_tools)
