#!/usr/bin/env bash
# Installs the packages that are missing and builds.
#   scripts/build.sh [TARGET...]
# JOBS sets how many compilers run at once (all cores by default).
# With SANITIZER set (address,undefined or thread) the build goes to build-address or build-thread instead of build.
set -euo pipefail
cd "$(dirname "$0")/.."

install_packages() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not a Debian system, so nothing is installed for you. Install the equivalents of" >&2
    echo "packaging/packages.txt (a C++20 compiler, CMake 3.25, Ninja, Qt 6.4 or later); trying to build." >&2
    return
  fi
  local package missing=() as_root=()
  while read -r package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done < <(grep -Ev '^(#|$)' packaging/packages.txt)
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_packages

dir=build
options=()
if [[ -n ${SANITIZER:-} ]]; then
  dir=build-${SANITIZER%%,*}
  options=(-DKORVEX_SANITIZER="$SANITIZER" -DCMAKE_BUILD_TYPE=Sanitized -DCMAKE_CXX_FLAGS_SANITIZED=-Og)
fi
if command -v ccache >/dev/null; then
  export CCACHE_INODECACHE=1 CCACHE_BASEDIR=$PWD
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
[[ -f $dir/build.ninja ]] || cmake -S . -B "$dir" -G Ninja "${options[@]}"
cmake --build "$dir" --parallel "${JOBS:-$(nproc)}" --target "${@:-all}"
