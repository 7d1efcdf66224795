// editor/editor_tray_layout.h -- where the level editor's screen puts
// things: the whole board from the screen's corner, the tray to its right
// and the strip below it, and the places in the tray. Shared by the editor,
// which draws the live parts, and the painter of the tray picture.
#pragma once

namespace editor_tray {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kCell = 48;
// The board's 17 by 15 cells start at the screen's top-left corner.
constexpr int kBoardRight = 17 * kCell;   // 816
constexpr int kBoardBottom = 15 * kCell;  // 720

struct Box {
    int x, y, width, height;
    constexpr int right() const { return x + width; }
    constexpr int bottom() const { return y + height; }
    constexpr int centreX() const { return x + width / 2; }
    constexpr int centreY() const { return y + height / 2; }
};

// The tray right of the board and the strip below it.
constexpr Box kTray{kBoardRight, 0, kScreenWidth - kBoardRight, kScreenHeight};
constexpr Box kStrip{0, kBoardBottom, kBoardRight, kScreenHeight - kBoardBottom};

// The level plate: the number shown, a slash, the count; Page Down and Page
// Up beneath them. Digits are centred on their point.
constexpr Box kLevelPlate{826, 8, 188, 100};
constexpr int kLevelNumberX = 874, kLevelCountX = 966, kLevelDigitsY = 40;
constexpr int kLevelSlashX = 920;
constexpr Box kPageDownKey{836, 72, 78, 28};
constexpr Box kPageUpKey{926, 72, 78, 28};
// A mark beside the number while the set has unsaved changes.
constexpr int kUnsavedMarkX = 1002, kUnsavedMarkY = 18;

// The tools, two to a row: each slot holds its key on the left and the
// tool's picture on the right; the last row is the decorations with O and P
// either side of the current kind.
constexpr int kSlotCount = 11;
constexpr int kSlotWidth = 92, kSlotHeight = 62;
constexpr int kSlotsLeft = 824, kSlotsTop = 118, kSlotStepX = 96, kSlotStepY = 66;
struct Slot {
    int tool;         // the editor's tool number
    const char* key;  // what the key cap shows
};
constexpr Slot kSlots[kSlotCount] = {
    {0, "\u2190"}, {1, "\u2192"}, {2, "\u2191"}, {3, "\u2193"}, {14, "A"},   {6, "Z"},
    {7, "E"},      {8, "R"},      {9, "T"},      {10, "Y"},     {20, "O P"},
};
constexpr Box slotBox(int slot) {
    return slot == kSlotCount - 1 ? Box{kSlotsLeft, kSlotsTop + 5 * kSlotStepY, kSlotStepX + kSlotWidth, kSlotHeight}
                                  : Box{kSlotsLeft + (slot % 2) * kSlotStepX, kSlotsTop + (slot / 2) * kSlotStepY,
                                        kSlotWidth, kSlotHeight};
}
// Where a slot's key cap and the tool's picture sit.
constexpr Box slotKeyBox(int slot) {
    const Box b = slotBox(slot);
    return Box{b.x + 6, b.y + (b.height - 28) / 2, 28, 28};
}
constexpr int slotIconX(int slot) { return slot == kSlotCount - 1 ? slotBox(slot).centreX() : slotBox(slot).x + 62; }
constexpr int slotIconY(int slot) { return slotBox(slot).centreY(); }
// The decorations' second key cap, P, on the right of their slot.
constexpr Box kNextKindKey{slotBox(kSlotCount - 1).right() - 34, slotKeyBox(kSlotCount - 1).y, 28, 28};

// The current tool, large, at the tray's foot.
constexpr Box kCurrentTool{836, 528, 168, 112};
constexpr int kCurrentToolX = kCurrentTool.centreX(), kCurrentToolY = kCurrentTool.centreY();

// The other keys, along the strip below the board and at the tray's foot.
enum StripAction {
    ActionSaveAndTest,
    ActionCheck,
    ActionInsert,
    ActionDelete,
    ActionClear,
    ActionUndo,
    ActionRedo,
    ActionLeave
};
constexpr int kStripCount = 8;
struct StripKey {
    StripAction action;
    const char* key;
    int keyWidth;
};
constexpr StripKey kStripKeys[kStripCount] = {
    {ActionSaveAndTest, "$", 28}, {ActionCheck, "K", 28},     {ActionInsert, "Ins", 40},  {ActionDelete, "Del", 40},
    {ActionClear, "C", 28},       {ActionUndo, "Ctrl Z", 60}, {ActionRedo, "Ctrl Y", 60}, {ActionLeave, "Esc", 40},
};
constexpr int kStripKeyStep = 115, kStripKeyWidth = 109;
constexpr Box stripKeyBox(int i) {
    return i == kStripCount - 1 ? Box{846, 668, 168, 90}
                                : Box{8 + i * kStripKeyStep, kBoardBottom + 6, kStripKeyWidth, 36};
}
// The Check key is also a button; the answer of the last check shows as a
// badge on its top right corner, clear of its picture.
constexpr int kCheckSlot = 1;
constexpr int kCheckMarkX = stripKeyBox(kCheckSlot).right() - 9;
constexpr int kCheckMarkY = stripKeyBox(kCheckSlot).y + 9;

}  // namespace editor_tray
