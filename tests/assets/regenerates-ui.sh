#!/usr/bin/env bash
# Regenerates the interface's assets into a scratch folder and checks that every generated
# file equals the committed one under publish/ (and that the build made some).
set -euo pipefail
root="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
"$root/tools/assets/regenerate" --out "$scratch" ui > /dev/null
count=0
status=0
while IFS= read -r -d '' file; do
  rel="${file#"$scratch"/}"
  count=$((count + 1))
  if ! cmp -s "$file" "$root/publish/$rel"; then
    echo "publish/$rel differs from what assets-src/ui builds (run tools/assets/regenerate ui)"
    status=1
  fi
done < <(find "$scratch" -type f -print0)
[ "$count" -gt 0 ] || { echo "assets-src/ui built nothing"; exit 1; }
exit $status
