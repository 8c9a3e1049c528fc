#!/usr/bin/env bash
# Installs what is missing, builds the editor and starts it.
set -euo pipefail
root=$(dirname "$0")
"$root/scripts/build.sh" korvex44-editor
exec "$root/build/korvex44-editor"
