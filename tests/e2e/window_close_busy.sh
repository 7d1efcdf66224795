# tests/e2e/window_close_busy.sh -- the window's close during each screen
# change and during the movies ends the game within 2 s with status 0, on an
# X server kept busy by clients reading the whole screen and by a second game
# running beside each case. Every case is a game of its own, walked to its
# state by watching its picture; the close follows the last key at once.
source "$2/tests/e2e/lib.sh"
source "$2/tests/e2e/window_helpers.bash"

LIMIT_MS=${CLOSE_LIMIT_MS:-2000}
# Two games at a time: each case's server is kept busy by the other one too
# (the hand-run tests/soak/close_under_load.sh asks for more).
GAMES=${CLOSE_GAMES:-2}
WATCH="python3 $E2E_SOURCE/tests/e2e/busy_display.py"
RESULTS=$E2E_TMP/results
mkdir -p "$RESULTS"

start_xvfb 1280x1024x24
# The games' windows lie over one another: each must still be judged by its
# own picture, not by the black or the other game a covered window shows.
$WATCH redirect >"$E2E_TMP/redirect" & REDIRECT=$!
$WATCH load & LOAD1=$!
$WATCH load & LOAD2=$!
trap 'kill $REDIRECT $LOAD1 $LOAD2 2>/dev/null; e2e_cleanup' EXIT
for _ in $(seq 100); do
  grep -q ready "$E2E_TMP/redirect" 2>/dev/null && break
  kill -0 "$REDIRECT" 2>/dev/null || fail "the windows' pictures cannot be kept off screen"
  sleep 0.1
done
grep -q ready "$E2E_TMP/redirect" || fail "the windows' pictures are not kept off screen after 10 s"

# press WINDOW KEY: the key goes to the window itself, whichever window has
# the focus (a game that maps its window takes it).
press() {
  $WATCH key "$1" "$2"
}

# run_case NAME first|returning|advanced STEP...: starts a game of its own
# (a first start, a returning player's, one with a level completed), plays
# the steps, closes the window right after the last one and writes
# "NAME MS STATUS" (or what went wrong) to the results. Steps: shown (the
# picture is no longer black), moving (a movie or play runs), keep
# (remembers the picture), page (a page other than the one kept has
# settled); anything else is a key.
run_case() {
  local name=$1 first=$2; shift 2
  local home=$E2E_TMP/$name pid window="" i step ms status
  mkdir -p "$home/config"
  case $first in
    returning) PREF_FILE=$home/config/com.pellanor.Ferrowick.pref write_prefs 0 0 1024 768 ;;
    # A player who completed a level gets the level page before the difficulty.
    advanced) PREF_FILE=$home/config/com.pellanor.Ferrowick.pref write_prefs 0 0 1024 768 &&
      "$PREFS_RECORD" set "$home/config/com.pellanor.Ferrowick.pref" highestLevel=2 ;;
  esac
  (cd "$home" && XDG_CONFIG_HOME=$home/config QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
     exec "$E2E_BUILD/ferrowick" >"$home/game.log" 2>&1) &
  pid=$!
  for i in $(seq 600); do
    window=$(top_windows --pid "$pid" | head -1)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    echo "$name: no window: $(cat "$home/game.log")" >"$RESULTS/$name"
    kill -9 "$pid" 2>/dev/null
    return
  fi
  for step in "$@"; do
    case $step in
      shown | moving) $WATCH wait "$window" "$step" 60 ;;
      page) $WATCH wait "$window" "page:$home/kept" 60 ;;
      keep) $WATCH keep "$window" "$home/kept" ;;
      *) press "$window" "$step" ;;
    esac || {
      # What the game was doing tells a lost key from a stuck game.
      local state="the game had ended"
      kill -0 "$pid" 2>/dev/null && state="the game was running"
      echo "$name: step $step failed; $state" >"$RESULTS/$name"
      import -window "$window" "$E2E_SHOTS/unreached_$name.png" 2>/dev/null
      cp "$home/game.log" "$E2E_SHOTS/unreached_$name.log" 2>/dev/null
      kill -9 "$pid" 2>/dev/null
      return
    }
  done
  if ! ms=$($WATCH close "$window" "$pid" 10); then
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

# A returning player's start plays the opening movie, which Escape skips to
# the main menu (Play, High scores, Options, Credits, Quit). Play leads to
# the difficulty page (after the level page once a level was completed),
# Return there to the board waiting for a key, a key there to play.
MENU="shown keep Escape page"
DIFFICULTY="$MENU keep Return page"
BOARD="$DIFFICULTY keep Return page"
cases=(
  "language_to_movie first page Return"
  "opening_movie returning moving"
  "movie_to_menu returning shown Escape"
  "menu_to_scores returning $MENU Down Return"
  "menu_to_options returning $MENU Down Down Return"
  "menu_to_editor returning $MENU ctrl+e"
  "credits_movie returning $MENU Down Down Down Return moving"
  "menu_to_levels advanced $MENU Return"
  "levels_to_difficulty advanced $MENU keep Return page Return"
  "menu_to_difficulty returning $MENU Return"
  "difficulty_to_board returning $DIFFICULTY Return"
  "board_to_play returning $BOARD Return"
  "play_to_pause returning $BOARD Return moving Escape"
  "scores_to_menu returning $MENU keep Down Return page Return"
  "pause_to_end returning $BOARD Return moving keep Escape page Down Down Return"
)
pids=()
running() {
  local n=0 p
  for p in "${pids[@]}"; do kill -0 "$p" 2>/dev/null && n=$((n + 1)); done
  echo $n
}
for c in "${cases[@]}"; do
  # shellcheck disable=SC2086
  run_case $c &
  pids+=($!)
  while [ "$(running)" -ge "$GAMES" ]; do sleep 0.2; done
done
wait "${pids[@]}"
kill $REDIRECT $LOAD1 $LOAD2 2>/dev/null

failed=0 worst=0 unreached=0
for f in "$RESULTS"/*; do
  read -r name ms status rest <"$f"
  cat "$f"
  if grep -q -e ": step .* failed" -e ": no window" "$f"; then
    unreached=1
  elif [ -n "${rest:-}" ] || ! [ "${ms:-x}" -ge 0 ] 2>/dev/null || [ "${status:-}" != 0 ] || [ "$ms" -gt "$LIMIT_MS" ]; then
    failed=1
  elif [ "$ms" -gt "$worst" ]; then
    worst=$ms
  fi
done
[ "$(ls "$RESULTS" | wc -l)" -eq ${#cases[@]} ] || fail "only $(ls "$RESULTS" | wc -l) of ${#cases[@]} cases finished"
[ "$unreached" -eq 0 ] || fail "a case did not reach the state its close is for"
[ "$failed" -eq 0 ] || fail "a close was not answered within $LIMIT_MS ms with status 0"
echo "every close during a screen change or a movie ended the game within $LIMIT_MS ms (worst $worst ms)"
