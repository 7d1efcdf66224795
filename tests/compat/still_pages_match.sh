#!/usr/bin/env bash
# tests/compat/still_pages_match.sh DIR -- the still pages' pictures drawn on
# classic SDL and on sdl12-compat (DIR/sdl.txt and DIR/sdl12-compat.txt, one
# hash a page) must be the same, pixel for pixel. On a difference the two
# pictures are in DIR/sdl/ and DIR/sdl12-compat/, with the count of pixels
# that differ.
set -u
dir=$1
for f in sdl sdl12-compat; do
  [ -s "$dir/$f.txt" ] || { echo "FAIL: no pictures from $f ($dir/$f.txt)" >&2; exit 1; }
done
status=0
while read -r page hash; do
  other=$(awk -v p="$page" '$1 == p {print $2}' "$dir/sdl12-compat.txt")
  if [ "$other" != "$hash" ]; then
    pixels=$(compare -metric AE "$dir/sdl/$page.png" "$dir/sdl12-compat/$page.png" null: 2>&1)
    echo "FAIL: $page differs on sdl12-compat ($pixels pixels)" >&2
    status=1
  fi
done <"$dir/sdl.txt"
[ "$(wc -l <"$dir/sdl.txt")" = "$(wc -l <"$dir/sdl12-compat.txt")" ] || { echo "FAIL: not the same pages" >&2; status=1; }
[ $status = 0 ] && echo "still pages: $(wc -l <"$dir/sdl.txt") pictures the same on classic SDL and sdl12-compat"
exit $status
