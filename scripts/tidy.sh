#!/usr/bin/env bash
# clang-tidy over the project's sources with the checked-in .clang-tidy,
# against the release build's compile commands; prints each finding once
# and a count per check. Exits non-zero when anything is found.
#   scripts/tidy.sh [path-regex]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
zv_install_deps
zv_install_deps clang-tidy
cmake --preset release >/dev/null
# The generated sources must exist for the commands to make sense.
cmake --build --preset release --target zv_resources >/dev/null
filter="${1:-/(src|server|tools|bench)/}"
log=build/tidy.log
run-clang-tidy -quiet -p build -j "$(nproc)" "$filter" >"$log" 2>/dev/null || true
# run-clang-tidy colours its output even into a file: the colour codes go
# before the findings are picked out.
sed -E 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '^/.*: (warning|error): ' | sort -u >build/tidy-findings.txt || true
sed -E 's/.*\[([a-z0-9.,-]+)\]$/\1/' build/tidy-findings.txt | sort | uniq -c | sort -rn
count=$(wc -l <build/tidy-findings.txt)
echo "tidy: $count findings (build/tidy-findings.txt)"
[ "$count" -eq 0 ]
