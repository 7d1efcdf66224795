# tests/e2e/window_keys.sh -- keys from a real X server reach the game as SDL
# sees them: Ctrl+E with the right Ctrl key leaves the main menu alone, with
# the left one it opens the level editor; Escape goes back to the menu.
source "$2/tests/e2e/lib.sh"
source "$2/tests/e2e/window_helpers.bash"
start_in_main_menu
# The pointer rests outside the menu's signs so that nothing is hovered.
xdotool mousemove 60 1000
wait_still window_keys_menu 10

changed_from_menu() {
  shot "$1"
  above "$(difference window_keys_menu "$1")" 0.1
}

# Right Ctrl (X key code 105) with E: not exactly the left Ctrl, ignored.
# Nothing is to come, so only a time can tell.
xdotool keydown 105; sleep 0.1; xdotool key e; sleep 0.1; xdotool keyup 105
sleep 1.5
changed_from_menu window_keys_right_ctrl && fail "right Ctrl+E left the main menu"

# Left Ctrl (key code 37) with E: the editor.
xdotool keydown 37; sleep 0.1; xdotool key e; sleep 0.1; xdotool keyup 37
wait_changed window_keys_menu window_keys_editor 10 0.1

key Escape
wait_same window_keys_menu window_keys_back 10 0.1

# The pointer in the scaled view: the Options sign, at (808, 474) of the
# 1024x768 picture, lies at (1010, 625) of the screen (x 1.25, 32 rows down).
xdotool mousemove 1010 625
sleep 0.5
xdotool click 1
wait_changed window_keys_menu window_keys_options_click 10 0.1
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
echo "keys: right Ctrl+E ignored, left Ctrl+E opened the editor, Escape came back; a scaled click chose Options"
