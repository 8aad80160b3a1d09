# Shared by run.sh and its test: starts the local online service beside the
# game, or shares the one that already serves its address.
#
# zv_start_service SERVER DATA_DIR [HOST:PORT] starts SERVER in the
# background with its log in DATA_DIR/service.log, and sets ZV_SERVICE_URL to
# the address to play on and ZV_SERVICE_PID to the started service (empty
# when another service holds the address and this game shares it, or when
# none could start).
ZV_ADDRESS_SERVED=2  # zarvix-server's exit status when the address is served already

zv_start_service() {
    local server=$1 data=$2 listen=${3:-127.0.0.1:8137}
    mkdir -p "$data"
    local ready
    ready=$(mktemp)
    "$server" --listen "$listen" --data-dir "$data" >"$ready" 2>>"$data/service.log" &
    ZV_SERVICE_PID=$!
    ZV_SERVICE_URL="http://$listen"
    # The service prints its address once it is ready.
    for _ in $(seq 200); do
        [ -s "$ready" ] && break
        kill -0 "$ZV_SERVICE_PID" 2>/dev/null || break
        sleep 0.05
    done
    if [ -s "$ready" ]; then
        ZV_SERVICE_URL=$(head -n 1 "$ready")
        rm -f "$ready"
        return 0
    fi
    rm -f "$ready"
    # Still starting (a slow first start): the game plays on the address
    # given, where the service answers once it is ready.
    if kill -0 "$ZV_SERVICE_PID" 2>/dev/null; then
        echo "The online service at $listen is still starting (see $data/service.log)." >&2
        return 0
    fi
    local status=0
    wait "$ZV_SERVICE_PID" || status=$?
    ZV_SERVICE_PID=""
    if [ "$status" -eq "$ZV_ADDRESS_SERVED" ]; then
        echo "The online service at $listen is already running; this game shares it." >&2
    else
        echo "The online service did not start (see $data/service.log); the game plays offline." >&2
    fi
}
