// tests/screens/screen_fixture.cpp -- the headless stage for the menu screens:
// SDL's dummy video, a bank of fixture sprites, queued events and events
// delivered on the stepped frame clock.
#include "screen_fixture.h"

#include <unistd.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "base/frame_clock.h"
#include "base/screen_surface.h"
#include "host/host.h"
#include "graphics/page_words.h"
#include "graphics/sprite_bank.h"
#include "graphics/sprite_ids.h"
#include "graphics/text.h"
#include "tests/stepped_clock.h"

namespace {

constexpr int kAnimationFrames = 20;
constexpr int kCarFrames = 160;
constexpr int kFontFrames = 50;
constexpr int kDotGlyph = 36;  // '.' and ','
constexpr int kDigitFrames = 10;
constexpr int kArrowButtonFrames = 6;

void makeSprite(Sprite& sprite, int frames, int width, int height, Uint32 colour) {
    freeSprite(sprite);
    for (int i = 0; i < frames; ++i) {
        SDL_Surface* surface =
            SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
        SDL_FillRect(surface, nullptr, colour);
        sprite.surfaces.push_back(surface);
        sprite.frames.push_back(SpriteFrame{width, height, width / 2, height / 2, 4});
    }
    sprite.frameCount = frames;
}

void buildBank() {
    const int total = SpriteFlagFirst + kFixtureFlagCount;
    spriteBank.sprites.clear();
    spriteBank.sprites.resize(static_cast<size_t>(SpritePageWords + 1));
    spriteBank.size = total;
    for (int i = 0; i <= SpritePageWords; ++i)
        makeSprite(spriteBank[i], kAnimationFrames, kFixtureWidth, kFixtureHeight, 0x00C08040);
    makeSprite(spriteBank[SpriteEngine], kCarFrames, kFixtureWidth, kFixtureHeight, 0x00D8433B);
    makeSprite(spriteBank[SpriteWagonFirst], kCarFrames, kFixtureWidth, kFixtureHeight, 0x002F6FC2);
    makeSprite(spriteBank[SpriteDigits], kDigitFrames, 12, 20, 0x00FFF4DC);
    makeSprite(spriteBank[SpriteArrowButtons], kArrowButtonFrames, 30, 30, 0x00E2BC86);
    makeSprite(spriteBank[SpriteTextBack], 1, 100, 40, 0x004A2F1B);
    makeSprite(spriteBank[SpritePageWords], kPageWordFrameCount, 90, 30, 0x00FFF4DC);
    // The sounds' pictures: a loop of 25 and the frame at rest.
    makeSprite(spriteBank[SpriteOptionEffects], 26, kFixtureWidth, kFixtureHeight, 0x00F2C230);
    makeSprite(spriteBank[SpriteOptionMusic], 26, kFixtureWidth, kFixtureHeight, 0x002F6FC2);
    makeSprite(spriteBank[SpriteOptionFullScreen], 1, 120, 40, 0x003F9E4D);
    // Glyphs hang above the text's y, as the real font's do.
    Sprite& font = spriteBank[SpriteFont];
    makeSprite(font, kFontFrames, kFixtureGlyphWidth, 30, 0x00FFF4DC);
    for (SpriteFrame& frame : font.frames) frame.hotY = 58;
    font.frames[kDotGlyph].width = kFixtureDotWidth;
    makeCanvasSprite(spriteBank[SpritePlayCanvas], kScreenWidth, kScreenHeight);
    makeCanvasSprite(spriteBank[SpriteMenuCanvas], kScreenWidth, kScreenHeight);
    SDL_FillRect(spriteBank[SpriteMenuCanvas].surfaces[0], nullptr, 0);
}

// A scenario that never reaches its closing event would hang the suite:
// after this long on the stepped clock, quit events arrive once a second.
constexpr Uint32 kWatchdogMs = 5000;

SDL_Event keyEvent(SDLKey sym, Uint16 unicode, SDLMod mod) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.unicode = unicode;
    e.key.keysym.mod = mod;
    return e;
}

}  // namespace

void ScreenTest::SetUpTestSuite() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE), 0) << SDL_GetError();
    screen = SDL_SetVideoMode(kScreenWidth, kScreenHeight, 32, SDL_SWSURFACE);
    ASSERT_NE(screen, nullptr) << SDL_GetError();
    buildGlyphMap();
    buildBank();
    // Screenshots (F12) land in the pictures folder of the home: keep them
    // out of the build and out of the real home.
    static std::string folder = (std::filesystem::temp_directory_path() / "screens-test-XXXXXX").string();
    if (mkdtemp(folder.data())) {
        std::filesystem::current_path(folder);
        // Screenshots go to the pictures folder of this home, and the
        // options page and the name entry write the preferences into this
        // folder: never the account's.
        setenv("HOME", folder.c_str(), 1);
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
    }
}

void ScreenTest::SetUp() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {}
    savedState = persistentState;
    savedSettings = gameSettings;
    gameSettings = defaultGameSettings();
    persistentState.displayWidth = kScreenWidth;
    persistentState.displayHeight = kScreenHeight;
    persistentState.languageCount = 19;
    persistentState.language = 0;
    persistentState.effectsVolume = 0.0f;
    persistentState.musicVolume = 0.0f;
    stepped::start({}, kWatchdogMs);
    inputState.x = kPointerStartX;
    inputState.y = kPointerStartY;
}

void ScreenTest::TearDown() {
    EXPECT_EQ(stepped::clock().watchdogQuits, 0) << "the screen did not return by itself";
    stepped::stop();
    persistentState = savedState;
    gameSettings = savedSettings;
    hostRegisterMainWindow(nullptr);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {}
}

void ScreenTest::key(SDLKey sym, Uint16 unicode, SDLMod mod) {
    SDL_Event e = keyEvent(sym, unicode, mod);
    SDL_PushEvent(&e);
}

void ScreenTest::keys(const std::vector<SDLKey>& syms) {
    for (SDLKey sym : syms) key(sym);
}

void ScreenTest::typeText(const char* text) {
    // The key symbol of a letter is its lower case; other characters come
    // with a symbol the screens do not handle.
    for (const char* c = text; *c; ++c) {
        const char lower = static_cast<char>(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c);
        SDLKey sym = lower >= 'a' && lower <= 'z' ? static_cast<SDLKey>(lower) : SDLK_WORLD_0;
        if (*c == ' ') sym = SDLK_SPACE;
        key(sym, static_cast<Uint16>(static_cast<unsigned char>(*c)), *c >= 'A' && *c <= 'Z' ? KMOD_LSHIFT : KMOD_NONE);
    }
}

void ScreenTest::motion(int x, int y) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<Uint16>(x);
    e.motion.y = static_cast<Uint16>(y);
    SDL_PushEvent(&e);
}

void ScreenTest::button(int x, int y, Uint8 which) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.state = SDL_PRESSED;
    e.button.button = which;
    e.button.x = static_cast<Uint16>(x);
    e.button.y = static_cast<Uint16>(y);
    SDL_PushEvent(&e);
}

void ScreenTest::quit() {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

void ScreenTest::userEvent(int code) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_USEREVENT;
    e.user.code = code;
    SDL_PushEvent(&e);
}

void ScreenTest::keyLater(SDLKey sym, int ms) {
    stepped::after(static_cast<uint32_t>(ms), keyEvent(sym, 0, KMOD_NONE));
}

void ScreenTest::escapeLater(int ms) { keyLater(SDLK_ESCAPE, ms); }

void ScreenTest::quitLater(int ms) { stepped::after(static_cast<uint32_t>(ms), stepped::quitEvent()); }

std::vector<DrawEntry> ScreenTest::lastFrame(int sprite) const {
    const DrawList& list = drawLists[(menu.parity + 1) & 1];
    std::vector<DrawEntry> found;
    for (int i = 0; i < list.count; ++i)
        if (list.entries[i].sprite == sprite) found.push_back(list.entries[i]);
    return found;
}
