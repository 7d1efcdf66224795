# tests/e2e/editor_decoration_play.sh -- what the designer sees is what the
# player gets: a decoration put down with the mouse shows in test play under
# the same point of the board. Then leaving with an unsaved change asks:
# Cancel stays in the editor, Discard leaves without writing the change.
source "$2/tests/e2e/lib.sh"
source "$2/tests/e2e/window_helpers.bash"
private_game_copy
write_prefs 0 0 1024 768   # English, in a window of 1024 by 768
start_xvfb 1280x1024x24
start_game
wait_window 60
wait_picture deco_movie 60
key Escape                 # the opening movie
wait_still deco_main_menu 30
view_origin
xdotool keydown 37 key e keyup 37   # left Ctrl+E: the editor at level 1
wait_changed deco_main_menu deco_editor 10
wait_still deco_editor 10

# The board point where the decoration goes: open felt left of level 1's
# loop, far from its other decorations. The play board lies 24 px further in.
BX=40 BY=380
park() { game_point 950 700; sleep 0.3; }
press_at() { game_point "$1" "$2"; xdotool mousedown 1; sleep 0.15; xdotool mouseup 1; sleep 0.2; }
# test_play NAME: $ and the paused test play, settled, shot as NAME.
test_play() { shot "$1-from"; key dollar; wait_changed "$1-from" "$1" 10; wait_still "$1" 10; }
# leave_test_play NAME: through the pause menu back to the editor.
leave_test_play() {
  key Escape
  wait_changed "$1" "$1-pause" 10
  wait_still "$1-pause" 10
  key Down; key Down; key Return
  wait_changed "$1-pause" "$1-back" 10
  wait_still "$1-back" 10
}
# crop NAME X Y: the 160 by 160 square around (X, Y) of the game picture.
crop() { convert "$E2E_SHOTS/$1.png" -crop 160x160+$((VIEW_X + $2 - 80))+$((VIEW_Y + $3 - 80)) +repage -depth 8 "rgb:$E2E_TMP/$1.rgb"; }

park
test_play deco_play_before # a test play of the level as it is
leave_test_play deco_play_before
park
wait_still deco_editor_before 10
key p                      # the decoration tool, the next kind
press_at $BX $BY
park
wait_still deco_editor_after 10
test_play deco_play_after
leave_test_play deco_play_after

crop deco_editor_before $BX $BY
crop deco_editor_after $BX $BY
crop deco_play_before $((BX + 24)) $((BY + 24))
crop deco_play_after $((BX + 24)) $((BY + 24))
python3 - "$E2E_TMP" <<'PY' || fail "the decoration is not where the editor showed it"
import sys
def centre(before, after):
    a = open(f"{sys.argv[1]}/{before}.rgb", "rb").read()
    b = open(f"{sys.argv[1]}/{after}.rgb", "rb").read()
    xs = ys = n = 0
    for i in range(0, len(a), 3):
        if sum(abs(a[i + k] - b[i + k]) for k in range(3)) > 60:
            p = i // 3
            xs += p % 160; ys += p // 160; n += 1
    assert n > 200, f"{after}: only {n} pixels changed"
    return xs / n, ys / n, n
ex, ey, en = centre("deco_editor_before", "deco_editor_after")
px, py, pn = centre("deco_play_before", "deco_play_after")
print(f"editor: centre {ex:.1f},{ey:.1f} of {en} pixels; play: {px:.1f},{py:.1f} of {pn}")
assert abs(ex - px) <= 2 and abs(ey - py) <= 2, "centres differ"
assert abs(ex - 80) <= 12 and abs(ey - 80) <= 12, "not under the pointer"
PY

# An unsaved change, then Escape: the question. Escape answers Cancel.
key p
press_at 400 300
park
key Escape
for _ in $(seq 50); do other_window >/dev/null && break; sleep 0.1; done
other_window >/dev/null || fail "leaving with a change asked nothing"
shot deco_question
key Escape
for _ in $(seq 50); do other_window >/dev/null || break; sleep 0.1; done
other_window >/dev/null && fail "Cancel left the question open"
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended after Cancel"
# Still in the editor: Escape asks again. Discard leaves for the main menu.
key Escape
for _ in $(seq 50); do other_window >/dev/null && break; sleep 0.1; done
other_window >/dev/null || fail "the editor did not stay after Cancel"
key alt+d
wait_no_other_window 10 || fail "Discard left the question open"
wait_same deco_main_menu deco_menu_after_discard 10
key Escape                 # the main menu: quit
wait_exit 30
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"

python3 - "$E2E_BUILD_ORIGINAL/Resources/levels.dat" "$USER_LEVELS" $BX $BY <<'PY' || fail "the saved levels are not what the editor saved"
import struct, sys
def decorations(path):
    data = open(path, 'rb').read()
    pos = 2 + 255
    n = struct.unpack_from('>4H', data, pos)[3]
    return [struct.unpack_from('>3H', data, pos + 8 + 6 * k) for k in range(n)]
def units(p):
    return min(range(max(0, p * 5 // 6 - 2), p * 5 // 6 + 3), key=lambda u: (abs(int(24 + 1.2 * u) - 24 - p), u))
before, after = decorations(sys.argv[1]), decorations(sys.argv[2])
bx, by = int(sys.argv[3]), int(sys.argv[4])
assert after == before + [(1, units(bx), units(by))], (before, after)
print("saved: the placed decoration; the discarded one is not in the file")
PY
echo "editor decoration shows in test play where it was put; Cancel stays, Discard leaves unsaved"
