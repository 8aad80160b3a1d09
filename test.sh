#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; --sanitize runs them under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
zv_install_deps
preset=release
[ "${1:-}" = "--sanitize" ] && preset=sanitize
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset"
