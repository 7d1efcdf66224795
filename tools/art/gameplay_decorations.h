// tools/art/gameplay_decorations.h -- the decoration kinds of sprite 20, by
// frame number, so that level designers and the editor can name them.
#pragma once

// Frame of sprite 20 for each kind of toy piece placed beside the track.
enum DecorationKind : int {
    DecorationOakTree = 0,     // round leafy tree, about 60 px
    DecorationPineTree = 1,    // dark conifer, about 54 px
    DecorationBush = 2,        // low bush with berries, about 42 px
    DecorationHouse = 3,       // cottage with a red roof and chimney, 72 x 60
    DecorationChurch = 4,      // church with its tower, 76 x 108
    DecorationStation = 5,     // station building with its platform canopy, 110 x 66
    DecorationWindmill = 6,    // round mill with four sails, 96 x 96
    DecorationWaterTower = 7,  // wooden tank on legs, 52 x 52
    DecorationBarn = 8,        // big red barn, 90 x 70
    DecorationBridge = 9,      // plank footbridge with rails, 104 x 44
    DecorationTunnel = 10,     // grassy hill with a stone tunnel mouth facing down, 92 x 78
    DecorationFlowers = 11,    // flower bed, 48 x 40
    DecorationPond = 12,       // pond with lily pads, 106 x 72
    DecorationFence = 13,      // length of white fence, 100 x 22
    DecorationSignal = 14,     // railway signal, arm set to go, 40 x 58
    DecorationBirchTree = 15,  // slim pale tree, about 46 px
    DecorationKindCount = 16
};

// A short English name of each kind, for the editor and review tools.
const char* decorationName(int kind);
