// screens/screen_framework.cpp -- the menu and input state, the hotspot
// table, pointer translation, the animated pointer and selector arrows, page
// presentation, the typed-character filter and the F12 screenshot.
#include "screens/screen_framework.h"

#include "audio/sound_manager.h"
#include "base/frame_clock.h"
#include "base/persistent_state.h"
#include "base/screen_surface.h"
#include "host/host.h"
#include "graphics/blit.h"
#include "graphics/draw_list.h"
#include "graphics/screenshot.h"
#include "graphics/sprite_bank.h"
#include "graphics/text.h"

// Keeps the state that menu pages share and turns pointer input into menu choices. A page points
// the input state at the hotspot table, draws its items on the canvas, records their rectangles,
// writes the end marker and presents itself. From then on translateEvent tests pointer events
// against those rectangles and updates the selection, while the draw functions push arrows and
// pointer into one of two draw lists picked by the menu's parity. Sprite sizes and frames go
// through one lookup that tolerates missing sprites.
MenuState menuState;
InputState inputState;
Hotspot hotspotTable[kHotspotCapacity];

namespace {

// Whether the last key the screens got was a click turned into Return.
bool lastReturnClicked = false;

constexpr int kAnimationStepMs = 50;
constexpr int kSelectorFrames = 20;
constexpr int kSelectorBesideGap = 5;     // language flags
constexpr int kSelectorMirroredGap = 25;  // every other menu
constexpr int kCursorMinX = 5;
constexpr int kCursorMaxX = 985;
constexpr int kCursorMinY = 10;
constexpr int kCursorMaxY = 732;

// Null for a number outside the bank or a sprite without frames or surfaces, so callers that get a
// sprite may read frames[0] and surfaces[0] unchecked.
const Sprite* bankSprite(int number) {
    if (number < 0 || static_cast<size_t>(number) >= spriteBank.sprites.size()) return nullptr;
    const Sprite& sprite = spriteBank[number];
    if (sprite.frameCount <= 0 || sprite.frames.empty() || sprite.surfaces.empty()) return nullptr;
    return &sprite;
}

// Window pixels of the display area to game coordinates, always dividing by
// a settled, positive display size.
void scalePointer(int windowX, int windowY) {
    const DisplaySize display = settledDisplaySize(persistentState);
    // Multiplying before dividing matters in integers: a display half as wide as the game picture
    // turns window x 100 into 200, whereas dividing first would give 0.
    inputState.x = windowX * kScreenWidth / display.width;
    inputState.y = windowY * kScreenHeight / display.height;
}

bool inside(const Hotspot& h, int x, int y) { return h.x1 <= x && x <= h.x2 && h.y1 <= y && y <= h.y2; }

// Every record up to the end marker, never more than a table holds.
template <typename Visit>
void forEachHotspot(Visit visit) {
    if (!inputState.hotspots) return;
    for (int i = 0; i < kHotspotCapacity && inputState.hotspots[i].x1 != kHotspotEnd; ++i)
        visit(inputState.hotspots[i]);
}

// The arrows stand at the middle height of the record's rectangle. With mirrored set,
// rightXFromLeft is the right arrow's x as given; otherwise it is ignored and the arrow goes just
// past the record's right edge.
void pushSelectorPair(MenuState& menu, int record, int leftX, int rightXFromLeft, bool mirrored) {
    if (record < 0 || record >= kMaxPageItems) return;
    const Hotspot& h = hotspotTable[record];
    const int mid = (h.y1 + h.y2) / 2;
    const int f = selectorFrame();
    DrawList& list = drawLists[menu.parity & 1];
    pushFrame(list, SpriteSelectorLeft, boundedFrame(SpriteSelectorLeft, f), leftX, mid);
    const int rightX = mirrored ? rightXFromLeft : h.x2 + kSelectorBesideGap;
    pushFrame(list, SpriteSelectorRight, boundedFrame(SpriteSelectorRight, f), rightX, mid);
}

}  // namespace

void resetPointer() {
    inputState.x = kPointerStartX;
    inputState.y = kPointerStartY;
    SDL_WarpMouse(kPointerStartX, kPointerStartY);
}

// Only the pointer is stored, so the list must outlive its use and later changes to its records
// take effect at once.
void setHotspots(Hotspot* list) { inputState.hotspots = list; }

// Rewrites the event in place, so it has to run before the event is dispatched as a key.
void translateEvent(SDL_Event& event, MenuState& menu) {
    if (event.type == SDL_MOUSEMOTION) {
        scalePointer(event.motion.x, event.motion.y);
        // No early exit: with overlapping rectangles the last one wins.
        forEachHotspot([&](const Hotspot& h) {
            // The comparison with the selection keeps the click sound from repeating while the
            // pointer moves within the selected item.
            if (inside(h, inputState.x, inputState.y) && h.code != menu.selected) {
                menu.selected = h.code;
                playEffect(EffectClick);
            }
        });
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.state == SDL_PRESSED) {
        // The position must be read before the event becomes a key, because SDL_Event is a union
        // and the key fields overwrite the button's.
        scalePointer(event.button.x, event.button.y);
        bool activate = false;
        forEachHotspot([&](const Hotspot& h) {
            if (h.active && inside(h, inputState.x, inputState.y)) activate = true;
        });
        if (activate) {
            // The screen then sees Return and chooses what `selected` names.
            event.key.type = SDL_KEYDOWN;
            event.key.state = SDL_PRESSED;
            event.key.keysym.sym = SDLK_RETURN;
            // The byte under the scan code held the pointer's x: a click is
            // no key of a keyboard or of a pad.
            event.key.keysym.scancode = 0;
            // This call does not reach the key branch below, so the mark lasts until the next real
            // key press clears it.
            lastReturnClicked = true;
        }
    } else if (event.type == SDL_KEYDOWN) {
        lastReturnClicked = false;
    }
}

bool returnWasClicked() { return lastReturnClicked; }

// The limits apply to local copies: the pointer's picture stays within them while hit tests go on
// using the unclamped position.
void drawCursor(int parity) {
    int x = inputState.x;
    int y = inputState.y;
    if (x < kCursorMinX) x = kCursorMinX;
    if (x > kCursorMaxX) x = kCursorMaxX;
    if (y < kCursorMinY) y = kCursorMinY;
    if (y > kCursorMaxY) y = kCursorMaxY;
    pushFrame(drawLists[parity & 1], SpritePointer, boundedFrame(SpritePointer, selectorFrame()), x, y);
}

void setHotspotFromSprite(int index, int spriteNumber, int cx, int cy) {
    const int w = spriteWidth(spriteNumber);
    const int h = spriteHeight(spriteNumber);
    if (index < 0 || index >= kMaxPageItems) return;
    // Halves are rounded down and edges are inclusive: width 101 at cx 462 gives 412 to 512. A
    // missing sprite has size 0 and leaves a single point.
    hotspotTable[index] = Hotspot{cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, index, 1};
}

void setHotspotFromFrame(int index, int spriteNumber, int frame, int cx, int cy) {
    const int w = spriteFrameWidth(spriteNumber, frame);
    const int h = spriteFrameHeight(spriteNumber, frame);
    if (index < 0 || index >= kMaxPageItems) return;
    hotspotTable[index] = Hotspot{cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, index, 1};
}

void setHotspotRect(int index, int x1, int y1, int x2, int y2) {
    if (index < 0 || index >= kMaxPageItems) return;
    hotspotTable[index] = Hotspot{x1, y1, x2, y2, index, 1};
}

bool endHotspots(int count) {
    // A count of 19 is the largest accepted, putting the marker in record 19.
    if (count < 0 || count >= kHotspotCapacity) return false;
    hotspotTable[count].x1 = kHotspotEnd;
    return true;
}

void drawSelectorBeside(MenuState& menu) {
    const int record = menu.selected;
    if (record < 0 || record >= kMaxPageItems) return;
    pushSelectorPair(menu, record, hotspotTable[record].x1 - kSelectorBesideGap, 0, false);
}

void drawSelectorMirrored(MenuState& menu, int cx) { drawSelectorMirroredAt(menu, menu.selected, cx); }

void drawSelectorMirroredAt(MenuState& menu, int record, int cx) {
    if (record < 0 || record >= kMaxPageItems) return;
    const int leftX = hotspotTable[record].x1 - kSelectorMirroredGap;
    // Reflects the left arrow about cx: with x1 = 362 and cx = 462 the left arrow is at 337 and
    // the right one at 587.
    pushSelectorPair(menu, record, leftX, 2 * cx - leftX, true);
}

void drawSelectorFramingAt(MenuState& menu, int record, int rightX) {
    if (record < 0 || record >= kMaxPageItems) return;
    pushSelectorPair(menu, record, hotspotTable[record].x1 - kSelectorMirroredGap, rightX, true);
}

void presentPage(MenuState& menu) {
    // Parity restarts at 0, so the loop's next frame works on list 0 and the following one on list
    // 1.
    menu.parity = 0;
    resetPage(drawLists[1], SpriteMenuCanvas);
    hostFlip(screen);
    resetPage(drawLists[0], SpriteMenuCanvas);
}

bool isTypeable(int ch) {
    // The mask keeps the index into glyphMap between 0 and 127, even for a negative ch; 0x141
    // becomes 0x41.
    ch &= kTypedCharMask;
    return ch == ' ' || glyphMap[ch] != -1;
}

void saveScreenshot() {
    if (!screen) return;
    writeScreenshot(screen);
}

SDL_Surface* menuCanvas() {
    const Sprite* canvas = bankSprite(SpriteMenuCanvas);
    return canvas ? canvas->surfaces[0] : nullptr;
}

void drawOnCanvas(int spriteNumber, int x, int y, int frame) {
    SDL_Surface* canvas = menuCanvas();
    // The hold comes before the lookup, which refuses a sprite without surfaces, and lasts until
    // the drawing is done.
    const SpriteHold hold(spriteNumber);  // a background is decoded for its page only
    const Sprite* sprite = bankSprite(spriteNumber);
    if (!canvas || !sprite) return;
    drawFrame(*sprite, x, y, boundedFrame(spriteNumber, frame), canvas);
}

int boundedFrame(int spriteNumber, int frame) {
    const Sprite* sprite = bankSprite(spriteNumber);
    if (!sprite || frame < 0) return 0;
    // With 8 frames, frame 13 wraps to 5.
    return frame < sprite->frameCount ? frame : frame % sprite->frameCount;
}

// Each frame lasts 50 ms and the cycle 1000 ms: at 1234 the result is 24 mod 20, which is 4.
int selectorFrame() { return frameClock.now / kAnimationStepMs % kSelectorFrames; }

int spriteWidth(int spriteNumber) {
    const Sprite* sprite = bankSprite(spriteNumber);
    return sprite ? sprite->frames[0].width : 0;
}

int spriteHeight(int spriteNumber) {
    const Sprite* sprite = bankSprite(spriteNumber);
    return sprite ? sprite->frames[0].height : 0;
}

int spriteFrameWidth(int spriteNumber, int frame) {
    const Sprite* sprite = bankSprite(spriteNumber);
    return sprite && frame >= 0 && frame < sprite->frameCount ? sprite->frames[static_cast<size_t>(frame)].width : 0;
}

int spriteFrameHeight(int spriteNumber, int frame) {
    const Sprite* sprite = bankSprite(spriteNumber);
    return sprite && frame >= 0 && frame < sprite->frameCount ? sprite->frames[static_cast<size_t>(frame)].height : 0;
}

void placeColumn(const PageItem* items, int count, int x) {
    for (int i = 0; i < count; ++i) {
        drawOnCanvas(items[i].sprite, x, items[i].y);
        // The index becomes the hotspot's code, and so the value of the selection when the pointer
        // enters the item.
        setHotspotFromSprite(i, items[i].sprite, x, items[i].y);
    }
}

int32_t keptItem(const MenuState& menu, KeptPage page, int32_t count, int32_t start, bool (*mayKeep)(int32_t item)) {
    const int index = static_cast<int>(page);
    if (index < 0 || index >= kKeptPageCount) return start;
    const int32_t kept = menu.keptItems[index];
    // This also covers a page never left, whose kept item is -1, and means mayKeep is only asked
    // about items in range.
    if (kept < 0 || kept >= count) return start;
    return !mayKeep || mayKeep(kept) ? kept : start;
}

void keepItem(MenuState& menu, KeptPage page, int32_t item) {
    const int index = static_cast<int>(page);
    // The item is stored unchecked; keptItem tests it against the page's count when reading.
    if (index >= 0 && index < kKeptPageCount) menu.keptItems[index] = item;
}

void keepSelected(MenuState& menu, KeptPage page) { keepItem(menu, page, menu.selected); }

bool isChooseKey(SDLKey sym) { return sym == SDLK_RETURN || sym == SDLK_SPACE || sym == SDLK_KP_ENTER; }

int32_t wrapSelection(int32_t selected, int step, int count) {
    if (count <= 0) return 0;
    const int32_t next = selected + step;
    // Overshooting lands on the opposite end whatever the step's size: with 3 items, 0 - 1 gives 2
    // and 2 + 1 gives 0.
    if (next < 0) return count - 1;
    if (next >= count) return 0;
    return next;
}
