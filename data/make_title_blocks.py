#!/usr/bin/python3
"""Writes the installation's title-bar and countersign-bar drawings with ezdxf, as DXF R2000 in
the GBK code page under the ".dwg" names the frame dialog lists. Each drawing's base point is the
lower right corner of its bar and the bar extends left and up from it, so that DRAWFRAME sets it
into the inner frame's lower right corner (title bars) or into the binding margin (countersign
bars). The texts use the FangSong style "HZ" that Chinese drawings write their title blocks in.

Run it from any folder after changing it: python3 data/make_title_blocks.py [DATA_FOLDER]; the
output is the same byte for byte on every run."""
import pathlib
import sys

import ezdxf

TEXT_STYLE = "HZ"
BORDER_WIDTH = 0.5  # mm, the bar's outline; inner rules are thin lines
LABEL_HEIGHT = 2.5  # mm
TITLE_HEIGHT = 3.5  # mm, the company and project captions

ezdxf.options.write_fixed_meta_data_for_testing = True


def new_drawing():
    doc = ezdxf.new("R2000")
    doc.encoding = "gbk"
    doc.styles.add(TEXT_STYLE, font="simfang.ttf").dxf.width = 0.7
    doc.header["$INSBASE"] = (0, 0, 0)
    return doc


class Bar:
    """A bar of width w and height h whose lower right corner is the base point (0, 0)."""

    def __init__(self, width, height):
        self.doc = new_drawing()
        self.msp = self.doc.modelspace()
        self.left = -width
        self.msp.add_lwpolyline([(-width, 0), (0, 0), (0, height), (-width, height)], close=True,
                                dxfattribs={"const_width": BORDER_WIDTH})

    def rule(self, start, end):
        self.msp.add_line(start, end)

    def label(self, text, x0, y0, x1, y1, height=LABEL_HEIGHT):
        """Centres the text in the cell (x0, y0)-(x1, y1)."""
        text = self.msp.add_text(text, dxfattribs={"style": TEXT_STYLE, "height": height, "width": 0.7})
        text.set_placement(((x0 + x1) / 2, (y0 + y1) / 2), align=ezdxf.enums.TextEntityAlignment.MIDDLE_CENTER)

    def label_column(self, x0, x1, row_height, labels, top):
        """One label per row, from the top row down, with the rules between them."""
        for i, text in enumerate(labels):
            y1 = top - i * row_height
            y0 = y1 - row_height
            self.label(text, x0, y0, x1, y1)
            if i:
                self.rule((x0, y1), (x1, y1))

    def save(self, path):
        path.parent.mkdir(parents=True, exist_ok=True)
        self.doc.saveas(path)


def standard_title_bar():
    """180 × 40: company, project and drawing title on the left, the four signatures in the
    middle, number, scale, date and sheet on the right."""
    bar = Bar(180, 40)
    # The caption column: company above, project and drawing title below it.
    bar.rule((-110, 0), (-110, 40))
    bar.rule((-180, 24), (-110, 24))
    bar.rule((-180, 12), (-110, 12))
    bar.rule((-160, 0), (-160, 24))
    bar.label("设计单位", -180, 24, -110, 40, TITLE_HEIGHT)
    bar.label("工程名称", -180, 12, -160, 24)
    bar.label("图名", -180, 0, -160, 12)
    # Signatures: role, name, signature.
    bar.rule((-95, 0), (-95, 40))
    bar.rule((-75, 0), (-75, 40))
    bar.label_column(-110, -95, 8, ["审定", "审核", "校对", "设计", "制图"], 40)
    for y in (8, 16, 24, 32):
        bar.rule((-95, y), (-50, y))
    # Drawing data: label and value.
    bar.rule((-50, 0), (-50, 40))
    bar.rule((-35, 0), (-35, 40))
    bar.label_column(-50, -35, 8, ["工程编号", "图号", "比例", "日期", "张次"], 40)
    for y in (8, 16, 24, 32):
        bar.rule((-35, y), (0, y))
    return bar


def compact_title_bar():
    """140 × 32 for small sheets: company and project, drawing title, two signatures a row."""
    bar = Bar(140, 32)
    bar.rule((-140, 16), (-70, 16))
    bar.rule((-140, 8), (-70, 8))
    bar.rule((-70, 0), (-70, 32))
    bar.rule((-120, 0), (-120, 16))
    bar.label("设计单位", -140, 16, -70, 32, TITLE_HEIGHT)
    bar.label("工程名称", -140, 8, -120, 16)
    bar.label("图名", -140, 0, -120, 8)
    # Two columns of role and name, then number, scale and date.
    bar.label_column(-70, -58, 8, ["设计", "校对", "审核", "审定"], 32)
    bar.rule((-58, 0), (-58, 32))
    bar.rule((-40, 0), (-40, 32))
    bar.label_column(-40, -28, 8, ["图号", "比例", "日期", "张次"], 32)
    bar.rule((-28, 0), (-28, 32))
    for y in (8, 16, 24):
        bar.rule((-58, y), (-40, y))
        bar.rule((-28, y), (0, y))
    return bar


def countersign_bar():
    """100 × 20: the other disciplines sign here; four columns of 25, a heading row and three
    disciplines."""
    bar = Bar(100, 20)
    for x in (-75, -50, -25):
        bar.rule((x, 0), (x, 20))
    for y in (5, 10, 15):
        bar.rule((-100, y), (0, y))
    for i, heading in enumerate(["专业", "姓名", "签名", "日期"]):
        bar.label(heading, -100 + 25 * i, 15, -75 + 25 * i, 20)
    bar.label_column(-100, -75, 5, ["建筑", "结构", "给排水"], 15)
    return bar


def main():
    data = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).parent
    title_bars = data / "图框" / "图签栏"
    countersign_bars = data / "图框" / "会签栏"
    standard_title_bar().save(title_bars / "标准图签.dwg")
    compact_title_bar().save(title_bars / "简易图签.dwg")
    countersign_bar().save(countersign_bars / "会签栏.dwg")


if __name__ == "__main__":
    main()
