// graphics/page_words.h -- the words of the later pages (the options rows,
// the controls page and its keys' names, the run timer's lines, the keys'
// names again small for the side panel), each a
// frame of one picture in every language's image file, and the key of each
// in the table of translations.
#pragma once

enum PageWord : int {
    WordEffects,
    WordMusic,
    WordDisplay,
    WordFullScreen,
    WordWindow,
    WordDisplaySize,
    WordLanguage,
    WordSpeedAssist,
    WordOpeningMovie,
    WordMovieAlways,
    WordMovieSkippable,
    WordControls,
    WordActionUp,
    WordActionDown,
    WordActionLeft,
    WordActionRight,
    WordActionPause,
    WordActionHint,
    WordActionScreenshot,
    WordActionPauseMenu,
    WordActionRestart,
    WordResetControls,
    WordPressToBind,
    WordKeyColumn,
    WordPadColumn,
    WordLanguageName,  // the language's own name, from the table's "language" row
    WordRunTimer,
    WordTimerShown,
    WordTimerHidden,
    WordPanelTime,
    WordPractice,
    WordBest,
    WordPanelRestart,
    WordTimerLevel,  // the run timer's two lines: the level's time, the game's
    WordTimerGame,
    // The names of the keys as the keyboards of the language print them,
    // for the controls page (letters, digits and F1 to F12 are written as
    // they are, the arrows drawn).
    WordKeySpace,
    WordKeyReturn,
    WordKeyEscape,
    WordKeyTab,
    WordKeyBackspace,
    WordKeyLeftShift,
    WordKeyRightShift,
    WordKeyLeftCtrl,
    WordKeyRightCtrl,
    WordKeyLeftAlt,
    WordKeyRightAlt,
    WordKeyPageUp,
    WordKeyPageDown,
    WordKeyHome,
    WordKeyEnd,
    WordKeyInsert,
    WordKeyDelete,
    WordKeyCapsLock,
    WordKeypad0,  // the keypad's keys, 0 to 9 and on in SDL's order
    WordKeypad1,
    WordKeypad2,
    WordKeypad3,
    WordKeypad4,
    WordKeypad5,
    WordKeypad6,
    WordKeypad7,
    WordKeypad8,
    WordKeypad9,
    WordKeypadPeriod,
    WordKeypadDivide,
    WordKeypadMultiply,
    WordKeypadMinus,
    WordKeypadPlus,
    WordKeypadEnter,
    WordKeypadEquals,
    WordGhostTrain,
    kPageWordCount
};

// The rows of assets/text/pictures.tsv, in the order above.
inline constexpr const char* kPageWordKeys[kPageWordCount] = {
    "effects",        "music",          "display",       "full_screen",    "window",          "display_size",
    "language_row",   "speed_assist",   "opening_movie", "movie_always",   "movie_skippable", "controls",
    "act_up",         "act_down",       "act_left",      "act_right",      "act_pause",       "act_hint",
    "act_screenshot", "act_pause_menu", "act_restart",   "reset_controls", "press_to_bind",   "key_column",
    "pad_column",     "language",       "run_timer",     "timer_shown",    "timer_hidden",    "time",
    "practice",       "best",           "panel_restart", "timer_level",    "timer_game",      "key_space",
    "key_return",     "key_escape",     "key_tab",       "key_backspace",  "key_left_shift",  "key_right_shift",
    "key_left_ctrl",  "key_right_ctrl", "key_left_alt",  "key_right_alt",  "key_page_up",     "key_page_down",
    "key_home",       "key_end",        "key_insert",    "key_delete",     "key_caps_lock",   "keypad_0",
    "keypad_1",       "keypad_2",       "keypad_3",      "keypad_4",       "keypad_5",        "keypad_6",
    "keypad_7",       "keypad_8",       "keypad_9",      "keypad_period",  "keypad_divide",   "keypad_multiply",
    "keypad_minus",   "keypad_plus",    "keypad_enter",  "keypad_equals", "ghost_train",
};

// After the words, the record holds the named keys' words once more, painted
// small for the side panel (the practice's restart key), in the words' order,
// then the pad's button numbers from 1 painted alike, to stand beside them,
// then the four arrow keys drawn as small arrows (up, down, left, right).
constexpr int kPanelKeyNameCount = WordKeypadEquals - WordKeySpace + 1;
constexpr int kPanelPadNumberCount = 16;
constexpr int kPanelArrowCount = 4;
constexpr int kPageWordFrameCount = kPageWordCount + kPanelKeyNameCount + kPanelPadNumberCount + kPanelArrowCount;
// The panel's frame of a named key's word (keyNameWord).
constexpr int panelKeyNameFrame(PageWord word) { return kPageWordCount + (word - WordKeySpace); }
// The panel's frame of a pad button's number (counted from 0).
constexpr int panelPadNumberFrame(int button) { return kPageWordCount + kPanelKeyNameCount + button; }
// The panel's frame of an arrow: 0 up, 1 down, 2 left, 3 right.
constexpr int panelArrowFrame(int way) { return kPageWordCount + kPanelKeyNameCount + kPanelPadNumberCount + way; }
// A key's room on the panel, left of the pad button's number: one line or
// two of small letters within the height of one line of the bitmap font.
constexpr int kPanelKeyNameWidth = 82, kPanelKeyNameHeight = 32;

// How each word is painted: a row's label (cream letters on the page's
// board, left-aligned at the row's start), a value between a row's arrows,
// a wooden sign to choose (like the back sign), a prompt across the page,
// a sign of the side panel (like its Level and Score), small letters over a
// line of the panel (the timer's), or a key's name in its window.
enum PageWordStyle : int {
    WordStyleLabel,
    WordStyleValue,
    WordStyleSign,
    WordStylePrompt,
    WordStylePanel,
    WordStylePanelLine,
    WordStyleKeyName,
};

constexpr PageWordStyle pageWordStyle(PageWord word) {
    if (word >= WordKeySpace && word <= WordKeypadEquals) return WordStyleKeyName;
    switch (word) {
    case WordFullScreen:
    case WordWindow:
    case WordMovieAlways:
    case WordMovieSkippable:
    case WordLanguageName:
    case WordTimerShown:
    case WordTimerHidden: return WordStyleValue;
    case WordPanelTime:
    case WordPanelRestart: return WordStylePanel;
    case WordTimerLevel:
    case WordTimerGame: return WordStylePanelLine;
    case WordControls:
    case WordResetControls:
    case WordPractice: return WordStyleSign;
    case WordPressToBind: return WordStylePrompt;
    default: return WordStyleLabel;
    }
}
