# tests/e2e/crash_report.sh -- a crash of the real program leaves a report:
# the game killed by SIGSEGV in the main menu still ends by that signal,
# with a report of its version, the signal, the screen and a backtrace in
# $XDG_STATE_HOME/ferrowick/; the next start says in one line where it is,
# and the start after that says nothing more.
source "$2/tests/e2e/lib.sh"
source "$2/tests/e2e/window_helpers.bash"
export XDG_STATE_HOME=$E2E_TMP/state
write_prefs 0 0 1024 768
start_xvfb 1280x1024x24

start_game
wait_window 60
wait_picture crash_movie 60
key Escape
wait_still crash_main_menu 30
kill -SEGV "$GAME_PID"
wait_exit 30
[ "$GAME_STATUS" -eq $((128 + 11)) ] || fail "the crashed game ended with $GAME_STATUS, not by SIGSEGV"
report=$(ls "$XDG_STATE_HOME"/ferrowick/crash-*.txt 2>/dev/null)
[ "$(echo "$report" | wc -w)" -eq 1 ] || fail "reports written: ${report:-none}"
version=$(sed -n 's/^project(Ferrowick VERSION \([0-9.]*\).*/\1/p' "$E2E_SOURCE/CMakeLists.txt")
for line in "version: $version" "cause: signal 11 (SEGV)" "screen: main menu" "backtrace:"; do
  grep -qxF "$line" "$report" || fail "the report lacks \"$line\": $(cat "$report")"
done
grep -q "ferrowick(" "$report" || fail "the backtrace names no frame of the program: $(cat "$report")"
grep -qF "the report is in $report" "$E2E_TMP/game.log" || fail "the crash did not say where its report is"

# The next start: one line.
start_game
wait_window 60
wait_picture crash_next_movie 60
key Escape
wait_still crash_next_menu 30
key Escape
wait_exit 30
[ "$GAME_STATUS" -eq 0 ] || fail "the start after the crash ended with $GAME_STATUS"
[ "$(grep -c "the last run ended on an error; its report is $report\$" "$E2E_TMP/game.log")" -eq 1 ] \
  || fail "the next start did not say where the report is: $(cat "$E2E_TMP/game.log")"

# The start after: nothing.
start_game
wait_window 60
wait_picture crash_third_movie 60
key Escape
wait_still crash_third_menu 30
key Escape
wait_exit 30
grep -q "last run ended" "$E2E_TMP/game.log" && fail "a later start told of the old report again"
echo "a crash left $report, told once by the next start"
