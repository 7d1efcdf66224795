#!/usr/bin/env bash
# tools/install-deps.sh -- installs the Debian packages the build, the
# resource generators and the tests need, skipping those already present.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config make
  libsdl1.2-dev libsdl-mixer1.2-dev
  qt6-base-dev
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev
  libgtest-dev libbenchmark-dev
  fonts-noto-core fonts-comfortaa fonts-wqy-microhei
  xvfb xdotool x11-utils imagemagick sox python3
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
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
