#!/usr/bin/env bash
# Installs what is missing, builds the optimised game and starts it. Unless an
# address is given with --service-url, the local online service is started
# beside it on its default address and stopped when the game ends; when that
# address is already served (another game's service), the game shares it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
zv_install_deps
cmake --preset release >/dev/null
# The sound effects and songs are files of their own, made beside the pictures.
cmake --build --preset release --target zarvix zarvix-server zv_sounds zv_music

for arg in "$@"; do
    case "$arg" in
        --service-url | --service-url=*) exec ./build/zarvix "$@" ;;
    esac
done

data="${XDG_DATA_HOME:-$HOME/.local/share}/zarvix-server"
mkdir -p "$data"
ready=$(mktemp)
./build/zarvix-server --data-dir "$data" >"$ready" 2>>"$data/service.log" &
service=$!
stop_service() {
    kill "$service" 2>/dev/null || true
    wait "$service" 2>/dev/null || true
    rm -f "$ready"
}
trap stop_service EXIT
# The service prints its address once it is ready; if it ends first, the
# address is taken, most likely by another game's service, which serves us too.
for _ in $(seq 100); do
    [ -s "$ready" ] && break
    kill -0 "$service" 2>/dev/null || break
    sleep 0.05
done
./build/zarvix "$@"
