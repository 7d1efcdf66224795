// host/host.h -- the game's only door to the window: events come in
// through hostPollEvent(), pictures go out through hostFlip(). The host knows
// no game; the Qt side lives behind this interface.
#pragma once

#include <SDL.h>

#include <string>

struct HostSize {
    int width;
    int height;
};

// Chooses SDL's dummy video driver, the only one the host can show, over
// any the environment names, and takes the joystick device the environment
// names to read it itself. Call before SDL_Init.
void hostPrepareVideoDriver();

// Lets the window system deliver its pending events (translated into SDL
// events), then SDL_PollEvent. Every game loop polls through this. While an
// end is requested (below) every poll gives SDL's quit event, so that each
// screen on the way out, however deep, sees it.
int hostPollEvent(SDL_Event* event);

// Lets the window system deliver its pending events, then drops every key
// and mouse button among the queued events: presses made while nothing
// could answer them (the start-up's loading) must not act on the first
// screen shown. Everything else (a quit, the menu bar's commands, focus)
// stays queued.
void hostDropPendingInput();

// The request to end the program, kept in one place until the program has
// ended. The window's own requests (its close, Quit answered Yes) may be
// refused by the one screen that asks first, the editor with unsaved edits;
// the system's (SIGTERM, SIGINT, SIGHUP: a logout) are never refused nor
// asked about, and close any dialog that is open. A failure (a resource
// missing when it is needed) ends the same way, with status -1.
enum class HostEndCause { None, Window, System, Failure };
void hostRequestEnd(HostEndCause cause);
HostEndCause hostEndRequest();
// The designer stayed (Cancel, or a save that failed): a window's request is
// dropped, with any quit event still queued. A system request stays.
void hostRefuseEnd();
// Tests that end one screen and go on with the next.
void hostForgetEndRequest();
// What must be kept when the program ends without any screen's clean-up (the
// display lost): registered by the start-up, run by such a path.
void hostSetFatalRescue(void (*rescue)());
void hostRunFatalRescue();

// SDL_Flip, then flips the two pages: the frame just drawn becomes the
// shown page, which the view shows, and the surface's pixels then point at
// the other page, so that the next frame draws over the picture of two
// flips ago. Only the areas where the frame differs from the one shown
// before are repainted: they are searched where the game noted its drawing
// (below). No pointer into the surface's pixels outlives a flip.
int hostFlip(SDL_Surface* surface);

// SDL_Quit, after the pages are freed. The game's exit runs it.
void hostQuitSdl();

// SDL_SetVideoMode, with two new pages of the video surface's format: it
// returns the first, black, which the game draws on as `screen`; each flip
// moves `screen` to the other page. The video surface itself (or null when
// the mode could not be set) when no pages could be made.
SDL_Surface* hostSetVideoMode(int width, int height, int bitsPerPixel, Uint32 flags);

// Shows the surface in the view without the page exchange (movies: every
// movie frame covers the whole display rectangle).
void hostPresent(SDL_Surface* surface);

// What the game drew onto the screen surface since the last flip: every
// blit and line onto the screen notes its rectangle (clipped or not), and
// whatever writes the surface another way notes the whole screen.
void hostNoteScreenChange(const SDL_Rect& rect);
void hostNoteWholeScreenChange();

// Called with the surface as each flip or present begins (before
// anything is shown or exchanged) and again as it ends, then with the page
// the next frame draws on; for tests that compare what was shown with what
// was drawn.
enum class HostFlipStage { Drawn, Flipped, Presented };
using HostFlipObserver = void (*)(HostFlipStage stage, SDL_Surface* surface);
void hostSetFlipObserverForTesting(HostFlipObserver observer);

// Bits per pixel of the desktop (32 on a true-colour desktop).
int hostDesktopDepth();

// The size of the desktop's primary screen.
HostSize hostPrimaryScreenSize();

// The default display size for a wished size: the largest 4:3 size that
// fits the primary screen (the whole screen in full screen).
HostSize hostFindInitialScreenResolution(HostSize wished);

// Shows or hides the system pointer over the game view (the game draws its
// own pointer).
void hostShowSystemCursor(bool visible);

// The main window as the game sees it: its list of display modes and the
// switch between full screen and window. Implemented by the shell's
// FerrowickWindow.
class HostMainWindow {
public:
    virtual ~HostMainWindow() = default;
    virtual int videoModeCount() = 0;
    virtual int currentVideoModeIndex() = 0;
    // Width and height of the current mode; -1, -1 when the index is invalid.
    virtual HostSize currentVideoMode() = 0;
    virtual void applyVideoMode(int index, bool fullScreen) = 0;
    virtual void applyVideoModeSize(HostSize size, bool fullScreen) = 0;
    // The size the picture is shown at, in the display's pixels: the mode's
    // until the window is resized by hand.
    virtual HostSize shownPictureSize() { return currentVideoMode(); }
};

// The window switched itself between full screen and window (Alt+Enter,
// F11): the game keeps the new form in its settings.
using HostWindowFormListener = void (*)(bool fullScreen);
void hostSetWindowFormListener(HostWindowFormListener listener);
void hostReportWindowForm(bool fullScreen);

// The main window when the application's active window is the game's main
// window, else null.
HostMainWindow* hostActiveMainWindow();
void hostRegisterMainWindow(HostMainWindow* window);

// Puts events into SDL's queue from the window's side: SDL's quit event
// (the window's end request, noted as such too), a user event with a code
// (the menu bar's commands), a focus change (SDL_APPMOUSEFOCUS,
// SDL_APPINPUTFOCUS, SDL_APPACTIVE).
void hostPushQuit();
void hostPushUserEvent(int code);
void hostPushActiveEvent(bool gain, int state);

// The largest 4:3 size that fits an area (1440 by 1080 in 1920 by 1080);
// 0 by 0 when none does.
HostSize hostLargestFourByThree(HostSize area);

// Gamepads play as the keyboard: their stick, hat and buttons arrive as the
// key presses and releases of the arrows, Return and Escape (the table is in
// host_gamepad.h). Opens every joystick present; call after SDL_Init.
void hostOpenGamepads();
// A direction held on a pad presses again and again while this is on (the
// loop sets it for the screen on top: the menus turn it on, play keeps one
// press for a held stick). Returns the previous setting.
bool hostSetGamepadRepeat(bool on);

// Key events made by a pad carry the control that made them in
// keysym.scancode; a keyboard gives an X key code (8 and above) or 0 there.
enum HostPadControl : Uint8 {
    HostPadNone = 0,
    HostPadDirection = 1,  // the stick or the hat
    HostPadAccept = 2,     // the first button
    HostPadBack = 3,       // the second button
    HostPadStart = 4,
    HostPadButton = 5,  // any other button, told by its key
};
HostPadControl hostPadControlOf(const SDL_keysym& key);
// A button of the pad that none of the menus use arrives as this key plus
// the button's number (past SDL's own keys), so the controls page can give
// it to an action; hostPadButtonOf gives the number back, -1 for any other
// key.
constexpr int kHostPadButtonKey = SDLK_LAST;
int hostPadButtonOf(const SDL_keysym& key);

// The column of a key in the keyboard's top letter row (0 for its first
// letter key, whatever letter the layout puts there); -1 for other keys and
// for events without a scan code.
int hostTopLetterRowColumn(const SDL_keysym& key);

// The editor's questions to the designer, asked in window dialogs (a box
// opened from the game's loop runs its own event loop until answered).
enum class HostSaveAnswer { Save, Discard, Cancel };
// Leaving with changes: save them to path, discard them, or stay.
HostSaveAnswer hostAskSaveChanges(const std::string& path);
// A save failed: names the file and the system's reason (empty: none given).
void hostReportSaveFailure(const std::string& path, const std::string& reason);
// Saving levels of which one cannot be won: true to save all the same.
// levelNumber counts from 1; why is the checker's answer. With no game
// window there is nobody to ask, and the levels are saved.
bool hostAskSaveUnwinnable(int levelNumber, const std::string& why);
using HostUnwinnableQuestion = bool (*)(int levelNumber, const std::string& why);
void hostSetUnwinnableQuestionForTesting(HostUnwinnableQuestion question);
// A file of the player's that stands where the game reads it but could not
// be used (unreadable, not the game's): said in a box over the window that
// does not stop the game, naming the file, the reason and what the game does.
enum class HostRefusedFile { Preferences, Levels };
void hostReportRefusedFile(const std::string& path, const std::string& reason, HostRefusedFile kind);
// Tests answer in place of the dialogs; null puts the dialogs back.
using HostSaveQuestion = HostSaveAnswer (*)(const std::string& path);
using HostSaveFailureReport = void (*)(const std::string& path, const std::string& reason);
void hostSetSaveDialogsForTesting(HostSaveQuestion question, HostSaveFailureReport report);
// Edits kept in the file at path when the game last ended: true to restore
// them, false to throw them away. Tests answer in its place (null: the box).
bool hostOfferRecovery(const std::string& path);
using HostRecoveryOffer = bool (*)(const std::string& path);
void hostSetRecoveryOfferForTesting(HostRecoveryOffer offer);
