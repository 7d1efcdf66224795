// screens/controls_layout.h -- where the controls page's rows stand: the one
// layout the screen draws by and the page's painter carves its seats by.
#pragma once

#include "base/settings.h"

constexpr int kControlsTitleY = 62;
constexpr int kControlsHeadY = 122;
constexpr int kControlsFirstRowY = 170;
constexpr int kControlsRowStep = 50;
constexpr int controlsRowY(int row) { return kControlsFirstRowY + kControlsRowStep * row; }
constexpr int kControlsRowHalfHeight = kControlsRowStep / 2 - 1;

constexpr int kControlsBoardLeft = 120;
constexpr int kControlsBoardRight = 904;
constexpr int kControlsBoardTop = kControlsHeadY - 30;
constexpr int kControlsBoardBottom = controlsRowY(ControlActionCount - 1) + 32;

constexpr int kControlsLabelLeft = 160;
// The key's window and the pad button's, each a dark glass in the row.
constexpr int kControlsKeyX = 590;
constexpr int kControlsKeyHalfWidth = 160;
constexpr int kControlsPadX = 826;
constexpr int kControlsPadHalfWidth = 56;
constexpr int kControlsValueHalfHeight = 20;

// Below the board: the prompt while a key is awaited, then the signs.
constexpr int kControlsPromptY = 640;
constexpr int kControlsSignsY = 704;
constexpr int kControlsResetX = 330;
constexpr int kControlsBackLeft = 662;

// Bitmap text hangs above its y: this puts its glyphs level with a row.
constexpr int kControlsTextDrop = 42;
