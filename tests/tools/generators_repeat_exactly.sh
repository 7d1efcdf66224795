# tests/tools/generators_repeat_exactly.sh -- the sprite and level generators
# give the same bytes on every run: two fresh runs are compared file by file.
set -eu
build=$1 source=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for run in a b; do
  "$build/tools/art/gen_sprites" "$source/assets" "$tmp/$run" >/dev/null 2>&1
  "$build/tools/levels/level_compiler" compile "$source/assets/levels" "$tmp/$run/levels.dat" >/dev/null
done
count=0
for file in "$tmp"/a/*; do
  name=$(basename "$file")
  cmp -s "$file" "$tmp/b/$name" || { echo "FAIL: $name differs between two runs"; exit 1; }
  count=$((count + 1))
done
[ "$count" -ge 22 ] || { echo "FAIL: only $count files generated"; exit 1; }
echo "$count generated files identical on two runs"
