# tests/e2e/packages.sh -- the two Debian packages of `make package`: built
# by CPack from the build, ferrowick for this architecture and
# ferrowick-data for all; lintian (where installed) reports no error and no
# warning on either; unpacked side by side into a scratch root they share no
# file, each carries its copyright and changelog, the manual page is
# compressed, the program is hardened, and the program of the root finds the
# data of the root and reaches the main menu.
source "$2/tests/e2e/lib.sh"
source "$2/tests/e2e/window_helpers.bash"

version=$(sed -n 's/^project(Ferrowick VERSION \([0-9.]*\).*/\1/p' "$E2E_SOURCE/CMakeLists.txt")
out=$E2E_TMP/packages
(cd "$E2E_BUILD" && cpack -G DEB -B "$out" >"$E2E_TMP/cpack.log" 2>&1) || fail "cpack failed: $(tail -5 "$E2E_TMP/cpack.log")"
program=$out/ferrowick_${version}_amd64.deb
data=$out/ferrowick-data_${version}_all.deb
[ -f "$program" ] || program=$(ls "$out"/ferrowick_"$version"_*.deb)
[ -f "$program" ] && [ -f "$data" ] || fail "the packages are not there: $(ls "$out")"

field() { dpkg-deb -f "$1" "$2"; }
[ "$(field "$data" Architecture)" = all ] || fail "ferrowick-data is not for all architectures"
[ "$(field "$program" Architecture)" != all ] || fail "ferrowick is for all architectures"
for deb in "$program" "$data"; do
  [ "$(field "$deb" Section)" = games ] || fail "$deb is not in games"
done
field "$program" Depends | grep -q "ferrowick-data (= $version)" || fail "ferrowick does not depend on its data"
field "$program" Depends | grep -q "libsdl1.2debian" || fail "ferrowick does not depend on its libraries"
[ "$(field "$program" Recommends)" = qt6-wayland ] || fail "ferrowick does not recommend qt6-wayland"

if command -v lintian >/dev/null; then
  lintian --no-tag-display-limit "$program" "$data" >"$E2E_TMP/lintian" 2>&1
  grep -E '^(E|W):' "$E2E_TMP/lintian" && fail "lintian: $(grep -E '^(E|W):' "$E2E_TMP/lintian" | head -5)"
else
  echo "lintian is not installed: the packages are not checked by it"
fi

# Side by side: no file in both, every file where Debian's games go.
dpkg-deb -c "$program" | awk '$1 !~ /^d/ {print $6}' | sort >"$E2E_TMP/program.files"
dpkg-deb -c "$data" | awk '$1 !~ /^d/ {print $6}' | sort >"$E2E_TMP/data.files"
[ -z "$(comm -12 "$E2E_TMP/program.files" "$E2E_TMP/data.files")" ] \
  || fail "both packages hold: $(comm -12 "$E2E_TMP/program.files" "$E2E_TMP/data.files" | head -3)"
grep -qx './usr/games/ferrowick' "$E2E_TMP/program.files" || fail "the program is not in /usr/games"
grep -q '^./usr/bin/' "$E2E_TMP/program.files" && fail "a program in /usr/bin"
grep -v '^./usr/share/doc/' "$E2E_TMP/data.files" | grep -qv '^./usr/share/games/ferrowick/' \
  && fail "ferrowick-data holds more than the data: $(grep -v '^./usr/share/\(doc\|games/ferrowick\)/' "$E2E_TMP/data.files" | head -3)"
root=$E2E_TMP/root
dpkg-deb -x "$program" "$root"
dpkg-deb -x "$data" "$root"
for package in ferrowick ferrowick-data; do
  grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$root/usr/share/doc/$package/copyright" || fail "$package has no machine-readable copyright"
  gzip -dc "$root/usr/share/doc/$package/changelog.gz" | head -1 | grep -q "^ferrowick ($version)" \
    || fail "$package has no changelog of $version"
done
gzip -t "$root/usr/share/man/man6/ferrowick.6.gz" || fail "the manual page is not compressed"
[ -f "$root/usr/share/games/ferrowick/levels.dat" ] || fail "no levels in the data"
# Hardened: read-only relocations bound at start, fortified calls.
readelf -d "$root/usr/games/ferrowick" | grep -q 'BIND_NOW\|FLAGS.*NOW' || fail "the program is not linked with -z now"
readelf -lW "$root/usr/games/ferrowick" | grep -q GNU_RELRO || fail "the program has no read-only relocations"
readelf -sW --dyn-syms "$root/usr/games/ferrowick" | grep -q '__[a-z_]*_chk' || fail "the program has no fortified calls"

write_prefs 0 0 1024 768
start_xvfb 1280x1024x24
(cd "$E2E_TMP" && QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy XDG_DATA_DIRS=/nonexistent \
   exec "$root/usr/games/ferrowick" >"$E2E_TMP/game.log" 2>&1) &
GAME_PID=$!
wait_window 60
wait_picture package_movie 60
key Escape
wait_still package_main_menu 30
key Escape
wait_exit 30
[ "$GAME_STATUS" -eq 0 ] || fail "the unpacked game ended with $GAME_STATUS: $(cat "$E2E_TMP/game.log")"
echo "ferrowick and ferrowick-data $version unpack side by side and play"
