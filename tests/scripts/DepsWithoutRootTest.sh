#!/usr/bin/env bash
# A user without root and without sudo: scripts/deps.sh names the missing
# packages and the command that installs them, installs nothing and stops.
set -uo pipefail
root="$1"
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT

# Nothing is installed, the user is not root, and the PATH holds no sudo.
printf '#!/bin/sh\nexit 1\n' >"$fake/dpkg-query"
printf '#!/bin/sh\necho 1000\n' >"$fake/id"
printf '#!/bin/sh\ntouch "%s/apt-get-ran"\n' "$fake" >"$fake/apt-get"
chmod +x "$fake/dpkg-query" "$fake/id" "$fake/apt-get"
ln -s "$(command -v grep)" "$fake/grep"

out=$(env -i PATH="$fake" "$BASH" -c "set -e; source '$root/scripts/deps.sh'; zv_install_deps cmake libfmt-dev; echo carried on" 2>&1)
status=$?

fail() { echo "FAIL: $1"; echo "--- output:"; echo "$out"; exit 1; }
[ "$status" -ne 0 ] || fail "exit status 0"
[ "$status" -ne 127 ] || fail "a command was not found"
[ ! -e "$fake/apt-get-ran" ] || fail "apt-get ran"
case "$out" in *"carried on"*) fail "the caller carried on" ;; esac
grep -q "missing: cmake libfmt-dev" <<<"$out" || fail "the missing packages are not named"
grep -q "  apt-get install cmake libfmt-dev" <<<"$out" || fail "the install command is not given"
echo "ok"
