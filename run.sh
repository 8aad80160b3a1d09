#!/usr/bin/env bash
# Installs what is missing, builds the optimised game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
zv_install_deps
cmake --preset release >/dev/null
cmake --build --preset release --target zarvix
exec ./build/zarvix "$@"
