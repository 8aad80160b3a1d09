#!/usr/bin/env bash
# Installs what is missing, builds the optimised game and starts it. Unless an
# address is given with --service-url, the local online service is started
# beside it on its default address and stopped when the game ends; when that
# address is already served (another game's service), the game shares it.
# The service's log is service.log in its data folder.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
zv_install_deps
cmake --preset release >/dev/null
# The sound effects and songs are files of their own, made beside the pictures.
cmake --build --preset release --target zarvix zarvix-server

for arg in "$@"; do
    case "$arg" in
        --service-url | --service-url=*) exec ./build/zarvix "$@" ;;
    esac
done

source scripts/service.sh
zv_start_service ./build/zarvix-server "${XDG_DATA_HOME:-$HOME/.local/share}/zarvix-server"
stop_service() {
    [ -n "$ZV_SERVICE_PID" ] || return 0
    kill "$ZV_SERVICE_PID" 2>/dev/null || true
    wait "$ZV_SERVICE_PID" 2>/dev/null || true
}
trap stop_service EXIT
./build/zarvix "$@"
