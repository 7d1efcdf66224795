# tests/e2e/lib.sh -- shared helpers for the end-to-end scripts: a private
# Xvfb, a private configuration folder, the game started from the build, and
# xdotool and screenshot wrappers. Source it; $1 of the script is the build
# folder, $2 the source folder.
set -u
E2E_BUILD=$(cd "$1" && pwd)
E2E_SOURCE=$(cd "$2" && pwd)
E2E_TMP=$(mktemp -d)
E2E_SHOTS=${E2E_SHOTS:-$E2E_BUILD/e2e-shots}
mkdir -p "$E2E_SHOTS"
export XDG_CONFIG_HOME=$E2E_TMP/config
mkdir -p "$XDG_CONFIG_HOME"
PREF_FILE=$XDG_CONFIG_HOME/com.pellanor.Ferrowick.pref
GAME_PID=""
XVFB_PID=""

e2e_cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# start_xvfb [WxHxD]: a server on the first free display number.
start_xvfb() {
  local geometry=${1:-1280x1024x24} n
  for n in $(seq 90 140); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] && continue
    Xvfb :$n -screen 0 "$geometry" -noreset -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    export DISPLAY=:$n
    for _ in $(seq 50); do
      xdpyinfo >/dev/null 2>&1 && return 0
      sleep 0.1
    done
    kill $XVFB_PID 2>/dev/null
  done
  fail "no Xvfb display"
}

# start_game: runs the real binary on the xcb platform with sound to the
# dummy driver; its output goes to $E2E_TMP/game.log.
start_game() {
  (cd "$E2E_TMP" && QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
     exec "$E2E_BUILD/ferrowick" >"$E2E_TMP/game.log" 2>&1) &
  GAME_PID=$!
}

# wait_window TIMEOUT: waits until the game's window is mapped.
wait_window() {
  local t=${1:-30} i
  for i in $(seq $((t * 10))); do
    WINDOW=$(xdotool search --onlyvisible --class ferrowick 2>/dev/null | head -1)
    [ -n "$WINDOW" ] && return 0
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

shot() { import -window root "$E2E_SHOTS/$1.png" 2>/dev/null || true; }
key() { xdotool key --delay 60 "$@"; sleep 0.15; }
# hold KEY MS: a press long enough for the play loop, which reads keys once a frame.
hold() { xdotool keydown "$1"; sleep "$(awk "BEGIN{print ${2:-150}/1000}")"; xdotool keyup "$1"; sleep 0.1; }
type_text() { xdotool type --delay 80 "$1"; sleep 0.2; }
click_at() { xdotool mousemove "$1" "$2"; sleep 0.1; xdotool click 1; sleep 0.15; }
