#!/usr/bin/env bash
# Draws every layout of publish/ui in windows of 9:16, 9:19.5 and 3:4, each over the screen it
# opens on (the battle HUD or the map header), after the animation that brings it in; checks
# with layout-shot --check that no widget leaves the window and that something was drawn; and
# puts each shape's shots side by side in OUT/sheet_SHAPE.png when ImageMagick's montage is there.
# Usage: tools/layout-shot/all-layouts.sh OUT_DIR [LAYOUT_SHOT_BINARY]
set -euo pipefail
if [ $# -lt 1 ] || [ "$1" = "--help" ] || [ "$1" = "-h" ]; then
  sed -n '2,/^[^#]/p' "$0" | sed -n 's/^# \{0,1\}//p'
  [ $# -ge 1 ] && exit 0 || exit 2
fi
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$1"
shot="${2:-$root/build/debug/tools/layout-shot/layout-shot}"
run=()
if [ -z "${DISPLAY:-}" ] && [ "${SDL_VIDEODRIVER:-}" != "offscreen" ]; then
  if command -v xvfb-run > /dev/null; then
    run=(xvfb-run -a -s "-screen 0 1280x1024x24")
  else
    export SDL_VIDEODRIVER=offscreen
  fi
fi
map=(Main_1.json LevelInfo.json Unlock.json UnlockSucceed.json BuyHealth.json BuyGold.json
     Help.json Loading.json UICover_1.json)
battle=()
for file in "$root"/publish/ui/*.json; do
  name="$(basename "$file")"
  case " ${map[*]} " in *" $name "*) continue ;; esac
  battle+=("$name")
done
# The first of these a layout has is played; 0.8 s shows arrivals settled and banners mid-way.
play="window_in,combo1,play"
status=0
for size in 360x640 360x780 480x640; do
  dir="$out/$size"
  mkdir -p "$dir"
  "${run[@]}" "$shot" --each --check --publish "$root/publish" --size "$size" --play "$play" \
    --seconds 0.8 --background ui/testbg.png --under Fight.json "$dir" "${battle[@]}" || status=1
  "${run[@]}" "$shot" --each --check --publish "$root/publish" --size "$size" --play "$play" \
    --seconds 1.6 --background ui/bg_LevelSelect1.png --under Main_1.json "$dir" "${map[@]}" ||
    status=1
  if command -v montage > /dev/null; then
    montage "$dir"/*.png -tile 10x -geometry +2+2 "$out/sheet_$size.png"
  fi
done
exit $status
