# tests/tools/generators_repeat_exactly.sh -- the sprite and level generators
# give the same bytes on every run: a fresh run is compared file by file with
# the build's own run of the same programs on the same sources (made in
# another process, at another time, with other work beside it), or with a
# second fresh run where the build made no resources.
set -eu
build=$1 source=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
generate() {
  "$build/tools/art/gen_sprites" "$source/assets" "$1" >/dev/null 2>&1
  "$build/tools/levels/level_compiler" compile "$source/assets/levels" "$1/levels.dat" >/dev/null
}
generate "$tmp/a"
other=$build/Resources
if [ ! -f "$other/sprites.dat" ] || [ ! -f "$other/levels.dat" ]; then
  other=$tmp/b
  generate "$other"
fi
count=0
for file in "$tmp"/a/*; do
  name=$(basename "$file")
  cmp -s "$file" "$other/$name" || { echo "FAIL: $name differs between two runs"; exit 1; }
  count=$((count + 1))
done
[ "$count" -ge 22 ] || { echo "FAIL: only $count files generated"; exit 1; }
echo "$count generated files identical on two runs"
