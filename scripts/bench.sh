#!/usr/bin/env bash
# Runs every benchmark in one go: zarvix-bench (loading, playing, editing,
# drawing, each beside its floor) and the game's peak memory while it plays a
# 30,000-object level. Prints the table that docs/performance.md keeps.
#   scripts/bench.sh [--out FILE.json]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
zv_install_deps

json=build/bench.json
[ "${1:-}" = "--out" ] && json="$2"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
cmake --preset release >/dev/null
cmake --build --preset release --target zarvix-bench zarvix-drive >/dev/null

ZV_RESOURCES="$PWD/build/resources" build/zarvix-bench --benchmark_format=console \
    --benchmark_out="$json" --benchmark_out_format=json >&2

# The game itself, playing a 30,000-object level for ten seconds, five times
# (ZV_MEMORY_RUNS); the table takes the median peak.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 bench/level30k.py >"$work/level.txt"
memory=$(python3 bench/peak_memory.py build/zarvix-drive "$work/level.txt" --runs "${ZV_MEMORY_RUNS:-5}" || true)
python3 bench/report.py "$json" "$memory"
