#!/usr/bin/env bash
# fuzz/run.sh -- runs every fuzz target of a fuzz tree for a while, a few
# at a time, each growing its own corpus from the seeds cut from the
# generated files. Crashing inputs land in FUZZ_BUILD/findings/<target>/;
# keep each one in fuzz/regressions/<target>/ once it is fixed, where
# `make test` replays it.
#
# run.sh FUZZ_BUILD RESOURCES SECONDS PARALLEL [TARGET...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd) resources=$2 seconds=$3 parallel=$4
shift 4
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$here"/*_fuzz.cpp; do n=$(basename "$f" .cpp); targets+=("${n%_fuzz}"); done
fi

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export QT_QPA_PLATFORM=offscreen SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

seeds=$build/seeds
rm -rf "$seeds"
"$build/fuzz/seed_corpora" "$resources" "$seeds" >/dev/null
mkdir -p "$seeds/level_text"
cp "$here"/../assets/levels/*.txt "$seeds/level_text/"

run_one() {
  local name=$1 corpus=$build/corpus/$1 findings=$build/findings/$1
  mkdir -p "$corpus" "$findings"
  cp -n "$seeds/$name"/* "$corpus/" 2>/dev/null || true
  [ -d "$here/regressions/$name" ] && cp -n "$here/regressions/$name"/* "$corpus/" 2>/dev/null
  # -max_len keeps the mutations near the seeds' size; the movies are the
  # largest seeds, and slow ones are kept as timeouts.
  "$build/fuzz/fuzz_$name" "$corpus" -max_total_time="$seconds" -max_len=65536 \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/" >"$build/findings/$name.log" 2>&1 || true
  local line
  line=$(grep -E "^#[0-9]+.*(DONE|pulse|NEW|REDUCE)" "$build/findings/$name.log" | tail -1)
  echo "$name: ${line:-no progress line}; findings: $(ls "$findings" | wc -l)"
}

running=0
for name in "${targets[@]}"; do
  run_one "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then wait -n; running=$((running - 1)); fi
done
wait
