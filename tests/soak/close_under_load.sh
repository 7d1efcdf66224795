# tests/soak/close_under_load.sh -- several games on one busy X server, each
# closed by the window manager's close in the middle of a screen change or a
# movie: every one must end within 2 s, with status 0. The server is kept
# busy by the games themselves and by clients reading the whole screen.
# Run by hand (not by `make test`), like the soak:
#
#   bash tests/soak/close_under_load.sh build .
#
# A game that does not end gets its threads' stacks written beside its log
# (gdb) before it is killed.
source "$2/tests/e2e/lib.sh"
source "$2/tests/e2e/window_helpers.bash"

LIMIT_MS=${CLOSE_LIMIT_MS:-2000}
RESULTS=$E2E_TMP/results
mkdir -p "$RESULTS"

start_xvfb 1280x1024x24

# Readers of the whole screen, so the server always has work queued.
busy_server() {
  while :; do import -window root miff:- >/dev/null 2>&1; done
}
busy_server & BUSY1=$!
busy_server & BUSY2=$!
trap 'kill $BUSY1 $BUSY2 2>/dev/null; e2e_cleanup' EXIT

# press WINDOW KEY: the key goes to the window itself, not to the focus: a
# game that maps its window takes the focus, and a key typed meanwhile
# reached another case's game.
press() {
  xdotool key --window "$1" "$2"
  sleep 0.05
}

# run_case NAME FIRST_START STEPS...: starts a game of its own (a first start
# or a returning player's), waits for its window and first picture, plays
# the steps (a key name, or pause:SECONDS), closes the window right after the
# last step and records how long the exit took.
run_case() {
  local name=$1 first=$2; shift 2
  local home=$E2E_TMP/$name pid window i ms status
  mkdir -p "$home/config"
  if [ "$first" = returning ]; then
    PREF_FILE=$home/config/com.pellanor.Ferrowick.pref write_prefs 0 0 1024 768
  fi
  (cd "$home" && XDG_CONFIG_HOME=$home/config QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
     exec "$E2E_BUILD/ferrowick" >"$home/game.log" 2>&1) &
  pid=$!
  for i in $(seq 1200); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || { echo "$name: ended before its window" >"$RESULTS/$name"; return; }
    sleep 0.1
  done
  [ -n "$window" ] || { echo "$name: no window" >"$RESULTS/$name"; kill "$pid"; return; }
  # The steps count from the first picture (the loading ends before it).
  for i in $(seq 240); do
    import -window "$window" "$home/shown.png" 2>/dev/null &&
      awk "BEGIN{exit !($(mean_of "$home/shown.png") > 0.03)}" && break
    sleep 0.5
  done
  for step in "$@"; do
    case $step in
      pause:*) sleep "${step#pause:}" ;;
      *) press "$window" "$step" ;;
    esac
  done
  # The time runs from the close's request to the end of the process.
  if ! ms=$(python3 "$E2E_SOURCE/tests/e2e/busy_display.py" close "$window" "$pid" 6); then
    echo "$name: $ms" >"$RESULTS/$name"
    if command -v gdb >/dev/null; then
      gdb -batch -p "$pid" -ex "thread apply all bt 30" >"$E2E_SHOTS/stuck_$name.txt" 2>&1
      echo "$name: stacks in $E2E_SHOTS/stuck_$name.txt" >>"$RESULTS/$name"
    fi
    kill -9 "$pid" 2>/dev/null
    return
  fi
  wait "$pid"; status=$?
  echo "$name $ms $status" >"$RESULTS/$name"
}

# The language page is the first start's; every start plays the opening
# movie, which Escape skips to the main menu (Play, High scores, Options,
# Credits, Quit).
MENU="pause:1 Escape pause:2"
# Three games at a time share the server with the readers: enough to keep
# it busy, few enough for a machine of two cores.
cases=()
case_started() {
  cases+=($!)
  while [ "$(jobs -rp | grep -c -v -e "^$BUSY1\$" -e "^$BUSY2\$")" -ge 3 ]; do sleep 0.2; done
}
run_case language_to_movie first pause:1 Return & case_started
run_case opening_movie returning pause:2 & case_started
run_case movie_to_menu returning pause:1 Escape & case_started
run_case menu_to_scores returning $MENU Down Return & case_started
run_case menu_to_options returning $MENU Down Down Return & case_started
run_case credits_movie returning $MENU Down Down Down Return pause:1.5 & case_started
run_case menu_to_difficulty returning $MENU Return & case_started
run_case difficulty_to_play returning $MENU Return pause:1.5 Return & case_started
run_case play_to_pause returning $MENU Return pause:1.5 Return pause:1.5 Up pause:1 Escape & case_started
wait "${cases[@]}"
kill $BUSY1 $BUSY2 2>/dev/null

failed=0
for f in "$RESULTS"/*; do
  read -r name ms status rest <"$f"
  echo "$(cat "$f")"
  if [ -z "${status:-}" ] || [ -n "${rest:-}" ] || ! [ "$ms" -le "$LIMIT_MS" ] 2>/dev/null || [ "$status" != 0 ]; then
    failed=1
  fi
done
[ "$(ls "$RESULTS" | wc -l)" -eq ${#cases[@]} ] || fail "only $(ls "$RESULTS" | wc -l) of ${#cases[@]} cases finished"
[ "$failed" -eq 0 ] || fail "a close was not answered within $LIMIT_MS ms with status 0"
echo "every close during a screen change or a movie ended the game within $LIMIT_MS ms"
