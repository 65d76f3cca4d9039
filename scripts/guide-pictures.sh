#!/usr/bin/env bash
# Draws the dialog pictures of docs/guide.md again from the example scripts: each is the dialog as
# the example leaves it last, filled in, just before its closing action.
# Run after a build (BUILD_DIR chooses another one) when a dialog or an example changes.
set -euo pipefail
cd "$(dirname "$0")/.."

program=${BUILD_DIR:-build}/bin/tessora-cad
pictures=docs/pictures/guide
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$program" --home "$work/home" --setup "$work/install" >/dev/null
mkdir -p "$pictures"

# example, how it starts (new or site), dialog template id, picture name
while read -r example start dialog name; do
  shown=$work/${example%.scr}
  case $start in
    new) drawing=(--new "$shown.dxf") ;;
    site) drawing=(-o "$shown.dxf" tests/module/fixtures/site-layers.dxf) ;;
  esac
  if [ ! -d "$shown" ]; then
    "$program" --home "$work/home" -s "examples/$example" --dialog-png "$shown" "${drawing[@]}" >/dev/null
  fi
  last=$(find "$shown" -name "*-dialog-$dialog.png" | sort | tail -n 1)
  cp "$last" "$pictures/$name.png"
  echo "$pictures/$name.png from examples/$example"
done <<'EOF'
demo-settings.scr new 203 system-init
draw-frame.scr new 208 draw-frame
site-coordinates.scr new 205 set-coordinate
site-coordinates.scr new 206 coordinate-edit
coordinate-grid.scr new 209 coordinate-grid
layer-memory.scr site 202 layer-memory
layer-merge.scr site 213 layer-merge
layer-decompose.scr site 214 layer-decompose
EOF
