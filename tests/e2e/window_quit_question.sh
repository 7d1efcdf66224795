# tests/e2e/window_quit_question.sh -- Ctrl+Q asks before quitting: No keeps
# the game running, Yes ends it with status 0 after it saved the preferences.
source "$2/tests/e2e/lib.sh"
source "$2/tests/e2e/window_helpers.bash"
start_in_main_menu

key ctrl+q
wait_other_window 10 || fail "Ctrl+Q asked nothing"
shot window_quit_question
key Escape
wait_no_other_window 10 || fail "the question stayed open after No"

# A game that took No for Yes would be gone by the time it is asked again.
key ctrl+q
wait_other_window 10 || fail "the second Ctrl+Q asked nothing"
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended although the answer was No"
[ -f "$PREF_FILE" ] && fail "preferences written although the game goes on"
key Return
wait_exit 30
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS after Yes"
check_preferences
echo "quit question: No kept the game, Yes ended it with status 0"
