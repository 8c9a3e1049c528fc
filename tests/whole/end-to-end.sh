#!/usr/bin/env bash
# Works the built program as a user would: it connects to the simulated device, takes edits from the mouse, saves and
# stores a preset, comes forward for a second copy and quits.
#   scripts/isolated.sh tests/whole/end-to-end.sh build/korvex44-editor build/simulated-device
set -euo pipefail
editor_program=$1
device_program=$2
# The isolating script is the first process of its namespace. Anywhere else the editor could reach a real device.
[[ $(tr '\0' ' ' </proc/1/cmdline) == *"isolated.sh --inside "* ]] || { echo "run this through isolated.sh" >&2; exit 2; }

scratch=$XDG_RUNTIME_DIR
requests=$scratch/requests
preset=$scratch/show.prs

fail() {
  echo "FAILED: $*"
  echo "Windows:" && wmctrl -l
  echo "Last requests:" && tail -n 8 "$requests"
  exit 1
}

# await COMMAND...: repeats the command until it succeeds.
await() {
  local deadline=$((SECONDS + 60))
  until "$@"; do
    ((SECONDS < deadline)) || fail "waited in vain for: $*"
    sleep 0.1
  done
}

requested() { grep -qx "$1" "$requests"; }
ended() { ! kill -0 "$1" 2>/dev/null; }

# focused TITLE: whether the keyboard is with a window whose title matches the pattern, which is then $window.
focused() {
  window=$(xdotool getwindowfocus 2>/dev/null) && [[ $(xdotool getwindowname "$window" 2>/dev/null) == $1 ]]
}

point_at() { xdotool mousemove --window "$window" "$1" "$2"; }

# expect_saved OFFSET BYTES WHAT
expect_saved() {
  local found
  found=$(od -An -tx1 -j "$1" -N2 "$preset")
  [[ $found == " $2" ]] || fail "$3 was saved as$found, not as $2"
}

expect_clean_end() {
  await ended "$1"
  wait "$1" || fail "$2 ended with status $?"
}

readonly kConnected='KORVEX44 DSP Processor Editor V1.2 *Connected Port => *'

"$device_program" 192.168.1.101 >"$requests" &
await requested 'Listening on .*'
"$editor_program" &
editor=$!
await requested 40 # the meters are polled once all parameters have been read
await focused "$kConnected"

echo "Muting input 3 and pushing input 2's fader from the bottom to the top"
point_at 440 622
xdotool click 1
await requested '35 02 01'
point_at 273 561
xdotool mousedown 1
for y in 540 480 400; do point_at 273 $y; done
xdotool mouseup 1
await requested '34 01 90 01'

echo "Saving the preset"
point_at 20 12
xdotool click 1 key Down Down Return
await focused 'Save*'
xdotool type "${preset%.prs}"
xdotool key Return
await test -e "$preset"
await focused "$kConnected"
(($(stat -c %s "$preset") == 1264)) || fail "the preset has the wrong size"
expect_saved 84 '00 00' "input 1's untouched gain"
expect_saved 144 '90 01' "input 2's gain"
expect_saved 1214 '04 00' "the inputs' mute word"

echo "Storing it in the device, after which the main window is to have the keyboard again"
point_at 690 667
xdotool click 1
await focused 'Store Preset'
xdotool key Down
await focused Name
xdotool key Return
await requested '21 02'
await focused "$kConnected"

echo "Starting a second copy, which is to bring the minimised first one back"
xdotool windowminimize --sync "$window"
"$editor_program" &
expect_clean_end $! "the second copy"
await focused "$kConnected"

echo "Quitting"
wmctrl -i -c "$window"
await focused Information
xdotool key Return
expect_clean_end "$editor" "the editor"
