#!/usr/bin/env bash
# Opens every tile map under the given folders in the Tiled editor (a headless export to JSON)
# and fails on any map that Tiled rejects, so level maps stay editable. Folders that do not
# exist are passed over; finding no map at all is a failure, not a pass.
# Usage: tiled-check.sh FOLDER...
set -uo pipefail

usage() {
  cat <<'TEXT'
usage: tiled-check.sh FOLDER...
Opens every .tmx map under the folders in the Tiled editor (headless) and fails on any that
Tiled rejects. Folders that do not exist are passed over.
example: tools/tiled-check/tiled-check.sh publish/map tests/fixtures/levels
exit codes: 0 every map opens, 1 a map is rejected or none was found, 2 wrong usage,
            77 Tiled is not installed (skipped)
TEXT
}
case "${1:-}" in
  -h|--help) usage; exit 0 ;;
  "") usage >&2; exit 2 ;;
  -*) echo "tiled-check: unknown option $1 (see --help)" >&2; exit 2 ;;
esac

if ! command -v tiled >/dev/null 2>&1; then
  if [ -n "${CI:-}" ]; then
    echo "tiled-check: tiled is not installed; tools/ci/deps.sh installs it"
    exit 1
  fi
  echo "tiled-check: SKIPPED: tiled is not installed (tools/ci/deps.sh installs it)"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Qt wants a private runtime folder; the editor's settings and caches stay in here too.
mkdir -m 700 "$work/runtime"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data"

maps=()
for folder in "$@"; do
  [ -d "$folder" ] || continue
  while IFS= read -r -d '' map; do
    maps+=("$map")
  done < <(find "$folder" -type f -name '*.tmx' -print0 | sort -z)
done
if [ ${#maps[@]} -eq 0 ]; then
  echo "tiled-check: no .tmx map found under: $*"
  exit 1
fi

rejected=0
for map in "${maps[@]}"; do
  out="$work/export.json"
  rm -f "$out"
  if message=$(timeout 120 tiled --export-map json "$map" "$out" 2>&1) && [ -s "$out" ]; then
    echo "accepted: $map"
  else
    echo "REJECTED: $map"
    printf '%s\n' "$message" | sed 's/^/    /'
    rejected=$((rejected + 1))
  fi
done
echo "tiled-check: $((${#maps[@]} - rejected)) of ${#maps[@]} maps accepted"
[ "$rejected" -eq 0 ]
