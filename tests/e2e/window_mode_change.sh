# tests/e2e/window_mode_change.sh -- in the windowed form the window
# follows every video-mode change of the options screen: stepping to another
# mode and back leaves a window of the first mode's size, centred, not one
# that keeps the larger mode's width.
source "$2/tests/e2e/lib.sh"
source "$2/tests/e2e/window_helpers.bash"
# A returning player in English, windowed at 1024x768.
write_prefs 0 0 1024 768
start_xvfb 1280x1024x24
start_game
wait_window 60
wait_picture window_opening 90
key space   # past the opening movie

wait_still qa_main_menu 60

# window_size: sets WIN_W, WIN_H, WIN_X, WIN_Y from the game's window.
window_size() {
  local geometry size position
  geometry=$(xdotool getwindowgeometry "$WINDOW")
  size=$(echo "$geometry" | sed -n 's/.*Geometry: \([0-9]*x[0-9]*\).*/\1/p')
  position=$(echo "$geometry" | sed -n 's/.*Position: \([0-9]*,[0-9]*\).*/\1/p')
  WIN_W=${size%x*}; WIN_H=${size#*x}; WIN_X=${position%,*}; WIN_Y=${position#*,}
}
window_size
[ "$WIN_W" -eq 1024 ] || fail "starting window width $WIN_W"
start_h=$WIN_H

# Main menu: Down Down Return opens the options; four Downs from the back
# item select the display-size row, where Left and Right step the mode.
key Down Down Return
# The options page, not the menu any more, before its keys go in.
wait_changed qa_main_menu qa_options 20
wait_still qa_options 30
key Down Down Down Down
key Left
# A mode change takes as long as the machine needs: wait for the window to
# follow it rather than for a time.
for _ in $(seq 200); do
  window_size
  [ "$WIN_W" -ne 1024 ] && break
  sleep 0.1
done
wait_still qa_mode_stepped 30
window_size
stepped_w=$WIN_W
key Right
for _ in $(seq 200); do
  window_size
  [ "$WIN_W" -eq 1024 ] && [ "$WIN_H" -eq "$start_h" ] && break
  sleep 0.1
done
wait_still qa_mode_back 30
window_size
[ "$stepped_w" -ne 1024 ] || fail "Left on the video-mode row did not change the mode"
[ "$WIN_W" -eq 1024 ] || fail "back at 1024x768 the window is $WIN_W wide (it was $stepped_w in the other mode)"
[ "$WIN_H" -eq "$start_h" ] || fail "back at 1024x768 the window is $WIN_H high, not $start_h"
[ $(( WIN_X - (1280 - WIN_W) / 2 )) -ge -1 ] && [ $(( WIN_X - (1280 - WIN_W) / 2 )) -le 1 ] \
  || fail "window not centred after the mode change: x $WIN_X"

key Escape
key Escape
wait_exit 20
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"
echo "PASS"
