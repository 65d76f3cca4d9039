#!/usr/bin/python3
"""Runs every script of examples/ through tessora-cad as its Run line says, audits each saved DXF with
ezdxf and checks a few things the script should have made.

Usage: run_examples.py PROGRAM
Exit status 0 when every example holds; otherwise 1, a finding a line.
"""
import itertools
import math
import os
import subprocess
import sys
import tempfile

import ezdxf

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
EXAMPLES = os.path.join(SOURCE, "examples")
SITE_LAYERS = os.path.join(SOURCE, "tests", "module", "fixtures", "site-layers.dxf")
sys.path.insert(0, os.path.join(SOURCE, "tests", "tools"))
from ezdxf_check import check as audit  # noqa: E402
from librecad_check import check as librecad_draws  # noqa: E402

# How an example starts: on a new drawing saved where --new names it, on the site drawing of the
# add-on's tests saved with -o, or on a drawing without a name that the script saves itself.
NEW, SITE_DRAWING, UNNAMED = "new", "site drawing", "unnamed"


def close(a, b, tolerance=1e-6):
    return all(math.isclose(x, y, abs_tol=tolerance) for x, y in zip(a, b))


def layer_states(doc):
    """Layer name -> on."""
    return {layer.dxf.name: layer.is_on() for layer in doc.layers}


def on_layer(doc, layer, kind=None):
    return [e for e in doc.modelspace() if e.dxf.layer == layer and (kind is None or e.dxftype() == kind)]


def xrecord(doc, dictionary, name):
    """The tags (code, value) of the xrecord NAME in the named-object dictionary DICTIONARY, or None."""
    if dictionary not in doc.rootdict:
        return None
    record = doc.rootdict[dictionary].get(name)
    return None if record is None else [(tag.code, tag.value) for tag in record.tags]


def extents(polyline):
    points = [tuple(p) for p in polyline.get_points("xy")]
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)


def ucs(doc, name):
    return doc.ucs.get(name) if doc.ucs.has_entry(name) else None


def expect(findings, condition, message):
    if not condition:
        findings.append(message)


def settings(doc, findings):
    expect(findings, xrecord(doc, "系统初始化", "比例字高") == [(70, 500), (70, 3)],
           f"the settings record holds {xrecord(doc, '系统初始化', '比例字高')}, not 500 and 3")


def sheet_frame(doc, findings, length, width, title_bar):
    outlines = sorted(on_layer(doc, "图框", "LWPOLYLINE"), key=lambda p: -(extents(p)[2] - extents(p)[0]))
    expect(findings, len(outlines) == 2 and all(p.closed for p in outlines),
           f"the frame layer holds {len(outlines)} polylines, not the closed sheet edge and inner frame")
    if outlines:
        expect(findings, close(extents(outlines[0]), (0, 0, length, width)),
               f"the sheet edge spans {extents(outlines[0])}, not {length} by {width} from the origin")
    bars = sorted(e.dxf.name for e in on_layer(doc, "图框", "INSERT"))
    expect(findings, bars == sorted([title_bar, "会签栏.dwg"]), f"the frame holds the bars {bars}")


def draw_frame(doc, findings, folder):
    sheet_frame(doc, findings, 420, 297, "简易图签.dwg")


def site_coordinates(doc, findings, folder):
    first, second = ucs(doc, "A0-B0"), ucs(doc, "A1-B1")
    expect(findings, first is not None and second is not None, "the UCS table lacks A0-B0 or A1-B1")
    if first is not None:
        # World 3512.5, 4088 is A 100, B 250 with the A axis at 15 degrees.
        angle = math.radians(15)
        axis_a, axis_b = (math.cos(angle), math.sin(angle)), (-math.sin(angle), math.cos(angle))
        origin = (3512.5 - 100 * axis_a[0] - 250 * axis_b[0], 4088 - 100 * axis_a[1] - 250 * axis_b[1])
        expect(findings, close(first.dxf.origin, origin) and close(first.dxf.xaxis, axis_a),
               f"A0-B0 has its origin at {first.dxf.origin} and its A axis along {first.dxf.xaxis}")
    expect(findings, doc.header.get("$UCSNAME") == "A1-B1", f"the current UCS is {doc.header.get('$UCSNAME')!r}")


def coordinate_grid(doc, findings, folder):
    # 400 by 300 at spacing 50: columns 50 to 350 and rows 50 to 250; 100 by 60 at 20: 4 columns, 2 rows.
    crosses = on_layer(doc, "X-Y", "INSERT")
    lines = on_layer(doc, "X-Y", "LINE")
    expect(findings, len(crosses) == 35, f"the cross grid has {len(crosses)} crosses, not 7 by 5")
    expect(findings, len(lines) == 6, f"the line grid has {len(lines)} lines, not 4 columns and 2 rows")
    labels = {e.dxf.text for e in on_layer(doc, "X-Y", "TEXT")}
    expect(findings, {"Y3550", "X4050"} <= labels, "the labels lack the first column Y3550 and row X4050")


def site_layers(doc, findings, folder):
    states = layer_states(doc)
    expect(findings, "标注" not in states and not on_layer(doc, "标注"), "the annotation layer is still there")
    expect(findings, all(states.values()), f"layers are off: {states}")
    expect(findings, doc.header["$CLAYER"] == "绿化", f"the current layer is {doc.header['$CLAYER']}")


def layer_memory(doc, findings, folder):
    everything = xrecord(doc, "层显示记忆", "全部显示")
    buildings = xrecord(doc, "层显示记忆", "只显示建筑")
    expect(findings, everything is not None and all(value == 0 for code, value in everything if code == 70),
           f"the record 全部显示 is {everything}")
    expected = [(1, "0"), (70, 1), (1, "Defpoints"), (70, 1), (1, "道路"), (70, 1), (1, "建筑"), (70, 0),
                (1, "绿化"), (70, 1), (1, "标注"), (70, 1)]
    expect(findings, buildings == expected, f"the record 只显示建筑 is {buildings}")
    expect(findings, all(layer_states(doc).values()), f"全部显示 was not shown again: {layer_states(doc)}")


def layer_merge(doc, findings, folder):
    expect(findings, "标注" not in layer_states(doc), "the merged layer 标注 is still there")
    expect(findings, [e.dxf.text for e in on_layer(doc, "建筑", "TEXT")] == ["一号楼"], "the text is not on 建筑")


def layer_decompose(doc, findings, folder):
    moved = [tuple(e.dxf.start)[:2] for e in on_layer(doc, "规划道路", "LINE")]
    kept = [tuple(e.dxf.start)[:2] for e in on_layer(doc, "道路", "LINE")]
    expect(findings, moved == [(0, 0)] and kept == [(0, 20)], f"规划道路 holds {moved}, 道路 {kept}")
    expect(findings, all(layer_states(doc).values()), f"the layers were not given back: {layer_states(doc)}")


def layer_panel(doc, findings, folder):
    states = layer_states(doc)
    expect(findings, states.pop("道路") is False and all(states.values()), f"layers after the panel: {layer_states(doc)}")


def host_drawing(doc, findings, folder):
    msp = doc.modelspace()
    counts = {kind: len(msp.query(kind)) for kind in ("LWPOLYLINE", "LINE", "CIRCLE", "TEXT")}
    expect(findings, counts == {"LWPOLYLINE": 2, "LINE": 1, "CIRCLE": 3, "TEXT": 2}, f"entities {counts}")
    moved = [tuple(e.dxf.insert)[:2] for e in msp.query("TEXT") if e.dxf.text == "一号楼"]
    expect(findings, moved == [(30, 30)], f"the moved label stands at {moved}")


def layers_and_saving(doc, findings, folder):
    layers = {layer.dxf.name: layer for layer in doc.layers}
    expect(findings, {"道路", "建筑", "绿化", "图框"} <= set(layers), f"layers {sorted(layers)}")
    if {"道路", "绿化", "图框"} <= set(layers):
        expect(findings, layers["道路"].color == 1 and layers["绿化"].color == 3 and layers["图框"].is_locked()
               and layers["绿化"].is_off(), "the layers' colours, lock or off state are not as set")
    expect(findings, doc.header["$CLAYER"] == "建筑", f"the current layer is {doc.header['$CLAYER']}")
    expect(findings, os.path.exists(os.path.join(folder, "site-plan.bak")), "the first save was not kept as .bak")


def ucs_and_zoom(doc, findings, folder):
    site = ucs(doc, "SITE")
    angle = math.radians(30)
    expect(findings, site is not None and close(site.dxf.origin, (100, 50, 0))
           and close(site.dxf.xaxis, (math.cos(angle), math.sin(angle), 0)), "the UCS SITE is not at 100,50 turned 30 degrees")


def site_plan(doc, findings, folder):
    settings(doc, findings)
    sheet_frame(doc, findings, 841, 594, "标准图签.dwg")
    states = layer_states(doc)
    expect(findings, all(states.values()), f"the panel left layers off: {states}")
    expect(findings, "树木" not in states and "辅助线" not in states, "the merged or deleted layer is still there")
    expect(findings, len(on_layer(doc, "绿化", "CIRCLE")) == 2, "the trees are not on the green layer")
    expect(findings, len(on_layer(doc, "规划建筑", "LWPOLYLINE")) == 2 and len(on_layer(doc, "建筑", "LWPOLYLINE")) == 2,
           "the northern buildings did not move onto 规划建筑")
    expect(findings, ucs(doc, "A0-B0") is not None and len(on_layer(doc, "A0-B0", "INSERT")) == 28,
           "the site system's cross grid is not 7 by 4 crosses")
    expect(findings, len(on_layer(doc, "X-Y", "LINE")) == 7, "the world line grid in the red line has not 7 lines")
    expect(findings, xrecord(doc, "层显示记忆", "全部显示") is not None, "the layer state 全部显示 was not kept")
    expect(findings, doc.header["$CLAYER"] == "道路", f"the current layer is {doc.header['$CLAYER']}, not the roads' picked")


def unused_addon_commands(program, script, folder):
    """The add-on's commands, as HELP lists them in their group, that SCRIPT never types."""
    home = os.path.join(folder, "home")
    listed = subprocess.run([program, "--home", home, "-s", "-"], input="HELP\n", capture_output=True, text=True).stdout
    group = listed.partition("TESSORAINIT:\n")[2].split("\n")
    commands = [line.split()[0] for line in itertools.takewhile(lambda line: line.startswith("  "), group)]
    with open(os.path.join(EXAMPLES, script), encoding="utf-8") as file:
        typed = {line.strip() for line in file}
    return [command for command in commands if command not in typed] if commands else ["HELP lists no add-on command"]


# Script, how it starts, the check of the saved drawing.
CASES = [
    ("demo-settings.scr", NEW, lambda doc, findings, folder: settings(doc, findings)),
    ("draw-frame.scr", NEW, draw_frame),
    ("site-coordinates.scr", NEW, site_coordinates),
    ("coordinate-grid.scr", NEW, coordinate_grid),
    ("site-layers.scr", SITE_DRAWING, site_layers),
    ("layer-memory.scr", SITE_DRAWING, layer_memory),
    ("layer-merge.scr", SITE_DRAWING, layer_merge),
    ("layer-decompose.scr", SITE_DRAWING, layer_decompose),
    ("layer-panel.scr", SITE_DRAWING, layer_panel),
    ("host-drawing.scr", NEW, host_drawing),
    ("layers-and-saving.scr", UNNAMED, layers_and_saving),
    ("ucs-and-zoom.scr", NEW, ucs_and_zoom),
    ("site-plan.scr", NEW, site_plan),
]


def run_example(program, script, start, folder):
    """Runs SCRIPT in FOLDER with an installation laid out there; returns (saved path, failure)."""
    home = os.path.join(folder, "home")
    setup = subprocess.run([program, "--home", home, "--setup", os.path.join(folder, "install")],
                           capture_output=True, text=True)
    if setup.returncode != 0:
        return None, f"--setup failed: {setup.stderr.strip()}"
    command = [program, "--home", home, "--strict", "-s", os.path.join(EXAMPLES, script)]
    if start == NEW:
        saved = os.path.join(folder, "drawing.dxf")
        command += ["--new", saved]
    elif start == SITE_DRAWING:
        saved = os.path.join(folder, "drawing.dxf")
        command += ["-o", saved, SITE_LAYERS]
    else:
        saved = os.path.join(folder, "site-plan.dxf")
    result = subprocess.run(command, cwd=folder, capture_output=True, text=True, timeout=120)
    if result.returncode != 0 or result.stderr:
        return None, f"exit status {result.returncode}: {result.stderr.strip()}"
    return saved, None


def check_example(program, script, start, check, folder):
    saved, failure = run_example(program, script, start, folder)
    if failure:
        return [failure]
    if not os.path.exists(saved):
        return [f"nothing was saved at {saved}"]
    findings = audit(saved)
    if findings:
        return findings
    check(ezdxf.readfile(saved), findings, folder)
    if script == "site-plan.scr":
        drawn = librecad_draws(saved, os.path.join(folder, "librecad"))
        if drawn:
            findings.append(drawn)
        unused = unused_addon_commands(program, script, folder)
        if unused:
            findings.append(f"the demo leaves out the add-on's commands {unused}")
    return findings


def main(arguments):
    if len(arguments) != 1:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    program = os.path.abspath(arguments[0])
    findings = []
    untested = sorted(set(name for name in os.listdir(EXAMPLES) if name.endswith(".scr")) - {c[0] for c in CASES})
    if untested:
        findings.append(f"examples without a case here: {', '.join(untested)}")
    with tempfile.TemporaryDirectory() as root:
        for script, start, check in CASES:
            folder = os.path.join(root, os.path.splitext(script)[0])
            os.makedirs(folder)
            findings += [f"examples/{script}: {finding}" for finding in check_example(program, script, start, check, folder)]
    for finding in findings:
        print(finding)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
