// tools/art/pages_backgrounds.cpp -- which scene paints which background.
#include "graphics/sprite_ids.h"
#include "tools/art/pages_scenes.h"
#include "tools/art/sprite_makers.h"

// Picks the scene function for a background's sprite id and returns the sprite it makes unchanged;
// an id without a scene here gives an empty sprite.
ArtSprite makeBackgroundSprite(int sprite) {
    switch (sprite) {
    case SpriteBackMainMenu: return pages::makeMainMenuScene();
    case SpriteBackLanguage: return pages::makeFlagShelfScene();
    case SpriteBackPages: return pages::makeTableTopScene();
    case SpriteBackHighScores: return pages::makeDepartureBoardScene();
    case SpriteBackPlay: return pages::makePlayBackdrop();
    default: return {};
    }
}
