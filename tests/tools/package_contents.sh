# tests/tools/package_contents.sh -- when `make package` has built the
# Debian package, its contents and control fields: the game in /usr/bin, its
# resources in /usr/share/ferrowick, the desktop entry, icons, metadata,
# manual page and licence in their places, dependencies from the libraries
# and the fonts. Without a package the check is skipped.
set -u
build=$1
source_dir=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
version=$(sed -n 's/^project(Ferrowick VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
package=$(ls "$build"/ferrowick_"$version"_*.deb 2>/dev/null | head -1)
if [ -z "$package" ]; then
  echo "no package in $build (make package has not run): skipped"
  exit 0
fi
command -v dpkg-deb >/dev/null || { echo "no dpkg-deb: skipped"; exit 0; }
contents=$(dpkg-deb -c "$package") || fail "dpkg-deb -c refused $package"
for f in ./usr/bin/ferrowick ./usr/share/ferrowick/sprites.dat ./usr/share/ferrowick/language.dat \
         ./usr/share/ferrowick/levels.dat ./usr/share/ferrowick/Sounds/menu.mod ./usr/share/ferrowick/movies/railway.mov \
         ./usr/share/applications/ferrowick.desktop ./usr/share/metainfo/com.pellanor.Ferrowick.metainfo.xml \
         ./usr/share/man/man6/ferrowick.6 ./usr/share/doc/ferrowick/LICENSE ./usr/share/mime/packages/ferrowick.xml \
         ./usr/share/icons/hicolor/16x16/apps/ferrowick.png ./usr/share/icons/hicolor/512x512/apps/ferrowick.png; do
  echo "$contents" | grep -q " $f\$" || fail "the package lacks $f"
done
echo "$contents" | grep -q "/Resources" && fail "the package carries a Resources folder"
echo "$contents" | grep -qE " \./usr/share/ferrowick/.*\.tmp" && fail "the package carries a temporary file"
field() { dpkg-deb -f "$package" "$1"; }
[ "$(field Package)" = ferrowick ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "package version $(field Version), project $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture $(field Architecture)"
depends=$(field Depends)
for dep in libsdl1.2debian libsdl-mixer1.2 libqt6widgets6 libavformat fonts-wqy-microhei fonts-noto-core; do
  echo "$depends" | grep -q "$dep" || fail "Depends lacks $dep: $depends"
done
[ -n "$(field Description)" ] || fail "no description"
echo "package $(basename "$package"): $(echo "$contents" | wc -l) entries"
