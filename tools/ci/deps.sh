#!/usr/bin/env bash
# Installs the Debian packages that building and playing the game need ("play", what ./run
# asks for) or, with "test", those and everything the tests and the asset tools need too.
# Idempotent: asks apt only for what is missing, so a warm machine pays nothing.
# Usage: tools/ci/deps.sh [play|test]
set -euo pipefail

# Building and playing.
play=(
  cmake ninja-build g++ pkg-config
  rapidjson-dev libpugixml-dev zlib1g-dev
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri fonts-dejavu-core
)

# The tests, the sanitizer build, the Android bridge, the asset tools and the package.
test=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  default-jdk-headless
  xvfb xauth x11-utils tiled python3
  librsvg2-bin optipng sox libsox-fmt-mp3 lame mpg123 fluidsynth fluid-soundfont-gm
  dpkg-dev file lintian appstream desktop-file-utils
)

case "${1:-play}" in
  play) packages=("${play[@]}") ;;
  test) packages=("${play[@]}" "${test[@]}") ;;
  *) echo "usage: tools/ci/deps.sh [play|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
