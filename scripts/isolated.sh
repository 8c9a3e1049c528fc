#!/usr/bin/env bash
# Runs a command where the editor can reach no real device:
#   scripts/isolated.sh ./run.sh
# The only network is a loopback interface that also holds the device's default address; serial ports and HID devices
# are hidden; windows go to a virtual display with a window manager (SCREEN=1920x1080 sets its size).
# Everything that the command started ends with it. Exits with 77 where the kernel allows no namespaces.
set -euo pipefail
export PATH=$PATH:/usr/sbin:/sbin

if [[ ${1:-} != --inside ]]; then
  (($#)) || { echo "usage: $0 COMMAND [ARGUMENT...]" >&2; exit 2; }
  namespaces=(--net --mount --pid --fork --kill-child --mount-proc)
  ((EUID == 0)) || namespaces+=(--map-root-user)
  unshare "${namespaces[@]}" true || { echo "$0: namespaces are not available here" >&2; exit 77; }
  exec unshare "${namespaces[@]}" bash "$0" --inside "$@"
fi
shift
# What follows would damage a real machine's set-up, so make sure that this is the new namespace.
(($$ == 1)) || { echo "$0: --inside is not for callers" >&2; exit 2; }

ip link set lo up
ip address add 192.168.1.101/32 dev lo

for folder in /sys/class/tty /sys/class/hidraw /dev/serial /run/udev; do
  [[ ! -d $folder ]] || mount -t tmpfs none "$folder"
done
# Qt falls back to the names in /dev when it finds no port elsewhere.
for node in /dev/tty[A-Za-z]* /dev/rfcomm* /dev/hidraw*; do
  [[ ! -c $node ]] || mount --bind /dev/null "$node"
done

# A display and a runtime folder of its own keep this run apart from the desktop and from other runs.
mkdir -p /tmp/.X11-unix
mount -t tmpfs -o mode=1777 none /tmp/.X11-unix
XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
export XDG_RUNTIME_DIR XDG_CONFIG_HOME=$XDG_RUNTIME_DIR QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER XAUTHORITY

mkfifo "$XDG_RUNTIME_DIR/display"
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "${SCREEN:-1600x1000}x24" 3>"$XDG_RUNTIME_DIR/display" &>/dev/null &
read -r number <"$XDG_RUNTIME_DIR/display"
export DISPLAY=:$number
mkfifo "$XDG_RUNTIME_DIR/ready"
openbox --sm-disable --startup "sh -c 'echo >$XDG_RUNTIME_DIR/ready'" &>/dev/null &
read -r -t 30 <>"$XDG_RUNTIME_DIR/ready"

"$@"
