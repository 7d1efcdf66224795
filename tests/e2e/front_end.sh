# tests/e2e/front_end.sh -- a new player's first two sessions with the real
# program: the language chosen on the first start (the desktop's is
# offered), the opening movie skipped, a game started through the level and
# difficulty pages, ended from the pause menu, the score entered with a
# typed name; on the next start no language page, and the name stands in the
# high-score table.
source "$2/tests/e2e/lib.sh"
source "$2/tests/e2e/window_helpers.bash"

PLAYER=Ada

# same_page A B: the two shots show the same page (the pointer and the
# selector's pulse may differ a little).
same_page() {
  local d; d=$(difference "$1" "$2")
  awk "BEGIN{exit !($d < 0.06)}" || fail "$2 is not the page of $1 (difference $d)"
}
# wait_file PATH TIMEOUT: waits until the file exists and is not empty.
wait_file() {
  local i
  for i in $(seq $((${2:-10} * 10))); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
other_page() {
  local d; d=$(difference "$1" "$2")
  awk "BEGIN{exit !($d > 0.08)}" || fail "$2 still shows $1 (difference $d)"
}

start_xvfb 1280x1024x24

# --- first start: no preferences file ---
[ -e "$PREF_FILE" ] && fail "a preferences file exists before the first start"
# A German desktop: its language is the one offered.
unset LC_ALL LC_MESSAGES
export LANG=de_DE.UTF-8
start_game
wait_window 60
wait_still fe_language 90
# Escape must not leave the compulsory choice.
key Escape
sleep 0.5
shot fe_language_after_escape
same_page fe_language fe_language_after_escape
key Up            # German (2) is offered; two up is English
key Up
shot fe_language_english
key Return
wait_changed fe_language fe_opening_movie 20
key Escape
wait_still fe_main_menu 30

# F12 writes the menu's screenshot into the pictures folder, as a PNG.
key F12
# The file appears as soon as the game opens it, before the picture is in:
# wait for its closing chunk, not for its name.
for _ in $(seq 200); do
  tail -c 12 "$PICTURES"/Ferrowick_*.png 2>/dev/null | grep -q IEND && break
  sleep 0.1
done
[ "$(ls "$PICTURES" 2>/dev/null | wc -l)" -eq 1 ] || fail "F12 did not write one picture: $(ls "$PICTURES" 2>&1)"
file "$PICTURES"/Ferrowick_*.png | grep -q "PNG image data, 1024 x 768" || fail "the screenshot is no 1024x768 PNG"
ls "$E2E_TMP"/*.bmp >/dev/null 2>&1 && fail "a screenshot landed in the working folder"

# Play: no level completed yet, so straight to the difficulty page.
key Return
wait_changed fe_main_menu fe_difficulty 20
wait_still fe_difficulty 10
key Up
key Down          # back on the middle difficulty
key Return
wait_changed fe_difficulty fe_play_start 20
# The train starts once a key is pressed; let it run until it has gathered
# a wagon, which the score on the panel shows (the score's row, in screen
# pixels: the picture is 1280 by 960 from y 32).
SCORE=160x60+1106+271
hold Up 200
shot fe_play_no_score
for _ in $(seq 150); do
  shot fe_play
  d=$(region_difference fe_play_no_score fe_play "$SCORE")
  awk "BEGIN{exit !($d > 0.03)}" && break
  sleep 0.2
done
awk "BEGIN{exit !($d > 0.03)}" || fail "the score never changed: no wagon gathered"
key Escape
wait_still fe_pause_menu 10
other_page fe_play fe_pause_menu
key Down
key Down
shot fe_pause_end_selected
key Return        # end the game
wait_changed fe_pause_end_selected fe_high_score_entry 20
wait_still fe_high_score_entry 10
type_text "$PLAYER"
shot fe_high_score_name
key Return
# The table follows with the new row lit; any key leads on.
wait_changed fe_high_score_name fe_high_score_table_shown 20 0.03
wait_still fe_high_score_table 10
key space
wait_still fe_main_menu_again 20
same_page fe_main_menu fe_main_menu_again
key Escape        # quit
wait_exit 30
[ "$GAME_STATUS" = 0 ] || fail "the first session ended with status $GAME_STATUS"
[ -s "$PREF_FILE" ] || fail "no preferences file after the first session"

language=$(pref_field language)
[ "$language" = 0 ] || fail "language $language saved instead of English"
score=$(pref_field score)
[ "$score" -gt 0 ] || fail "the game scored nothing ($score): no row to enter"
names=$("$PREFS_RECORD" scores "$PREF_FILE")
echo "$names"
echo "$names" | grep -q "^$score $PLAYER\$" || fail "the table has no row '$score $PLAYER'"

# A level completed in the meantime opens the start-level page next time.
"$PREFS_RECORD" set "$PREF_FILE" highestLevel=2

# --- second start: the language is known ---
start_game
wait_window 60
# No language page this time, at any moment of the start.
for i in $(seq 12); do
  shot fe_second_start
  d=$(difference fe_language fe_second_start)
  awk "BEGIN{exit !($d > 0.08)}" || fail "the language page came back on the second start"
  sleep 0.5
done
# The opening movie plays to its end this time; then the main menu.
wait_same fe_main_menu fe_second_menu 60

key Down          # high scores
key Return
wait_still fe_high_scores 10
other_page fe_second_menu fe_high_scores
key space
wait_still fe_back_from_scores 10
same_page fe_main_menu fe_back_from_scores

key Down          # the menu comes back on the high scores, left from there
key Return        # options
wait_still fe_options 10
key Escape
wait_still fe_back_from_options 10

key Up            # back on the options: up twice to play
key Up
key Return        # play: the start-level page, showing level 3
wait_still fe_start_level 10
other_page fe_main_menu fe_start_level
key Left
shot fe_start_level_left
key Escape
wait_still fe_back_from_start_level 10
same_page fe_main_menu fe_back_from_start_level
key Escape
wait_exit 30
[ "$GAME_STATUS" = 0 ] || fail "the second session ended with status $GAME_STATUS"
[ "$(pref_field level)" = 0 ] || fail "leaving the start-level page by Escape changed the level"
echo "front end: language, movie, menus, a game, its score and name, and a second start all behave"
