#!/usr/bin/env bash
# tools/install-deps.sh -- installs the Debian packages one purpose needs,
# skipping those already present: `install-deps.sh` (or `play`) what
# building the game and its resources and playing it need; `package` that
# and what `make package` uses; `test` all of that and what the tests use
# (GoogleTest, a private X server and its tools, the validators, lintian);
# `fuzz` clang and libFuzzer besides. Without root and without sudo it
# prints the apt-get line to run and fails.
set -euo pipefail
play=(
  cmake ninja-build g++ pkg-config make dpkg-dev
  libsdl1.2-dev libsdl-mixer1.2-dev libmikmod-dev
  qt6-base-dev qt6-tools-dev qt6-l10n-tools libxcb1-dev libxcb-shm0-dev
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev
  fonts-noto-core fonts-comfortaa fonts-wqy-microhei
)
package=(file)
testing=(
  libgtest-dev libbenchmark-dev
  xvfb xdotool x11-utils imagemagick sox python3
  desktop-file-utils appstream man-db lintian
)
fuzzing=(clang-14 libclang-rt-14-dev libfuzzer-14-dev)
purpose=${1:-play}
case "$purpose" in
  play) packages=("${play[@]}") ;;
  package) packages=("${play[@]}" "${package[@]}") ;;
  test) packages=("${play[@]}" "${package[@]}" "${testing[@]}") ;;
  fuzz) packages=("${play[@]}" "${package[@]}" "${testing[@]}" "${fuzzing[@]}") ;;
  *) echo "install-deps: no such purpose: $purpose (play, package, test or fuzz)" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
line="apt-get install -y ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "install-deps: missing packages and neither root nor sudo; as root run: $line" >&2
    exit 1
  fi
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
if ! $sudo apt-get update -qq >/dev/null 2>&1; then
  echo "install-deps: the package lists cannot be reached (apt-get update failed); trying the local lists" >&2
fi
if ! DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"; then
  echo "install-deps: installing failed; run: $line" >&2
  exit 1
fi
