#!/usr/bin/env bash
# Formats every C++ file, or with --check only reports those that differ.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -n 32 -P "$(nproc)" clang-format "${mode[@]}"
