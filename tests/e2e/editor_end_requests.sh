# tests/e2e/editor_end_requests.sh -- ending requests that reach the editor:
# SIGTERM during a test play, SIGTERM in the editor with unsaved edits and
# the window's close during a test play each end the real program within
# 5 s with status 0; the saved level is in the levels file, the unsaved
# edits in the recovery file beside it, and the next visit to the editor
# offers them back, and saves them when asked.
source "$2/tests/e2e/lib.sh"
source "$2/tests/e2e/window_helpers.bash"
private_game_copy
write_prefs 0 0 1024 768   # English, in a window of 1024 by 768
RECOVERY=$XDG_DATA_HOME/ferrowick/levels.recovery.dat
start_xvfb 1280x1024x24

# open_editor NAME: a fresh game taken through the opening movie to the
# editor at level 1.
open_editor() {
  start_game
  wait_window 60
  wait_picture "$1_movie" 60
  key Escape
  wait_still "$1_main_menu" 30
  view_origin
  xdotool keydown 37 key e keyup 37   # the left Ctrl and E
  wait_changed "$1_main_menu" "$1_editor" 10
}

# ends_within SECONDS WHAT: the game is gone within the time, with status 0.
ends_within() {
  local i
  for i in $(seq $(($1 * 10))); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$GAME_PID" 2>/dev/null && fail "$2: still running after $1 s"
  wait_exit 1
  [ "$GAME_STATUS" -eq 0 ] || fail "$2: exit status $GAME_STATUS"
  check_preferences
}

# wagon_at COLUMN ROW: the wagon tool pressed on a cell. The cells used
# here lie on level 1's track, so the level stays one that can be won and
# its save asks nothing.
wagon_at() {
  key z
  game_point $(($1 * 48 + 24)) $(($2 * 48 + 24))
  xdotool mousedown 1; sleep 0.15; xdotool mouseup 1; sleep 0.3
}
# cell_of FILE COLUMN ROW: the byte of level 1's grid at that cell.
cell_of() { od -An -tu1 -j$((2 + $3 * 17 + $2)) -N1 "$1" | tr -d ' '; }

# A wagon on the track, saved by $ and test-played; SIGTERM in the play.
open_editor term_play
wait_still term_play_editor 10
wagon_at 3 2
shot term_play_edited
key dollar
wait_changed term_play_edited term_play_play 10
wait_still term_play_play 10
kill -TERM "$GAME_PID"
ends_within 5 "SIGTERM in test play"
[ -f "$USER_LEVELS" ] || fail "the test play's save is not in $USER_LEVELS"
[ "$(cell_of "$USER_LEVELS" 3 2)" -eq 2 ] || fail "the saved level lost its wagon"
[ -f "$RECOVERY" ] && fail "a recovery file although nothing was unsaved"
cp "$USER_LEVELS" "$E2E_TMP/saved.dat"

# Another wagon, left unsaved; SIGTERM in the editor asks nothing.
open_editor term_edit
wait_still term_edit_editor 10
wagon_at 4 2
shot term_edit_wagon
kill -TERM "$GAME_PID"
ends_within 5 "SIGTERM in the editor with unsaved edits"
cmp -s "$USER_LEVELS" "$E2E_TMP/saved.dat" || fail "the unsaved edits went into the levels file"
[ -f "$RECOVERY" ] || fail "no recovery file at $RECOVERY"
[ "$(cell_of "$RECOVERY" 4 2)" -eq 2 ] || fail "the recovery file does not hold the new wagon"
[ "$(cell_of "$USER_LEVELS" 4 2)" -eq 2 ] && fail "the new wagon went into the levels file"
cp "$RECOVERY" "$E2E_TMP/recovery.dat"

# The next visit offers them (Restore is the default); leaving asks to save
# the restored edits, and Save writes exactly them.
open_editor restore
wait_other_window 10 || fail "the editor offered nothing back"
shot restore_offer
key Return
wait_no_other_window 10 || fail "the offer stayed open"
[ -f "$RECOVERY" ] && fail "the recovery file is still there after it was offered"
wait_still restore_restored 10
key Escape
wait_other_window 10 || fail "leaving with the restored edits asked nothing"
key Return
wait_no_other_window 10 || fail "the save question stayed open"
cmp -s "$USER_LEVELS" "$E2E_TMP/recovery.dat" || fail "the saved levels are not the recovered edits"
wait_still restore_menu 10
close_window "$WINDOW"
ends_within 5 "closing the window in the main menu"

# The window's close during a test play ends the program, not the play.
open_editor close_play
wait_still close_play_editor 10
key dollar
wait_changed close_play_editor close_play_play 10
wait_still close_play_play 10
close_window "$WINDOW"
ends_within 5 "closing the window in test play"
echo "editor end requests: each ended within 5 s; the edits were found again"
