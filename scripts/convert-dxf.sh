#!/usr/bin/env bash
# Converts a DXF drawing through the host: tessora-cad loads IN and saves it as R2000 to OUT,
# so that any drawing can be checked for what a load and a save keep.
# BUILD_DIR chooses the build whose tessora-cad runs (default: build); it is built when missing.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 IN.dxf OUT.dxf" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
program=$build_dir/bin/tessora-cad
if [ ! -x "$program" ]; then
  cmake -S "$root" -B "$build_dir" >/dev/null
  cmake --build "$build_dir" --target tessora-cad >/dev/null
fi
# An empty script: open, run nothing, save.
exec "$program" "$1" -s /dev/null -o "$2"
