# tests/e2e/busy_display.py -- small X clients for the close-under-load
# script and the window scripts' close, on Xlib through ctypes (nothing to
# install):
#
#   busy_display.py load                  asks for the whole screen's pixels
#                                         again and again, so the server always
#                                         has work queued (until killed)
#   busy_display.py redirect              has the server keep every window's
#                                         picture off screen, as a compositing
#                                         desktop does, so that a window under
#                                         another still reads as its own; prints
#                                         "ready" once in place (until killed)
#   busy_display.py wait WINDOW STATE S   waits up to S seconds for the
#                                         window's picture to be in STATE:
#       shown     no longer black
#       moving    two looks a moment apart differ (a movie, play)
#       page:FILE three looks a moment apart agree, it is shown, and it is
#                 not the picture kept in FILE (the page that follows it;
#                 any page when FILE does not exist)
#   busy_display.py keep WINDOW FILE      keeps the window's picture in FILE
#   busy_display.py key WINDOW KEYS       presses and releases KEYS (an X key
#                                         name, after ctrl+, shift+ or alt+ if
#                                         held with them) in the window itself
#   busy_display.py close WINDOW          closes the window as a window manager
#                                         does
#   busy_display.py close WINDOW PID S    the same, and prints the milliseconds
#                                         until process PID has ended; fails
#                                         when it had ended before the close or
#                                         still runs after S seconds
#
# A picture is judged on a sample of its pixels' green bytes, enough to tell
# a page from a movie frame and cheap on a busy machine.
import ctypes
import os
import sys
import time

x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XGetImage.restype = ctypes.c_void_p
x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                        ctypes.c_ulong, ctypes.c_int]
x.XDestroyImage.argtypes = [ctypes.c_void_p]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]


class WindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class Image(ctypes.Structure):  # the head of Xlib's XImage
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(WindowAttributes)]

ALL_PLANES = 0xFFFFFFFF
Z_PIXMAP = 2
STEP = 97  # pixels between samples: odd, so the sample does not follow columns
SHOWN = 0.03  # mean level of a picture that is not black
APART = 0.25  # seconds between the two looks of moving and settled
# Mean differences of two looks a moment apart: a movie's slowest stretch
# (a fade) and play give 0.0018 and more, a page's selector pulse and pointer
# 0.0002 at most; another page is 0.03 and more away.
MOVING = 0.0012
SETTLED = 0.0006
OTHER = 0.02
REDIRECT_AUTOMATIC = 0  # the server itself draws redirected windows on the screen


def ignore_errors(display, event):
    return 0


ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(ignore_errors)


def open_display():
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("no display")
    # A window that goes away while we look is a picture not taken.
    x.XSetErrorHandler(ERROR_HANDLER)
    return display


def sample(display, window):
    """The green bytes of every STEP-th pixel of the window, or None."""
    attributes = WindowAttributes()
    if not x.XGetWindowAttributes(display, window, ctypes.byref(attributes)):
        return None
    if attributes.width <= 0 or attributes.height <= 0:
        return None
    pointer = x.XGetImage(display, window, 0, 0, attributes.width, attributes.height, ALL_PLANES, Z_PIXMAP)
    if not pointer:
        return None
    image = ctypes.cast(pointer, ctypes.POINTER(Image)).contents
    if image.bits_per_pixel != 32:
        x.XDestroyImage(pointer)
        sys.exit("only 32-bit pictures are read")
    data = ctypes.string_at(image.data, image.bytes_per_line * image.height)
    x.XDestroyImage(pointer)
    return data[1::4 * STEP]


def mean(values):
    return sum(values) / (255.0 * max(1, len(values)))


def difference(a, b):
    if a is None or b is None or len(a) != len(b):
        return 1.0
    return sum(abs(p - q) for p, q in zip(a, b)) / (255.0 * max(1, len(a)))


def load():
    display = open_display()
    root = x.XDefaultRootWindow(display)
    attributes = WindowAttributes()
    x.XGetWindowAttributes(display, root, ctypes.byref(attributes))
    while True:
        pointer = x.XGetImage(display, root, 0, 0, attributes.width, attributes.height, ALL_PLANES, Z_PIXMAP)
        if pointer:
            x.XDestroyImage(pointer)


def redirect():
    # Without it an X server keeps no picture for the covered part of a
    # window: games started side by side all lie at the same place, and a
    # look at one under another read black, or the other game's picture,
    # until the one on top went away.
    composite = ctypes.cdll.LoadLibrary("libXcomposite.so.1")
    composite.XCompositeRedirectSubwindows.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
    display = open_display()
    composite.XCompositeRedirectSubwindows(display, x.XDefaultRootWindow(display), REDIRECT_AUTOMATIC)
    x.XSync(display, 0)
    print("ready", flush=True)
    while True:  # the redirection lasts as long as this connection
        time.sleep(3600)


def wait(window, state, seconds):
    display = open_display()
    kept = None
    if state.startswith("page:"):
        # No picture kept yet: any page that settles.
        kept = b""
        if os.path.exists(state[5:]):
            with open(state[5:], "rb") as f:
                kept = f.read()
    elif state not in ("shown", "moving"):
        sys.exit("unknown state " + state)
    deadline = time.monotonic() + seconds
    looks = []  # the latest looks, a moment apart
    while time.monotonic() < deadline:
        look = sample(display, window)
        looks = (looks + [look])[-3:] if look is not None else []
        if look is not None:
            if state == "shown" and mean(look) > SHOWN:
                return 0
            if state == "moving" and len(looks) >= 2 and difference(looks[-2], look) > MOVING:
                return 0
            if (kept is not None and len(looks) == 3 and mean(look) > SHOWN and (not kept or difference(look, kept) > OTHER)
                    and all(difference(a, b) < SETTLED for a, b in zip(looks, looks[1:]))):
                return 0
        time.sleep(APART)
    # How far the last looks were from the state asked for.
    last = looks[-1] if looks else None
    steps = " ".join("%.4f" % difference(a, b) for a, b in zip(looks, looks[1:]))
    print("the window's picture was not %s within %s s (last look: level %.3f, %s from the kept one, "
          "apart %s)" % (state, seconds, mean(last) if last else 0.0,
                         "%.4f" % difference(last, kept) if kept else "none", steps or "-"), file=sys.stderr)
    return 1


def keep(window, path):
    display = open_display()
    for _ in range(20):
        picture = sample(display, window)
        if picture is not None:
            with open(path, "wb") as f:
                f.write(picture)
            return 0
        time.sleep(APART)
    return 1


class KeyEvent(ctypes.Structure):  # Xlib's XKeyEvent
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("root", ctypes.c_ulong),
                ("subwindow", ctypes.c_ulong), ("time", ctypes.c_ulong), ("x", ctypes.c_int), ("y", ctypes.c_int),
                ("x_root", ctypes.c_int), ("y_root", ctypes.c_int), ("state", ctypes.c_uint),
                ("keycode", ctypes.c_uint), ("same_screen", ctypes.c_int), ("pad", ctypes.c_long * 16)]


x.XStringToKeysym.restype = ctypes.c_ulong
x.XStringToKeysym.argtypes = [ctypes.c_char_p]
x.XKeysymToKeycode.restype = ctypes.c_ubyte
x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
KEY_PRESS, KEY_RELEASE = 2, 3
KEY_PRESS_MASK, KEY_RELEASE_MASK = 1, 2
# A modifier as typed before the key: its key and the state bit it sets.
MODIFIERS = {"ctrl": ("Control_L", 4), "shift": ("Shift_L", 1), "alt": ("Alt_L", 8)}
KEY_HELD_S = 0.04


def key(window, keys):
    # Sent to the window itself. A tool that types through the server's
    # test extension types into whatever window has the focus when the
    # server gets to it: with several games on one server, a game mapping
    # its window took the focus now and then, and the key went to it.
    display = open_display()
    root = x.XDefaultRootWindow(display)
    names = keys.split("+")
    held = []
    for name in names[:-1]:
        if name.lower() not in MODIFIERS:
            sys.exit("unknown modifier " + name)
        held.append(MODIFIERS[name.lower()])
    codes = []
    for name in [m[0] for m in held] + [names[-1]]:
        code = x.XKeysymToKeycode(display, x.XStringToKeysym(name.encode()))
        if code == 0:
            sys.exit("no key for " + name)
        codes.append(code)

    def send(kind, code, state):
        event = KeyEvent(type=kind, display=display, window=window, root=root, time=0, x=1, y=1, x_root=1,
                         y_root=1, state=state, keycode=code, same_screen=1)
        mask = KEY_PRESS_MASK if kind == KEY_PRESS else KEY_RELEASE_MASK
        if not x.XSendEvent(display, window, 1, mask, ctypes.byref(event)):
            sys.exit("the key could not be sent")

    state = 0
    for (name, bit), code in zip(held, codes):
        send(KEY_PRESS, code, state)
        state |= bit
    send(KEY_PRESS, codes[-1], state)
    x.XSync(display, 0)
    time.sleep(KEY_HELD_S)
    send(KEY_RELEASE, codes[-1], state)
    for (name, bit), code in reversed(list(zip(held, codes))):
        state &= ~bit
        send(KEY_RELEASE, code, state | bit)
    # Read by the server before we hang up, as the close is.
    x.XSync(display, 0)
    x.XCloseDisplay(display)
    return 0


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]


x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
CLIENT_MESSAGE = 33


def ended(pid):
    """The process is gone, or a zombie waiting for its parent."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] in ("Z", "X")
    except OSError:
        return True


def send_close(window):
    """Sends the WM_DELETE_WINDOW message a window manager sends when the
    user closes a window (xdotool only knows how to destroy one); returns
    the monotonic time the request left."""
    display = open_display()
    event = ClientMessage()
    event.type = CLIENT_MESSAGE
    event.window = window
    event.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.format = 32
    event.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    start = time.monotonic()
    x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    # The server must have read the request before we hang up: it drops a
    # client that hung up with requests still unread, and on a busy server
    # the close was then lost now and then.
    x.XSync(display, 0)
    x.XCloseDisplay(display)
    return start


def close(window, pid, seconds):
    # A game that ended on its own (a key that reached the wrong game, say)
    # answers no close: it must not pass as one answered at once.
    if ended(pid):
        print("the game had ended before the close")
        return 1
    # The time runs from the close's request, not from this program's start
    # (which a busy machine makes slow).
    start = send_close(window)
    while not ended(pid):
        if time.monotonic() - start > seconds:
            print("still running %d ms after the close" % ((time.monotonic() - start) * 1000))
            return 1
        time.sleep(0.005)
    print("%d" % ((time.monotonic() - start) * 1000))
    return 0


def main(argv):
    if len(argv) >= 2 and argv[1] == "load":
        load()
    elif len(argv) == 2 and argv[1] == "redirect":
        redirect()
    elif len(argv) == 5 and argv[1] == "wait":
        return wait(int(argv[2], 0), argv[3], float(argv[4]))
    elif len(argv) == 4 and argv[1] == "key":
        return key(int(argv[2], 0), argv[3])
    elif len(argv) == 4 and argv[1] == "keep":
        return keep(int(argv[2], 0), argv[3])
    elif len(argv) == 3 and argv[1] == "close":
        send_close(int(argv[2], 0))
        return 0
    elif len(argv) == 5 and argv[1] == "close":
        return close(int(argv[2], 0), int(argv[3]), float(argv[4]))
    sys.exit("usage: busy_display.py load | redirect | wait WINDOW STATE S | keep WINDOW FILE | key WINDOW KEYS | close WINDOW [PID S]")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
