# tests/e2e/replay_recorded.sh -- a game played through the real window is
# recorded as it is played: the file in the replays folder verifies headless
# to the score the game ended with, its row on the high-score page plays it
# back, and the main menu left alone shows it until a key. A second game killed in play leaves a
# file that still loads and plays up to where it was cut.
source "$2/tests/e2e/lib.sh"
source "$2/tests/e2e/window_helpers.bash"
write_prefs 0 0 1024 768   # English, in a window of 1024 by 768
REPLAYS=$XDG_DATA_HOME/ferrowick/replays
start_xvfb 1280x1024x24

# play_until_scored NAME: from the main menu through the difficulty page into
# play, steering up until the panel's score changes.
play_until_scored() {
  key Return
  wait_changed "$1-menu" "$1-difficulty" 20
  wait_still "$1-difficulty" 10
  key Return
  wait_changed "$1-difficulty" "$1-play" 20
  view_origin
  local score=160x60+$((VIEW_X + 860))+$((VIEW_Y + 170)) d=0
  hold Up 200
  shot "$1-no-score"
  for _ in $(seq 150); do
    shot "$1-scored"
    d=$(region_difference "$1-no-score" "$1-scored" "$score")
    awk "BEGIN{exit !($d > 0.03)}" && return 0
    sleep 0.2
  done
  fail "the score never changed: no wagon gathered"
}

start_game
wait_window 60
wait_picture rr_movie 60
key Escape                 # the opening movie
wait_still rr-menu 30
play_until_scored rr
key Left                   # a turn taken, so the record holds more than one key
sleep 0.5
key Escape
wait_still rr_pause 10
key Down
key Down
key Return                 # end the game
wait_changed rr_pause rr_entry 20
wait_still rr_entry 10
type_text Ada
wait_still rr_typed 10
key Return
wait_changed rr_typed rr_table_lit 20 0.03
wait_still rr_table_lit 10
key Escape                 # the table with the new row lit, back to the menu
wait_changed rr_table_lit rr_menu_again 20
wait_still rr_menu_again 10

# The row just entered can be chosen on the high-score page and watched;
# Escape comes back to the page.
key Down
key Return
wait_still rr_scores 10
key Down
wait_still rr_scores_chosen 10
awk "BEGIN{exit !($(difference rr_scores rr_scores_chosen) > 0.001)}" || fail "Down chose no row"
key Return
wait_changed rr_scores_chosen rr_watch 20
awk "BEGIN{exit !($(difference rr_scores rr_watch) > 0.08)}" || fail "Return on the row showed no game"
key Escape
wait_changed rr_watch rr_scores_back 20
wait_still rr_scores_back 10
awk "BEGIN{exit !($(difference rr_scores rr_scores_back) < 0.06)}" || fail "Escape did not come back to the scores"
key Escape
wait_still rr_menu_last 20

# Left alone for 30 s the menu shows that game; a key brings the menu back
# and nothing is written.
prefs_before=$(md5sum <"$PREF_FILE")
replays_before=$(ls -l --time-style=+%s.%N "$REPLAYS")
wait_changed rr_menu_last rr_attract 60
awk "BEGIN{exit !($(difference rr_menu_last rr_attract) > 0.08)}" || fail "the idle menu showed no game"
key a
wait_still rr_menu_after_attract 20
awk "BEGIN{exit !($(difference rr_menu_last rr_menu_after_attract) < 0.06)}" || fail "a key did not bring the menu back"
[ "$(md5sum <"$PREF_FILE")" = "$prefs_before" ] || fail "the attract mode changed the preferences"
[ "$(ls -l --time-style=+%s.%N "$REPLAYS")" = "$replays_before" ] || fail "the attract mode wrote in the replays folder"
key Escape
wait_exit 30
[ "$GAME_STATUS" = 0 ] || fail "the session ended with status $GAME_STATUS"

files=("$REPLAYS"/*.fwreplay)
[ ${#files[@]} -eq 1 ] && [ -s "${files[0]}" ] || fail "not one replay recorded: $(ls -l "$REPLAYS" 2>&1)"
score=$(pref_field score)
[ "$score" -gt 0 ] || fail "the game scored nothing"
line=$(env -u DISPLAY "$E2E_BUILD/ferrowick" --verify-replay "${files[0]}") || fail "the replay does not verify: $line"
echo "$line"
echo "$line" | grep -Eq "^score $score wagons [0-9]+ steps [0-9]+ hash [0-9a-f]{16}$" ||
  fail "the replay verifies to '$line', the game ended with score $score"

# A second game, killed while it runs: its file keeps the steps written.
start_game
wait_window 60
wait_picture rr2_movie 60
key Escape
wait_still rr2-menu 30
play_until_scored rr2
kill -KILL "$GAME_PID"
wait "$GAME_PID" 2>/dev/null
GAME_PID=""
killed=$(ls "$REPLAYS"/*.fwreplay | grep -v "${files[0]}")
[ -n "$killed" ] || fail "the killed game left no replay"
cut_line=$(env -u DISPLAY "$E2E_BUILD/ferrowick" --verify-replay "$killed" 2>"$E2E_TMP/verify.err")
status=$?
echo "$cut_line"
[ "$status" = 1 ] || fail "the cut replay gave status $status: $(cat "$E2E_TMP/verify.err")"
grep -q "without its trailer" "$E2E_TMP/verify.err" || fail "no word of the missing trailer: $(cat "$E2E_TMP/verify.err")"
steps=$(echo "$cut_line" | awk '{print $6}')
[ "$steps" -gt 30 ] || fail "the cut replay holds only $steps steps"
echo "replays: a played game verifies to its score; a killed one loads its $steps steps"
