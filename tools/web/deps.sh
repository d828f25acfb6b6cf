#!/usr/bin/env bash
# Installs what the browser build needs on top of tools/ci/deps.sh: Debian's emscripten and
# binaryen, and dpkg-dev for the libraries' source packages. With --test also Chromium and,
# in the cache folder, the npm package that drives it. Idempotent: a warm machine pays nothing.
set -euo pipefail

packages=(emscripten binaryen dpkg-dev python3)
if [ "${1:-}" = "--test" ]; then
  packages+=(chromium nodejs)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -ne 0 ]; then
  echo "Installing: ${missing[*]}" >&2
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

if [ "${1:-}" = "--test" ]; then
  # The DevTools client of the browser tests, at a fixed version, outside the source tree.
  node_dir=${ORCHARD_WEB_CACHE:-$HOME/.cache/orchard-web}/node
  if [ ! -f "$node_dir/node_modules/playwright-core/package.json" ]; then
    mkdir -p "$node_dir"
    (cd "$node_dir" && npm install --no-audit --no-fund --silent playwright-core@1.49.1 >&2)
  fi
fi
