// tools/art/sprite_registry.cpp -- which maker paints which sprite number.
#include "tools/art/sprite_makers.h"

#include "graphics/sprite_ids.h"

// Turns a sprite number into a painted picture by handing it to one maker. The two ranges at the
// top are tested first, because their makers serve several numbers and take a kind derived from
// the number. The switch settles the other numbers one case at a time, and the function keeps no
// state of its own.
ArtSprite makeGameSprite(int index) {
    if (index >= SpriteEngine && index <= SpriteWagonLast) return makeCarSprite(index);
    // The item maker counts by cell kind, four below the sprite number: sprite 6 asks for kind 2,
    // sprite 10 for kind 6.
    if (index >= SpriteItemWagon && index <= SpriteItemLife) return makeItemSprite(index - 4);
    switch (index) {
    case SpritePuff: return makePuffSprite();
    case SpriteLifeIcon: return makeLifeIconSprite();
    case SpritePanelTop: return makePanelTopSprite();
    case SpriteTrackTiles: return makeTrackTileSprite();
    case SpriteHintArrows: return makeHintArrowSprite();
    case SpriteFont: return makeFontSprite();
    case SpriteDigits: return makeDigitSprite();
    case SpriteLevelPageTop: return makeLevelPageTopSprite();
    case SpriteEditor: return makeEditorSprite();
    case SpriteDecorations: return makeDecorationSprite();
    case SpritePointer: return makePointerSprite();
    case SpriteSelectorLeft: return makeSelectorSprite(false);
    case SpriteSelectorRight: return makeSelectorSprite(true);
    case SpriteArrowButtons: return makeArrowButtonSprite();
    // The option rows share one maker, which tells them apart by the sprite number passed on.
    case SpriteOptionLanguage:
    case SpriteOptionVideoMode:
    case SpriteOptionMusic:
    case SpriteOptionEffects:
    case SpriteOptionMovie:
    case SpriteOptionTimer: return makeOptionRowSprite(index);
    case SpriteOptionFullScreen: return makeScreenModeSprite(false);
    case SpriteOptionWindow: return makeScreenModeSprite(true);
    case SpriteOptionsPage: return makeOptionsPageSprite(false);
    case SpriteControlsPage: return makeOptionsPageSprite(true);
    case SpriteMenuPanel: return makeMenuPanelSprite();
    case SpriteBackMainMenu:
    case SpriteBackLanguage:
    case SpriteBackPages:
    case SpriteBackHighScores:
    case SpriteBackPlay: return makeBackgroundSprite(index);
    // Negative numbers end here too, as both range tests miss them.
    default: return {};
    }
}
