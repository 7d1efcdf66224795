// graphics/page_words.h -- the words of the later pages (the options rows,
// the controls page, the high-score legend), each a frame of one picture in
// every language's image file, and the key of each in the table of
// translations.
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
    "practice",       "best",           "panel_restart", "ghost_train",
};

// How each word is painted: a row's label (cream letters on the page's
// board, left-aligned at the row's start), a value between a row's arrows,
// a wooden sign to choose (like the back sign), a prompt across the page,
// or a sign of the side panel (like its Level and Score).
enum PageWordStyle : int { WordStyleLabel, WordStyleValue, WordStyleSign, WordStylePrompt, WordStylePanel };

constexpr PageWordStyle pageWordStyle(PageWord word) {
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
    case WordControls:
    case WordResetControls:
    case WordPractice: return WordStyleSign;
    case WordPressToBind: return WordStylePrompt;
    default: return WordStyleLabel;
    }
}
