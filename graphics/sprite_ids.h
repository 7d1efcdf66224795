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
    SpriteMenuPanel = 33,     // panel of the start-level, difficulty, pause pages
    SpriteControlsPage = 34,  // the board of the controls page
    SpriteOptionTimer = 35,   // a stopwatch, the run timer's row; then the ghost train's (kGhostRowFirstFrame)
    SpriteBackMainMenu = 36,  // backgrounds, each its scene in frame 0
    SpriteBackLanguage = 37,
    SpriteBackPages = 38,       // start level, difficulty, options
    SpriteBackHighScores = 39,  // 1: a row slot of the board, lit (HighScoreLitRow)
    SpriteBackPlay = 40,        // the play board; 1 to 3 the cards over it (PlayCard)
    SpritePlayCanvas = 41,
    SpriteMenuCanvas = 42,
    SpriteLineMarker = 43,
    SpriteLoading = 44,
    // Pictures in the chosen language, 45 to 65.
    SpriteTextLevel = 45,  // frame 1: the sign of a recorded game being watched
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
    SpriteTextPlaySigns = 56,  // the play's signs, one a frame (PlaySign)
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

// The frames of the play's signs (sprite 56), in the chosen language.
enum PlaySign : int {
    PlaySignPrompt = 0,  // "press any key", on the side panel
    PlaySignCompleteTitle = 1,
    PlaySignWagons = 2,  // the level-complete card's rows
    PlaySignItems = 3,
    PlaySignPoints = 4,
    PlaySignTime = 5,
    PlaySignLivesLeft = 6,
    PlaySignGameOver = 7,  // the last crash's card, instead of the lives left
};

// The cards play shows over its board, frames of the board's sprite (40)
// after the board itself.
enum PlayCard : int { PlayCardComplete = 1, PlayCardLivesLeft = 2, PlayCardColon = 3 };

// The high-score board's lit row slot, a frame of its background (39).
constexpr int kHighScoreLitRowFrame = 1;

// The ghost train's row picture: 50 frames of SpriteOptionTimer after the
// stopwatch's.
constexpr int kGhostRowFirstFrame = 50;

// The frame of SpriteTextLevel that says a recorded game is being watched.
constexpr int kReplaySignFrame = 1;
