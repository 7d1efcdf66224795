# tests/e2e/window_helpers.bash -- helpers of the window scripts, sourced
# after lib.sh: waiting for the game's picture, its brightness, getting from
# the first start to the main menu, and closing a window the way a window
# manager does.

# mean_of PNG [GEOMETRY]: mean grey level (0..1) of the picture or a crop.
mean_of() {
  if [ -n "${2:-}" ]; then
    convert "$1" -crop "$2" +repage -colorspace Gray -format "%[fx:mean]" info:
  else
    convert "$1" -colorspace Gray -format "%[fx:mean]" info:
  fi
}

# wait_picture NAME TIMEOUT: screenshots until the screen is no longer black.
wait_picture() {
  local i mean
  for i in $(seq "${2:-60}"); do
    shot "$1"
    mean=$(mean_of "$E2E_SHOTS/$1.png")
    awk "BEGIN{exit !($mean > 0.03)}" && return 0
    kill -0 "$GAME_PID" 2>/dev/null || fail "game ended early: $(cat "$E2E_TMP/game.log")"
    sleep 1
  done
  fail "the screen stayed black (mean $mean)"
}

# to_main_menu: on a first start, picks the first language and skips the
# opening movie.
to_main_menu() {
  wait_picture first_picture 90
  key Return
  sleep 2
  key space
  sleep 2
}

# start_in_main_menu: a first start on a fresh 1280x1024 server, taken to
# the main menu; WINDOW is the game's window.
start_in_main_menu() {
  start_xvfb 1280x1024x24
  start_game
  wait_window 60
  to_main_menu
}

# other_window: a visible window of the game other than its main window.
other_window() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null); do
    [ "$w" = "$WINDOW" ] && continue
    [ "$(xdotool getwindowpid "$w" 2>/dev/null)" = "$GAME_PID" ] && { echo "$w"; return 0; }
  done
  return 1
}

# close_window ID: the WM_DELETE_WINDOW message a window manager sends when
# the user closes a window (xdotool only knows how to destroy one). It waits
# for the server to answer before hanging up: a server drops a client that
# hung up without reading the requests still queued from it, and on a busy
# server the close was then lost now and then.
close_window() {
  python3 - "$1" <<'PY'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]
display = x.XOpenDisplay(None)
window = int(sys.argv[1])
event = ClientMessage()
event.type = 33  # ClientMessage
event.window = window
event.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.format = 32
event.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x.XSync(display, 0)
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
x.XCloseDisplay(display)
PY
}

# check_preferences: the preferences file was written whole, with its magic.
check_preferences() {
  [ -f "$PREF_FILE" ] || fail "no preferences file at $PREF_FILE"
  [ "$(stat -c %s "$PREF_FILE")" -eq 752 ] || fail "preferences file of $(stat -c %s "$PREF_FILE") bytes"
  [ "$(head -c 4 "$PREF_FILE" | od -An -tx1 | tr -d ' \n')" = "4b575246" ] || fail "preferences file without its magic"
}
