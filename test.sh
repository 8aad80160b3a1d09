#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; --sanitize runs them under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
zv_install_deps
preset=release
if [ "${1:-}" = "--sanitize" ]; then
    preset=sanitize
    # Address and undefined-behaviour errors fail the run. Leak reports are
    # switched off for now: the leak check is its own piece of work.
    export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
    # Leaks inside the system GL stack are listed in tests/lsan.supp. Those
    # libraries keep no frame pointers, so when leaks are checked the full
    # unwind is needed for the suppressions to see their frames; it is slow,
    # so it is asked for only then.
    lsan="suppressions=$PWD/tests/lsan.supp"
    case "$ASAN_OPTIONS" in *detect_leaks=1*) lsan="$lsan:fast_unwind_on_malloc=0" ;; esac
    export LSAN_OPTIONS="${LSAN_OPTIONS:-$lsan}"
fi
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset"
