#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; --sanitize runs them under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
zv_install_deps
preset=release
retry=()
if [ "${1:-}" = "--sanitize" ]; then
    preset=sanitize
    # Address, undefined-behaviour and leak errors fail the run. Leaks inside
    # the system GL stack are listed in tests/lsan.supp.
    export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
    lsan="suppressions=$PWD/tests/lsan.supp"
    export LSAN_OPTIONS="${LSAN_OPTIONS:-$lsan}"
    # The leak checker's tracer itself sometimes crashes as a test program
    # exits ("Tracer caught signal 11") on a busy machine; such a test is run
    # once more, and a second failure fails the run.
    retry=(--repeat until-pass:2)
fi
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" "${retry[@]}"
