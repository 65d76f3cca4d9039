#!/usr/bin/python3
"""Progress bars checked from the outside: a person at a terminal sees one while a large drawing
loads and saves and while a large grid is drawn; a script, or a terminal session whose standard
error is no terminal, shows none.

Usage: progress.py PROGRAM
Exit status 0 when every case holds; otherwise 1, a finding a line.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from acceptance import CTRL_D, check_program, keys, press_keys  # noqa: E402

import ezdxf  # noqa: E402

BAR_LABELS = ("载入 ", "保存 ", "正在绘制坐标网")
PROMPT = "命令: "


def write_large_drawing(path, megabytes=55):
    """An R12 drawing of lines, somewhat larger than the size from which loads show a bar."""
    line = "0\nLINE\n8\n0\n10\n{x:.6f}\n20\n123456.654321\n30\n0.0\n11\n{x:.6f}\n21\n123466.654321\n31\n0.0\n"
    with open(path, "w", encoding="ascii", newline="\n") as file:
        file.write("0\nSECTION\n2\nENTITIES\n")
        written, k = 0, 0
        while written < megabytes * 1_000_000:
            chunk = "".join(line.format(x=100000.0 + (k + i) * 0.5) for i in range(10000))
            file.write(chunk)
            written += len(chunk)
            k += 10000
        file.write("0\nENDSEC\n0\nEOF\n")
    return k


def bars_in(text):
    return [label for label in BAR_LABELS if label in text]


def progress_bars(c):
    large = os.path.join(c.folder, "large.dxf")
    lines = write_large_drawing(large)
    home = os.path.join(c.folder, "home")

    # At a terminal: the load, then Ctrl-D saves to -o with a bar of its own.
    saved = os.path.join(c.folder, "large-saved.dxf")
    status, shown = press_keys([c.program, "--home", home, "-o", saved, large], keys(CTRL_D), timeout=120, wait_for=PROMPT)
    c.expect("terminal", status == 0, f"exit status {status}:\n{shown[-2000:]}")
    # A long folder name may be cut short on the line; the file's name stays.
    c.expect("terminal", "载入 " in shown and "large.dxf [" in shown and "保存 " in shown and "large-saved.dxf [" in shown,
             f"load and save bars:\n{shown[-2000:]}")
    c.expect("terminal", "\r\x1b[K" in shown, "the bar clears its line when done")
    # Read whole by ezdxf elsewhere; here only that the bar left the save whole.
    if os.path.exists(saved):
        with open(saved, encoding="utf-8", errors="replace") as file:
            c.expect("terminal", file.read().count("\nLINE\n") == lines, "the saved drawing holds every line")
    else:
        c.fail("terminal", "nothing was saved")

    # Standard error elsewhere, or a script: nothing of a bar anywhere.
    log = os.path.join(c.folder, "stderr.log")
    status, shown = press_keys([c.program, "--home", home, large], keys("QUIT"), timeout=120, stderr_path=log, wait_for=PROMPT)
    with open(log, encoding="utf-8", errors="replace") as file:
        logged = file.read()
    c.expect("standard error no terminal", status == 0 and not bars_in(shown + logged), f"bars {bars_in(shown + logged)}")
    script = os.path.join(c.folder, "quit.scr")
    with open(script, "w", encoding="utf-8") as file:
        file.write("QUIT\n")
    status, shown = press_keys([c.program, "--home", home, "-s", script, large], [], timeout=120)
    c.expect("script", status == 0 and not bars_in(shown), f"bars {bars_in(shown)}:\n{shown[-2000:]}")

    # A cross grid of 399 × 299 points (the far edges left out) at the terminal; a small drawing
    # shows no load bar.
    grid_saved = os.path.join(c.folder, "grid.dxf")
    status, shown = press_keys([c.program, "--home", home, "-o", grid_saved, c.drawing],
                               keys("DRAWCOORNET", "213=1", "214=0", "215=0", "216=400", "217=300", "", CTRL_D), timeout=120)
    c.expect("grid", status == 0 and bars_in(shown) == ["正在绘制坐标网"], f"bars {bars_in(shown)}:\n{shown[-3000:]}")
    if os.path.exists(grid_saved):
        inserts = ezdxf.readfile(grid_saved).modelspace().query("INSERT")
        c.expect("grid", len(inserts) == 399 * 299, f"{len(inserts)} crosses")
    else:
        c.fail("grid", "nothing was saved")


if __name__ == "__main__":
    sys.exit(check_program(__doc__, sys.argv[1:], [progress_bars]))
