#!/usr/bin/env bash
# The Java bridge check: installs the system's JDK when it is missing, builds the game
# library and its check library, compiles the stand-in activity and runs it:
# every bridge call, then the game started by the renderer's first surface.
set -euo pipefail
cd "$(dirname "$0")/../.."
if command -v dpkg-query >/dev/null &&
  ! dpkg-query -W -f='${Status}' default-jdk-headless 2>/dev/null | grep -q 'install ok installed'; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq default-jdk-headless
fi
cmake --preset release >/dev/null
cmake --build --preset release --target zarvix_jni zarvix_bridgecheck zv_sounds zv_music
classes=build/jni-classes
rm -rf "$classes"
mkdir -p "$classes"
javac -d "$classes" tests/jni/com/customQuillfen/*.java
# The game starts inside the check: its saved files go to a folder of its
# own, and it draws on the off-screen driver, with no sound card.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export XDG_DATA_HOME="$data"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
java -Xcheck:jni -Djava.library.path=build -cp "$classes" com.customQuillfen.BridgeCheck
