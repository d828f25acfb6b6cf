#!/usr/bin/env bash
# Builds the fuzz preset (clang + libFuzzer; only the fuzz targets and what they link), runs
# every target over its seed corpus, then fuzzes all of them at once for a short while, so the
# fuzz workflow keeps building and a reader that breaks on its own seeds or on a quick mutation
# fails CI. Usage: tools/ci/fuzz-smoke.sh [SECONDS]   (default 30: the fuzzing run's length)
# A finding is kept under build/fuzz/findings/ with the target's output.
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds=${1:-30}
jobs=${JOBS:-$(nproc)}
build=build/fuzz
manifest=$build/fuzz-targets.tsv

echo "== fuzz: configure and build the fuzz targets"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target orchard_fuzz_targets

findings=$build/findings
rm -rf "$findings"
mkdir -p "$findings"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One target: its seed corpus, then `seconds` of fuzzing on a scratch copy of it (new inputs
# never land in the source tree). Arguments: program, corpus folder, leak suppressions or "".
run_target() {
    local program=$1 corpus=$2 suppressions=$3 name
    name=$(basename "$program")
    local scratch=$work/$name log=$findings/$name.log
    mkdir -p "$scratch" "$findings/$name"
    cp -R "$corpus"/. "$scratch"/
    local lsan=""
    if [ -n "$suppressions" ]; then lsan="suppressions=$suppressions"; fi
    if ! LSAN_OPTIONS=$lsan "$program" -runs=0 "$corpus" >"$log" 2>&1; then
        echo "fuzz: $name fails on its seed corpus (see $log)"
        return 1
    fi
    if ! LSAN_OPTIONS=$lsan "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/$name/" "$scratch" >>"$log" 2>&1; then
        echo "fuzz: $name found a fault within ${seconds} s (input and log in $findings/$name)"
        return 1
    fi
    local execs
    execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
    echo "fuzz: $name: seed corpus clean, ${execs:-?} inputs in ${seconds} s, no finding"
    rmdir "$findings/$name" 2>/dev/null || true
}
export -f run_target
export work findings seconds

echo "== fuzz: seed corpora, then ${seconds} s of fuzzing (all targets at once)"
count=$(grep -c . "$manifest")
if [ "$count" -eq 0 ]; then
    echo "fuzz: no fuzz targets in $manifest"
    exit 1
fi
# Every target fuzzes at the same time, so the run lasts `seconds` whatever their number.
if tr '\t' '\n' <"$manifest" | xargs -d '\n' -n 3 -P "$count" bash -c 'run_target "$@"' _; then
    echo "fuzz: all ${count} targets clean"
else
    echo "fuzz: a target failed (logs in $findings)"
    exit 1
fi
