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
  for i in $(seq $((${2:-60} * 4))); do
    shot "$1"
    mean=$(mean_of "$E2E_SHOTS/$1.png")
    awk "BEGIN{exit !($mean > 0.03)}" && return 0
    kill -0 "$GAME_PID" 2>/dev/null || fail "game ended early: $(cat "$E2E_TMP/game.log")"
    sleep 0.25
  done
  fail "the screen stayed black (mean $mean)"
}

# difference A B: how different two shots are (normalised RMSE, 0 = the
# same picture).
difference() {
  compare -metric RMSE "$E2E_SHOTS/$1.png" "$E2E_SHOTS/$2.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/'
}
above() { awk "BEGIN{exit !($1 > $2)}"; }

# wait_still NAME TIMEOUT: until two shots half a second apart agree on a
# picture that is not black, so a page shows (not the loading animation, a
# movie or a change under way); keeps the last as NAME.
wait_still() {
  local i d
  for i in $(seq $((${2:-30} * 2))); do
    shot "$1-a"; sleep 0.5; shot "$1"
    d=$(difference "$1-a" "$1")
    rm -f "$E2E_SHOTS/$1-a.png"
    above 0.02 "$d" && above "$(mean_of "$E2E_SHOTS/$1.png")" 0.03 && return 0
    kill -0 "$GAME_PID" 2>/dev/null || fail "game ended early: $(cat "$E2E_TMP/game.log")"
  done
  fail "$1: the picture never settled"
}

# wait_changed REF NAME TIMEOUT [BY]: until the screen no longer shows the
# shot REF (differs by more than BY, 0.08 unless given: more than the
# pointer or a selector's pulse); keeps the shot as NAME.
wait_changed() {
  local i d
  for i in $(seq $((${3:-10} * 5))); do
    shot "$2"
    d=$(difference "$1" "$2")
    above "$d" "${4:-0.08}" && return 0
    kill -0 "$GAME_PID" 2>/dev/null || fail "game ended early: $(cat "$E2E_TMP/game.log")"
    sleep 0.2
  done
  fail "$2 still shows the page of $1 after ${3:-10} s (difference $d)"
}

# wait_same REF NAME TIMEOUT [BY]: until the screen shows the page of the
# shot REF again (differs by less than BY, 0.06 unless given).
wait_same() {
  local i d
  for i in $(seq $((${3:-10} * 5))); do
    shot "$2"
    d=$(difference "$1" "$2")
    above "${4:-0.06}" "$d" && return 0
    kill -0 "$GAME_PID" 2>/dev/null || fail "game ended early: $(cat "$E2E_TMP/game.log")"
    sleep 0.2
  done
  fail "$2 never showed the page of $1 in ${3:-10} s (difference $d)"
}

# wait_other_window TIMEOUT: until the game shows a window besides its main
# one (a question, a menu); wait_no_other_window TIMEOUT: until it shows none.
wait_other_window() {
  local i
  for i in $(seq $((${1:-10} * 10))); do
    other_window >/dev/null && return 0
    sleep 0.1
  done
  return 1
}
wait_no_other_window() {
  local i
  for i in $(seq $((${1:-10} * 10))); do
    other_window >/dev/null || return 0
    sleep 0.1
  done
  return 1
}

# to_main_menu: on a first start, picks the first language on the settled
# language page, skips the opening movie once its pictures show, and waits
# for the main menu to settle.
to_main_menu() {
  wait_still first_picture 90
  key Return
  wait_changed first_picture opening_movie 30
  wait_picture opening_movie 30
  key space
  wait_still main_menu 60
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
  for w in $(top_windows --pid "$GAME_PID"); do
    [ "$w" = "$WINDOW" ] && continue
    [ "$(xdotool getwindowpid "$w" 2>/dev/null)" = "$GAME_PID" ] && { echo "$w"; return 0; }
  done
  return 1
}

# close_window ID: the close a window manager sends when the user closes a
# window (see busy_display.py, which also waits for the server to read it).
close_window() { python3 "$E2E_SOURCE/tests/e2e/busy_display.py" close "$1"; }

# check_preferences: the preferences file was written whole, with its magic.
check_preferences() {
  [ -f "$PREF_FILE" ] || fail "no preferences file at $PREF_FILE"
  [ "$(stat -c %s "$PREF_FILE")" -eq 752 ] || fail "preferences file of $(stat -c %s "$PREF_FILE") bytes"
  [ "$(head -c 4 "$PREF_FILE" | od -An -tx1 | tr -d ' \n')" = "4b575246" ] || fail "preferences file without its magic"
}
