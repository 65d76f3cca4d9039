#!/usr/bin/env bash
# The main job: installs what is missing, builds, and runs the add-on's demo in tessora-cad.
# It starts from the embedded metric template, keeps the drawing settings with SYSTEMINIT, then works
# the layer tools on a small site drawing; the drawings, their plots and the dialogs' pictures land in
# build/demo/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -DTESSORA_WERROR=ON ${CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target tessora-cad KestArxBase tessoraInit

out=$build_dir/demo
rm -rf "$out"
mkdir -p "$out/dialogs"
program=$build_dir/bin/tessora-cad
home=$out/home

"$program" --home "$home" --setup "$out/install"
"$program" --home "$home" --new "$out/settings.dxf" -s examples/demo-settings.scr --save \
  --dialog-png "$out/dialogs" --transcript "$out/settings.txt"
"$program" --home "$home" tests/module/fixtures/site-layers.dxf -s examples/site-layers.scr \
  -o "$out/site.dxf" --png "$out/site.png" --transcript "$out/site.txt"

echo
echo "demo written to $out:"
ls -1 "$out" "$out/dialogs"
