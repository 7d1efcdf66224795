# tests/tools/package_contents.sh -- when `make package` has built the
# Debian packages, their contents and control fields: the game in
# /usr/games and the desktop entry, icons, metadata and manual page in
# ferrowick; the resources in /usr/share/games/ferrowick in ferrowick-data;
# each with its copyright and changelog; dependencies from the libraries,
# the fonts and the data. Without the packages the check is skipped.
set -u
build=$1
source_dir=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
version=$(sed -n 's/^project(Ferrowick VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
package=$(ls "$build"/ferrowick_"$version"_*.deb 2>/dev/null | head -1)
data=$build/ferrowick-data_${version}_all.deb
if [ -z "$package" ] || [ ! -f "$data" ]; then
  echo "no packages in $build (make package has not run): skipped"
  exit 0
fi
command -v dpkg-deb >/dev/null || { echo "no dpkg-deb: skipped"; exit 0; }
contents=$(dpkg-deb -c "$package") || fail "dpkg-deb -c refused $package"
data_contents=$(dpkg-deb -c "$data") || fail "dpkg-deb -c refused $data"
for f in ./usr/games/ferrowick ./usr/share/applications/ferrowick.desktop \
         ./usr/share/metainfo/com.pellanor.Ferrowick.metainfo.xml ./usr/share/man/man6/ferrowick.6.gz \
         ./usr/share/doc/ferrowick/copyright ./usr/share/doc/ferrowick/changelog.gz ./usr/share/mime/packages/ferrowick.xml \
         ./usr/share/icons/hicolor/16x16/apps/ferrowick.png ./usr/share/icons/hicolor/512x512/apps/ferrowick.png; do
  echo "$contents" | grep -q " $f\$" || fail "ferrowick lacks $f"
done
for f in ./usr/share/games/ferrowick/sprites.dat ./usr/share/games/ferrowick/language.dat \
         ./usr/share/games/ferrowick/levels.dat ./usr/share/games/ferrowick/Sounds/menu.mod \
         ./usr/share/games/ferrowick/movies/railway.mov ./usr/share/games/ferrowick/ferrowick-manual.pdf \
         ./usr/share/games/ferrowick/replays/attract.fwreplay \
         ./usr/share/doc/ferrowick-data/copyright ./usr/share/doc/ferrowick-data/changelog.gz; do
  echo "$data_contents" | grep -q " $f\$" || fail "ferrowick-data lacks $f"
done
echo "$contents$data_contents" | grep -q "/Resources" && fail "a package carries a Resources folder"
echo "$data_contents" | grep -qE "\.tmp[0-9]*$" && fail "ferrowick-data carries a temporary file"
echo "$contents" | grep -q " \./usr/share/games/ferrowick/" && fail "ferrowick carries data"
field() { dpkg-deb -f "$package" "$1"; }
[ "$(field Package)" = ferrowick ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "package version $(field Version), project $version"
[ "$(dpkg-deb -f "$data" Version)" = "$version" ] || fail "data version $(dpkg-deb -f "$data" Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture $(field Architecture)"
depends=$(field Depends)
for dep in libsdl1.2debian libsdl-mixer1.2 libqt6widgets6 libavformat fonts-wqy-microhei fonts-noto-core \
           "ferrowick-data (= $version)"; do
  echo "$depends" | grep -qF "$dep" || fail "Depends lacks $dep: $depends"
done
[ -n "$(field Description)" ] || fail "no description"
echo "packages $(basename "$package") and $(basename "$data"): $(echo "$contents$data_contents" | wc -l) entries"
