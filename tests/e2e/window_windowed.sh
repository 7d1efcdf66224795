# tests/e2e/window_windowed.sh -- the windowed form: a window of the display
# size plus the menu bar, centred on the screen; the menu bar opens its menus
# with the mouse (not on Alt alone) and New Game (Ctrl+N) starts play from
# the main menu.
source "$2/tests/e2e/lib.sh"
source "$2/tests/e2e/window_helpers.bash"
# Preferences of a player who chose English, a window and 1024x768.
write_prefs 0 0 1024 768
start_xvfb 1280x1024x24
start_game
wait_window 60
wait_picture window_opening 90
key space   # past the opening movie
wait_still window_windowed_menu 30

geometry=$(xdotool getwindowgeometry "$WINDOW")
size=$(echo "$geometry" | sed -n 's/.*Geometry: \([0-9]*x[0-9]*\).*/\1/p')
position=$(echo "$geometry" | sed -n 's/.*Position: \([0-9]*,[0-9]*\).*/\1/p')
width=${size%x*}; height=${size#*x}; x=${position%,*}; y=${position#*,}
[ "$width" -eq 1024 ] || fail "window width $width"
[ "$height" -gt 768 ] && [ "$height" -lt 820 ] || fail "window height $height: no menu bar above the view?"
[ $(( x - (1280 - width) / 2 )) -ge -1 ] && [ $(( x - (1280 - width) / 2 )) -le 1 ] || fail "not centred: x $x"
[ $(( y - (1024 - height) / 2 )) -ge -1 ] && [ $(( y - (1024 - height) / 2 )) -le 1 ] || fail "not centred: y $y"

# Alt alone does not take the keyboard to the bar: the arrow after it is
# the game's. Nothing is to come, so only a time can tell.
xdotool mousemove 5 5
key alt
key Down
sleep 1
other_window >/dev/null && fail "Alt and Down opened a menu"

# The Game menu opens from the bar.
click_at $(( x + 20 )) $(( y + 8 ))
wait_other_window 10 || fail "the Game menu did not open"
shot window_game_menu
key Escape
wait_no_other_window 10 || fail "Escape left the Game menu open"

key ctrl+n
wait_changed window_windowed_menu window_new_game 15 0.1
change=$(difference window_windowed_menu window_new_game)
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
echo "windowed: $size at $position, menu bar works, Ctrl+N changed the picture by $change"
