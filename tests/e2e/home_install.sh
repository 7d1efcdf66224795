# tests/e2e/home_install.sh -- the README's install into the player's own
# ~/.local: the game started from ~/.local/games finds its data in
# ~/.local/share/games/ferrowick, the editor's save goes to the player's
# ~/.local/share/ferrowick/levels.dat and leaves every shipped file byte for
# byte, and with the player's file deleted the next start plays the shipped
# levels. An older install's data left in the player's folder is said in one
# line and never read.
source "$2/tests/e2e/lib.sh"
source "$2/tests/e2e/window_helpers.bash"

# The player's folders as a desktop leaves them: only HOME is set.
unset XDG_DATA_HOME
USER_LEVELS=$HOME/.local/share/ferrowick/levels.dat
cmake --install "$E2E_BUILD" --prefix "$HOME/.local" >"$E2E_TMP/install.log" 2>&1 \
  || fail "install into ~/.local failed: $(tail -5 "$E2E_TMP/install.log")"
shipped=$HOME/.local/share/games/ferrowick
[ -f "$shipped/levels.dat" ] || fail "no shipped levels in $shipped"
[ -e "$HOME/.local/share/ferrowick" ] && fail "the install wrote into the player's folder"
(cd "$shipped" && find . -type f -print0 | sort -z | xargs -0 sha256sum) >"$E2E_TMP/shipped.sums"
game=$HOME/.local/games/ferrowick

play_from_home() {
  (cd "$HOME" && QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy exec "$game" >"$E2E_TMP/game.log" 2>&1) &
  GAME_PID=$!
  wait_window 60
  wait_picture "$1_movie" 60
  key Escape               # the opening movie
  wait_still "$1_main_menu" 30
}

write_prefs 0 0 1024 768
start_xvfb 1280x1024x24
play_from_home home
view_origin
# The editor, a decoration on the first level's grass (the level stays one
# that can be won, so the save asks nothing), and $ saves.
xdotool keydown 37 key e keyup 37
wait_changed home_main_menu home_editor 10
wait_still home_editor 10
key p
game_point 700 650
xdotool mousedown 1; sleep 0.15; xdotool mouseup 1; sleep 0.2
key dollar
wait_changed home_editor home_test_play 10
wait_still home_test_play 10
key Escape                 # the test play's pause menu: back to the editor
wait_changed home_test_play home_pause_menu 10
wait_still home_pause_menu 10
key Down
key Down
key Return
wait_changed home_pause_menu home_back 10
wait_still home_back 10
key Escape                 # the editor: back to the main menu
wait_changed home_back home_left 10
wait_still home_left 10
key Escape                 # the main menu: quit
wait_exit 30
[ "$GAME_STATUS" -eq 0 ] || fail "the game ended with $GAME_STATUS: $(cat "$E2E_TMP/game.log")"
[ -f "$USER_LEVELS" ] || fail "the editor saved no $USER_LEVELS"
cmp -s "$USER_LEVELS" "$shipped/levels.dat" && fail "the saved levels are the shipped ones"
(cd "$shipped" && sha256sum --quiet -c "$E2E_TMP/shipped.sums") || fail "a shipped file changed"

# Without the player's file the shipped levels are played again.
rm -f "$USER_LEVELS"
play_from_home again
kill -TERM "$GAME_PID"
wait_exit 30
[ "$GAME_STATUS" -eq 0 ] || fail "the start without the player's levels ended with $GAME_STATUS"

# An older install put the data where the player's files go: said, not read.
cp "$shipped/language.dat" "$shipped/levels.dat" "$HOME/.local/share/ferrowick/"
: >"$HOME/.local/share/ferrowick/sprites.dat"   # a damaged file that must not be taken
play_from_home old
kill -TERM "$GAME_PID"
wait_exit 30
[ "$GAME_STATUS" -eq 0 ] || fail "the start beside an older install ended with $GAME_STATUS: $(cat "$E2E_TMP/game.log")"
[ "$(grep -c "is the player's own folder" "$E2E_TMP/game.log")" -eq 1 ] \
  || fail "the older install in the player's folder was not said once: $(cat "$E2E_TMP/game.log")"
(cd "$shipped" && sha256sum --quiet -c "$E2E_TMP/shipped.sums") || fail "a shipped file changed"
echo "installed into ~/.local; the editor's save left the shipped files as they were"
