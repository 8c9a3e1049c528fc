#!/usr/bin/env bash
# Runs the tests of every library, and of the editor as a whole, under the address and undefined-behaviour
# sanitizers, and the link's under the thread sanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

# run SANITIZERS SUITE...
run() {
  local sanitizers=$1 suites=("${@:2}")
  SANITIZER=$sanitizers scripts/build.sh "${suites[@]/%/-tests}"
  ctest --test-dir "build-${sanitizers%%,*}" --output-on-failure --no-tests=error --parallel "${JOBS:-$(nproc)}" \
    --tests-regex "^($(IFS='|' && echo "${suites[*]}"))\\."
}

run address,undefined platform panels faders plot common link model curves editing app whole
run thread link
