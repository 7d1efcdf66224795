// screens/options_layout.h -- where the options page's rows stand: the one
// layout the screen draws by and the page's painter carves its seats by.
#pragma once

// The rows, top to bottom; the controls sign and the back sign stand below
// the board.
enum OptionsRow : int {
    RowEffects,
    RowMusic,
    RowScreenMode,
    RowDisplaySize,
    RowLanguage,
    RowSpeedAssist,
    RowOpeningMovie,
    RowRunTimer,
    RowGhostTrain,
    kOptionsRowCount
};

constexpr int kOptionsFirstRowY = 124;
constexpr int kOptionsRowStep = 58;
constexpr int optionsRowY(int row) { return kOptionsFirstRowY + kOptionsRowStep * row; }
constexpr int kOptionsRowHalfHeight = kOptionsRowStep / 2 - 1;

// The board under the rows.
constexpr int kOptionsBoardLeft = 112;
constexpr int kOptionsBoardRight = 920;
constexpr int kOptionsBoardTop = optionsRowY(0) - 36;
constexpr int kOptionsBoardBottom = optionsRowY(kOptionsRowCount - 1) + 36;

// Each row: its picture, its word from the label's left edge, and its value
// between two arrow buttons.
constexpr int kOptionsIconX = 166;
constexpr int kOptionsLabelLeft = 210;
constexpr int kOptionsLeftArrowX = 462;
constexpr int kOptionsRightArrowX = 888;
constexpr int kOptionsValueX = (kOptionsLeftArrowX + kOptionsRightArrowX) / 2;
// The value's own room: the dark window of a value told in words or
// numbers, and the track of a volume's train.
constexpr int kOptionsValueLeft = kOptionsLeftArrowX + 34;
constexpr int kOptionsValueRight = kOptionsRightArrowX - 34;
constexpr int kOptionsValueHalfHeight = 22;
// A click left of the value's middle steps down, right of it up; the row's
// picture and word do nothing.
constexpr int kOptionsClickLeft = kOptionsLeftArrowX - 26;

// The volume trains: one car a step of 12.8, the engine last.
constexpr int kVolumeMaxCars = 10;
constexpr int kVolumeTrainX = 510;  // the first car
constexpr int kVolumeCarSpacing = 35;

// The signs below the board: the controls page at the left, back at the
// right (its left edge fixed, whatever the language's word).
constexpr int kOptionsSignsY = 688;
constexpr int kOptionsControlsX = 300;
constexpr int kOptionsBackLeft = 662;

// Bitmap text hangs above its y: this puts its glyphs level with a row.
constexpr int kOptionsTextDrop = 42;
