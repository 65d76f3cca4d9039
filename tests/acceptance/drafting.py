#!/usr/bin/python3
"""The host's drafting commands checked from the outside: a small site plan drawn, edited and
saved by a script through tessora-cad, and the saved DXF read back by ezdxf.

Usage: drafting.py PROGRAM
Exit status 0 when every case holds; otherwise 1, a finding a line.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from acceptance import Checker, check_program  # noqa: E402

import ezdxf  # noqa: E402

SITE_PLAN = """\
PLINE
0,0
W
0.3

120,0
120,80
0,80
C
LINE
10,10
60,10
60,40

LINE
100,60
110,70

CIRCLE
30,60
3
ARC
70,20
80,30
90,20
POINT
5,5
TEXT
10,70
3
0
一号楼
ERASE
@select crossing 104,64 106,66
COPY
@select window 26,56 34,64
0,0
20,0
MOVE
@select crossing 9.5,69.5 10.5,70.5
0,0
5,0
ROTATE
@select crossing 89,19 91,21
80,20
90
INSERT
{tree}
40,30
2

0
INSERT
TREE
100,30



EXPLODE
@select crossing 99,29 101,31
ID
15,70
DIST
30,60
50,60
HELP
"""


def close(a, b):
    return all(math.isclose(x, y, abs_tol=1e-9) for x, y in zip(a, b))


def write_tree(path):
    """A drawing file of a tree: a circle of radius 1 about the origin and a line across it."""
    doc = ezdxf.new("R2000")
    doc.layers.add("GREEN", color=3)
    doc.modelspace().add_circle((0, 0), 1, dxfattribs={"layer": "GREEN"})
    doc.modelspace().add_line((-1, 0), (1, 0), dxfattribs={"layer": "GREEN"})
    doc.saveas(path)


def site_plan(c):
    tree = os.path.join(c.folder, "TREE.dxf")
    write_tree(tree)
    script = SITE_PLAN.replace("{tree}", tree)
    run = c.run(script, drawing=False)
    c.expect_run(script, run, transcript=[
        "指定起点:0,0", "当前线宽为 0", "指定起点宽度 <0>:0.3", "指定端点宽度 <0.3>:",
        "指定下一点或 [圆弧(A)/闭合(C)/半宽(H)/放弃(U)/宽度(W)]:C",
        "指定第一个点:10,10", "指定下一点或 [放弃(U)]:60,10",
        "指定圆的半径或 [直径(D)]:3", "指定圆弧的端点:90,20", "输入文字:一号楼",
        "选择对象:", "找到 1 个", "指定基点或位移，或者 [重复(M)]:0,0", "指定位移的第二点或 <用第一点作位移>:20,0",
        "X = 15     Y = 70     Z = 0", "距离 = 20", "ACAD_MAIN:", "TESSORAINIT:"])
    if run.saved is None:
        c.fail(script, "nothing was saved")
        return
    msp = run.saved.modelspace()
    found = {kind: msp.query(kind) for kind in ("LWPOLYLINE", "LINE", "CIRCLE", "ARC", "TEXT", "POINT", "INSERT")}
    counts = {kind: len(entities) for kind, entities in found.items()}
    c.expect(script, counts == {"LWPOLYLINE": 1, "LINE": 3, "CIRCLE": 3, "ARC": 1, "TEXT": 1, "POINT": 1, "INSERT": 1},
             f"entities {counts}")
    # The tree file became block TREE, inserted twice; the second one was exploded.
    tree_block = run.saved.blocks.get("TREE")
    c.expect(script, tree_block is not None and len(tree_block) == 2, "block TREE holds the file's circle and line")
    for reference in found["INSERT"]:
        c.expect(script, reference.dxf.name == "TREE" and close(reference.dxf.insert, (40, 30, 0))
                 and reference.dxf.xscale == 2 and reference.dxf.yscale == 2, f"reference {reference.dxf.name} at {reference.dxf.insert}")
    if counts["LWPOLYLINE"] == 1:
        boundary = found["LWPOLYLINE"][0]
        c.expect(script, boundary.closed and [tuple(p)[:2] for p in boundary.get_points("xy")]
                 == [(0, 0), (120, 0), (120, 80), (0, 80)] and boundary.dxf.const_width == 0.3,
                 "the boundary is a closed polyline of width 0.3 through the four corners")
    lines = sorted((tuple(e.dxf.start)[:2], tuple(e.dxf.end)[:2], e.dxf.layer) for e in found["LINE"])
    c.expect(script, lines == [((10, 10), (60, 10), "0"), ((60, 10), (60, 40), "0"), ((99, 30), (101, 30), "GREEN")],
             f"lines {lines} (the erased one is gone, the exploded tree's is there)")
    circles = sorted((tuple(e.dxf.center)[:2], e.dxf.radius, e.dxf.layer) for e in found["CIRCLE"])
    c.expect(script, circles == [((30, 60), 3, "0"), ((50, 60), 3, "0"), ((100, 30), 1, "GREEN")],
             f"circles {circles} (the original, its copy and the exploded tree's)")
    for arc in found["ARC"]:
        # Turned by 90 degrees about its centre: from the top round to the bottom.
        c.expect(script, close(arc.dxf.center, (80, 20, 0)) and math.isclose(arc.dxf.radius, 10)
                 and math.isclose(arc.dxf.start_angle, 90) and math.isclose(arc.dxf.end_angle, 270),
                 f"arc {arc.dxf.center} r {arc.dxf.radius} {arc.dxf.start_angle}..{arc.dxf.end_angle}")
    for text in found["TEXT"]:
        c.expect(script, text.dxf.text == "一号楼" and close(text.dxf.insert, (15, 70, 0)) and text.dxf.height == 3
                 and text.dxf.style == "Standard", f"text {text.dxf.text!r} at {text.dxf.insert} height {text.dxf.height}")
    for entity in msp:
        c.expect(script, entity.dxf.layer in ("0", "GREEN"), f"{entity.dxftype()} on layer {entity.dxf.layer}")


def sub_entities_go_with_their_owner(c):
    """An INSERT's attributes and an old-style polyline's vertices are never selected on their own,
    and the entities that own them, kept as read, are left where they are by the edits and counted
    rather than moved away from them or copied without them; ERASE takes them along."""
    path = os.path.join(c.folder, "owners.dxf")
    doc = ezdxf.new("R2000")
    tag = doc.blocks.new("TAG")
    tag.add_line((0, 0), (1, 0))
    tag.add_attdef("NO", (0, 0), dxfattribs={"height": 1})
    doc.modelspace().add_blockref("TAG", (5, 5)).add_auto_attribs({"NO": "A1"})
    doc.modelspace().add_polyline2d([(0, 0), (3, 0), (3, 3)])
    doc.saveas(path)
    script = "LIST\n@select all\nCOPY\n@select all\n0,0\n20,0\nMOVE\n@select all\n0,0\n5,0\n"
    run = c.run(script, arguments=[path], drawing=False)
    c.expect_run(script, run, transcript=["找到 2 个", "2 个对象的类型无法编辑，保持原样。", "2 个对象的类型无法编辑，保持原样。"])
    c.expect(script, "ATTRIB" not in run.out and "VERTEX" not in run.out, "LIST shows attributes or vertices as entities")
    if run.saved is not None:
        inserts, polylines = run.saved.modelspace().query("INSERT"), run.saved.modelspace().query("POLYLINE")
        c.expect(script, len(inserts) == 1 and close(inserts[0].dxf.insert, (5, 5, 0))
                 and [(a.dxf.text, tuple(a.dxf.insert)) for a in inserts[0].attribs] == [("A1", (5, 5, 0))]
                 and len(polylines) == 1 and len(polylines[0]) == 3,
                 f"{len(inserts)} INSERTs, {len(polylines)} POLYLINEs after the copy and the move")
    script = "ERASE\n@select all\n"
    run = c.run(script, arguments=[path], drawing=False)
    c.expect_run(script, run, transcript=["找到 2 个"])
    c.expect(script, run.saved is not None and len(run.saved.modelspace()) == 0, "ERASE of everything left entities")

if __name__ == "__main__":
    sys.exit(check_program(__doc__, sys.argv[1:], [site_plan, sub_entities_go_with_their_owner]))
