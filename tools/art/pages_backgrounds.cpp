// tools/art/pages_backgrounds.cpp -- which scene paints which background.
#include <utility>

#include "graphics/sprite_ids.h"
#include "tools/art/pages_scenes.h"
#include "tools/art/sprite_makers.h"

ArtSprite makeBackgroundSprite(int sprite) {
    switch (sprite) {
    case SpriteBackMainMenu: return pages::makeMainMenuScene();
    case SpriteBackLanguage: return pages::makeFlagShelfScene();
    case SpriteBackPages: return pages::makeTableTopScene();
    case SpriteBackHighScores: {
        ArtSprite sprite = pages::makeDepartureBoardScene();
        sprite.resize(kHighScoreLitRowFrame);
        sprite.push_back(makeLitRowFrame());
        return sprite;
    }
    case SpriteBackPlay: {
        // The cards are frames after the board, so the bank keeps its count.
        ArtSprite sprite = pages::makePlayBackdrop();
        sprite.resize(PlayCardComplete);
        for (ArtFrame& card : makePlayCardFrames()) sprite.push_back(std::move(card));
        return sprite;
    }
    default: return {};
    }
}
