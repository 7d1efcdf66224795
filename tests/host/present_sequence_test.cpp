// tests/host/present_sequence_test.cpp -- the real screens with the shipped
// pictures, driven frame by frame: after every flip and every movie frame,
// what the view shows (repainted only where the frame changed) is exactly a
// whole present of the frame drawn, unscaled, smoothly scaled and scaled by
// a whole number, through Qt's painting and through the shared picture;
// and after every flip the surface holds the frame before, as a whole
// exchange of the two pages leaves it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/movie_player.h"
#include "screens/movie_screen.h"
#include "base/files.h"
#include "base/frame_clock.h"
#include "base/persistent_state.h"
#include "base/screen_surface.h"
#include "host/host_picture.h"
#include "host/host_view.h"
#include "editor/level_editor.h"
#include "fake_present_link.h"
#include "gameplay/level_set.h"
#include "gameplay/play_loop.h"
#include "graphics/sprite_bank.h"
#include "graphics/text.h"
#include "screens/screen_framework.h"
#include "screens/screens.h"
#include "sdl_video_fixture.h"
#include "tests/stepped_clock.h"

namespace {

const std::string kResources = FERROWICK_BUILD_DIR "/Resources";

// What one run saw, filled by the flip observer.
struct Recording {
    std::map<int, std::function<void()>> script;  // frame number: events to push
    int frame = 0;
    int flips = 0;
    int presents = 0;
    int wrongPictures = 0;
    int wrongPages = 0;
    int wrongWindows = 0;
    int firstWrong = -1;
    long long repaintedArea = 0;
    long long wholeArea = 0;
    QImage drawn;        // the frame as drawn, before the flip
    QImage lastFlipped;  // the frame of the last flip: the surface's next picture
    HostView* view = nullptr;
};
Recording recording;

QImage copyOf(SDL_Surface* surface) {
    QImage picture(surface->w, surface->h, QImage::Format_RGB32);
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(picture.scanLine(y), static_cast<const uchar*>(surface->pixels) + y * surface->pitch,
                    static_cast<size_t>(surface->w) * 4);
    return picture;
}

// A whole present of the frame: the picture scaled whole into the view's
// rectangle for it.
QImage wholePresent(const QImage& frame, const PictureRect& place) {
    if (place.w == frame.width() && place.h == frame.height()) return frame;
    QImage out(place.w, place.h, QImage::Format_RGB32);
    PictureScaler scaler;
    scaler.configure(frame.width(), frame.height(), place.w, place.h);
    scaler.scale(reinterpret_cast<const uint32_t*>(frame.constBits()), static_cast<int>(frame.bytesPerLine() / 4),
                 reinterpret_cast<uint32_t*>(out.bits()), static_cast<int>(out.bytesPerLine() / 4),
                 {0, 0, place.w, place.h});
    return out;
}

void noteWrong(int& counter) {
    ++counter;
    if (recording.firstWrong < 0) recording.firstWrong = recording.frame;
}

// A view that paints every paint event a second time into a picture of its
// own, kept from one paint to the next as a window's backing store is and
// premultiplied as X windows' are: after every present it must show the
// frame, although each present painted only where that frame changed.
class MirroredView : public HostView {
public:
    QImage window;

protected:
    void paintEvent(QPaintEvent* event) override {
        HostView::paintEvent(event);
        if (window.size() != size()) {
            window = QImage(size(), QImage::Format_ARGB32_Premultiplied);
            window.fill(0xffff00ffu);  // a colour no screen shows: a missed area stands out
        }
        QPainter painter(&window);
        paintPicture(painter, event->region());
    }
};

void observeFlip(HostFlipStage stage, SDL_Surface* surface) {
    Recording& r = recording;
    if (stage == HostFlipStage::Drawn) {
        r.drawn = copyOf(surface);
        if (const auto step = r.script.find(r.frame); step != r.script.end()) step->second();
        return;
    }
    const PictureRect place = r.view->pictureRect();
    const QImage whole = wholePresent(r.drawn, place);
    if (r.view->shownPicture() != whole) noteWrong(r.wrongPictures);
    const bool shared = r.view->presentsShared();
    const QImage& window = shared ? fakePresentLink->window : static_cast<MirroredView*>(r.view)->window;
    if (window.copy(place.x, place.y, place.w, place.h).convertToFormat(QImage::Format_RGB32) != whole)
        noteWrong(r.wrongWindows);
    // The shared picture holds the bars too.
    if (shared && (place.x > 0 || place.y > 0) &&
        (window.pixel(0, 0) & 0xffffff) + (window.pixel(window.width() - 1, window.height() - 1) & 0xffffff) != 0)
        noteWrong(r.wrongWindows);
    r.repaintedArea += r.view->lastPresentArea();
    r.wholeArea += static_cast<long long>(place.w) * place.h;
    if (stage == HostFlipStage::Flipped) {
        if (!r.lastFlipped.isNull() && copyOf(surface) != r.lastFlipped) noteWrong(r.wrongPages);
        r.lastFlipped = r.drawn;
        ++r.flips;
    } else {
        ++r.presents;
    }
    ++r.frame;
}

void push(SDL_Event event) { SDL_PushEvent(&event); }

std::function<void()> keyPress(SDLKey sym, bool down = true) {
    return [=] {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.type = e.type;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = sym;
        push(e);
    };
}

std::function<void()> pointerAt(int x, int y, Uint8 buttons = 0) {
    return [=] {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.type = SDL_MOUSEMOTION;
        e.motion.x = static_cast<Uint16>(x);
        e.motion.y = static_cast<Uint16>(y);
        e.motion.state = buttons;
        push(e);
    };
}

std::function<void()> button(int x, int y, bool down) {
    return [=] {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.type = e.type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = static_cast<Uint16>(x);
        e.button.y = static_cast<Uint16>(y);
        push(e);
    };
}

std::function<void()> quitNow() {
    return [] {
        SDL_Event e{};
        e.type = SDL_QUIT;
        push(e);
    };
}

enum class Scene { Menu, Play, Editor, Movie };

struct Case {
    Scene scene;
    int viewWidth, viewHeight;
    const char* name;
    bool shared = false;  // through the shared picture, a fake server behind it
    bool pages = false;   // the fake reads the screen's pages as they are
};

class PresentSequenceTest : public SdlVideoTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        if (!fileExists(kResources + "/sprites.dat") || !fileExists(kResources + "/levels.dat"))
            GTEST_SKIP() << "no generated Resources in this build";
        SdlVideoTest::SetUp();
        saved = persistentState;
        setResourceFolderForTesting(kResources);
        persistentState.language = 0;
        persistentState.level = 0;
        persistentState.displayWidth = 1024;
        persistentState.displayHeight = 768;
        setSpriteDisplayConversion(true);
        ASSERT_TRUE(loadSpriteFiles());
        ASSERT_TRUE(loadLevels());
        buildGlyphMap();
        if (GetParam().shared) HostView::setPresentLinkMakerForTesting(makeFakePresentLink);
        view = std::make_unique<MirroredView>();
        HostView::setPresentLinkMakerForTesting(nullptr);
        ASSERT_EQ(view->presentsShared(), GetParam().shared);
        if (GetParam().pages) fakePresentLink->readsPictures = true;
        view->resize(GetParam().viewWidth, GetParam().viewHeight);
        view->show();
        QCoreApplication::processEvents();
        drainEvents();
        recording = Recording{};
        recording.view = view.get();
        hostSetFlipObserverForTesting(observeFlip);
        // The frames follow one another without waiting: what is checked is
        // each frame's picture, not the pace.
        stepped::start();
    }
    void TearDown() override {
        if (IsSkipped()) return;
        stepped::stop();
        hostSetFlipObserverForTesting(nullptr);
        view.reset();
        for (Sprite& sprite : spriteBank.sprites) freeSprite(sprite);
        setResourceFolderForTesting("");
        persistentState = saved;
        SdlVideoTest::TearDown();
    }

    PersistentState saved;
    std::unique_ptr<MirroredView> view;
};

TEST_P(PresentSequenceTest, EveryPartialPresentIsTheWholePresentOfTheFrame) {
    auto& script = recording.script;
    int minimumFrames = 40;
    switch (GetParam().scene) {
    case Scene::Menu:
        // The pointer over the items in turn, the selector moved by keys.
        for (int i = 0; i < 6; ++i) script[10 + 8 * i] = pointerAt(512, 250 + 70 * i);
        script[70] = keyPress(SDLK_DOWN);
        script[78] = keyPress(SDLK_UP);
        script[95] = quitNow();
        runMainMenu(menuState);
        break;
    case Scene::Play:
        script[4] = keyPress(SDLK_SPACE);  // past "press any key"
        script[40] = keyPress(SDLK_DOWN);
        script[60] = keyPress(SDLK_DOWN, false);
        script[80] = keyPress(SDLK_RIGHT);
        script[100] = keyPress(SDLK_RIGHT, false);
        script[150] = quitNow();
        minimumFrames = 100;
        runPlay();
        break;
    case Scene::Editor:
        // A stroke of track laid with the pointer, then another tool.
        script[5] = pointerAt(72, 24);
        script[8] = button(72, 24, true);
        for (int i = 0; i < 8; ++i) script[10 + 3 * i] = pointerAt(72 + 48 * i, 24, SDL_BUTTON(SDL_BUTTON_LEFT));
        script[40] = button(72 + 48 * 7, 24, false);
        script[45] = keyPress(SDLK_z);
        script[50] = pointerAt(600, 500);
        script[70] = quitNow();
        // Leaving with the stroke unsaved asks; the shipped levels stay.
        hostSetSaveDialogsForTesting([](const std::string&) { return HostSaveAnswer::Discard; }, nullptr);
        runEditor(0);
        hostSetSaveDialogsForTesting(nullptr, nullptr);
        break;
    case Scene::Movie:
        script[90] = keyPress(SDLK_ESCAPE);
        minimumFrames = 20;
        playMovie("movies/movie1.divx", -1, -1);
        break;
    }
    const Recording& r = recording;
    EXPECT_GE(r.frame, minimumFrames);
    EXPECT_EQ(r.wrongPictures, 0) << "first at frame " << r.firstWrong << " of " << r.frame;
    EXPECT_EQ(r.wrongPages, 0) << "first at frame " << r.firstWrong << " of " << r.frame;
    EXPECT_EQ(r.wrongWindows, 0) << "first at frame " << r.firstWrong << " of " << r.frame;
    std::printf("%s: %d flips, %d movie frames, repainted %.1f %% of the picture area\n", GetParam().name, r.flips,
                r.presents, r.wholeArea > 0 ? 100.0 * static_cast<double>(r.repaintedArea) / r.wholeArea : 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PresentSequenceTest,
    ::testing::Values(Case{Scene::Menu, 1024, 768, "menu_1024x768"}, Case{Scene::Menu, 1600, 900, "menu_1600x900"},
                      Case{Scene::Play, 1024, 768, "play_1024x768"}, Case{Scene::Play, 1600, 900, "play_1600x900"},
                      Case{Scene::Play, 2048, 1536, "play_2048x1536"},
                      Case{Scene::Editor, 1024, 768, "editor_1024x768"},
                      Case{Scene::Editor, 1001, 751, "editor_1001x751"},
                      Case{Scene::Movie, 1024, 768, "movie_1024x768"}, Case{Scene::Movie, 1600, 900, "movie_1600x900"},
                      Case{Scene::Menu, 1600, 900, "menu_1600x900_shared", true},
                      Case{Scene::Play, 1024, 768, "play_1024x768_shared", true},
                      Case{Scene::Play, 1024, 768, "play_1024x768_pages", true, true},
                      Case{Scene::Menu, 1024, 768, "menu_1024x768_pages", true, true},
                      Case{Scene::Play, 2048, 1536, "play_2048x1536_shared", true},
                      Case{Scene::Editor, 1001, 751, "editor_1001x751_shared", true},
                      Case{Scene::Movie, 1024, 768, "movie_1024x768_shared", true}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
