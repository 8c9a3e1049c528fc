#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. They need no display, device or network.
# Arguments go to ctest: ./test.sh -R '^link\.'
set -euo pipefail
cd "$(dirname "$0")"
scripts/build.sh
exec ctest --test-dir build --output-on-failure --no-tests=error --parallel "${JOBS:-$(nproc)}" "$@"
