#!/usr/bin/env bash
# Writes a picture of every page and every window in both languages, and of the pages enlarged.
#   scripts/screenshots.sh DIR
# The editor runs in isolation, connected to the simulated device. QT_SCALE_FACTOR=2 gives pictures at 200 %.
set -euo pipefail
(($# == 1)) || { echo "usage: $0 DIR" >&2; exit 2; }
root=$(dirname "$0")/..
"$root/scripts/build.sh" editor-screenshots
SCREEN=${SCREEN:-4000x2400} "$root/scripts/isolated.sh" "$root/build/editor-screenshots" "$1"
