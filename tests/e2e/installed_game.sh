# tests/e2e/installed_game.sh -- the game as a player installs it: the build
# installed with DESTDIR into a temporary root and with --prefix into another
# folder; the installed game started from an unrelated working folder
# finds its data beside its own binary, reaches the main menu, saves a
# screenshot in the pictures folder, and writes nothing under its prefix;
# --version, --help and a refused option; the desktop entry, the metadata
# (its words in every language, its controls) and the manual page pass their
# validators where these are installed.
source "$2/tests/e2e/lib.sh"
source "$2/tests/e2e/window_helpers.bash"

version=$(sed -n 's/^project(Ferrowick VERSION \([0-9.]*\).*/\1/p' "$E2E_SOURCE/CMakeLists.txt")
[ -n "$version" ] || fail "no project version in CMakeLists.txt"

# Installed twice: into a staging root (DESTDIR, as packagers do) and
# straight into a prefix.
stage=$E2E_TMP/stage
DESTDIR=$stage cmake --install "$E2E_BUILD" --prefix /opt/ferrowick >"$E2E_TMP/install.log" 2>&1 \
  || fail "install with DESTDIR failed: $(tail -5 "$E2E_TMP/install.log")"
prefix=$E2E_TMP/prefix
cmake --install "$E2E_BUILD" --prefix "$prefix" >"$E2E_TMP/install2.log" 2>&1 \
  || fail "install with --prefix failed: $(tail -5 "$E2E_TMP/install2.log")"
for root in "$stage/opt/ferrowick" "$prefix"; do
  for f in games/ferrowick share/games/ferrowick/sprites.dat share/games/ferrowick/language.dat \
           share/games/ferrowick/levels.dat share/games/ferrowick/Sounds/clic.wav \
           share/games/ferrowick/movies/railway.mov share/games/ferrowick/ferrowick-manual.pdf \
           share/games/ferrowick/replays/attract.fwreplay \
           share/applications/ferrowick.desktop share/metainfo/com.pellanor.Ferrowick.metainfo.xml \
           share/man/man6/ferrowick.6.gz share/doc/ferrowick/LICENSE share/doc/ferrowick/copyright \
           share/doc/ferrowick/changelog.gz share/doc/ferrowick-data/copyright; do
    [ -e "$root/$f" ] || fail "not installed: $root/$f"
  done
  for size in 16 24 32 48 64 128 256 512; do
    icon=$root/share/icons/hicolor/${size}x${size}/apps/ferrowick.png
    [ -e "$icon" ] || fail "no $size px icon"
    file "$icon" | grep -q "PNG image data, $size x $size" || fail "$icon is not $size by $size"
  done
done
# The build tree is no part of the installed one.
[ -e "$stage/opt/ferrowick/games/Resources" ] && fail "Resources installed beside the binary"
[ -e "$stage/opt/ferrowick/share/ferrowick" ] && fail "data installed where the player's files go"

game=$stage/opt/ferrowick/games/ferrowick
"$game" --version >"$E2E_TMP/version" 2>&1 || fail "--version failed"
[ "$(cat "$E2E_TMP/version")" = "ferrowick $version" ] || fail "--version said: $(cat "$E2E_TMP/version")"
env -u DISPLAY "$game" --verify-replay "$stage/opt/ferrowick/share/games/ferrowick/replays/attract.fwreplay" \
  >"$E2E_TMP/attract" 2>&1 || fail "the installed attract recording does not verify: $(cat "$E2E_TMP/attract")"
"$game" --help >"$E2E_TMP/help" 2>&1 || fail "--help failed"
for option in --help --version --windowed --fullscreen; do
  grep -q -- "$option" "$E2E_TMP/help" || fail "--help does not list $option"
done
status=0
"$game" --no-such-option >"$E2E_TMP/refused" 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "an unknown option gave status $status"
[ "$(wc -l <"$E2E_TMP/refused")" -eq 1 ] || fail "an unknown option said: $(cat "$E2E_TMP/refused")"
grep -q "no-such-option" "$E2E_TMP/refused" || fail "the refusal does not name the option"

# The menu entry's comment and the software centre's summary in each of the
# game's languages besides English, and every control the game takes.
entry=$stage/opt/ferrowick/share/applications/ferrowick.desktop
metainfo=$stage/opt/ferrowick/share/metainfo/com.pellanor.Ferrowick.metainfo.xml
[ "$(grep -c '^Comment\[' "$entry")" -eq 18 ] || fail "the desktop entry's comment is not in the 19 languages"
[ "$(grep -c '<summary xml:lang=' "$metainfo")" -eq 18 ] || fail "the metadata's summary is not in the 19 languages"
for control in keyboard pointing gamepad; do
  grep -q "<control>$control</control>" "$metainfo" || fail "the metadata does not name the $control control"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$stage/opt/ferrowick/share/applications/ferrowick.desktop" \
    || fail "desktop-file-validate refused the desktop entry"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$stage/opt/ferrowick/share/metainfo/com.pellanor.Ferrowick.metainfo.xml" \
    >"$E2E_TMP/appstream" 2>&1 || fail "appstreamcli refused the metadata: $(cat "$E2E_TMP/appstream")"
fi
if command -v man >/dev/null; then
  MANWIDTH=80 man -l "$stage/opt/ferrowick/share/man/man6/ferrowick.6.gz" >"$E2E_TMP/man" 2>"$E2E_TMP/man.err" \
    || fail "man -l failed: $(cat "$E2E_TMP/man.err")"
  for section in NAME SYNOPSIS OPTIONS KEYS FILES; do
    grep -q "^$section" "$E2E_TMP/man" || fail "the manual page has no $section"
  done
  grep -q "Ferrowick $version" "$E2E_TMP/man" || fail "the manual page does not carry version $version"
fi

# Everything under the prefix, before and after a session.
listing() { (cd "$stage" && find . -printf '%p %s %T@\n' | sort); }
listing >"$E2E_TMP/before"

# A returning player in a window, started from a folder that has nothing to
# do with the game.
write_prefs 0 0 1024 768
mkdir -p "$E2E_TMP/elsewhere"
start_xvfb 1280x1024x24
(cd "$E2E_TMP/elsewhere" && QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy exec "$game" >"$E2E_TMP/game.log" 2>&1) &
GAME_PID=$!
wait_window 60
# The window carries the painted icons (Qt hands the largest, 128 px, on).
xprop -id "$WINDOW" _NET_WM_ICON 2>/dev/null | grep -q "Icon (128 x 128)" || fail "the window has no icon"
wait_picture installed_movie 60
key Escape                 # the opening movie
wait_picture installed_main_menu 30
key F12
for _ in $(seq 50); do
  ls "$PICTURES"/Ferrowick_*.png >/dev/null 2>&1 && break
  sleep 0.1
done
ls "$PICTURES"/Ferrowick_*.png >/dev/null 2>&1 || fail "F12 saved no picture in $PICTURES"
key Escape                 # the main menu: quit
wait_exit 30
[ "$GAME_STATUS" -eq 0 ] || fail "the installed game ended with $GAME_STATUS: $(cat "$E2E_TMP/game.log")"
check_preferences
grep -q "ferrowick:" "$E2E_TMP/game.log" && fail "the installed game reported: $(grep ferrowick: "$E2E_TMP/game.log")"

# --fullscreen puts the window over the whole screen and keeps the choice
# in the preferences for the next start; --windowed takes it back.
[ "$(pref_field 48 i)" -eq 0 ] || fail "the windowed preferences changed"
(cd "$E2E_TMP/elsewhere" && QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy exec "$game" --fullscreen >"$E2E_TMP/game.log" 2>&1) &
GAME_PID=$!
wait_window 60
wait_picture installed_full_screen 60
xdotool getwindowgeometry "$WINDOW" | grep -q "Geometry: 1280x1024" \
  || fail "--fullscreen did not fill the screen: $(xdotool getwindowgeometry "$WINDOW")"
key Escape                 # the opening movie
wait_picture installed_full_screen_menu 30
key Escape                 # the main menu: quit
wait_exit 30
[ "$GAME_STATUS" -eq 0 ] || fail "the full-screen start ended with $GAME_STATUS"
[ "$(pref_field 48 i)" -eq 1 ] || fail "--fullscreen was not kept in the preferences"
(cd "$E2E_TMP/elsewhere" && QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy exec "$game" --windowed >"$E2E_TMP/game.log" 2>&1) &
GAME_PID=$!
wait_window 60
wait_picture installed_windowed 60
key Escape
wait_picture installed_windowed_menu 30
key Escape
wait_exit 30
[ "$(pref_field 48 i)" -eq 0 ] || fail "--windowed was not kept in the preferences"

listing >"$E2E_TMP/after"
diff "$E2E_TMP/before" "$E2E_TMP/after" >"$E2E_TMP/changes" || fail "written under the prefix: $(head -5 "$E2E_TMP/changes")"
[ -z "$(ls -A "$E2E_TMP/elsewhere")" ] || fail "written in the working folder: $(ls -A "$E2E_TMP/elsewhere")"
echo "installed game ran from its prefix, version $version"
