// tools/levels/level_preview.cpp -- a review program: writes each level of a
// Resources folder's levels.dat as the play screen shows it, board,
// decorations, items, hint and train, one BMP file a level: at its start, or
// after the given milliseconds of play with no key pressed.
//
//   level_preview RESOURCE_FOLDER OUTPUT_FOLDER [PLAY_MS]
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/files.h"
#include "base/persistent_state.h"
#include "base/screen_surface.h"
#include "gameplay/level_set.h"
#include "gameplay/play_state.h"
#include "graphics/blit.h"
#include "graphics/draw_list.h"
#include "graphics/sprite_bank.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: level_preview RESOURCE_FOLDER OUTPUT_FOLDER [PLAY_MS]\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    screen = SDL_SetVideoMode(kScreenWidth, kScreenHeight, 32, 0);
    setResourceFolderForTesting(argv[1]);
    persistentState.language = 0;
    if (screen == nullptr || !loadSpriteFiles() || !loadLevels()) {
        std::fprintf(stderr, "level_preview: cannot load the sprites or the levels\n");
        return 1;
    }
    for (int i = 0; i < levelSet.count; ++i) {
        newGame(i, 1, 1);
        composePlayCanvas(i);
        // Show every item the level holds, the extra lives included.
        for (int c = 0; c < kBoardCells; ++c) playState.board.cells[c] = levelSet.levels[i].grid[c];
        playState.paused = 0;
        const int playMs = argc == 4 ? std::atoi(argv[3]) : 0;
        for (int t = kStepMs; t <= playMs && playState.train.stopUntil == -1; t += kStepMs) stepPlay(PlayInput{});
        SDL_BlitSurface(spriteBank[SpritePlayCanvas].surfaces[0], nullptr, screen, nullptr);
        DrawList& list = drawLists[0];
        list.count = 0;
        PlayState shown = playState;
        shown.playTime = 0;  // the items as they stand at the start
        drawTrain(shown, list);
        drawHint(shown, list);
        drawItems(shown, list);
        list.count = 0;
        const std::string name = std::string(argv[2]) + "/level" + std::to_string(i + 1) + ".bmp";
        SDL_SaveBMP(screen, name.c_str());
    }
    return 0;
}
