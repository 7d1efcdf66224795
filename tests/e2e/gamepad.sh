# tests/e2e/gamepad.sh -- the real game played with a gamepad: a named pipe
# stands in for the joystick device, and Linux joystick records written into
# it drive the opening movie, the menus, the steering at a junction, the
# pause menu and the high-score name. On the keyboard, P held for half a
# second toggles the pause once and F12 held writes one picture.
source "$2/tests/e2e/lib.sh"
source "$2/tests/e2e/window_helpers.bash"

# The pipe is held open for reading and writing here, so neither the game's
# opening nor our writes wait for the other side.
PAD=$E2E_TMP/gamepad
mkfifo "$PAD"
exec 7<>"$PAD"
export SDL_JOYSTICK_DEVICE=$PAD
# Pictures the game writes land inside the scratch folder, wherever the
# game puts them.
export HOME=$E2E_TMP/home
mkdir -p "$HOME"

# pad_record TYPE NUMBER VALUE: one record (u32 time, s16 value, u8 type 1
# button or 2 axis, u8 number, little-endian), written by the shell itself
# so that a press lasts as long as the script means, even on a busy machine
# (a held direction repeats in the menus after 400 ms).
pad_record() {
  local v=$(( $3 & 0xffff ))
  printf "$(printf '\\x00\\x00\\x00\\x00\\x%02x\\x%02x\\x%02x\\x%02x' $((v & 0xff)) $((v >> 8)) "$1" "$2")" >&7
}
pad_axis() { pad_record 2 "$1" "$2"; }
# pad_press BUTTON: pressed and let go after 120 ms, longer than a frame.
pad_press() { pad_record 1 "$1" 1; sleep 0.12; pad_record 1 "$1" 0; sleep 0.3; }
# pad_push up|down|left|right: the left stick pushed all the way and let go.
pad_push() {
  case $1 in
    up) pad_axis 1 -32767 ;; down) pad_axis 1 32767 ;;
    left) pad_axis 0 -32767 ;; right) pad_axis 0 32767 ;;
  esac
  sleep 0.12
  case $1 in up|down) pad_axis 1 0 ;; *) pad_axis 0 0 ;; esac
  sleep 0.3
}

# board_moves A B: the play board in shot A and shot B differ (the train ran).
board_moves() {
  shot "$1"; sleep 0.6; shot "$2"
  above "$(region_difference "$1" "$2" "$BOARD")" 0.005
}
# pictures_written: how many pictures the game wrote since pictures_mark,
# told by name rather than by file time, which a coarse file system keeps
# to the second.
pictures_list() {
  find "$E2E_TMP" -path "$XDG_CONFIG_HOME" -prune -o -type f \( -name '*.png' -o -name '*.bmp' \) -print | sort
}
pictures_mark() { pictures_list >"$E2E_TMP/pictures_before"; }
pictures_written() { pictures_list | comm -13 "$E2E_TMP/pictures_before" - | wc -l; }

# English, windowed 1024 by 768: the picture is the game's, one to one.
write_prefs 0 0 1024 768
start_xvfb 1280x1024x24
start_game
wait_window 60
grep -q "Joystick" "$E2E_TMP/game.log" && fail "the pad did not open: $(cat "$E2E_TMP/game.log")"
view_origin
# The play board (cells 0..16 by 0..14 of 48 pixels, from x 24 and y 24)
# and column 8's short cut between rows 4 and 11, in screen pixels.
BOARD=816x720+$((VIEW_X + 24))+$((VIEW_Y + 24))
SHORT_CUT=44x300+$((VIEW_X + 410))+$((VIEW_Y + 270))
xdotool mousemove 1270 1010   # the pointer out of the picture

# The opening movie, skipped with the second button (the pad's Escape; its
# first, Return, skips a movie too).
wait_picture pad_movie 60
pad_press 1
wait_still pad_main_menu 30

# Play, then the middle difficulty: the first button twice.
pad_press 0
wait_changed pad_main_menu pad_difficulty
wait_still pad_difficulty 10
pad_press 0
wait_changed pad_difficulty pad_play_start
wait_still pad_play_start 10

# The stick held up ends the pause and, held on, takes the short cut up
# column 8 at the first junction instead of running straight on; pushed to
# the upper left, it turns left at the top into the loop without wagons, so
# the level does not end however slowly this script runs on a busy machine.
pad_axis 1 -32767
sleep 0.4
pad_axis 0 -32767
sleep 3.2
shot pad_short_cut
pad_axis 1 0
pad_axis 0 0
d=$(region_difference pad_play_start pad_short_cut "$SHORT_CUT")
above "$d" 0.05 || fail "the train did not turn up the short cut at the junction (difference $d)"

# The second button opens the pause menu; again, and play goes on as it
# was, with no second prompt to answer.
pad_press 1
wait_changed pad_short_cut pad_pause_menu
wait_still pad_pause_menu 10
pad_press 1
wait_changed pad_pause_menu pad_back_in_play
board_moves pad_running_a pad_running_b || fail "the game did not go on after the pause menu"
pad_push left    # left keeps it on its loop

# P held for half a second: paused once, not toggled every frame.
hold p 500
board_moves pad_p_a pad_p_b && fail "P held half a second left the game running"

# F12 held for half a second on the paused board: one picture, still paused.
pictures_mark
hold F12 500
for i in $(seq 20); do [ "$(pictures_written)" -ge 1 ] && break; sleep 0.25; done
sleep 0.5
n=$(pictures_written)
[ "$n" = 1 ] || fail "F12 held half a second wrote $n pictures"
board_moves pad_f12_a pad_f12_b && fail "F12 ended the pause"

hold p 500
board_moves pad_p2_a pad_p2_b || fail "P held again did not let the game run on"

# End the game from the pause menu: second button, down twice, first button.
pad_press 1
wait_changed pad_p2_b pad_pause_again
pad_push down
pad_push down
pad_press 0
wait_changed pad_pause_again pad_name_entry
wait_still pad_name_entry 10

# The name ADA with the pad: up shows A, the first button takes it; up three
# times from A is D; down three times back to A, right takes it; the
# first button with no letter shown ends the entry.
pad_push up
pad_press 0
pad_push up; pad_push up; pad_push up; pad_push up
shot pad_name_d
pad_press 0
pad_push up; pad_push down; pad_push down; pad_push down
pad_push right
shot pad_name_ada
pad_press 0
# The table follows, the new row lit; the first button leads on.
wait_changed pad_name_entry pad_table 10 0.03
wait_still pad_table 10
pad_press 0
wait_changed pad_table pad_menu_again
wait_still pad_menu_again 10

# The second button on the main menu quits.
pad_press 1
wait_exit 30
[ "$GAME_STATUS" = 0 ] || fail "the game ended with status $GAME_STATUS"
names=$(python3 -c "
import struct
rec = open('$PREF_FILE','rb').read()
for i in range(8):
    s, = struct.unpack_from('<i', rec, 68 + 84*i)
    n = rec[72 + 84*i:152 + 84*i].split(b'\0')[0].decode()
    print(s, n)")
echo "$names" | grep -q " ADA\$" || fail "no row named ADA in the table: $names"
echo "gamepad: movie, menus, a junction, the pause menu and a name by pad; P and F12 once per press"
