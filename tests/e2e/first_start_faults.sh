# tests/e2e/first_start_faults.sh -- the real program against what a first
# hour turned up: no display, a preferences path that is a named pipe, the
# temporaries of a killed write, SIGTERM on the first start's language page,
# and SIGHUP, which ends the game like SIGTERM.
source "$2/tests/e2e/lib.sh"
source "$2/tests/e2e/window_helpers.bash"

# No display at all, then one where no server answers: one line, status 1.
for display in unset ":$(( 500 + RANDOM % 400 ))"; do
  if [ "$display" = unset ]; then
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$E2E_BUILD/ferrowick" 2>&1 >/dev/null)
  else
    said=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$E2E_BUILD/ferrowick" 2>&1 >/dev/null)
  fi
  status=$?
  [ "$status" -eq 1 ] || fail "no display ($display): status $status, said: $said"
  [ "$(printf '%s\n' "$said" | wc -l)" -eq 1 ] || fail "no display ($display): more than one line: $said"
  case "$said" in *"no display"*) ;; *) fail "no display ($display): said $said" ;; esac
done

# A window system asked for that has no platform plugin here (Wayland
# without qt6-wayland): one line that names it, not the X display.
said=$(env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-none "$E2E_BUILD/ferrowick" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 1 ] || fail "no wayland plugin: status $status, said: $said"
[ "$(printf '%s\n' "$said" | wc -l)" -eq 1 ] || fail "no wayland plugin: more than one line: $said"
case "$said" in *'"wayland" platform'*qt6-wayland*) ;; *) fail "no wayland plugin: said $said" ;; esac

start_xvfb 1280x1024x24

# A named pipe where the preferences go, and the temporaries of two writers:
# one whose process has ended, one still running (this script).
sh -c 'exit 0' & gone=$!; wait "$gone"
mkfifo "$PREF_FILE"
echo half > "$PREF_FILE.tmp$gone"
export XDG_DATA_HOME=$E2E_TMP/data
mkdir -p "$XDG_DATA_HOME/ferrowick"
echo half > "$XDG_DATA_HOME/ferrowick/levels.dat.tmp$gone"
echo busy > "$PREF_FILE.tmp$$"
start_game
wait_window 60   # a blocking open of the pipe never got this far
wait_picture fifo_language_page 60
[ -e "$PREF_FILE.tmp$gone" ] && fail "the ended writer's temporary is still there"
[ -e "$XDG_DATA_HOME/ferrowick/levels.dat.tmp$gone" ] && fail "the levels file's stale temporary is still there"
[ -e "$PREF_FILE.tmp$$" ] || fail "a running writer's temporary was removed"
grep -q "not a regular file" "$E2E_TMP/game.log" || fail "the refused preferences path was not said: $(cat "$E2E_TMP/game.log")"
# SIGTERM on the first start's language page ends the program at once.
kill -TERM "$GAME_PID"
wait_exit 20
[ "$GAME_STATUS" -eq 0 ] || fail "status $GAME_STATUS after SIGTERM on the language page"
[ -p "$PREF_FILE" ] || fail "the named pipe was replaced"
rm -f "$PREF_FILE" "$PREF_FILE.tmp$$"

# A hang-up on the language page: the program ends as for SIGTERM, and the
# preferences are written with no language chosen.
start_game
wait_window 60
wait_picture hup_language_page 60
kill -HUP "$GAME_PID"
wait_exit 20
[ "$GAME_STATUS" -eq 0 ] || fail "status $GAME_STATUS after SIGHUP"
[ -f "$PREF_FILE" ] || fail "no preferences written after SIGHUP"
[ "$(pref_field language)" = "-1" ] || fail "a language was stored: $(pref_field language)"
grep -q "railway" "$E2E_TMP/game.log" && fail "the opening movie was reached"
# A damaged opening movie is skipped with a line: the game reaches its menu
# and keeps running instead of ending with status 0.
private_game_copy
rm "$E2E_BUILD/Resources/movies"
mkdir "$E2E_BUILD/Resources/movies"
for f in "$E2E_BUILD_ORIGINAL"/Resources/movies/*; do ln -s "$f" "$E2E_BUILD/Resources/movies/"; done
rm "$E2E_BUILD/Resources/movies/railway.mov"
head -c 3000 /dev/urandom > "$E2E_BUILD/Resources/movies/railway.mov"
write_prefs 0 0 1024 768
start_game
wait_window 60
wait_picture broken_movie_menu 60
sleep 1
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended on a damaged opening movie: $(cat "$E2E_TMP/game.log")"
grep -q "railway.mov cannot be played" "$E2E_TMP/game.log" || fail "the damaged movie was not named: $(cat "$E2E_TMP/game.log")"
kill -TERM "$GAME_PID"
wait_exit 20
[ "$GAME_STATUS" -eq 0 ] || fail "status $GAME_STATUS after SIGTERM in the menu"

echo "no display: status 1 in one line; pipe refused; stale temporary removed; SIGTERM and SIGHUP end the first start; a damaged opening movie is skipped"
