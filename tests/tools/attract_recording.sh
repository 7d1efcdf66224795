# tests/tools/attract_recording.sh -- the recording shipped for the idle main
# menu, as the build placed it with the data, verifies headless through the
# game's own --verify-replay to the figures it was recorded with.
set -u
build=$(cd "$1" && pwd)
file=$build/Resources/replays/attract.fwreplay
[ -s "$file" ] || { echo "FAIL: no shipped attract recording at Resources/replays/attract.fwreplay"; exit 1; }
line=$(env -u DISPLAY "$build/ferrowick" --verify-replay "$file" 2>"$build/attract_verify.err")
status=$?
echo "$line"
if [ "$status" != 0 ]; then
  echo "FAIL: the shipped attract recording is stale (status $status: $(cat "$build/attract_verify.err")):"
  echo "      run 'make golden' to record it again with today's rules and levels"
  exit 1
fi
echo "$line" | grep -Eq '^score [0-9]+ wagons [0-9]+ steps [0-9]+ hash [0-9a-f]{16}$' ||
  { echo "FAIL: --verify-replay printed '$line'"; exit 1; }
rm -f "$build/attract_verify.err"
