#!/usr/bin/env bash
# The main job: installs what is missing, builds, lays out the installation folder and draws the
# site plan of examples/site-plan.scr on a new drawing with every command of the add-on. The drawing,
# its plots, the transcript and a picture of each dialog as it was shown land in out/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -DTESSORA_WERROR=ON ${CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target tessora-cad KestArxBase tessoraInit

out=out
rm -rf "$out"
mkdir -p "$out/dialogs"
program=$build_dir/bin/tessora-cad
# The demo keeps its configuration (the recorded installation folder, the dialogs' last values) to
# itself, so that it leaves the user's own as it was.
home=$out/home

"$program" --home "$home" --setup
# 3200 pixels across an A1 sheet make its 3 mm labels readable.
"$program" --home "$home" --new "$out/site-plan.dxf" -s examples/site-plan.scr --save \
  --png "$out/site-plan.png" --svg "$out/site-plan.svg" --plot-size 3200 \
  --transcript "$out/site-plan.txt" --dialog-png "$out/dialogs" >/dev/null

echo
echo "The site plan is drawn:"
echo "  drawing     $out/site-plan.dxf"
echo "  plots       $out/site-plan.png, $out/site-plan.svg"
echo "  transcript  $out/site-plan.txt"
echo "  dialogs     $out/dialogs/ ($(find "$out/dialogs" -name '*.png' | wc -l) pictures, one each time a dialog was drawn)"
