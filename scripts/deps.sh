# Shared by run.sh and test.sh: installs the Debian packages the build needs.
ZV_PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  zlib1g-dev libpng-dev libcurl4-openssl-dev libpugixml-dev libfmt-dev
  libsdl2-dev libgles-dev libegl-dev libsndfile1-dev libsodium-dev
  libcairo2-dev libfreetype-dev libsqlite3-dev libcpp-httplib-dev libcli11-dev
  libgtest-dev libbenchmark-dev clang-format sox libsox-fmt-mp3
  fonts-dejavu-core fonts-liberation2 fonts-league-spartan fonts-comfortaa fonts-lato fonts-cantarell
  xvfb xauth xdotool
)

zv_missing_packages() {
  local missing=()
  for p in "${ZV_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  echo "${missing[@]}"
}

zv_install_deps() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not a Debian system. Install these packages (or your system's equivalents):" >&2
    printf '  %s\n' "${ZV_PACKAGES[@]}" >&2
    return 0
  fi
  local missing
  missing=$(zv_missing_packages)
  [ -z "$missing" ] && return 0
  echo "Installing: $missing" >&2
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
}
