// tests/gameplay/headless.h -- what the gameplay tests share: a dummy screen
// and an empty sprite bank to draw into, a level built from a text picture,
// and one step of play with the keys a test holds.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/persistent_state.h"
#include "base/screen_surface.h"
#include "gameplay/level_set.h"
#include "gameplay/play_state.h"
#include "graphics/draw_list.h"
#include "graphics/sprite_bank.h"
#include "tools/levels/level_text.h"

namespace headless {

constexpr int kSimFrameMs = 16;

// A 1024 by 768 surface as the screen and 66 empty sprites, so that the
// drawing functions run without a window or the sprite files.
inline void prepareScreen() {
    if (screen == nullptr)
        screen =
            SDL_CreateRGBSurface(SDL_SWSURFACE, kScreenWidth, kScreenHeight, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
    if (spriteBank.sprites.size() < static_cast<size_t>(SpriteFlagFirst)) spriteBank.sprites.resize(SpriteFlagFirst);
}

inline std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped levels' text files, in their order.
inline std::vector<std::filesystem::path> shippedLevelFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(FERROWICK_SOURCE_DIR "/assets/levels"))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Puts a level given as text into slot index of the level set.
inline bool putLevel(int index, const std::string& text, std::string* error = nullptr) {
    LevelText level;
    std::string message;
    if (!parseLevelText(text, level, message)) {
        if (error != nullptr) *error = message;
        return false;
    }
    levelSet.levels[index] = level.level;
    if (levelSet.count <= index) levelSet.count = index + 1;
    return true;
}

// Fills the running board from rows of the level text's characters (# track,
// W S C F L items); rows not given are empty.
inline void setBoard(const std::vector<std::string>& rows) {
    for (int32_t& cell : playState.board.cells) cell = CellEmpty;
    const std::string kinds = ".#WSCFL";
    for (size_t r = 0; r < rows.size() && r < static_cast<size_t>(kBoardRows); ++r)
        for (size_t c = 0; c < rows[r].size() && c < static_cast<size_t>(kBoardColumns); ++c) {
            const size_t kind = kinds.find(rows[r][c]);
            playState.board.cells[r * kBoardColumns + c] =
                kind == std::string::npos ? CellEmpty : static_cast<int>(kind);
        }
}

inline void setPreferences(int a, int b, int c, int d) {
    playState.preferences[0] = a;
    playState.preferences[1] = b;
    playState.preferences[2] = c;
    playState.preferences[3] = d;
}

// A level's text from its header lines and its first grid rows: rows are
// padded with empty cells to 17 and the grid to 15 rows.
inline std::string levelText(const std::string& header, const std::vector<std::string>& rows) {
    std::string text = header + "\ngrid\n";
    for (int r = 0; r < kBoardRows; ++r) {
        std::string row = r < static_cast<int>(rows.size()) ? rows[r] : "";
        row.resize(kBoardColumns, '.');
        text += row + "\n";
    }
    return text;
}

// The input the tests hold for the next steps, as a player's keys give it.
inline PlayInput heldInput;

// One step of play with the held input, as the play loop runs it.
inline StepEvent simulateFrame() { return stepPlay(heldInput); }

// A key held down as the play loop records it, and its release.
inline void holdKey(int key) {
    heldInput = PlayInput{};
    heldInput.key = key;
    heldInput.heldArrows = arrowBit(key);
}
inline void releaseKeys() { heldInput = PlayInput{}; }

// Starts a new game at level index as a new game does, unpaused.
inline void beginLevel(int index, int difficulty = 1, uint64_t seed = 1) {
    prepareScreen();
    newGame(index, difficulty, seed);
    playState.paused = 0;
    releaseKeys();
}

}  // namespace headless
