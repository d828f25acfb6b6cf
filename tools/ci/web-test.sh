#!/usr/bin/env bash
# The browser build's test: builds the web preset (its C libraries come from the cache that
# tools/web/build-libs keeps, made from Debian's source packages on a fresh machine), serves
# it on the loopback and plays it in headless Chromium, at a desktop's size with the mouse
# and at a phone's with touches (tools/web/test/play.js): logo, cover, story, level 1 won,
# the result panel, the map; a reload and an offline reload find the save. Screenshots and
# the page's console stay in build/web/test/{desktop,phone}/.
# Usage: tools/ci/web-test.sh (after the debug build, whose orchard-data reads the save).
set -euo pipefail
cd "$(dirname "$0")/../.."

bash tools/web/deps.sh --test
export NODE_PATH=/usr/share/nodejs
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
echo "== web: configure and build"
cmake --preset web "${launcher[@]}" >/dev/null
cmake --build --preset web -j "$(nproc)"
cmake --build --preset debug --target orchard-data >/dev/null

out=build/web/test
rm -rf "$out"
mkdir -p "$out"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 tools/web/serve build/web/dist --port "$port" 2>"$out/serve.log" &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  if python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null; then
    break
  fi
  sleep 0.2
done

echo "== web: play-through in headless Chromium"
node_modules=${ORCHARD_WEB_CACHE:-$HOME/.cache/orchard-web}/node/node_modules
passed=0
failed=0
for size in desktop phone; do
  flags=()
  if [ "$size" = phone ]; then flags=(--phone); fi
  if NODE_PATH=$node_modules node tools/web/test/play.js --url "http://127.0.0.1:$port/" \
      --out "$out/$size" --decode build/debug/tools/orchard-data/orchard-data "${flags[@]}"; then
    echo "web play-through ($size): passed"
    passed=$((passed + 1))
  else
    echo "web play-through ($size): FAILED (screenshots and console in $out/$size)"
    failed=$((failed + 1))
  fi
done
echo "web: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
