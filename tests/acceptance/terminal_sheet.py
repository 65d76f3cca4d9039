#!/usr/bin/python3
"""A whole sheet drawn at a terminal, as a draftsman works: tessora-cad --new on a pseudo-terminal
with LANG unset, the four add-on commands answered through their dialogs as the terminal draws
them, a boundary drawn with PLINE in the site system, QSAVE and QUIT; the saved drawing is read
by ezdxf.

Usage: terminal_sheet.py PROGRAM
Exit status 0 when everything holds; otherwise 1, a finding a line.
"""
import math
import os
import subprocess
import sys
import tempfile

import ezdxf

from acceptance import audit, keys, press_keys, screen_lines

# What the user types, each after the terminal asked for it.
SESSION = [
    # 1:500, text height 3; Enter presses the default button, 确定.
    "SYSTEMINIT", "209=500", "210=3", "",
    # A1 landscape with the title bar and the countersign bar, as the dialog offers them.
    "DRAWFRAME", "",
    # A new system A0-B0 whose surveyed base point X 3512.5, Y 4088 has A 100, B 250 and whose A
    # axis runs at 30 degrees; made current.
    "SETCOORDINATE", "219", "224", "3512.5,4088", "227=100", "228=250", "230=30", "", "221", "1",
    # A cross grid in the site system, which the dialog selects as the current UCS.
    "DRAWCOORNET", "214=0", "215=0", "216=400", "217=300", "1",
    # The site boundary, in the site system's coordinates.
    "PLINE", "0,0", "400,0", "400,300", "0,300", "C",
    "QSAVE", "QUIT",
]
DIALOGS = ["== 系统初始化 (dialog 203) ==", "== 绘制图框 (dialog 208) ==", "== 设置坐标 (dialog 205) ==",
           "== 新建A0-B0用户坐标系 (dialog 206) ==", "== 绘制坐标网 (dialog 209) =="]
SURVEYED = (3512.5, 4088.0)


def near(a, b):
    return all(math.isclose(x, y, abs_tol=1e-6) for x, y in zip(a, b))


def check_sheet(doc, findings):
    msp = doc.modelspace()
    record = [value for code, value in doc.rootdict["系统初始化"]["比例字高"].tags if code == 70]
    if record != [500, 3]:
        findings.append(f"SYSTEMINIT kept {record}")

    frames = [[tuple(v[:2]) for v in p.get_points()] for p in msp.query("LWPOLYLINE[layer=='图框']")]
    bars = sorted(insert.dxf.name for insert in msp.query("INSERT[layer=='图框']"))
    if [(0, 0), (841, 0), (841, 594), (0, 594)] not in frames or bars != ["会签栏.dwg", "标准图签.dwg"]:
        findings.append(f"the A1 frame: borders {frames}, bars {bars}")

    systems = {ucs.dxf.name: ucs for ucs in doc.ucs}
    if "A0-B0" not in systems:
        findings.append(f"no system A0-B0 among {list(systems)}")
        return
    site = systems["A0-B0"]
    origin, xaxis, yaxis = site.dxf.origin, site.dxf.xaxis, site.dxf.yaxis
    if not near((xaxis.x, xaxis.y), (math.cos(math.radians(30)), math.sin(math.radians(30)))):
        findings.append(f"A0-B0's A axis runs along {xaxis}")
    # A 100, B 250 lie at the surveyed point, so that point is on the site system's 50 grid.
    if not near((origin.x + 100 * xaxis.x + 250 * yaxis.x, origin.y + 100 * xaxis.y + 250 * yaxis.y), SURVEYED):
        findings.append(f"A0-B0's origin {origin} puts A 100, B 250 off the surveyed point")
    crosses = [insert.dxf.insert for insert in msp.query("INSERT[name=='CoorNet']")]
    if any(insert.dxf.layer != "A0-B0" for insert in msp.query("INSERT[name=='CoorNet']")) or \
            not any(near((p.x, p.y), SURVEYED) for p in crosses):
        findings.append(f"the cross grid of {len(crosses)} crosses is not the site system's")

    boundary = [p for p in msp.query("LWPOLYLINE[layer=='0']") if p.closed]
    expected = [(origin.x + a * xaxis.x + b * yaxis.x, origin.y + a * xaxis.y + b * yaxis.y)
                for a, b in ((0, 0), (400, 0), (400, 300), (0, 300))]
    if len(boundary) != 1 or not all(near(v[:2], e) for v, e in zip(boundary[0].get_points(), expected)):
        findings.append(f"the boundary {[list(p.get_points()) for p in boundary]}, expected {expected}")


def main(arguments):
    if len(arguments) != 1:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    program = os.path.abspath(arguments[0])
    findings = []
    with tempfile.TemporaryDirectory() as folder:
        # A user of their own, with no locale: the terminal speaks UTF-8 all the same.
        environment = {"PATH": "/usr/bin:/bin", "HOME": folder} | \
            {name: value for name, value in os.environ.items() if name.endswith("SAN_OPTIONS")}
        setup = subprocess.run([program, "--setup"], capture_output=True, text=True, env=environment)
        if setup.returncode != 0:
            findings.append(f"--setup: {setup.stderr}")
        sheet = os.path.join(folder, "sheet.dxf")
        status, shown = press_keys([program, "--new", sheet], keys(*SESSION), environment, timeout=60)
        lines = screen_lines(shown)
        if status != 0:
            findings.append(f"exit status {status}:\n{shown}")
        findings.extend(f"the terminal never showed {dialog}" for dialog in DIALOGS if dialog not in lines)
        if f"已保存 {sheet}。" not in lines or any("是否保存" in line for line in lines):
            findings.append(f"QSAVE saved, and QUIT asked nothing:\n{lines[-8:]}")
        if os.path.exists(sheet):
            findings.extend(f"saved drawing: {finding}" for finding in audit(sheet))
            check_sheet(ezdxf.readfile(sheet), findings)
        else:
            findings.append("nothing was saved")
    for finding in findings:
        print(finding)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
