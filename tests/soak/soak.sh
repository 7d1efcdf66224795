#!/usr/bin/env bash
# tests/soak/soak.sh -- drives the real game under a private Xvfb for a
# given time with random input (play, game over, the menus, the editor and
# its dialogs, key chords, F11 and Alt+Enter between the window and full
# screen, F12 screenshots), sampling its memory, CPU, threads and open files
# every 30 s. Run by hand,
# not by `make test`; best on the sanitizer build:
#
#   make build-sanitize && cmake --build build-sanitize --target ferrowick
#   bash tests/soak/soak.sh build-sanitize . 60 soak-report
#
# soak.sh BUILD SOURCE MINUTES [REPORT]: BUILD holds ferrowick and Resources/.
# Fails on a crash, a sanitizer report, a hang (no exit within 5 s of a
# close) or a resident size whose floor (the smallest of five samples) grows
# more than 5 MB past its floor after the warm-up. A quit chosen by the random input ends one session and starts
# the next; each session is judged on its own. REPORT keeps samples.csv,
# the game's output, any crash report and any sanitizer report.
set -u
[ $# -ge 3 ] || { echo "usage: soak.sh BUILD SOURCE MINUTES [REPORT]" >&2; exit 2; }
minutes=$3
report=${4:-$(mktemp -d)}
mkdir -p "$report"
report=$(cd "$report" && pwd)
source "$2/tests/e2e/lib.sh"
source "$2/tests/e2e/window_helpers.bash"

SAMPLE_S=${SOAK_SAMPLE_S:-30}
GROWTH_KB=${SOAK_GROWTH_KB:-5120}
CLOSE_S=${SOAK_CLOSE_S:-5}
total_s=$((minutes * 60))
# The warm-up: half the run, at least one sample, at most 5 minutes (caches,
# the sanitizer's quarantine and every screen's pictures fill up).
warmup_s=$((total_s / 2))
[ "$warmup_s" -lt "$SAMPLE_S" ] && warmup_s=$SAMPLE_S
[ "$warmup_s" -gt 300 ] && warmup_s=300

# Sanitizer reports go to files the soak looks for; a small quarantine
# keeps the resident size a measure of the game rather than of the checker.
export ASAN_OPTIONS="detect_leaks=0:log_path=$report/sanitizer:quarantine_size_mb=8:malloc_context_size=10"
export UBSAN_OPTIONS="print_stacktrace=1:log_path=$report/sanitizer"
# A build with the thread sanitizer (-fsanitize=thread) reports the same
# way, leaving out what it cannot judge inside the uninstrumented Qt.
export TSAN_OPTIONS="log_path=$report/sanitizer:second_deadlock_stack=1:suppressions=$(cd "$2" && pwd)/tests/soak/tsan_suppressions.txt"

private_game_copy   # the editor may save: never over the build's levels.dat
start_xvfb 1280x1024x24
echo "time_s,session,rss_kb,cpu_percent,threads,open_files" >"$report/samples.csv"

sessions=0 steps=0 failures=""
note_failure() { failures="$failures$1; "; echo "FAIL: $1" >&2; }

# begin_session: a returning player's start (language chosen, windowed).
begin_session() {
  sessions=$((sessions + 1))
  write_prefs 0 0 1024 768
  start_game
  wait_window 120
  wait_picture "soak_start_$sessions" 120
  # Every start plays the opening movie: skip it and remember the menu.
  sleep 1; xdotool key Escape; sleep 2
  shot soak_menu
  session_start=$SECONDS baseline_kb="" peak_kb=0 last_ticks="" last_time="" window="" after_warmup=0
}

# in_main_menu: the screen shows the main menu (its selector may differ).
in_main_menu() {
  local d
  shot soak_now
  d=$(compare -metric RMSE "$E2E_SHOTS/soak_menu.png" "$E2E_SHOTS/soak_now.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/')
  awk "BEGIN{exit !($d < 0.06)}"
}

proc_field() { awk -v k="$2:" '$1 == k {print $2}' "/proc/$1/status" 2>/dev/null; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null; }

sample() {
  local rss threads files ticks now cpu=0 hz
  rss=$(proc_field "$GAME_PID" VmRSS) threads=$(proc_field "$GAME_PID" Threads)
  files=$(ls "/proc/$GAME_PID/fd" 2>/dev/null | wc -l)
  ticks=$(cpu_ticks "$GAME_PID") now=$SECONDS hz=$(getconf CLK_TCK)
  [ -n "$rss" ] || return 0
  if [ -n "$last_ticks" ] && [ "$now" -gt "$last_time" ]; then
    cpu=$(( (ticks - last_ticks) * 100 / hz / (now - last_time) ))
  fi
  last_ticks=$ticks last_time=$now
  echo "$now,$sessions,$rss,$cpu,$threads,$files" >>"$report/samples.csv"
  # A movie or a screen's pictures add several MB while they show, so one
  # sample says little: a leak raises the floor, the smallest of the last
  # five samples, above the floor of the first five after the warm-up.
  if [ $((now - session_start)) -ge "$warmup_s" ]; then
    window="$window $rss"
    window=$(echo $window | tr ' ' '\n' | tail -5 | tr '\n' ' ')
    local floor; floor=$(echo $window | tr ' ' '\n' | sort -n | head -1)
    after_warmup=$((after_warmup + 1))
    if [ "$after_warmup" -le 5 ]; then
      baseline_kb=$floor
    elif [ $((floor - baseline_kb)) -gt "$GROWTH_KB" ]; then
      note_failure "session $sessions: its floor grew from $baseline_kb to $floor kB after its warm-up"
    fi
  fi
  [ "$rss" -gt "$peak_kb" ] && peak_kb=$rss
  return 0
}

keys=(Up Down Left Right Up Down Left Right Return Return Escape space BackSpace Tab
      Insert Delete Page_Up Page_Down Home End a e n r t w y 1 2 dollar)
# Chords and the keys the window itself answers: the editor from the main
# menu (Ctrl+E), its undo and redo, the window form, a screenshot, a new game.
chords=(ctrl+e ctrl+e ctrl+e ctrl+z ctrl+y ctrl+shift+z ctrl+z F11 alt+Return F12 F12 ctrl+n)
# The editor's tools by place (A Z E R T Y) and its level keys.
editor_keys=(a z e r t y Left Right Up Down Page_Up Page_Down Insert Delete dollar)
random_input() {
  local r=$((RANDOM % 100)) k x y
  # A dialog of the window (the editor's Save, Discard or Cancel, a failed
  # save, the quit question, a menu) is answered as a player would.
  if other_window >/dev/null 2>&1; then
    k=(Return Escape Tab Return)
    xdotool key "${k[$((RANDOM % 4))]}" 2>/dev/null
    steps=$((steps + 1))
    sleep 0.3
    return 0
  fi
  view_origin 2>/dev/null || return 0
  if [ "$r" -lt 8 ]; then
    xdotool key "${chords[$((RANDOM % ${#chords[@]}))]}" 2>/dev/null
  elif [ "$r" -lt 18 ]; then
    # In the editor: a tool, then a press or a stroke over the board; in
    # the other screens the same keys and clicks are just more input.
    xdotool key "${editor_keys[$((RANDOM % ${#editor_keys[@]}))]}" 2>/dev/null
    x=$((VIEW_X + RANDOM % (VIEW_W * 816 / 1024))) y=$((VIEW_Y + RANDOM % (VIEW_H * 720 / 768)))
    xdotool mousemove "$x" "$y" mousedown 1 2>/dev/null
    for _ in $(seq $((RANDOM % 4))); do
      xdotool mousemove $((x + RANDOM % 97 - 48)) $((y + RANDOM % 97 - 48)) 2>/dev/null
      sleep 0.05
    done
    xdotool mouseup 1 2>/dev/null
  elif [ "$r" -lt 50 ]; then
    # An arrow held long enough for the play loop, which reads keys once a frame.
    k=${keys[$((RANDOM % 4))]}
    xdotool keydown "$k" 2>/dev/null; sleep 0.15; xdotool keyup "$k" 2>/dev/null
  elif [ "$r" -lt 87 ]; then
    k=${keys[$((RANDOM % ${#keys[@]}))]}
    # Escape, or Return on its last item, quits from the main menu: there
    # the soak goes down to play, the scores, the options or the credits.
    if { [ "$k" = Escape ] || [ "$k" = Return ]; } && in_main_menu; then
      for _ in $(seq $((RANDOM % 4))); do xdotool key Down; sleep 0.1; done
      k=Return
    fi
    xdotool key "$k" 2>/dev/null
  else
    xdotool mousemove $((VIEW_X + RANDOM % VIEW_W)) $((VIEW_Y + RANDOM % VIEW_H)) click 1 2>/dev/null
  fi
  steps=$((steps + 1))
  sleep 0.$((1 + RANDOM % 3))
}

# close_and_wait: the window manager's close, answered by an exit in time;
# a question it asks (the editor's Save, Discard or Cancel) is answered with
# its default button, and the time counts from that answer.
close_and_wait() {
  local waited=0 answers=0
  close_window "$WINDOW" 2>/dev/null
  while [ "$waited" -lt $((CLOSE_S * 10)) ]; do
    kill -0 "$GAME_PID" 2>/dev/null || break
    if [ "$answers" -lt 5 ] && other_window >/dev/null 2>&1; then
      xdotool key Return 2>/dev/null
      answers=$((answers + 1)) waited=0
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
  if kill -0 "$GAME_PID" 2>/dev/null; then
    note_failure "no exit within $CLOSE_S s of a close (session $sessions)"
    kill -ABRT "$GAME_PID" 2>/dev/null; sleep 2; kill -9 "$GAME_PID" 2>/dev/null
  fi
  wait "$GAME_PID" 2>/dev/null; GAME_STATUS=$?; GAME_PID=""
}

# keep_session_output: the session's output and any crash report it left
# (the private folders go with the run).
keep_session_output() {
  cp "$E2E_TMP/game.log" "$report/game_$sessions.log"
  local crash
  for crash in "${XDG_STATE_HOME:-$HOME/.local/state}"/ferrowick/crash-*.txt; do
    [ -f "$crash" ] && mv "$crash" "$report/session_${sessions}_$(basename "$crash")"
  done
  return 0
}

begin_session
start=$SECONDS next_sample=$SECONDS
while [ $((SECONDS - start)) -lt "$total_s" ]; do
  if [ "$SECONDS" -ge "$next_sample" ]; then sample; next_sample=$((next_sample + SAMPLE_S)); fi
  if ! kill -0 "$GAME_PID" 2>/dev/null; then
    wait "$GAME_PID"; GAME_STATUS=$?; GAME_PID=""
    keep_session_output
    if [ "$GAME_STATUS" -ne 0 ]; then note_failure "session $sessions ended with status $GAME_STATUS"; break; fi
    echo "session $sessions quit by the input after $((SECONDS - session_start)) s, peak $peak_kb kB"
    begin_session
    continue
  fi
  random_input
done
if [ -n "$GAME_PID" ]; then
  sample
  close_and_wait
  keep_session_output
  [ "$GAME_STATUS" -eq 0 ] || note_failure "status $GAME_STATUS after the final close"
fi
if ls "$report"/sanitizer* >/dev/null 2>&1; then note_failure "sanitizer reports: $(ls "$report"/sanitizer* | xargs -n1 basename | tr '\n' ' ')"; fi

awk -F, 'NR > 1 { if (min == "" || $3 < min) min = $3; if ($3 > max) max = $3; cpu += $4; n++;
           if ($5 > threads) threads = $5; if ($6 > files) files = $6 }
         END { printf "samples %d, resident %d to %d kB, mean CPU %d%%, threads at most %d, open files at most %d\n",
               n, min, max, n ? cpu / n : 0, threads, files }' "$report/samples.csv"
echo "$minutes min, $sessions sessions, $steps random inputs, warm-up $warmup_s s; report in $report"
[ -z "$failures" ] || { echo "soak failed: $failures"; exit 1; }
echo "soak passed"
