# tests/e2e/play_crash.sh -- a crash seen in the real window: the player's own
# level sends the train straight on into a dead end; the lives-left card
# stands on the board while the train stands, the panel shows a life fewer,
# and a key ends the card with the level laid out afresh, waiting.
source "$2/tests/e2e/lib.sh"
source "$2/tests/e2e/window_helpers.bash"
write_prefs 0 0 1024 768   # English, in a window of 1024 by 768

# level_record ROW...: one level of levels.dat from up to 15 rows of 17
# cells (. none, # track, W a wagon, > the start, facing right), with no
# decorations. The start heads for a junction whose way straight on ends.
level_record() {
  local row c r=0 column=0 line=0
  for row in "$@" "" "" "" "" "" "" "" "" "" "" "" "" "" "" ""; do
    [ "$r" -lt 15 ] || break
    for ((c = 0; c < 17; c++)); do
      case ${row:c:1} in
        '#') printf '\001' ;;
        W) printf '\002' ;;
        '>') printf '\001'; column=$c; line=$r ;;
        *) printf '\000' ;;
      esac
    done
    r=$((r + 1))
  done
  printf "\\000\\$(printf %03o "$column")\\000\\$(printf %03o "$line")\\000\\001\\000\\000"
}
mkdir -p "$XDG_DATA_HOME/ferrowick"
{
  printf '\000\001'
  level_record "" "" "" \
    "............#" \
    "............#" \
    "......###W###" \
    "......#.....#" \
    "......#.....#" \
    "......#.....#" \
    "......##>WW##"
} >"$USER_LEVELS"
[ "$(stat -c %s "$USER_LEVELS")" -eq 265 ] || fail "the level file is $(stat -c %s "$USER_LEVELS") bytes"

start_xvfb 1280x1024x24
start_game
wait_window 60
wait_picture opening_movie 60
key Escape
wait_still main_menu 30
view_origin
key Return                 # Play: nothing won yet, so the difficulty page
wait_still difficulty 10
key Return                 # Normal
wait_changed difficulty level_start 10
wait_still level_start 10

# The card's own wood left of its sign (below the loop, clear of the train
# and of the card's words), the panel's third heart, and the whole board, in
# the window's pixels.
CARD="40x60+$((VIEW_X + 255))+$((VIEW_Y + 500))"
HEART="40x40+$((VIEW_X + 910))+$((VIEW_Y + 410))"
BOARD="800x720+$((VIEW_X + 24))+$((VIEW_Y + 24))"

hold space 150
card=""
for i in $(seq 60); do
  shot crash_card
  above "$(region_difference level_start crash_card "$CARD")" 0.1 && { card=yes; break; }
  kill -0 "$GAME_PID" 2>/dev/null || fail "game ended early: $(cat "$E2E_TMP/game.log")"
  sleep 0.2
done
[ -n "$card" ] || fail "no lives-left card on the board after the crash"
above "$(region_difference level_start crash_card "$HEART")" 0.1 || fail "the panel still shows three lives"

sleep 0.6                  # the card takes a key once it has been seen
key space
for i in $(seq 30); do
  shot level_again
  above 0.03 "$(region_difference level_start level_again "$BOARD")" && break
  sleep 0.2
done
above 0.03 "$(region_difference level_start level_again "$BOARD")" ||
  fail "the level did not start afresh after the card (difference $(region_difference level_start level_again "$BOARD"))"
above "$(region_difference level_start level_again "$HEART")" 0.1 || fail "the life lost came back"

kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null
GAME_PID=""
echo "a crash in the real window: the card on the board, a life fewer, the level afresh after a key"
