#!/usr/bin/python3
"""U, UNDO and REDO checked from the outside: each command of the host and of the add-on run in
a script, taken back and brought back, with the drawing saved at every stage and read by ezdxf.
After U the saved drawing is the one saved before the command, handles included; after REDO it
is the one saved after it.

Usage: undo.py PROGRAM
Exit status 0 when every case holds; otherwise 1, a finding a line.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from acceptance import Checker, check_program  # noqa: E402

import ezdxf  # noqa: E402

SITE_LAYERS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "module", "fixtures", "site-layers.dxf")

# Header variables a save writes anew each time rather than from the drawing ($TDCREATE where the
# drawing read had none).
SAVE_TIME_VARIABLES = ("$TDCREATE", "$TDUPDATE", "$TDUUPDATE", "$TDINDWG", "$TDUSRTIMER", "$FINGERPRINTGUID", "$VERSIONGUID")


def extra_state(entity):
    """What of an entity its DXF attributes leave out: points, members, entries, tags, reactors, xdata."""
    kind = entity.dxftype()
    state = []
    if kind == "LWPOLYLINE":
        state.append(list(entity.get_points()))
    elif kind == "GROUP":
        state.append([member.dxf.handle for member in entity])
    elif kind == "DICTIONARY":
        state.append(sorted((name, getattr(value, "dxf", None) and value.dxf.handle or str(value)) for name, value in entity.items()))
    elif kind == "XRECORD":
        state.append([(tag.code, tag.value) for tag in entity.tags])
    if entity.reactors:
        state.append(sorted(entity.reactors.get()))
    if entity.xdata:
        state.append(sorted((app, [tuple(tag) for tag in tags]) for app, tags in entity.xdata.data.items()))
    return repr(state)


def contents(path):
    """Every object of the saved drawing by handle, with its type, attributes and extra state, and
    the header variables that come from the drawing."""
    doc = ezdxf.readfile(path)
    objects = {}
    for entity in doc.entitydb.values():
        attributes = {key: repr(value) for key, value in entity.dxf.all_existing_dxf_attribs().items()}
        objects[entity.dxf.handle] = (entity.dxftype(), attributes, extra_state(entity))
    header = {name: repr(doc.header[name]) for name in doc.header.varnames() if name not in SAVE_TIME_VARIABLES}
    return objects, header


def differences(first, second):
    """A few lines on what differs between two contents, empty when they are equal."""
    (objects1, header1), (objects2, header2) = first, second
    lines = []
    for handle in sorted(set(objects1) | set(objects2)):
        if objects1.get(handle) != objects2.get(handle):
            lines.append(f"object {handle}: {objects1.get(handle)} / {objects2.get(handle)}")
    for name in sorted(set(header1) | set(header2)):
        if header1.get(name) != header2.get(name):
            lines.append(f"header {name}: {header1.get(name)} / {header2.get(name)}")
    return lines[:6]


FRAME = "DRAWFRAME\n@dialog 208\n@choose 208 A4\n@click 212\n@choose 228 简易图签.dwg\n@click 1\n"
GRID = ("DRAWCOORNET\n@dialog 209\n@text 222 3500\n@text 223 4000\n@text 214 0\n@text 215 0\n"
        "@text 216 400\n@text 217 300\n@click 1\n")
COORDINATES = ("SETCOORDINATE\n@dialog 205\n@click 219\n@dialog 206\n@text 225 0\n@text 226 0\n@text 230 90\n"
               "@click 1\n@dialog 205\n@click 221\n@click 1\n")

# (what, drawing, commands before, the command taken back and brought back). The drawing is the
# acceptance fixture ("layers"), the add-on's site drawing ("site") or a new one (None).
CASES = [
    ("LINE", "layers", "", "LINE\n0,0\n10,0\n10,10\nC\n"),
    ("PLINE", None, "", "PLINE\n0,0\nW\n0.3\n\n120,0\n120,80\nC\n"),
    ("CIRCLE", "layers", "", "CIRCLE\n30,60\n3\n"),
    ("TEXT", None, "", "TEXT\n10,70\n3\n0\n一号楼\n"),
    ("INSERT", "layers", "", "INSERT\nBLK\n40,30\n2\n\n0\n"),
    ("ERASE", "layers", "", "ERASE\n@select #{a1} #{zero}\n"),
    ("MOVE", "layers", "", "MOVE\n@select #{a1} #{b}\n0,0\n5,7\n"),
    ("COPY", "layers", "", "COPY\n@select #{a1} #{zero}\n0,0\n20,0\n"),
    ("ROTATE", "layers", "", "ROTATE\n@select #{a2}\n0,0\n90\n"),
    ("SCALE", "layers", "", "SCALE\n@select #{zero}\n5,40\n2\n"),
    ("EXPLODE", "layers", "INSERT\nBLK\n40,30\n2\n\n0\n", "EXPLODE\n@select crossing 39,29 41,31\n"),
    ("-LAYER", "layers", "", "-LAYER\nM\nNEU\nC\n5\nA,B\nOFF\nA\nF\nFROZ\nLO\nB\n\n"),
    ("CLAYER", "layers", "", "CLAYER\nA\n"),
    ("UCS origin", None, "", "UCS\n10,10\n30\n"),
    ("UCS Save", None, "UCS\n10,10\n30\n", "UCS\nS\nMINE\n"),
    ("SYSTEMINIT", None, "", "SYSTEMINIT\n@dialog 203\n@text 209 500\n@text 210 3.5\n@click 1\n"),
    ("SYSTEMINIT again", None, "SYSTEMINIT\n@dialog 203\n@text 209 500\n@click 1\n",
     "SYSTEMINIT\n@dialog 203\n@text 209 200\n@click 1\n"),
    ("DRAWFRAME", None, "", FRAME),
    ("DRAWCOORNET", None, "", GRID),
    ("SETCOORDINATE", None, "", COORDINATES),
    ("OFFONELAYER", "site", "", "OFFONELAYER\n@select crossing 58,-1 62,45\n"),
    ("SELONELAYER", "site", "", "SELONELAYER\n@select crossing 74,50 76,60\n"),
    ("ONALLLAYER", "site", "OFFONELAYER\n@select crossing 58,-1 62,45\n", "ONALLLAYER\n"),
    ("DELETELAYER", "site", "", "DELETELAYER\n@select crossing 24,74 26,78\nY\n"),
    ("UNITELAYER", "site", "", "UNITELAYER\n@text 226 道路\n@check 224 建筑 on\n@click 227\n@esc\n"),
    ("DECOMPOSELAYER", "site", "", "DECOMPOSELAYER\n@text 226 新建筑\n@check 224 建筑 on\n@click 205\n"
                                   "@select window -100,-100 200,200\n@click 1\n"),
    ("MEMORYLAYER", "site", "", "MEMORYLAYER\n@dialog 202\n@text 204 只显示道路\n@click 205\n@click 206\n"),
]


def saved_as(folder, name):
    return f"SAVEAS\n{os.path.join(folder, name)}\n"


def run_script(c, script, drawing):
    c.runs += 1
    script_file = os.path.join(c.folder, f"undo{c.runs}.scr")
    with open(script_file, "w", encoding="utf-8") as file:
        file.write(script.format(**c.h))
    command = [c.program, "--home", os.path.join(c.folder, "home"), "-s", script_file]
    if drawing:
        command.append(drawing)
    done = subprocess.run(command, capture_output=True, timeout=120)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def installed(c):
    """The title blocks DRAWFRAME inserts, laid out in the checks' home."""
    setup = subprocess.run([c.program, "--home", os.path.join(c.folder, "home"), "--setup", os.path.join(c.folder, "site")],
                           capture_output=True, timeout=60)
    c.expect("--setup", setup.returncode == 0, setup.stderr.decode("utf-8"))


def each_command_taken_back_and_brought_back(c):
    drawings = {"layers": c.drawing, "site": SITE_LAYERS, None: None}
    for what, drawing, before, command in CASES:
        folder = os.path.join(c.folder, f"case{CASES.index((what, drawing, before, command))}")
        os.makedirs(folder)
        stages = ["before", "after", "undone", "redone"]
        script = (before + saved_as(folder, "before") + command + saved_as(folder, "after") + "U\n"
                  + saved_as(folder, "undone") + "REDO\n" + saved_as(folder, "redone"))
        status, out, err = run_script(c, script, drawings[drawing])
        paths = {stage: os.path.join(folder, stage + ".dxf") for stage in stages}
        if status != 0 or not all(os.path.exists(path) for path in paths.values()):
            c.fail(what, f"exit status {status}, saved {sorted(os.listdir(folder))}: {err}\n{out[-2000:]}")
            continue
        seen = {stage: contents(path) for stage, path in paths.items()}
        c.expect(what, differences(seen["before"], seen["after"]), "the command changed nothing to take back")
        for first, second in [("before", "undone"), ("after", "redone")]:
            found = differences(seen[first], seen[second])
            c.expect(what, not found, f"{second} differs from {first}:\n" + "\n".join(found))


def history(c):
    """UNDO with a number, REDO after it, a new command dropping what was taken back, nothing
    left to take back or bring back, the bound UNDOLIMIT, and OPEN and NEW starting afresh."""
    folder = os.path.join(c.folder, "history")
    os.makedirs(folder)
    lines = "LINE\n0,0\n1,0\n\nLINE\n0,1\n1,1\n\nCIRCLE\n0,0\n5\n"
    status, out, err = run_script(c, saved_as(folder, "start") + lines + "UNDO\n2\n" + saved_as(folder, "one")
                                  + "REDO\nREDO\nREDO\n" + saved_as(folder, "all")
                                  + "UNDO\n9\nU\nREDO\nPOINT\n3,3\nREDO\n", c.drawing)
    counts = {name: len(ezdxf.readfile(os.path.join(folder, name + ".dxf")).modelspace()) for name in ("start", "one", "all")
              if os.path.exists(os.path.join(folder, name + ".dxf"))}
    c.expect("UNDO 2", status == 0 and counts == {"start": 8, "one": 9, "all": 11}, f"{status} {counts}: {err}")
    for part in ["命令: UNDO\n输入要放弃的操作数目 <1>:2\nCIRCLE LINE", "命令: REDO\nLINE", "命令: REDO\nCIRCLE",
                 "命令: REDO\n没有可重做的操作。", "命令: UNDO\n输入要放弃的操作数目 <1>:9\nCIRCLE LINE LINE\n已放弃全部操作。",
                 "命令: U\n没有可放弃的操作。", "命令: POINT", "命令: REDO\n没有可重做的操作。"]:
        c.expect("history", part in out, f"transcript lacks {part!r}:\n{out}")

    # Every count out of 1 to 32767 is told the same reason and asked again, a script's next line answering.
    status, out, err = run_script(c, lines + "UNDO\n0\n-3\n2.5\n40000\n1\n", c.drawing)
    c.expect("UNDO count", status == 0 and out.count("需要 1 到 32767 之间的整数。") == 4 and "<1>:1\nCIRCLE\n命令: " in out,
             f"{status}: {err}\n{out}")

    status, out, err = run_script(c, "UNDOLIMIT\n2\n" + lines + "UNDO\n3\n", c.drawing)
    c.expect("UNDOLIMIT", status == 0 and "输入要放弃的操作数目 <1>:3\nCIRCLE LINE\n已放弃全部操作。" in out, f"{status}: {err}\n{out}")

    opened = os.path.join(folder, "opened.dxf")
    status, out, err = run_script(c, saved_as(folder, "opened") + "LINE\n0,0\n1,0\n\nOPEN\nN\n" + opened + "\nU\n"
                                  + "LINE\n0,0\n1,0\n\nNEW\nN\nU\n", c.drawing)
    c.expect("OPEN NEW", status == 0 and out.count("命令: U\n没有可放弃的操作。") == 2, f"{status}: {err}\n{out}")


if __name__ == "__main__":
    sys.exit(check_program(__doc__, sys.argv[1:], [installed, each_command_taken_back_and_brought_back, history]))
