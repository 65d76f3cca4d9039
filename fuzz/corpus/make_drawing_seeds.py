#!/usr/bin/python3
"""Writes the fuzz seeds that ezdxf makes: a small R12 and a small R2000 drawing holding the kinds
of records the host models (layers, a nested block with an attribute, lines, polylines with bulges,
circles, arcs, texts, a group, extended data), one of them also as binary DXF.
Run it from fuzz/corpus after changing it; the fuzzers read the files, not this script."""
import ezdxf


def fill(doc):
    doc.layers.add("道路", color=1)
    doc.layers.add("建筑", color=3, linetype="DASHED")
    inner = doc.blocks.new("TREE")
    inner.add_circle((0, 0), 2)
    outer = doc.blocks.new("ROW")
    outer.add_blockref("TREE", (0, 0))
    outer.add_blockref("TREE", (5, 0), dxfattribs={"xscale": 2})
    outer.add_attdef("NO", (0, -3), dxfattribs={"height": 1})
    msp = doc.modelspace()
    msp.add_line((0, 0), (100, 0), dxfattribs={"layer": "道路"})
    if doc.dxfversion > "AC1009":
        msp.add_lwpolyline([(0, 0, 0, 0, 0.5), (10, 0), (10, 10)], format="xyseb", close=True, dxfattribs={"layer": "建筑"})
    msp.add_polyline2d([(0, 0), (5, 5), (10, 0)])
    msp.add_arc((50, 50), 10, 0, 90)
    msp.add_text("一号楼", dxfattribs={"insert": (25, 75), "height": 3, "rotation": 30})
    msp.add_point((1, 2))
    ref = msp.add_blockref("ROW", (20, 20))
    ref.add_attrib("NO", "7", (20, 17))
    line = msp.add_line((0, 5), (5, 5))
    line.set_xdata("ACAD", [(1000, "fuzz"), (1040, 1.5)])
    if doc.dxfversion > "AC1009":
        doc.groups.new("CoorNet").extend([line])


r12 = ezdxf.new("R12")
fill(r12)
r12.saveas("drawings/r12-blocks.dxf")
r2000 = ezdxf.new("R2000")
fill(r2000)
r2000.saveas("drawings/r2000-blocks.dxf")
r12.saveas("drawings/r12-blocks-binary.dxf", fmt="bin")
