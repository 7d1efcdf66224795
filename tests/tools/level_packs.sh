# tests/tools/level_packs.sh -- the level tools of the program on its command
# line, with no display: --check-levels answers a line a level and the exit
# status, a pack exported, imported in another home and exported there again
# is the same file, and a damaged or foreign file is refused with nothing of
# the player's changed.
set -eu
build=$(cd "$1" && pwd)
game=$build/ferrowick
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY
export SDL_AUDIODRIVER=dummy
fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs the game in a home of its own: home NAME ARGS...
home() {
  local name=$1; shift
  mkdir -p "$scratch/$name"
  HOME=$scratch/$name XDG_DATA_HOME=$scratch/$name/data XDG_CONFIG_HOME=$scratch/$name/config "$game" "$@"
}

# The first three shipped levels, and the same with a spur drawn off the
# first level's loop: a wagon at column 7 row 1, a dead end.
python3 - "$build/Resources/levels.dat" "$scratch" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
blocks, at = [], 2
for _ in range(3):
    d = struct.unpack(">H", data[at + 261:at + 263])[0]
    blocks.append(bytearray(data[at:at + 263 + 6 * d]))
    at += 263 + 6 * d
open(sys.argv[2] + "/three.dat", "wb").write(struct.pack(">H", 3) + b"".join(blocks))
spur = bytearray(blocks[0])
spur[1 * 17 + 7] = 2  # a wagon just above the loop's top side, on row 2
open(sys.argv[2] + "/spur.dat", "wb").write(struct.pack(">H", 1) + bytes(spur))
PY

# Checking: one line a level, exit 0 when all can be won.
home a --check-levels "$scratch/three.dat" >"$scratch/lines" || fail "three good levels did not check out"
[ "$(wc -l <"$scratch/lines")" -eq 3 ] || fail "not one line a level: $(cat "$scratch/lines")"
grep -qE '^level 1: ok, par [0-9]+\.[0-9] s, [0-9]+ choices?, completes with no input$' "$scratch/lines" ||
  fail "the first level's line: $(head -1 "$scratch/lines")"
grep -qE '^level 2: ok, par [0-9]+\.[0-9] s, [0-9]+ choices?' "$scratch/lines" || fail "the second level's line"
status=0
home a --check-levels "$scratch/spur.dat" >"$scratch/spur_lines" || status=$?
[ "$status" -eq 1 ] || fail "a level that cannot be won gave status $status"
grep -qx 'level 1: wagon on track at column 7 row 1 is a dead end' "$scratch/spur_lines" ||
  fail "the spur's line: $(cat "$scratch/spur_lines")"
status=0
home a --check-levels "$game" >/dev/null 2>"$scratch/err" || status=$?
[ "$status" -eq 2 ] || fail "a foreign file gave status $status"
grep -q "^ferrowick: $game: " "$scratch/err" || fail "a foreign file's reason: $(cat "$scratch/err")"

# The player's levels, exported, imported in another home, exported there.
mkdir -p "$scratch/a/data/ferrowick"
cp "$scratch/three.dat" "$scratch/a/data/ferrowick/levels.dat"
home a --export-levels "$scratch/one.ferrowick" --title "Three" --author "Tester" >/dev/null ||
  fail "the export failed"
home b --import-levels "$scratch/one.ferrowick" >"$scratch/imported" || fail "the import failed"
grep -q '^imported 3 levels of "Three" by Tester' "$scratch/imported" || fail "the import's line"
home b --export-levels "$scratch/two.ferrowick" >/dev/null || fail "the export of the imported set failed"
cmp -s "$scratch/one.ferrowick" "$scratch/two.ferrowick" || fail "the pack did not come back the same"
home b --check-levels "$scratch/two.ferrowick" >/dev/null || fail "the pack's levels did not check out"

# Damaged: a byte flipped anywhere, a file cut short, a foreign file.
listing() { (cd "$scratch/b" && find . -type f -exec md5sum {} + | sort); }
before=$(listing)
size=$(stat -c %s "$scratch/one.ferrowick")
for at in 0 5 9 40 $((size / 2)) $((size - 1)); do
  cp "$scratch/one.ferrowick" "$scratch/bad.ferrowick"
  python3 -c "import sys; b = bytearray(open(sys.argv[1], 'rb').read()); b[int(sys.argv[2])] ^= 0x20; open(sys.argv[1], 'wb').write(b)" \
    "$scratch/bad.ferrowick" "$at"
  status=0
  home b --import-levels "$scratch/bad.ferrowick" >/dev/null 2>"$scratch/err" || status=$?
  [ "$status" -eq 2 ] || fail "a byte flipped at $at gave status $status"
  [ "$(wc -l <"$scratch/err")" -eq 1 ] && grep -q "^ferrowick: $scratch/bad.ferrowick: " "$scratch/err" ||
    fail "a byte flipped at $at: $(cat "$scratch/err")"
done
head -c $((size - 3)) "$scratch/one.ferrowick" >"$scratch/short.ferrowick"
status=0
home b --import-levels "$scratch/short.ferrowick" >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "a pack cut short gave status $status"
status=0
home b --import-levels "$scratch/three.dat" >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "a levels file taken as a pack gave status $status"
# A damaged pack opened with the game is refused the same way, before any
# window is asked for.
status=0
home b "$scratch/bad.ferrowick" >/dev/null 2>"$scratch/err" || status=$?
[ "$status" -eq 2 ] || fail "a damaged pack opened with the game gave status $status"
grep -q "checksum" "$scratch/err" || fail "a damaged pack opened with the game: $(cat "$scratch/err")"
[ "$(listing)" = "$before" ] || fail "a refused import changed the player's files"
echo "level tools: checks, a round trip and refusals as expected"
