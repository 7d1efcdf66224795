# tests/e2e/window_close.sh -- closing the window ends the game through its
# normal clean-up: the preferences file is written and the status is 0.
source "$2/tests/e2e/lib.sh"
source "$2/tests/e2e/window_helpers.bash"
start_in_main_menu
shot window_before_close
close_window "$WINDOW"
wait_exit 30
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS after closing the window"
check_preferences
echo "closing the window: status 0, preferences written"
