#!/bin/bash
# bench/game_memory.sh -- what the real game keeps resident under Xvfb: in
# the idle main menu, after a minute of play with a train of 60 cars, and
# its peak over the run (the kernel's high-water mark), in MB.
# Usage: bench/game_memory.sh BUILD_FOLDER [PLAY_SECONDS]
# With GAME_WRAPPER set (heaptrack -o FILE, say) the game runs under it and
# the figures are the wrapper's process's.
set -u
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/.." && pwd)
build=$(cd "${1:?build folder}" && pwd)
play_seconds=${2:-60}

source "$source_dir/tests/e2e/lib.sh" "$build" "$source_dir"

# status_mb PID FIELD: a field of /proc/PID/status (VmRSS, VmHWM) in MB.
status_mb() { awk -v f="$2:" '$1 == f {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }

# The game itself, not a wrapper's shell: the newest process of that binary.
game_process() {
  local pid
  for _ in $(seq 100); do
    pid=$(pgrep -n -f "^$E2E_BUILD/ferrowick" || true)
    [ -n "$pid" ] && { echo "$pid"; return; }
    sleep 0.1
  done
  fail "no game process"
}

E2E_BUILD=$build
private_game_copy
"$build/tools/levels/level_compiler" compile "$here/levels" "$E2E_BUILD/Resources/levels.dat" >/dev/null \
  || fail "the benchmark level does not compile"
write_prefs 0 0 1024 768
start_xvfb 1280x1024x24
(cd "$E2E_TMP" && QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
   exec ${GAME_WRAPPER:-} "$E2E_BUILD/ferrowick" >"$E2E_TMP/game.log" 2>&1) &
GAME_PID=$!
wait_window 60
pid=$(game_process)
sleep 3
key space   # past the opening movie
sleep 5
menu=$(status_mb "$pid" VmRSS)
key ctrl+n
sleep 2
key space   # past "press any key"
sleep "$play_seconds"
kill -0 "$pid" 2>/dev/null || fail "the game ended while measured"
play=$(status_mb "$pid" VmRSS)
peak=$(status_mb "$pid" VmHWM)
printf 'menu %6.1f MB  play %6.1f MB  peak %6.1f MB\n' "$menu" "$play" "$peak"
kill "$GAME_PID" 2>/dev/null; wait "$GAME_PID" 2>/dev/null; GAME_PID=""
