#!/usr/bin/env bash
# Draws a spectrogram PNG beside each audio file given (left channel, 90 dB range).
set -euo pipefail
for f in "$@"; do
  sox "$f" -n remix 1 spectrogram -x 1200 -y 320 -z 90 -t "$(basename "$f")" -o "${f%.*}.png"
  echo "${f%.*}.png"
done
