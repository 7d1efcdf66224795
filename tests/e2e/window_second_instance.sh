# tests/e2e/window_second_instance.sh -- starting the game while it runs
# opens no second window: the second start ends at once with status 0 and
# the first goes on.
source "$2/tests/e2e/lib.sh"
source "$2/tests/e2e/window_helpers.bash"
start_xvfb 1280x1024x24
start_game
wait_window 60
wait_picture window_first_instance 90

started=$(date +%s)
(cd "$E2E_TMP" && QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy timeout 30 "$E2E_BUILD/ferrowick" \
   >"$E2E_TMP/second.log" 2>&1)
status=$?
took=$(( $(date +%s) - started ))
[ "$status" -eq 0 ] || fail "the second start ended with status $status: $(cat "$E2E_TMP/second.log")"
[ "$took" -le 10 ] || fail "the second start took $took s"
kill -0 "$GAME_PID" 2>/dev/null || fail "the first instance ended"
windows=$(top_windows --class ferrowick | wc -l)
[ "$windows" -eq 1 ] || fail "$windows game windows"
echo "second instance: status 0 after $took s, the first still runs"
