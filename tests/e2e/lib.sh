# tests/e2e/lib.sh -- shared helpers for the end-to-end scripts: a private
# Xvfb, a private configuration folder, the game started from the build, and
# xdotool and screenshot wrappers. Source it; $1 of the script is the build
# folder, $2 the source folder.
set -u
E2E_BUILD=$(cd "$1" && pwd)
E2E_SOURCE=$(cd "$2" && pwd)
E2E_TMP=$(mktemp -d)
# Each script keeps its shots in a folder of its own: scripts run side by side
# reuse names (the opening picture, the first picture), and one must never
# judge its screen by another's shot.
E2E_SHOTS=${E2E_SHOTS:-$E2E_BUILD/e2e-shots/$(basename "$0" .sh)}
mkdir -p "$E2E_SHOTS"
export XDG_CONFIG_HOME=$E2E_TMP/config
mkdir -p "$XDG_CONFIG_HOME"
# The player's own files (saved levels, screenshots) stay private too.
export XDG_DATA_HOME=$E2E_TMP/data
export HOME=$E2E_TMP/home
mkdir -p "$HOME"
PICTURES=$HOME/Pictures/Ferrowick
USER_LEVELS=$XDG_DATA_HOME/ferrowick/levels.dat
PREF_FILE=$XDG_CONFIG_HOME/com.pellanor.Ferrowick.pref
# The preferences record's reader and writer, built from its definition.
PREFS_RECORD=$E2E_BUILD/tests/prefs_record
GAME_PID=""
XVFB_PID=""

e2e_cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# start_xvfb [WxHxD]: a server on a display number the server itself picks,
# so that scripts started together never share one.
start_xvfb() {
  local geometry=${1:-1280x1024x24} n=""
  Xvfb -displayfd 3 -screen 0 "$geometry" -noreset -nolisten tcp 3>"$E2E_TMP/display" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    n=$(tr -d '\n' <"$E2E_TMP/display" 2>/dev/null)
    [ -n "$n" ] && break
    sleep 0.1
  done
  [ -n "$n" ] || fail "no Xvfb display"
  export DISPLAY=:$n
  for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  fail "Xvfb on :$n does not answer"
}

# start_game: runs the real binary on the xcb platform with sound to the
# dummy driver; its output goes to $E2E_TMP/game.log.
start_game() {
  (cd "$E2E_TMP" && QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
     exec "$E2E_BUILD/ferrowick" >"$E2E_TMP/game.log" 2>&1) &
  GAME_PID=$!
}

# top_windows SEARCH...: the visible windows xdotool's search finds that are
# the screen's own children: a window's close, keys and pictures go to
# those, not to the window the game's view draws into inside its main one.
top_windows() {
  local w roots=""
  for w in $(xwininfo -root -children 2>/dev/null | awk '$1 ~ /^0x/ {print $1}'); do roots+=" $((w)) "; done
  for w in $(xdotool search --onlyvisible "$@" 2>/dev/null); do
    [[ $roots == *" $w "* ]] && echo "$w"
  done
}

# The second pass runs on sdl12-compat (FERROWICK_E2E_SDL=compat, the
# library first on LD_LIBRARY_PATH): a game that loaded another SDL would
# pass for the wrong reason.
check_sdl_library() {
  [ "${FERROWICK_E2E_SDL:-}" = compat ] || return 0
  grep -q 'sdl12-compat/lib/libSDL-1.2' "/proc/$GAME_PID/maps" 2>/dev/null ||
    fail "the game did not load sdl12-compat (LD_LIBRARY_PATH=${LD_LIBRARY_PATH:-})"
}

# wait_window TIMEOUT: waits until the game's window is mapped.
wait_window() {
  local t=${1:-30} i
  for i in $(seq $((t * 10))); do
    WINDOW=$(top_windows --class ferrowick | head -1)
    if [ -n "$WINDOW" ]; then
      check_sdl_library
      return 0
    fi
    kill -0 "$GAME_PID" 2>/dev/null || fail "game ended early: $(cat "$E2E_TMP/game.log")"
    sleep 0.1
  done
  fail "no window after $t s"
}

# wait_exit TIMEOUT: waits for the game to end and sets GAME_STATUS.
wait_exit() {
  local t=${1:-20} i
  for i in $(seq $((t * 10))); do
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
      wait "$GAME_PID"; GAME_STATUS=$?; GAME_PID=""; return 0
    fi
    sleep 0.1
  done
  fail "game still running after $t s"
}

# The shot is written with zlib's fastest level: the default, with its
# filter search, takes over a second a picture on a busy two-core machine,
# longer than most of what the scripts wait for.
shot() { import -window root -quality 10 "$E2E_SHOTS/$1.png" 2>/dev/null || true; }
# region_difference A B GEOMETRY: how different two shots are inside a crop
# WxH+X+Y of both (normalised RMSE, 0 = the same picture).
region_difference() {
  convert "$E2E_SHOTS/$1.png" -crop "$3" +repage "$E2E_TMP/a.png"
  convert "$E2E_SHOTS/$2.png" -crop "$3" +repage "$E2E_TMP/b.png"
  compare -metric RMSE "$E2E_TMP/a.png" "$E2E_TMP/b.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/'
}
key() { xdotool key --delay 60 "$@"; sleep 0.15; }
# hold KEY MS: a press long enough for the play loop, which reads keys once a frame.
hold() { xdotool keydown "$1"; sleep "$(awk "BEGIN{print ${2:-150}/1000}")"; xdotool keyup "$1"; sleep 0.1; }
type_text() { xdotool type --delay 80 "$1"; sleep 0.2; }
click_at() { xdotool mousemove "$1" "$2"; sleep 0.1; xdotool click 1; sleep 0.15; }

# write_prefs LANGUAGE FULLSCREEN WIDTH HEIGHT: a preferences file as a
# returning player has it (defaults otherwise), so a run skips the first
# start's language screen.
write_prefs() {
  "$PREFS_RECORD" write "$PREF_FILE" language="$1" fullScreen="$2" displayWidth="$3" displayHeight="$4"
}

# pref_field FIELD: one field of the preferences file (a member of the
# record or its byte offset, or score.N / name.N of the high-score table).
pref_field() { "$PREFS_RECORD" get "$PREF_FILE" "$1"; }

# private_game_copy: the game binary with its own Resources folder whose
# files link to the build's, except levels.dat, which is copied, so a test
# may let the editor write it. Sets E2E_BUILD to the copy.
private_game_copy() {
  local copy=$E2E_TMP/game
  mkdir -p "$copy/Resources"
  cp "$E2E_BUILD/ferrowick" "$copy/"
  for f in "$E2E_BUILD"/Resources/*; do
    ln -s "$f" "$copy/Resources/$(basename "$f")"
  done
  rm -f "$copy/Resources/levels.dat"
  cp "$E2E_BUILD/Resources/levels.dat" "$copy/Resources/levels.dat"
  E2E_BUILD_ORIGINAL=$E2E_BUILD
  E2E_BUILD=$copy
}

# view_origin: screen position of the game picture's top-left corner in the
# window (below the menu bar when it shows). Sets VIEW_X, VIEW_Y, VIEW_W, VIEW_H.
view_origin() {
  local geo
  geo=$(xdotool getwindowgeometry --shell "$WINDOW")
  eval "$geo"
  VIEW_W=${VIEW_WIDTH:-1024}
  VIEW_H=${VIEW_HEIGHT:-768}
  VIEW_X=$((X + WIDTH - VIEW_W))
  VIEW_Y=$((Y + HEIGHT - VIEW_H))
}

# game_point GX GY: moves the pointer to game coordinates (assumes a
# 1024x768 display area unless VIEW_W/VIEW_H say otherwise).
game_point() {
  xdotool mousemove $((VIEW_X + $1 * VIEW_W / 1024)) $((VIEW_Y + $2 * VIEW_H / 768))
  sleep 0.05
}
