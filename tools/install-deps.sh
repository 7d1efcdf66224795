#!/usr/bin/env bash
# tools/install-deps.sh -- installs the Debian packages the build, the
# resource generators, the package and the tests need, skipping those
# already present. Without root and without sudo it prints the apt-get line
# to run and fails.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config make
  libsdl1.2-dev libsdl-mixer1.2-dev libmikmod-dev
  qt6-base-dev qt6-tools-dev qt6-l10n-tools libxcb1-dev libxcb-shm0-dev
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev
  libgtest-dev libbenchmark-dev
  fonts-noto-core fonts-comfortaa fonts-wqy-microhei
  xvfb xdotool x11-utils imagemagick sox python3
  desktop-file-utils appstream man-db dpkg-dev file
)
# `install-deps.sh fuzz`: also clang and libFuzzer, for `make fuzz` only.
if [ "${1:-}" = fuzz ]; then
  packages+=(clang-14 libclang-rt-14-dev libfuzzer-14-dev)
fi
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
