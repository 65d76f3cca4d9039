"""The drawing of a 1000 x 1000 cross grid built and saved by ezdxf, for comparison with DRAWCOORNET.

Usage: cross_grid_ezdxf.py OUT.dxf [COLUMNS]. The same content as the command leaves: a block
"CoorNet" of two 10-unit lines (colour 31, line weight 0.25 mm), one reference per grid point on the
layer "X-Y", a label below each column and left of each row, all of them in one group.
"""
import sys

import ezdxf
from ezdxf.enums import TextEntityAlignment


def main():
    out = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
    spacing = 50.0
    doc = ezdxf.new("R2000")
    doc.layers.add("X-Y")
    block = doc.blocks.new("CoorNet")
    for start, end in (((-5, 0), (5, 0)), ((0, -5), (0, 5))):
        block.add_line(start, end, dxfattribs={"color": 31, "lineweight": 25})
    msp = doc.modelspace()
    members = []
    label = {"layer": "X-Y", "color": 31, "height": 5}
    for i in range(count):
        x = spacing * (i + 1)
        members.append(msp.add_text(f"Y{int(x)}", dxfattribs=dict(label, rotation=90)).set_placement((x, spacing - 5), align=TextEntityAlignment.MIDDLE_RIGHT))
        for j in range(count):
            y = spacing * (j + 1)
            if i == 0:
                members.append(msp.add_text(f"X{int(y)}", dxfattribs=label).set_placement((x - 5, y), align=TextEntityAlignment.MIDDLE_RIGHT))
            members.append(msp.add_blockref("CoorNet", (x, y), dxfattribs={"layer": "X-Y", "color": 31}))
    group = doc.groups.new("CoorNet")
    group.set_data(members)
    doc.saveas(out)


if __name__ == "__main__":
    main()
