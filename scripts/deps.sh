# Shared by run.sh and test.sh: installs the Debian packages the build needs.
ZV_PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  zlib1g-dev libpng-dev libcurl4-openssl-dev libpugixml-dev libfmt-dev
  libsdl2-dev libgles-dev libegl-dev libsndfile1-dev libsamplerate0-dev libsodium-dev
  libcairo2-dev libfreetype-dev libsqlite3-dev libcpp-httplib-dev libcli11-dev
  libgtest-dev libbenchmark-dev clang-format sox libsox-fmt-mp3
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation2 fonts-league-spartan fonts-comfortaa fonts-lato fonts-cantarell
  xvfb xauth xdotool xdg-utils
)
# Only for the tests (test.sh): the browser the account page is tried in.
ZV_TEST_PACKAGES=(chromium)
# Only for the fuzz targets (scripts/fuzz.sh), so that a plain build stays lean.
ZV_FUZZ_PACKAGES=(clang libclang-rt-14-dev)

# Prints which of the packages named (by default the build's) are not installed.
zv_missing_packages() {
  local wanted=("$@")
  [ ${#wanted[@]} -eq 0 ] && wanted=("${ZV_PACKAGES[@]}")
  local missing=()
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  echo "${missing[@]}"
}

# Installs the packages named (by default the build's) that are missing.
zv_install_deps() {
  local wanted=("$@")
  [ ${#wanted[@]} -eq 0 ] && wanted=("${ZV_PACKAGES[@]}")
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not a Debian system. Install these packages (or your system's equivalents):" >&2
    printf '  %s\n' "${wanted[@]}" >&2
    return 0
  fi
  local missing
  missing=$(zv_missing_packages "${wanted[@]}")
  [ -z "$missing" ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      # Nothing here can install them: say what is missing and how, and stop.
      echo "These packages are missing: $missing" >&2
      echo "Install them as root, then run this again:" >&2
      echo "  apt-get install $missing" >&2
      return 1
    fi
    sudo="sudo"
  fi
  echo "Installing: $missing" >&2
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
}
