#!/usr/bin/env bash
# Builds the Debian package from a build tree, unpacks it into a scratch root and checks it as
# a player's machine would see it: the files where a desktop looks for them, a menu entry and
# an AppStream entry that validate, lintian without errors, dependencies that are runtime
# packages covering every library the binary links, and the unpacked game, run from another
# folder with fresh data and config folders under Xvfb, titled "Orchard" with its icon,
# reading its own resources, showing the cover as the build tree's game does, and moving an
# old settings file into the config folder once.
# Usage: tools/ci/package-test.sh [PRESET]   (default debug; its build tree is reused)
set -euo pipefail
if [ "${1:-}" = "-h" ] || [ "${1:-}" = "--help" ]; then
  sed -n '2,/^[^#]/p' "$0" | sed -n 's/^# \{0,1\}//p'
  exit 0
fi
root="$(cd "$(dirname "$0")/../.." && pwd)"
preset="${1:-debug}"
build="$root/build/$preset"
cd "$root"
[ -f "$build/CMakeCache.txt" ] || cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)" --target package > "$build/package.log" 2>&1 ||
  { cat "$build/package.log"; exit 1; }
debs=("$build"/orchard_*_amd64.deb)
deb="${debs[-1]}"
version="$(dpkg-deb -f "$deb" Version)"
echo "package: $(basename "$deb") ($(du -k "$deb" | cut -f1) kB)"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fakeroot="$scratch/root"
dpkg-deb -x "$deb" "$fakeroot"
# An installed system has the packages it depends on: the font the game's link points at.
ln -s /usr/share/fonts "$fakeroot/usr/share/fonts"

passed=0
failed=0
check() { # check WHAT COMMAND...
  local what="$1"; shift
  if "$@"; then passed=$((passed + 1)); else echo "FAILED: $what"; failed=$((failed + 1)); fi
}

share="$fakeroot/usr/share"
files=(usr/games/orchard usr/share/games/orchard/publish/config/Processes.plist
       usr/share/games/orchard/publish/fonts/DejaVuSans-Bold.ttf
       usr/share/applications/orchard.desktop usr/share/icons/hicolor/scalable/apps/orchard.svg
       usr/share/metainfo/org.orchard.Orchard.metainfo.xml usr/share/man/man6/orchard.6.gz
       usr/share/doc/orchard/copyright usr/share/doc/orchard/changelog.gz)
for size in 64 128 256 512; do files+=("usr/share/icons/hicolor/${size}x${size}/apps/orchard.png"); done
missing=()
for f in "${files[@]}"; do [ -e "$fakeroot/$f" ] || missing+=("$f"); done
check "files in the package (${missing[*]:-} missing)" test ${#missing[@]} -eq 0
check "desktop-file-validate" desktop-file-validate "$share/applications/orchard.desktop"
check "appstreamcli validate" appstreamcli validate --no-net --no-color "$share/metainfo/org.orchard.Orchard.metainfo.xml"
lintian_report() { lintian --fail-on error "$deb" 2>&1 | grep -v 'root privileges'; return "${PIPESTATUS[0]}"; }
check "lintian reports no error" lintian_report
check "--version names the package's version" \
  test "$("$fakeroot/usr/games/orchard" --version)" = "orchard $version"

# Dependencies: runtime packages only, and one for every library the binary links.
depends="$(dpkg-deb -f "$deb" Depends)"
names="$(echo "$depends" | tr ',|' '\n\n' | sed 's/(.*)//; s/ //g' | grep -v '^$')"
check "no development package in Depends ($depends)" bash -c "! grep -q -- '-dev$' <<< '$names'"
uncovered=()
for lib in $(objdump -p "$fakeroot/usr/games/orchard" | awk '/NEEDED/ {print $2}'); do
  owner="$(dpkg -S "*/$(gcc -print-multiarch)/$lib" 2>/dev/null | head -1 | cut -d: -f1)"
  grep -qx "$owner" <<< "$names" || uncovered+=("$lib (${owner:-no package})")
done
check "every linked library's package is a dependency (${uncovered[*]:-})" test ${#uncovered[@]} -eq 0

# The unpacked game from another folder, with fresh folders. The build tree's own game
# reading the source tree draws the reference.
cat > "$scratch/play.sh" <<'PLAY'
#!/usr/bin/env bash
# play.sh PROGRAM OUT_DIR [ARGS...]: runs the game, notes its window's title and icon.
program="$1"; out="$2"; shift 2
"$program" --screenshot "$out/shot.png" "$@" > "$out/log" 2>&1 &
pid=$!
# Until the window shows with its icon (set just after it opens) or the game ends, however
# slowly a loaded machine starts it.
window=""
while kill -0 "$pid" 2>/dev/null; do
  window="$(xwininfo -root -tree 2>/dev/null | awk '/\("orchard"/ {print $1; exit}')"
  if [ -n "$window" ] && xprop -id "$window" _NET_WM_ICON 2>/dev/null | grep -q Icon; then
    break
  fi
  sleep 0.1
done
if [ -n "$window" ]; then
  xprop -id "$window" WM_NAME > "$out/title"
  xprop -id "$window" _NET_WM_ICON | head -2 > "$out/icon"
fi
wait "$pid"
PLAY
chmod +x "$scratch/play.sh"
run_game() { # run_game OUT_DIR PROGRAM [ARGS...]
  local out="$1"; shift
  mkdir -p "$out/data" "$out/config"
  (cd "$out" && env -u ORCHARD_WRITABLE_DIR XDG_DATA_HOME="$out/data" XDG_CONFIG_HOME="$out/config" \
    xvfb-run -a -s "-screen 0 720x1280x24" "$scratch/play.sh" "$1" "$out" "${@:2}")
}
# The cover waits for a tap: ten seconds leave a slow machine time to get there.
run_game "$scratch/installed" "$fakeroot/usr/games/orchard" --frames 600
run_game "$scratch/reference" "$build/app/desktop/orchard" --resources "$root" --frames 600
log="$scratch/installed/log"
check "the game ends normally" grep -q "screenshot written" "$log"
check "it reads the unpacked resources" grep -q "resources from $fakeroot/usr/share/games/orchard" "$log"
check "the window is titled Orchard" grep -q 'WM_NAME(STRING) = "Orchard"' "$scratch/installed/title"
check "the window has the icon" grep -q "Icon (128 x 128)" "$scratch/installed/icon"
check "the screenshot shows the cover as the build tree's game does" \
  python3 "$root/tools/ci/png-similar.py" "$scratch/installed/shot.png" "$scratch/reference/shot.png"
cp "$scratch/installed/shot.png" "$build/package-cover.png"

# An older version's settings file in the data folder moves to the config folder, once.
old="$scratch/old"
mkdir -p "$old/data/orchard"
printf '%s' '<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>isMusicOpen</key><false/><key>firstBuyHealth</key><integer>1</integer></dict></plist>' \
  > "$old/data/orchard/settings.plist"
cp "$old/data/orchard/settings.plist" "$scratch/settings.before"
run_game "$old" "$fakeroot/usr/games/orchard" --frames 600
moved="$old/config/orchard/settings.plist"
check "the old settings file left the data folder" test ! -e "$old/data/orchard/settings.plist"
check "the settings kept every key" \
  bash -c "grep -q '<key>isMusicOpen</key>' '$moved' && grep -q '<key>firstBuyHealth</key>' '$moved'"

if [ "$failed" -gt 0 ]; then
  rm -rf "$build/package-test-failed"
  cp -r "$scratch" "$build/package-test-failed"
  echo "the runs' logs and screenshots are kept in $build/package-test-failed"
  for run in installed reference old; do
    echo "-- $run: title $(cat "$scratch/$run/title" 2>/dev/null || echo none); the log's end:"
    tail -5 "$scratch/$run/log" 2>/dev/null || true
  done
fi
echo "package test: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
