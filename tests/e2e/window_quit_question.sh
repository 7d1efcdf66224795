# tests/e2e/window_quit_question.sh -- Ctrl+Q asks before quitting: No keeps
# the game running, Yes ends it with status 0 after it saved the preferences.
source "$2/tests/e2e/lib.sh"
source "$2/tests/e2e/window_helpers.bash"
start_in_main_menu

key ctrl+q
sleep 1.5
question=$(other_window) || fail "Ctrl+Q asked nothing"
shot window_quit_question
key Escape
sleep 1.5
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended although the answer was No"
other_window >/dev/null && fail "the question stayed open after No"
[ -f "$PREF_FILE" ] && fail "preferences written although the game goes on"

key ctrl+q
sleep 1.5
other_window >/dev/null || fail "the second Ctrl+Q asked nothing"
key Return
wait_exit 30
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS after Yes"
check_preferences
echo "quit question: No kept the game, Yes ended it with status 0"
