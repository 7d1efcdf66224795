# tests/soak/close_under_load.sh -- the close check of e2e.window_close_busy
# (the window closed during each screen change and during the movies, on an
# X server kept busy by clients reading the whole screen; every game must
# end within 2 s with status 0), with more games at once and for as many
# rounds as asked. Run by hand, not by `make test`, like the soak:
#
#   bash tests/soak/close_under_load.sh build . [ROUNDS] [GAMES]
#
# ROUNDS rounds of every case (1), GAMES games at a time (3). It prints each
# round's closes, then the rounds passed and the closes' median and worst
# times. A game that does not end gets its threads' stacks written beside
# the shots (gdb) before it is killed.
set -u
[ $# -ge 2 ] || { echo "usage: close_under_load.sh BUILD SOURCE [ROUNDS] [GAMES]" >&2; exit 2; }
rounds=${3:-1}
games=${4:-3}
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

passed=0
for round in $(seq "$rounds"); do
  if CLOSE_GAMES=$games bash "$2/tests/e2e/window_close_busy.sh" "$1" "$2" >"$logs/$round" 2>&1; then
    passed=$((passed + 1))
  fi
  echo "round $round:"
  sed 's/^/  /' "$logs/$round"
done
# A case's line is "NAME MS STATUS" when its close ended the game.
awk 'NF == 3 && $2 ~ /^[0-9]+$/ && $3 == "0" { print $2 }' "$logs"/* | sort -n >"$logs/times"
closes=$(wc -l <"$logs/times")
median=$(awk '{ t[NR] = $1 } END { if (NR) print (NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2) }' "$logs/times")
echo "$passed of $rounds rounds passed, $games games at a time; $closes closes ended their game, median ${median:-none} ms, worst $(tail -1 "$logs/times") ms"
[ "$passed" -eq "$rounds" ]
