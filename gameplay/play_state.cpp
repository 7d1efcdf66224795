// gameplay/play_state.cpp -- the one PlayState and the held arrows, built
// before the program starts with the train standing on the middle cell.
#include "gameplay/play_state.h"

namespace {
constexpr int kIdleCell = 127;  // the middle of the board
}

PlayState playState;
int32_t heldArrows = 0;

PlayState::PlayState() { placeTrain(kIdleCell, DirRight); }
