# tests/e2e/editor_session.sh -- a designer's session with the real program:
# the editor opened from the main menu with the left Ctrl and E, a stroke of
# track laid with the mouse, a wagon, a decoration and the start placed, the
# level saved with $ and test-played, the test play left through the pause
# menu, the editor left; the save of a level no steering can win asks first,
# and Cancel writes nothing. The saved levels.dat then holds exactly those
# changes, and the level tool turns it back into text that shows them.
source "$2/tests/e2e/lib.sh"
source "$2/tests/e2e/window_helpers.bash"
private_game_copy
write_prefs 0 0 1024 768   # English, in a window of 1024 by 768
ORIGINAL_LEVELS=$E2E_BUILD_ORIGINAL/Resources/levels.dat
start_xvfb 1280x1024x24
start_game
wait_window 60
wait_picture editor_movie 60
key Escape                 # the opening movie
wait_still editor_main_menu 30
view_origin

# Ctrl+E with the left Ctrl (key code 37): the editor at level 1.
xdotool keydown 37 key e keyup 37
wait_changed editor_main_menu editor_open 10
wait_still editor_open 10

cell() { echo $(($1 * 48 + 24)) $(($2 * 48 + 24)); }
# The editor applies its tool once a frame while the button is down: hold it.
press_at() { game_point "$1" "$2"; xdotool mousedown 1; sleep 0.15; xdotool mouseup 1; sleep 0.2; }
# The track brush (the editor's first tool): one stroke over row 0, columns 1 to 6.
game_point $(cell 1 0)
xdotool mousedown 1
for c in 2 3 4 5 6; do
  sleep 0.1
  game_point $(cell $c 0)
done
sleep 0.2
xdotool mouseup 1
sleep 0.3
# A wagon at the end of the stroke.
key z
press_at $(cell 6 0)
# The start on the stroke, facing right.
key Right
press_at $(cell 3 0)
# A decoration of the next kind, far from the others.
key p
press_at 700 650
shot editor_edited

# Save and test-play. The stroke is a straight with two dead ends, which no
# steering can win: the save asks first. Cancel saves nothing and stays.
key dollar
wait_other_window 10 || fail "saving a level that cannot be won asked nothing"
shot editor_unwinnable_question
key Escape
wait_no_other_window 10 || fail "the question stayed open after Cancel"
[ -f "$USER_LEVELS" ] && fail "a cancelled save wrote $USER_LEVELS"
# Save anyway writes it, and the play waits paused. Leave it through the
# pause menu.
key dollar
wait_other_window 10 || fail "the second save asked nothing"
key alt+a
wait_no_other_window 10 || fail "the question stayed open after Save anyway"
wait_changed editor_edited editor_test_play 10
wait_still editor_test_play 10
key Escape
wait_changed editor_test_play editor_pause_menu 10
wait_still editor_pause_menu 10
key Down
key Down
key Return
wait_changed editor_pause_menu editor_back 10
wait_still editor_back 10
key Escape                 # the editor: back to the main menu
wait_changed editor_back editor_left 10
wait_still editor_left 10
key Escape                 # the main menu: quit
wait_exit 30
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"

# The editor writes the player's own levels file; the shipped one is kept.
SAVED=$USER_LEVELS
[ -f "$SAVED" ] || fail "the editor wrote no $SAVED"
cmp -s "$ORIGINAL_LEVELS" "$E2E_BUILD/Resources/levels.dat" || fail "the shipped levels.dat was changed"
python3 - "$ORIGINAL_LEVELS" "$SAVED" <<'PY' || fail "saved levels differ from what the editor did"
import struct, sys
def levels(path):
    data = open(path, 'rb').read()
    count = struct.unpack_from('>H', data, 0)[0]
    pos, out = 2, []
    for _ in range(count):
        grid = list(data[pos:pos + 255]); pos += 255
        col, row, direction, n = struct.unpack_from('>4H', data, pos); pos += 8
        decos = [struct.unpack_from('>3H', data, pos + 6 * k) for k in range(n)]; pos += 6 * n
        out.append((grid, col, row, direction, decos))
    assert pos == len(data), "trailing bytes"
    return out
before, after = levels(sys.argv[1]), levels(sys.argv[2])
assert len(before) == len(after), (len(before), len(after))
assert before[1:] == after[1:], "other levels changed"
grid, col, row, direction, decos = before[0]
grid = grid[:]
for c in range(1, 6):
    grid[c] = 1
grid[6] = 2
# The decoration stores the level units that play draws under the pointer.
def units(p):
    return min(range(max(0, p * 5 // 6 - 2), p * 5 // 6 + 3), key=lambda u: (abs(int(24 + 1.2 * u) - 24 - p), u))
expected = (grid, 3, 0, 1, decos + [(1, units(700), units(650))])
got = after[0]
for name, e, g in zip(("grid", "column", "row", "direction", "decorations"), expected, got):
    assert e == g, f"{name}: expected {e}, got {g}"
print("level 1 saved with exactly the editor's changes")
PY

"$E2E_BUILD_ORIGINAL/tools/levels/level_compiler" decompile "$SAVED" "$E2E_TMP/text" >/dev/null \
  || fail "the level tool could not read the saved file"
first=$(ls "$E2E_TMP/text" | head -1)
sed -n '1,20p' "$E2E_TMP/text/$first"
grep -q '^\.##>##W' "$E2E_TMP/text/$first" || fail "the text form does not show the new row"
echo "editor session saved and read back"
