"""A site drawing of mixed entities, written by ezdxf, for the load benchmarks.

Usage: mixed_drawing_ezdxf.py OUT.dxf [ENTITIES]  (default 100,000). A quarter each of texts,
hatches (a solid fill bounded by a polyline path), light-weight polylines of eight vertices and
block references with two attributes, over ten layers, as a surveyed site plan holds them.
"""
import sys

import ezdxf


def main():
    out = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 100_000
    doc = ezdxf.new("R2000")
    layers = [f"SITE-{i}" for i in range(10)]
    for name in layers:
        doc.layers.add(name)
    tree = doc.blocks.new("TREE")
    tree.add_circle((0, 0), 1.5)
    tree.add_attdef("NO", (0, 2), dxfattribs={"height": 0.5})
    tree.add_attdef("KIND", (0, -2), dxfattribs={"height": 0.5})
    msp = doc.modelspace()
    for i in range(count):
        x, y = (i % 400) * 25.0, (i // 400) * 25.0
        attribs = {"layer": layers[i % len(layers)]}
        kind = i % 4
        if kind == 0:
            msp.add_text(f"P{i}", height=2.5, dxfattribs=dict(attribs, insert=(x, y)))
        elif kind == 1:
            hatch = msp.add_hatch(color=3, dxfattribs=attribs)
            hatch.paths.add_polyline_path([(x, y), (x + 10, y), (x + 10, y + 6), (x, y + 6)], is_closed=True)
        elif kind == 2:
            msp.add_lwpolyline([(x + k * 2.5, y + (k % 2) * 1.25) for k in range(8)], dxfattribs=attribs)
        else:
            reference = msp.add_blockref("TREE", (x, y), dxfattribs=attribs)
            reference.add_auto_attribs({"NO": str(i), "KIND": "PINE"})
    doc.saveas(out)


if __name__ == "__main__":
    main()
