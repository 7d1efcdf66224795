# tests/e2e/level_pack_open.sh -- a level pack opened with the game, as a
# file manager opens it: the pack is imported, the level page comes first
# after the opening with the pack's title between the set arrows below the
# panel, Up and Right there switch to the game's own levels, and the choice
# is kept.
source "$2/tests/e2e/lib.sh"
source "$2/tests/e2e/window_helpers.bash"
write_prefs 0 0 1024 768   # English, in a window of 1024 by 768
SETTINGS=$XDG_CONFIG_HOME/ferrowick/settings.ini

# A pack of the shipped levels, made in a home of its own.
HOME=$E2E_TMP/maker XDG_DATA_HOME=$E2E_TMP/maker/data XDG_CONFIG_HOME=$E2E_TMP/maker/config \
  "$E2E_BUILD/ferrowick" --export-levels "$E2E_TMP/meadow.ferrowick" --title "Meadow Pack" --author Tester \
  >/dev/null || fail "the pack could not be made"

start_xvfb 1280x1024x24
(cd "$E2E_TMP" && QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
   exec "$E2E_BUILD/ferrowick" "$E2E_TMP/meadow.ferrowick" >"$E2E_TMP/game.log" 2>&1) &
GAME_PID=$!
wait_window 60
wait_picture pack_movie 60
key Escape                 # the opening movie
wait_still pack_level_page 30
grep -q '^imported 32 levels of "Meadow Pack" by Tester' "$E2E_TMP/game.log" || fail "no import line: $(cat "$E2E_TMP/game.log")"
ls "$XDG_DATA_HOME"/ferrowick/packs/*.ferrowick >/dev/null 2>&1 || fail "the pack was not kept"
grep -q '^set=pack-' "$SETTINGS" || fail "the pack was not chosen: $(cat "$SETTINGS")"

# The set row: Up from the first item (the rows wrap to the last), Right
# for the next set.
key Up
key Right
for i in $(seq 100); do grep -q '^set=$' "$SETTINGS" && break; sleep 0.1; done
grep -q '^set=$' "$SETTINGS" || fail "the game's own set was not chosen: $(cat "$SETTINGS")"
wait_still pack_own_set 10
key Escape
wait_still pack_main_menu 10
key Escape
wait_exit 30
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"
echo "pack opened with the game: imported, the level page first, the set switched"
