#!/usr/bin/env bash
# The long forms of the sturdiness checks, which CI runs only briefly: 1,000
# kills while saving, 200 rounds of menu, level and editor, a million random
# inputs under ASan and UBSan with the service up, slow and down, and ten
# minutes of each fuzz target. Takes a few hours; any fault fails it.
#   scripts/long-checks.sh [kills|rounds|random|fuzz ...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
zv_install_deps
checks=("$@")
[ ${#checks[@]} -eq 0 ] && checks=(kills rounds random fuzz)
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# intercept_tls_get_addr=0: see ./test.sh.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:intercept_tls_get_addr=0}" LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp}"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$(nproc)"
for check in "${checks[@]}"; do
    case "$check" in
        kills) ZV_SAVE_KILLS=1000 ctest --preset sanitize -R 'SaveKillTest' --timeout 7200 ;;
        rounds)
            # Heap figures need the plain allocator: the optimised build.
            cmake --preset release >/dev/null
            cmake --build --preset release -j "$(nproc)"
            ZV_MEMORY_ROUNDS=200 ctest --preset release -R 'MemoryRoundsTest' --timeout 7200 ;;
        random) ZV_RANDOM_INPUTS=1000000 ctest --preset sanitize -R 'RandomPlayerTest' --timeout 36000 ;;
        fuzz) scripts/fuzz.sh --long ;;
        *) echo "unknown check $check" >&2; exit 2 ;;
    esac
done
