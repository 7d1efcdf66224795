# tests/e2e/window_shows.sh -- on a first start the real game's window comes
# up full screen and shows the game's picture: the 4:3 view centred, with
# black bands above and below it on a 5:4 screen.
source "$2/tests/e2e/lib.sh"
source "$2/tests/e2e/window_helpers.bash"
start_xvfb 1280x1024x24
start_game
wait_window 60
wait_still window_first_start 90

geometry=$(xdotool getwindowgeometry "$WINDOW")
echo "$geometry" | grep -q "Geometry: 1280x1024" || fail "not full screen: $geometry"
# The largest 4:3 area of 1280x1024 is 1280x960: bands of 32 rows.
top=$(mean_of "$E2E_SHOTS/window_first_start.png" 1280x28+0+2)
bottom=$(mean_of "$E2E_SHOTS/window_first_start.png" 1280x28+0+994)
middle=$(mean_of "$E2E_SHOTS/window_first_start.png" 1280x900+0+62)
awk "BEGIN{exit !($top < 0.01 && $bottom < 0.01)}" || fail "no black bands around the view ($top, $bottom)"
awk "BEGIN{exit !($middle > 0.05)}" || fail "the view is dark (mean $middle)"
echo "window shown: $geometry, view mean $middle"
