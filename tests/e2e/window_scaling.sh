# tests/e2e/window_scaling.sh -- the window scales the picture: resized to a
# 1600 by 900 picture area, the window shows the picture at 1200 by 900,
# centred between black bars, and a click on a scaled menu item acts while a
# click on a bar does nothing; Alt+Enter and F11 switch between full screen
# (the picture as high as the screen) and the window, and the preferences
# keep the form last chosen.
source "$2/tests/e2e/lib.sh"
source "$2/tests/e2e/window_helpers.bash"
write_prefs 0 0 1024 768   # English, in a window of 1024 by 768
start_xvfb 1920x1080x24
start_game
wait_window 60
wait_picture scaling_opening 90
key space   # past the opening movie
wait_still scaling_menu 30

# window_geometry: WIN_X, WIN_Y, WIN_W, WIN_H of the game's window.
window_geometry() {
  eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
  WIN_X=$X; WIN_Y=$Y; WIN_W=$WIDTH; WIN_H=$HEIGHT
}
# wait_geometry W H: until the window has that size.
wait_geometry() {
  local i
  for i in $(seq 50); do
    window_geometry
    [ "$WIN_W" -eq "$1" ] && [ "$WIN_H" -eq "$2" ] && return 0
    sleep 0.1
  done
  fail "the window is ${WIN_W}x$WIN_H, not $1x$2"
}
# picture_box NAME X Y W H: the box of non-black pixels in that part of the
# screen, as WxH+X+Y relative to it.
box_of() { convert "$E2E_SHOTS/$1.png" -crop "${4}x${5}+$2+$3" +repage -fuzz 3% -trim -format "%w %h %X %Y" info:; }
near() { [ $(( $1 - $2 )) -ge -2 ] && [ $(( $1 - $2 )) -le 2 ]; }
# wait_box NAME X Y W H BW BH BX BY: shots until the picture in that part of
# the screen has the box BWxBH+BX+BY (a new size is drawn a few frames after
# the window takes it); sets w, h, x, y from the last shot.
wait_box() {
  local i
  for i in $(seq 50); do
    shot "$1"
    read -r w h x y < <(box_of "$@")
    near "$w" "$6" && near "$h" "$7" && near "$x" "$8" && near "$y" "$9" && return 0
    sleep 0.2
  done
  return 1
}

window_geometry
[ "$WIN_W" -eq 1024 ] || fail "starting window ${WIN_W} wide"
bar=$((WIN_H - 768))
[ "$bar" -ge 0 ] && [ "$bar" -lt 60 ] || fail "starting window ${WIN_H} high"

# The picture area 1600 by 900: the picture 1200 by 900 from x 200.
xdotool windowsize "$WINDOW" 1600 $((900 + bar))
wait_geometry 1600 $((900 + bar))
wait_box scaling_1600x900 "$WIN_X" $((WIN_Y + bar)) 1600 900 1200 900 200 0 \
  || fail "picture ${w}x$h at $x,$y in the 1600x900 area, not 1200x900 centred"
# The scaled picture, settled, is what the clicks are judged against.
wait_still scaling_1600x900 10

# A click on the black bar does nothing (nothing is to come, so only a time
# can tell); one on the scaled Options item (game 809, 474) opens the
# options page.
view_x=$WIN_X; view_y=$((WIN_Y + bar))
click_at $((view_x + 100)) $((view_y + 474 * 900 / 768))
sleep 1
shot scaling_bar_click
same=$(compare -metric AE -fuzz 3% "$E2E_SHOTS/scaling_1600x900.png" "$E2E_SHOTS/scaling_bar_click.png" null: 2>&1 | cut -d' ' -f1)
[ "${same%.*}" -lt 20000 ] || fail "a click on the bar changed the picture ($same pixels)"
click_at $((view_x + 200 + 809 * 1200 / 1024)) $((view_y + 474 * 900 / 768))
for _ in $(seq 50); do
  shot scaling_options
  changed=$(compare -metric AE -fuzz 3% "$E2E_SHOTS/scaling_1600x900.png" "$E2E_SHOTS/scaling_options.png" null: 2>&1 | cut -d' ' -f1)
  [ "${changed%.*}" -gt 200000 ] && break
  sleep 0.2
done
[ "${changed%.*}" -gt 200000 ] || fail "the click on the scaled Options item did nothing ($changed pixels changed)"
wait_still scaling_options 10

# Alt+Enter: full screen, the picture 1440 by 1080 in the middle of the
# screen; F11: back to the window at the display size; Alt+Enter again.
key alt+Return
wait_geometry 1920 1080
wait_box scaling_full 0 0 1920 1080 1440 1080 240 0 || fail "full screen picture ${w}x$h at $x"
key F11
wait_geometry 1024 $((768 + bar))
key alt+Return
wait_geometry 1920 1080
wait_box scaling_full_again 0 0 1920 1080 1440 1080 240 0 || fail "full screen again: picture ${w}x$h at $x"
wait_still scaling_full_options 10
key Escape   # the options page back to the main menu
wait_changed scaling_full_options scaling_full_menu 10
wait_still scaling_full_menu 10
key Escape   # the main menu quits
wait_exit 20
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"
check_preferences
[ "$(pref_field fullScreen)" -eq 1 ] || fail "the preferences keep the window form $(pref_field fullScreen), not full screen"
echo "PASS: picture ${w}x$h full screen, 1200x900 in a 1600x900 area, form kept"
