#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, and runs every test.
# BUILD_DIR and CMAKE_ARGS choose another build (the sanitizer build of CI uses them).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
build_dir=${BUILD_DIR:-build}
jobs=$(nproc)
cmake -S . -B "$build_dir" -DTESSORA_WERROR=ON ${CMAKE_ARGS:-}
started=$SECONDS
cmake --build "$build_dir" -j "$jobs"
echo "$build_dir: built in $((SECONDS - started)) s"
started=$SECONDS
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs"
echo "$build_dir: tested in $((SECONDS - started)) s"
