// gameplay/play_state.cpp -- the one running game, built before the program
// starts with the train standing on the middle cell.
#include "gameplay/play_state.h"

namespace {
constexpr int kIdleCell = 127;  // the middle of the board
}

PlayState playState;

PlayState::PlayState() : wagonSpacing(kNormalSpacing) { layTrain(train, kIdleCell, DirRight); }
