#!/usr/bin/env bash
# tools/fetch-sdl12-compat.sh BUILD -- puts Debian's sdl12-compat (the SDL
# 1.2 interface on SDL2, which today's distributions ship as their SDL 1.2)
# into BUILD/sdl12-compat/, unpacked from its package, so the tests can run
# the game on it a second time through LD_LIBRARY_PATH. No system package is
# replaced: the package conflicts with the SDL 1.2 headers the build uses,
# and the machine's other programs keep their own library.
set -euo pipefail
build=$(cd "${1:?usage: fetch-sdl12-compat.sh BUILD}" && pwd)
dest=$build/sdl12-compat
lib=$dest/lib/libSDL-1.2.so.0
[ -e "$lib" ] && exit 0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# apt-get download writes into the current folder; as root it warns that
# its sandbox user cannot write there, which is harmless.
if ! (cd "$work" && apt-get download -q libsdl1.2-compat >/dev/null 2>&1); then
  # The lists may never have been read on a fresh machine.
  sudo=""
  [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null 2>&1 && sudo=sudo
  $sudo apt-get update -qq >/dev/null 2>&1 || true
  (cd "$work" && apt-get download -q libsdl1.2-compat >/dev/null 2>&1) || {
    echo "fetch-sdl12-compat: apt-get download libsdl1.2-compat failed" >&2
    exit 1
  }
fi
dpkg-deb -x "$work"/libsdl1.2-compat_*.deb "$work/root"
found=$(find "$work/root" -name 'libSDL-1.2.so.*' -type f | head -1)
[ -n "$found" ] || { echo "fetch-sdl12-compat: no libSDL-1.2 in the package" >&2; exit 1; }
mkdir -p "$dest/lib"
cp "$found" "$dest/lib/"
ln -sfn "$(basename "$found")" "$lib"
dpkg-deb -f "$work"/libsdl1.2-compat_*.deb Version > "$dest/version"
echo "sdl12-compat $(cat "$dest/version") in $dest"
