#!/usr/bin/env bash
# Starts the simulated device and the editor where no real device can be reached, lets the editor connect to it by
# itself, and saves a picture of the editor's window:
#   scripts/try.sh [PICTURE]       (editor.png by default)
# Nothing shows on your screen: both run on a virtual display (see scripts/isolated.sh), and end with the picture.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [[ ${2:-} != --inside ]]; then
  picture=$(realpath -m "${1:-editor.png}")
  "$root/scripts/build.sh" korvex44-editor simulated-device
  exec "$root/scripts/isolated.sh" "$0" "$picture" --inside
fi
picture=$1
requests=$(mktemp)
trap 'rm -f "$requests"' EXIT
# The device's default address is on the isolated loopback, so the editor's start-up scan finds it.
"$root/build/simulated-device" 192.168.1.101 >"$requests" &
"$root/build/korvex44-editor" &
# The level polls (command 40) begin once the editor has read the whole setting and shown it.
timeout 60 bash -c "until grep -q '^40' '$requests'; do sleep 0.2; done" ||
  { echo "$0: the editor did not connect" >&2; exit 1; }
sleep 1  # for the first levels to reach the meters
window=$(xdotool search --onlyvisible --name '^KORVEX44 DSP Processor Editor' | head -1)
import -window "$window" "$picture"
echo "Saved $picture"
