#!/usr/bin/env bash
# Installs what is missing, builds the optimised game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
zv_install_deps
cmake --preset release >/dev/null
# The sound effects and songs are files of their own, made beside the pictures.
cmake --build --preset release --target zarvix zv_sounds zv_music
exec ./build/zarvix "$@"
