# tests/e2e/player_files.sh -- the real program and the player's own files:
# one game per preferences file however its folder is reached, another
# user's game beside it, a planted link where the lock goes, the lock and
# the socket gone at the end and nothing in the shared temporary folder; an
# unreadable preferences file said, shown in a box and never saved over; a
# named pipe for an icon; SDL_VIDEODRIVER from the environment ignored; the
# display lost with a change not yet saved, in the menus and in the editor;
# data files of zeros.
source "$2/tests/e2e/lib.sh"
source "$2/tests/e2e/window_helpers.bash"

LOCK_FILE=$PREF_FILE.lock
# The shared temporary folder the game is told of: it must stay empty.
export TMPDIR=$E2E_TMP/shared-tmp
mkdir -p "$TMPDIR"
export XDG_RUNTIME_DIR=$E2E_TMP/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# second_start ENV...: a start beside the running game, with its own
# environment; sets SECOND_STATUS and SECOND_SAID.
second_start() {
  SECOND_SAID=$(cd "$E2E_TMP" && env "$@" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy timeout 30 \
                  "$E2E_BUILD/ferrowick" 2>&1 >/dev/null)
  SECOND_STATUS=$?
}

write_prefs 0 0 1024 768
start_xvfb 1280x1024x24
# A driver of SDL's own would open a second window: the environment's is
# not taken.
export SDL_VIDEODRIVER=x11
start_game
unset SDL_VIDEODRIVER
wait_window 60
wait_picture files_opening 90
key space   # past the opening movie
wait_still files_menu 30
[ "$(top_windows --pid "$GAME_PID" | wc -l)" -eq 1 ] || fail "SDL_VIDEODRIVER=x11 opened a second window"
[ -f "$LOCK_FILE" ] || fail "no lock beside the preferences"
sockets=$(find "$XDG_RUNTIME_DIR" -type s | wc -l)
[ "$sockets" -eq 1 ] || fail "$sockets sockets in the runtime folder"

# The same file through a linked folder, with a trailing slash, under
# another user name and another temporary folder: each is a second game.
ln -s "$XDG_CONFIG_HOME" "$E2E_TMP/linked-config"
for spelling in "$E2E_TMP/linked-config" "$XDG_CONFIG_HOME/" "$E2E_TMP/./config//"; do
  second_start XDG_CONFIG_HOME="$spelling" USER=root TMPDIR="$E2E_TMP"
  [ "$SECOND_STATUS" -eq 0 ] || fail "a second game through $spelling ended with $SECOND_STATUS: $SECOND_SAID"
done
kill -0 "$GAME_PID" 2>/dev/null || fail "the first game ended"
[ "$(top_windows --class ferrowick | wc -l)" -eq 1 ] || fail "a second game window opened"

# Another user's game on the same display, with a home of its own, is
# another game: both run.
other=$E2E_TMP/other-user
mkdir -p "$other/home"
chown -R 65534:65534 "$other"
chmod 711 "$E2E_TMP"
(cd "$other" && exec setpriv --reuid=65534 --regid=65534 --clear-groups \
   env -u XDG_RUNTIME_DIR HOME="$other/home" XDG_CONFIG_HOME="$other/home/.config" \
   XDG_DATA_HOME="$other/home/.local/share" TMPDIR="$TMPDIR" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
   "$E2E_BUILD/ferrowick" >"$E2E_TMP/other.log" 2>&1) &
other_pid=$!
for _ in $(seq 300); do
  [ "$(top_windows --class ferrowick | wc -l)" -eq 2 ] && break
  kill -0 "$other_pid" 2>/dev/null || fail "another user's game ended: $(cat "$E2E_TMP/other.log")"
  sleep 0.2
done
[ "$(top_windows --class ferrowick | wc -l)" -eq 2 ] || fail "another user's game showed no window"
[ -d "$other/home/.config/ferrowick-runtime" ] || fail "without a runtime folder the socket has no private folder"
[ "$(stat -c %a "$other/home/.config/ferrowick-runtime")" = 700 ] || fail "the private folder is open to others"
kill -TERM "$other_pid"
wait "$other_pid"

key Escape   # the main menu quits
wait_exit 20
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"
[ -e "$LOCK_FILE" ] && fail "the lock is still there after the end"
[ "$(find "$XDG_RUNTIME_DIR" -mindepth 1 | wc -l)" -eq 0 ] || fail "the socket is still there after the end"
[ "$(find "$TMPDIR" -mindepth 1 | wc -l)" -eq 0 ] || fail "the game left files in the shared temporary folder"

# A link planted where the lock goes: one line naming it, the game does not
# start, and nothing is made where the link points.
ln -s "$E2E_TMP/pointed-at" "$LOCK_FILE"
second_start
[ "$SECOND_STATUS" -eq 255 ] || fail "a planted lock link: status $SECOND_STATUS: $SECOND_SAID"
[ "$(printf '%s\n' "$SECOND_SAID" | wc -l)" -eq 1 ] || fail "a planted lock link: more than one line: $SECOND_SAID"
case "$SECOND_SAID" in *"$LOCK_FILE"*"symbolic link"*) ;; *) fail "a planted lock link: said $SECOND_SAID" ;; esac
[ -e "$E2E_TMP/pointed-at" ] && fail "the lock link was followed"
rm "$LOCK_FILE"

# A named pipe where an icon is looked for: the window still comes, and the
# pipe is named.
private_game_copy
rm "$E2E_BUILD/Resources/icons"
mkdir "$E2E_BUILD/Resources/icons"
for f in "$E2E_BUILD_ORIGINAL"/Resources/icons/*; do ln -s "$f" "$E2E_BUILD/Resources/icons/"; done
rm "$E2E_BUILD/Resources/icons/ferrowick-48.png"
mkfifo "$E2E_BUILD/Resources/icons/ferrowick-48.png"

# The display lost with a change made since the last save point (F11 keeps
# the new window form in the preferences): the game ends, and the change is
# on disk.
write_prefs 0 0 1024 768
start_game
wait_window 20   # a blocking open of the pipe never got this far
wait_picture lost_opening 90
key space
wait_still lost_menu 30
grep -q "icons/ferrowick-48.png refused (not a regular file)" "$E2E_TMP/game.log" ||
  fail "the icon pipe was not named: $(cat "$E2E_TMP/game.log")"
key F11
for _ in $(seq 50); do
  [ "$(xdotool getwindowgeometry "$WINDOW" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')" -eq 1280 ] && break
  sleep 0.1
done
[ "$(pref_field fullScreen)" -eq 0 ] || fail "F11 wrote the preferences at once: no unsaved change to lose"
kill "$XVFB_PID"
XVFB_PID=""
wait_exit 20
[ "$GAME_STATUS" -eq 1 ] || fail "the lost display ended the game with $GAME_STATUS"
[ "$(pref_field fullScreen)" -eq 1 ] || fail "the change made before the display was lost is gone"
[ -e "$LOCK_FILE" ] && fail "the lock outlived the lost display"
echo "lost display: status 1, the window form kept, the lock removed"

# The display lost in the editor with an edit not saved: the edit is in the
# recovery file, the levels file untouched.
RECOVERY=$XDG_DATA_HOME/ferrowick/levels.recovery.dat
write_prefs 0 0 1024 768
start_xvfb 1280x1024x24
start_game
wait_window 60
wait_picture editor_lost_opening 90
key Escape
wait_still editor_lost_menu 30
view_origin
xdotool keydown 37 key e keyup 37   # the left Ctrl and E
wait_changed editor_lost_menu editor_lost_editor 10
wait_still editor_lost_editor 10
key z   # the wagon tool, on a cell of level 1's track
game_point $((4 * 48 + 24)) $((2 * 48 + 24))
xdotool mousedown 1; sleep 0.15; xdotool mouseup 1; sleep 0.3
wait_changed editor_lost_editor editor_lost_edited 10 0.001
kill "$XVFB_PID"
XVFB_PID=""
wait_exit 20
[ "$GAME_STATUS" -eq 1 ] || fail "the display lost in the editor ended the game with $GAME_STATUS"
[ -f "$RECOVERY" ] || fail "the unsaved edit was not kept in $RECOVERY: $(cat "$E2E_TMP/game.log")"
[ "$(od -An -tu1 -j$((2 + 2 * 17 + 4)) -N1 "$RECOVERY" | tr -d ' ')" -eq 2 ] ||
  fail "the recovery file does not hold the new wagon"
[ -e "$USER_LEVELS" ] && fail "the unsaved edit went into the levels file"
rm -f "$RECOVERY"
echo "lost display in the editor: status 1, the edit kept in the recovery file"

# A preferences file its player cannot read: said in one line with its path
# and reason, shown in a box over the window, and still there, unreadable
# and whole, after the game. Run as another user: the superuser reads it.
start_xvfb 1280x1024x24
player=$E2E_TMP/unreadable
mkdir -p "$player/home/.config"
head -c 752 /dev/zero | tr '\0' 'x' >"$player/home/.config/com.pellanor.Ferrowick.pref"
chown -R 65534:65534 "$player"
chmod 000 "$player/home/.config/com.pellanor.Ferrowick.pref"
(cd "$player" && exec setpriv --reuid=65534 --regid=65534 --clear-groups \
   env -u XDG_RUNTIME_DIR HOME="$player/home" XDG_CONFIG_HOME="$player/home/.config" \
   XDG_DATA_HOME="$player/home/.local/share" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
   "$E2E_BUILD_ORIGINAL/ferrowick" >"$E2E_TMP/game.log" 2>&1) &
GAME_PID=$!
wait_window 60
WINDOW=$(top_windows --class ferrowick | head -1)
wait_other_window 30 || fail "no box about the unreadable preferences"
sleep 0.5
shot unreadable_box
said=$(grep -c "com.pellanor.Ferrowick.pref cannot be used (Permission denied)" "$E2E_TMP/game.log")
[ "$said" -eq 1 ] || fail "the unreadable file was said $said times: $(cat "$E2E_TMP/game.log")"
key Return   # the box's Ok
wait_no_other_window 10 || fail "the box stayed"
kill -TERM "$GAME_PID"
wait_exit 20
[ "$GAME_STATUS" -eq 0 ] || fail "status $GAME_STATUS after SIGTERM"
[ "$(stat -c %a "$player/home/.config/com.pellanor.Ferrowick.pref")" = 0 ] || fail "the unreadable file's mode changed"
[ "$(tr -d 'x' <"$player/home/.config/com.pellanor.Ferrowick.pref" | wc -c)" -eq 0 ] ||
  fail "the unreadable file was saved over"
# Data files of zeros of their right size: each is refused in one line that
# names it, and the start ends with status 255; the player's own levels of
# zeros are said and the shipped ones played.
write_prefs 0 0 1024 768
for name in sprites.dat levels.dat lang_en.dat language.dat; do
  size=$(stat -L -c %s "$E2E_BUILD_ORIGINAL/Resources/$name")
  rm "$E2E_BUILD/Resources/$name"
  truncate -s "$size" "$E2E_BUILD/Resources/$name"
  second_start
  [ "$SECOND_STATUS" -eq 255 ] || fail "$name of zeros: status $SECOND_STATUS: $SECOND_SAID"
  refusal=$(printf '%s\n' "$SECOND_SAID" | grep -c "ferrowick: $name refused (")
  [ "$refusal" -eq 1 ] || fail "$name of zeros was not refused in one line: $SECOND_SAID"
  rm "$E2E_BUILD/Resources/$name"
  ln -s "$E2E_BUILD_ORIGINAL/Resources/$name" "$E2E_BUILD/Resources/$name"
done
mkdir -p "$(dirname "$USER_LEVELS")"
truncate -s "$(stat -L -c %s "$E2E_BUILD_ORIGINAL/Resources/levels.dat")" "$USER_LEVELS"
start_game
wait_window 60
wait_picture zero_levels_opening 90
grep -q "$USER_LEVELS refused (no levels); the shipped levels are used" "$E2E_TMP/game.log" ||
  fail "the player's levels of zeros were not said: $(cat "$E2E_TMP/game.log")"
kill -TERM "$GAME_PID"
wait_exit 20
[ "$(tr -d '\0' <"$USER_LEVELS" | wc -c)" -eq 0 ] || fail "the player's levels file was changed"

echo "PASS: one game per file, the lock and socket removed, refusals said, the lost display saved"
