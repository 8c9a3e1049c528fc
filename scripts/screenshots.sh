#!/usr/bin/env bash
# Writes a picture of every page and every window in both languages, and of the pages enlarged.
#   scripts/screenshots.sh DIR
#   scripts/screenshots.sh --docs     makes the README's pictures in docs/images again
# The editor runs in isolation, connected to the simulated device. QT_SCALE_FACTOR=2 gives pictures at 200 %.
set -euo pipefail
(($# == 1)) || { echo "usage: $0 DIR | --docs" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
folder=$1
if [[ $folder == --docs ]]; then
  folder=$(mktemp -d)
  trap 'rm -rf "$folder"' EXIT
fi
"$root/scripts/build.sh" editor-screenshots
SCREEN=${SCREEN:-4000x2400} "$root/scripts/isolated.sh" "$root/build/editor-screenshots" "$folder"
[[ $1 == --docs ]] || exit 0
# The README's pictures are pages at the design size, in 256 colours to keep the repository small.
for picture in equalizer:en-page-In1 gain:en-page-Gain matrix:en-page-Matrix; do
  convert "$folder/${picture#*:}.png" +dither -colors 256 "PNG8:$root/docs/images/${picture%%:*}.png"
done
echo "Made docs/images again"
