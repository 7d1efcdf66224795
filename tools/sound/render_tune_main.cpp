// tools/sound/render_tune_main.cpp -- renders a tune through SDL_mixer into a
// raw 48 kHz mono 16-bit file, for measuring with sox.
//   render_tune <tune file> <raw output> <seconds>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "tools/sound/tune_render.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: render_tune <tune file> <raw output> <seconds>\n");
        return 2;
    }
    std::vector<int16_t> samples;
    if (!renderTune(argv[1], argv[2], std::atof(argv[3]), samples)) {
        std::fprintf(stderr, "render_tune: %s did not play\n", argv[1]);
        return 1;
    }
    // The driver's file holds the silence before the tune too: keep the tune.
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    return out ? 0 : 1;
}
