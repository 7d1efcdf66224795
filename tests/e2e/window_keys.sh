# tests/e2e/window_keys.sh -- keys from a real X server reach the game as SDL
# sees them: Ctrl+E with the right Ctrl key leaves the main menu alone, with
# the left one it opens the level editor; Escape goes back to the menu.
source "$2/tests/e2e/lib.sh"
source "$2/tests/e2e/window_helpers.bash"
start_in_main_menu
# The pointer rests outside the menu's signs so that nothing is hovered.
xdotool mousemove 60 1000
sleep 1
shot window_keys_menu

changed_from_menu() {
  shot "$1"
  local change
  change=$(compare -metric RMSE "$E2E_SHOTS/window_keys_menu.png" "$E2E_SHOTS/$1.png" null: 2>&1 \
    | sed -n 's/.*(\([0-9.e-]*\)).*/\1/p')
  awk "BEGIN{exit !($change > 0.1)}"
}

# Right Ctrl (X key code 105) with E: not exactly the left Ctrl, ignored.
xdotool keydown 105; sleep 0.1; xdotool key e; sleep 0.1; xdotool keyup 105
sleep 1.5
changed_from_menu window_keys_right_ctrl && fail "right Ctrl+E left the main menu"

# Left Ctrl (key code 37) with E: the editor.
xdotool keydown 37; sleep 0.1; xdotool key e; sleep 0.1; xdotool keyup 37
sleep 2
changed_from_menu window_keys_editor || fail "left Ctrl+E did not open the editor"

key Escape
sleep 2
changed_from_menu window_keys_back && fail "Escape did not lead back to the main menu"

# The pointer in the scaled view: the Options sign, at (808, 474) of the
# 1024x768 picture, lies at (1010, 625) of the screen (x 1.25, 32 rows down).
xdotool mousemove 1010 625
sleep 0.5
xdotool click 1
sleep 2
changed_from_menu window_keys_options_click || fail "a click on the Options sign did nothing"
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
echo "keys: right Ctrl+E ignored, left Ctrl+E opened the editor, Escape came back; a scaled click chose Options"
