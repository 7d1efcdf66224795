// graphics/sprite_ids.h -- the number of every sprite in the bank, named once.
#pragma once

enum SpriteId : int {
    SpriteEngine = 0,       // car kind 0, 320 frames
    SpriteStartingCar = 1,  // car kind 1
    SpriteWagonFirst = 2,   // car kinds 2 to 5
    SpriteWagonLast = 5,
    SpriteItemWagon = 6,  // items on the track, 50 frames each
    SpriteItemStretch = 7,
    SpriteItemCompact = 8,
    SpriteItemSpeed = 9,
    SpriteItemLife = 10,
    SpritePuff = 11,            // puff of a new car, 50 frames
    SpriteLifeIcon = 12,        // side panel life icon
    SpritePanelTop = 13,        // picture at the top of the side panel
    SpriteTrackTiles = 14,      // 11 frames
    SpriteHintArrows = 15,      // 12 frames
    SpriteFont = 16,            // 50 glyphs
    SpriteDigits = 17,          // 10 digits
    SpriteLevelPageTop = 18,    // top of the start-level and difficulty pages
    SpriteEditor = 19,          // the editor's board and tray; 1, 2 slot rings, 3 unsaved mark,
                                // 4, 5 check passed and failed, 6 the faulty cell's ring
    SpriteDecorations = 20,     // one frame per kind
    SpritePointer = 21,         // 20 frames
    SpriteSelectorLeft = 22,    // 20 frames
    SpriteSelectorRight = 23,   // 20 frames
    SpriteArrowButtons = 24,    // 6 frames
    SpriteOptionLanguage = 25,  // animated row pictures of the options page
    SpriteOptionVideoMode = 26,
    SpriteOptionMusic = 27,
    SpriteOptionEffects = 28,
    SpriteOptionFullScreen = 29,
    SpriteOptionWindow = 30,
    SpriteOptionMovie = 31,  // a clapperboard, the opening movie's row
    SpriteOptionsPage = 32,
    SpriteMenuPanel = 33,  // panel of the start-level, difficulty, pause pages
    SpriteControlsPage = 34,  // the board of the controls page
    SpriteOptionTimer = 35,  // a stopwatch, the run timer's row
    SpriteBackMainMenu = 36,  // backgrounds
    SpriteBackLanguage = 37,
    SpriteBackPages = 38,  // start level, difficulty, options
    SpriteBackHighScores = 39,
    SpriteBackPlay = 40,  // the play board
    SpritePlayCanvas = 41,
    SpriteMenuCanvas = 42,
    SpriteLineMarker = 43,
    SpriteLoading = 44,
    // Pictures in the chosen language, 45 to 65.
    SpriteTextLevel = 45,
    SpriteTextLives = 46,
    SpriteTextBonus = 47,
    SpriteTextScore = 48,
    SpriteTextPressKey = 49,
    SpriteTextContinue = 50,
    SpriteTextOptions = 51,
    SpriteTextEndGame = 52,
    SpriteTextPlay = 53,
    SpriteTextHighScores = 54,
    SpriteTextHighScoreTitle = 55,
    SpriteTextFree56 = 56,
    SpriteTextCredits = 57,
    SpriteTextQuit = 58,
    SpriteTextStartFirst = 59,
    SpriteTextContinueAt = 60,
    SpriteTextBack = 61,
    SpriteTextEasy = 62,
    SpriteTextNormal = 63,
    SpriteTextHard = 64,
    SpriteTextTypeName = 65,  // the name entry's prompt
    SpriteFlagFirst = 66,     // one flag per language
    SpritePageWords = 97,     // the later pages' words, a frame each (graphics/page_words.h)
};
