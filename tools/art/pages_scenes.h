// tools/art/pages_scenes.h -- the whole-page scenes, one maker a page; the
// dispatch by sprite number is makeBackgroundSprite.
#pragma once

#include "tools/art/art.h"

namespace pages {

ArtSprite makeMainMenuScene();        // 36
ArtSprite makeFlagShelfScene();       // 37
ArtSprite makeTableTopScene();        // 38
ArtSprite makeDepartureBoardScene();  // 39
ArtSprite makePlayBackdrop();         // 40

}  // namespace pages
