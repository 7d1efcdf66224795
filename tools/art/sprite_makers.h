// tools/art/sprite_makers.h -- one maker per sprite of the bank. The game's
// sprites (sprites.dat, 0 to 40) come from makeGameSprite; the language
// dependent pictures, the flags and the loading animation from the language
// makers.
#pragma once

#include <QString>
#include <vector>

#include "tools/art/art.h"

// --- the board, the train and the small pictures (gameplay_*.cpp) ---
ArtSprite makeCarSprite(int kind);       // 0 engine, 1 starting car, 2..5 wagons
ArtSprite makeItemSprite(int cellKind);  // 2..6 -> sprites 6..10
ArtSprite makePuffSprite();              // 11
ArtSprite makeLifeIconSprite();          // 12
ArtSprite makePanelTopSprite();          // 13
ArtSprite makeTrackTileSprite();         // 14
ArtSprite makeHintArrowSprite();         // 15
ArtSprite makeFontSprite();              // 16
ArtSprite makeDigitSprite();             // 17
// A colon in the digits' style, centred on its hot spot like them.
ArtFrame makeDigitColonFrame();
ArtSprite makeDecorationSprite();          // 20
ArtSprite makePointerSprite();             // 21
ArtSprite makeSelectorSprite(bool right);  // 22 left, 23 right
ArtSprite makeArrowButtonSprite();         // 24

// --- pages, backgrounds and option pictures (pages_*.cpp) ---
ArtSprite makeLevelPageTopSprite();           // 18
ArtSprite makeOptionRowSprite(int sprite);    // 25..28
ArtSprite makeScreenModeSprite(bool window);  // 29 full screen, 30 window
ArtSprite makeOptionsPageSprite(bool controls);  // 32 options, 34 controls
ArtSprite makeMenuPanelSprite();              // 33
// 36..40; the high-score board (39) adds its lit row, the play board (40)
// the cards play lays over it.
ArtSprite makeBackgroundSprite(int sprite);
ArtSprite makePlayCardFrames();  // the cards, PlayCardComplete onwards, less one
ArtFrame makeLitRowFrame();      // a row slot of the high-score board, lit
ArtSprite makeEditorSprite();                 // 19: the editor's board, tray and keys

// --- languages (languages_*.cpp) ---
struct LanguageInfo {
    QString code;        // e.g. "en"
    QString fileName;    // image file in Resources, at most 15 characters
    QString nativeName;  // the language's own name, shown under its flag
};
const std::vector<LanguageInfo>& shippedLanguages();
ArtSprite makeFlagSprite(int language);
ArtSprite makeLoadingAnimationSprite();
// The 21 pictures 45..65 in the language's own words and script.
std::vector<ArtSprite> makeLanguagePictures(int language);
// The words of the later pages in that language, one frame a PageWord.
ArtSprite makePageWords(int language);

// Dispatch by sprite number 0..40; unlisted numbers give an empty record.
ArtSprite makeGameSprite(int index);
