#!/bin/bash
# bench/start_time.sh -- start to first picture and to first full picture of
# the real game under a private Xvfb, for a returning player (a language
# chosen, the opening movie first), ROUNDS times; one line a round.
# Usage: bench/start_time.sh BUILD_FOLDER [ROUNDS]
set -u
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/.." && pwd)
build=$(cd "${1:?build folder}" && pwd)
rounds=${2:-3}
source "$source_dir/tests/e2e/lib.sh" "$build" "$source_dir"
start_xvfb 1280x1024x24
for _ in $(seq "$rounds"); do
  write_prefs 0 0 1024 768
  (cd "$E2E_TMP" && QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
     python3 "$here/start_picture.py" 20 "$E2E_BUILD/ferrowick") || fail "no full picture"
done
