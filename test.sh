#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; --sanitize runs them under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
zv_install_deps "${ZV_PACKAGES[@]}" "${ZV_TEST_PACKAGES[@]}"
preset=release
if [ "${1:-}" = "--sanitize" ]; then
    preset=sanitize
    # Address, undefined-behaviour and leak errors fail the run. Leaks inside
    # the system GL stack are listed in tests/lsan.supp.
    #
    # The compiler's address checker guesses the bounds of each thread's
    # dynamic TLS blocks from the bytes before them; when glibc's block lands
    # 16 bytes into a page the guess is garbage, and the leak checker crashes
    # reading it as the program exits ("Tracer caught signal 11"). Which test
    # meets it depends on where the allocator puts the block, so it follows
    # the machine. Not watching __tls_get_addr leaves those blocks to be
    # found the ordinary way, through the thread's TLS and the heap.
    export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:intercept_tls_get_addr=0}"
    lsan="suppressions=$PWD/tests/lsan.supp"
    export LSAN_OPTIONS="${LSAN_OPTIONS:-$lsan}"
fi
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset"
