#!/bin/bash
# bench/game_cpu.sh -- what the real game and the X server cost while the
# game runs under Xvfb, in % of one core over a measuring window, for: the
# idle main menu in a 1024x768 window, the idle main menu full screen on a
# 1920x1080 screen, play with a train of 60 cars in the window and full
# screen on a 1920x1080 and a 3840x2160 screen, the level editor, and the
# opening movie full screen at 3840x2160 (measured for at most 7 s, inside
# its 10).
# Usage: bench/game_cpu.sh BUILD_FOLDER [SECONDS] [SCENARIO...]
# Each scenario prints one line: name, game %, X server %, sum.
set -u
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/.." && pwd)
build=$(cd "${1:?build folder}" && pwd)
seconds=${2:-30}
shift $(( $# >= 2 ? 2 : $# ))
scenarios=${*:-menu_window menu_full play_60 editor}

# The end-to-end helpers: a private Xvfb, a private configuration folder.
source "$source_dir/tests/e2e/lib.sh" "$build" "$source_dir"
ticks=$(getconf CLK_TCK)

# cpu_ticks PID: user plus system time of a process so far, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# measure NAME [SECONDS]: samples the game and the X server over the window.
measure() {
  local g0 x0 g1 x1 span=${2:-$seconds}
  g0=$(cpu_ticks "$GAME_PID"); x0=$(cpu_ticks "$XVFB_PID")
  sleep "$span"
  kill -0 "$GAME_PID" 2>/dev/null || fail "$1: the game ended while measured"
  g1=$(cpu_ticks "$GAME_PID"); x1=$(cpu_ticks "$XVFB_PID")
  shot "cpu_$1"
  awk -v n="$1" -v g=$((g1 - g0)) -v x=$((x1 - x0)) -v t="$ticks" -v s="$span" 'BEGIN {
    gp = 100 * g / t / s; xp = 100 * x / t / s
    printf "%-12s game %5.1f %%  X %5.1f %%  sum %5.1f %%\n", n, gp, xp, gp + xp }'
}

stop_run() {
  kill "$GAME_PID" 2>/dev/null; wait "$GAME_PID" 2>/dev/null
  kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null
  GAME_PID=""; XVFB_PID=""
  rm -f "$PREF_FILE"
}

# to_menu: past the opening movie to the idle main menu, pointer parked.
to_menu() {
  wait_window 60
  sleep 3
  key space
  sleep 3
}

# A copy of the game whose levels.dat holds only the long ring of wagons.
sixty_car_game() {
  [ -n "${E2E_BUILD_ORIGINAL:-}" ] && E2E_BUILD=$E2E_TMP/game && return  # made by an earlier scenario
  private_game_copy
  "$build/tools/levels/level_compiler" compile "$here/levels" "$E2E_BUILD/Resources/levels.dat" >/dev/null \
    || fail "the benchmark level does not compile"
}

# start_play: from the menu into play on the ring, once round it so that
# every wagon of it is coupled.
start_play() {
  key ctrl+n
  sleep 2
  key space   # past "press any key"
  sleep 30
}

for scenario in $scenarios; do
  E2E_BUILD=$build
  span=$seconds
  case $scenario in
  menu_window)
    write_prefs 0 0 1024 768; start_xvfb 1280x1024x24; start_game; to_menu ;;
  menu_full)
    write_prefs 0 1 1440 1080; start_xvfb 1920x1080x24; start_game; to_menu ;;
  play_60)
    sixty_car_game
    write_prefs 0 0 1024 768; start_xvfb 1280x1024x24; start_game; to_menu
    key ctrl+n
    sleep 2
    key space   # past "press any key"
    # Once round the ring: every wagon of it is coupled.
    sleep 30 ;;
  play_full)
    sixty_car_game
    write_prefs 0 1 1440 1080; start_xvfb 1920x1080x24; start_game; to_menu; start_play ;;
  play_4k)
    sixty_car_game
    write_prefs 0 1 2880 2160; start_xvfb 3840x2160x24; start_game; to_menu; start_play ;;
  movie_4k)
    write_prefs 0 1 2880 2160; start_xvfb 3840x2160x24; start_game; wait_window 60
    sleep 1
    span=$(( seconds < 7 ? seconds : 7 )) ;;
  editor)
    write_prefs 0 0 1024 768; start_xvfb 1280x1024x24; start_game; to_menu
    xdotool keydown 37 key e keyup 37   # the left Ctrl and E
    sleep 3 ;;
  *) fail "unknown scenario $scenario" ;;
  esac
  measure "$scenario" "$span"
  stop_run
done
