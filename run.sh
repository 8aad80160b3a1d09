#!/usr/bin/env bash
# Installs what is missing, builds the optimised game and starts it. Unless
# the game is given an address (--service-url), the local online service runs
# beside it, keeping its data under the user's data folder, and stops when
# the game ends.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
zv_install_deps
cmake --preset release >/dev/null

own_service=1
for arg in "$@"; do
  case "$arg" in
    --service-url | --service-url=*) own_service=0 ;;
  esac
done

# The sound effects and songs are files of their own, made beside the pictures.
targets=(zarvix zv_sounds zv_music)
[ "$own_service" = 1 ] && targets+=(zarvix-server)
cmake --build --preset release --target "${targets[@]}"
[ "$own_service" = 1 ] || exec ./build/zarvix "$@"

data="${XDG_DATA_HOME:-$HOME/.local/share}/zarvix-server"
mkdir -p "$data"
ready=$(mktemp)
pid=""
stop_service() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -f "$ready"
}
trap stop_service EXIT

# Starts the service on HOST:PORT; true once it has printed its address.
start_service() {
  : >"$ready"
  ./build/zarvix-server --listen "$1" --data-dir "$data" >"$ready" &
  pid=$!
  for _ in $(seq 1 200); do
    [ -s "$ready" ] && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
  return 1
}

# The game's own default address first; another free port when it is taken.
if start_service 127.0.0.1:8137; then
  ./build/zarvix "$@"
elif start_service 127.0.0.1:0; then
  ./build/zarvix --service-url "$(head -n 1 "$ready")/" "$@"
else
  echo "run.sh: the local online service did not start" >&2
  exit 1
fi
