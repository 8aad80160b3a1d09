#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan, UBSan) in build-fuzz/ and runs
# them side by side: a few seconds each by default, as CI does; --long runs
# each for ten minutes. Every input in fuzz/corpus/<target>/ is replayed
# first, so a fault once found and mended stays checked. A crash, a hang
# (10 s on one input) or runaway memory (2 GB) fails the run and leaves the
# input in build-fuzz/findings/.
#   scripts/fuzz.sh [--long | --seconds N] [target ...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

seconds=5
targets=()
while [ $# -gt 0 ]; do
    case "$1" in
        --long) seconds=600 ;;
        --seconds) seconds="$2"; shift ;;
        -h|--help) sed -n '2,9p' "$0"; exit 0 ;;
        *) targets+=("$1") ;;
    esac
    shift
done
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_save fuzz_level fuzz_answers fuzz_requests)

zv_install_deps
zv_install_deps "${ZV_FUZZ_PACKAGES[@]}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

out=build-fuzz/fuzz
findings=build-fuzz/findings
mkdir -p "$findings"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen

pids=()
for t in "${targets[@]}"; do
    seeds=fuzz/corpus/$t
    work=build-fuzz/corpus/$t
    mkdir -p "$work" "$seeds"
    args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384
          -print_final_stats=1 -artifact_prefix="$findings/$t-")
    [ -f "fuzz/dict/$t.dict" ] && args+=(-dict="fuzz/dict/$t.dict")
    "$out/$t" "${args[@]}" "$work" "$seeds" >"$findings/$t.log" 2>&1 &
    pids+=($!)
done

failed=0
passed=0
for i in "${!targets[@]}"; do
    t=${targets[$i]}
    if wait "${pids[$i]}"; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$findings/$t.log")
        echo "$t: ${runs:-?} inputs in ${seconds} s, no fault"
        passed=$((passed + 1))
    else
        echo "$t: FAILED (see $findings/$t.log)"
        grep -m1 -A12 -E '^==[0-9]+==ERROR|^fuzz: |deadly signal|timeout|out-of-memory' "$findings/$t.log" || true
        failed=$((failed + 1))
    fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
