#!/usr/bin/python3
"""tessora-cad against what can go wrong from outside: hostile but valid drawings, bad numbers in
the add-on's dialogs, block folders holding names that lead elsewhere, scripts too long, and a
process killed in the middle of a script or a save.

Usage: reliability.py PROGRAM GROUP [--table]
GROUP is one of the groups below; --table prints what each drawing of hostile_files did.
Exit status 0 when every case of the group holds; otherwise 1, a finding a line.
"""
import ctypes
import math
import os
import signal
import subprocess
import sys
import tempfile
import time

import ezdxf

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools")
sys.path.insert(0, TOOLS)
from ezdxf_check import check as audit  # noqa: E402

LIBC = ctypes.CDLL(None)
LIBC.atoi.argtypes, LIBC.atoi.restype = [ctypes.c_char_p], ctypes.c_int
LIBC.atof.argtypes, LIBC.atof.restype = [ctypes.c_char_p], ctypes.c_double

# What a user may type into a numeric field by mistake or on purpose.
BAD_NUMBERS = ["abc", "", "1e400", "-0", "nan", "1234567890123456789012345678901234567890", "，", "１"]


def atoi(text):
    return LIBC.atoi(text.encode("utf-8"))


def atof(text):
    return LIBC.atof(text.encode("utf-8"))


def int16(value):
    return (value + 0x8000) % 0x10000 - 0x8000


class Session:
    """Runs tessora-cad in a folder of its own, each run with a new configuration folder."""

    def __init__(self, program, folder):
        self.program, self.folder = program, folder
        self.findings = []
        self.runs = 0

    def path(self, name):
        return os.path.join(self.folder, name)

    def run(self, script, drawing=None, options=(), timeout=300, home=None):
        """script None runs no script; home None a configuration folder of the run's own."""
        self.runs += 1
        command = [self.program, "--home", home or self.path(f"home{self.runs}"), *options]
        if script is not None:
            script_file = self.path(f"run{self.runs}.scr")
            with open(script_file, "w", encoding="utf-8") as file:
                file.write(script)
            command += ["-s", script_file]
        if drawing:
            command.append(drawing)
        done = subprocess.run(command, capture_output=True, timeout=timeout)
        return done.returncode, done.stdout.decode("utf-8", "replace"), done.stderr.decode("utf-8", "replace")

    def expect(self, what, condition, message):
        if not condition:
            self.findings.append(f"{what}: {message}")


# Hostile drawings: each writer makes the file, each check looks at the saved one and says what
# was kept, or names what was lost.

def write_long_strings(path):
    doc = ezdxf.new("R2000")
    doc.layers.add("层" * 60000)
    doc.modelspace().add_text("长文字" * 300000, dxfattribs={"layer": "层" * 60000})
    doc.saveas(path)


def kept_long_strings(doc):
    texts = doc.modelspace().query("TEXT")
    assert len(texts) == 1 and texts[0].dxf.text == "长文字" * 300000, "the text of 900,000 characters changed"
    assert texts[0].dxf.layer == "层" * 60000 and doc.layers.has_entry("层" * 60000), "the layer of 60,000 characters"
    return "text of 900,000 and layer name of 60,000 characters"


def write_many_layers(path):
    doc = ezdxf.new("R2000")
    for index in range(10000):
        doc.layers.add(f"L{index}", color=index % 255 + 1)
        doc.modelspace().add_line((index, 0), (index, 1), dxfattribs={"layer": f"L{index}"})
    doc.saveas(path)


def kept_many_layers(doc):
    for index in range(10000):
        layer = doc.layers.get(f"L{index}")
        assert layer.color == index % 255 + 1, f"layer L{index} lost its colour"
    lines = doc.modelspace().query("LINE")
    assert [line.dxf.layer for line in lines] == [f"L{index}" for index in range(10000)], "lines left their layers"
    return "10,000 layers, each with its colour and line"


# Every printable ASCII character but those a new layer's name may not hold, and some of the
# drawing code page beyond ASCII.
NAME_CHARACTERS = "".join(c for c in map(chr, range(0x21, 0x7F)) if c not in '<>/\\":;?*|=`') + " 图层·"


def write_printable_names(path):
    doc = ezdxf.new("R2000")
    for index, character in enumerate(NAME_CHARACTERS):
        doc.layers.add(f"L{index}{character}z")
        doc.blocks.new(f"B{index}{character}").add_line((0, 0), (1, 0), dxfattribs={"layer": f"L{index}{character}z"})
        doc.modelspace().add_blockref(f"B{index}{character}", (index, 0))
    doc.layers.add(NAME_CHARACTERS.strip())
    doc.styles.add(NAME_CHARACTERS.strip(), font="txt")
    doc.saveas(path)


def kept_printable_names(doc):
    for index, character in enumerate(NAME_CHARACTERS):
        assert doc.layers.has_entry(f"L{index}{character}z"), f"layer L{index}{character}z"
        block = doc.blocks.get(f"B{index}{character}")
        assert block is not None and block[0].dxf.layer == f"L{index}{character}z", f"block B{index}{character}"
    assert doc.layers.has_entry(NAME_CHARACTERS.strip()) and doc.styles.has_entry(NAME_CHARACTERS.strip())
    return f"layers, blocks and a style named with all {len(NAME_CHARACTERS)} characters"


def write_block_loops(path):
    doc = ezdxf.new("R2000")
    itself = doc.blocks.new("SELF")
    itself.add_line((0, 0), (1, 0))
    itself.add_blockref("SELF", (2, 0))
    ring = [doc.blocks.new(name) for name in ("RING1", "RING2", "RING3")]
    for block, following in zip(ring, ring[1:] + ring[:1]):
        block.add_line((0, 0), (0, 1))
        block.add_blockref(following.name, (1, 0))
    doc.modelspace().add_line((0, 0), (5, 5))
    doc.saveas(path)


def kept_block_loops(doc):
    assert [e.dxftype() for e in doc.modelspace()] == ["LINE"], "an insertion reached model space"
    for name, target in [("SELF", "SELF"), ("RING1", "RING2"), ("RING2", "RING3"), ("RING3", "RING1")]:
        assert [e.dxf.name for e in doc.blocks.get(name).query("INSERT")] == [target], f"block {name}"
    return "the four blocks and their references, nothing inserted"


NESTING = 50000


def write_deep_nesting(path):
    doc = ezdxf.new("R2000")
    for level in range(NESTING):
        block = doc.blocks.new(f"N{level}")
        block.add_line((0, 0), (1, 0))
        if level + 1 < NESTING:
            block.add_blockref(f"N{level + 1}", (1, 0))
    doc.modelspace().add_blockref("N0", (0, 0))
    doc.saveas(path)


def kept_deep_nesting(doc):
    exploded = sorted(e.dxftype() for e in doc.modelspace())
    assert exploded == ["INSERT", "LINE"] and doc.modelspace().query("INSERT")[0].dxf.name == "N1", f"exploded into {exploded}"
    for level in range(NESTING - 1):
        inserts = doc.blocks.get(f"N{level}").query("INSERT")
        assert [e.dxf.name for e in inserts] == [f"N{level + 1}"], f"block N{level}"
    return f"all {NESTING} levels; the first exploded"


def write_huge_coordinates(path):
    doc = ezdxf.new("R2000")
    doc.modelspace().add_line((-1e300, -1e300), (1e300, 1e300))
    doc.modelspace().add_circle((1e300, 0), 1e299)
    doc.saveas(path)


def kept_huge_coordinates(doc):
    line, circle = doc.modelspace()
    assert tuple(line.dxf.start)[:2] == (-1e300, -1e300) and tuple(line.dxf.end)[:2] == (1e300, 1e300), "the line moved"
    assert tuple(circle.dxf.center)[:2] == (1e300, 0) and circle.dxf.radius == 1e299, "the circle changed"
    return "line and circle to the last digit"


def writer_of_number(word):
    """A drawing whose one LINE has the word in place of its end's X (group 11)."""

    def write(path):
        doc = ezdxf.new("R2000")
        doc.modelspace().add_line((0, 0), (12345.678, 1))
        doc.saveas(path)
        with open(path, encoding="utf-8") as file:
            text = file.read()
        with open(path, "w", encoding="utf-8") as file:
            file.write(text.replace("12345.678", word))
    return write


def line_of(path, word):
    with open(path, encoding="utf-8") as file:
        return next(number for number, line in enumerate(file, 1) if line.strip() == word)


ZOOM = "ZOOM\nE\n"
# name, writer, script, exit status, what the output says (an excerpt), data check or None.
HOSTILE = [
    ("long strings", write_long_strings, ZOOM, 0, None, kept_long_strings),
    ("10,000 layers", write_many_layers, ZOOM + "-LAYER\nOFF\nL9*\n\n", 0, None, kept_many_layers),
    ("printable names", write_printable_names, ZOOM, 0, None, kept_printable_names),
    ("block loops", write_block_loops, ZOOM + "INSERT\nSELF\nINSERT\nring2\n", 0,
     ["块 “SELF” 引用自身，不能插入。", "块 “RING2” 引用自身，不能插入。"], kept_block_loops),
    # A crossing selection measures the reference through every level it looks into; EXPLODE
    # brings the first level into model space.
    ("50,000 nested blocks", write_deep_nesting, ZOOM + "LIST\n@select crossing -1,-1 0.5,1\nEXPLODE\n@select all\n", 0,
     ["block references nest deeper than 32 levels", "找到 1 个"], kept_deep_nesting),
    ("coordinates of 1e300", write_huge_coordinates, ZOOM, 0, None, kept_huge_coordinates),
    ("nan", writer_of_number("nan"), ZOOM, 1, ["the value of group code 11 is not a number: \"nan\""], None),
    ("inf", writer_of_number("inf"), ZOOM, 1, ["the value of group code 11 is not a number: \"inf\""], None),
    ("-infinity", writer_of_number("-infinity"), ZOOM, 1, ["group code 11 is not a number: \"-infinity\""], None),
    ("1e400", writer_of_number("1e400"), ZOOM, 1, ["group code 11 is not a number: \"1e400\""], None),
]

# ezdxf's audit names the loops the file itself holds; they are the file's data, kept.
LOOP_FINDINGS = {f'ezdxf audit error 104: Invalid block reference cycle detected in block "{name}".'
                 for name in ("SELF", "RING1", "RING2", "RING3")}


def hostile_files(s, table):
    for name, write, script, status, said, kept in HOSTILE:
        drawing = s.path(name.replace(" ", "-").replace(",", "") + ".dxf")
        write(drawing)
        with open(drawing, "rb") as file:
            original = file.read()
        saved = drawing + ".saved.dxf"
        picture = drawing + ".png"
        code, out, err = s.run(script, drawing, ["-o", saved, "--png", picture])
        s.expect(name, code == status, f"exit status {code}, expected {status}: {err[-500:]}")
        for part in said or []:
            s.expect(name, part in out or part in err, f"the run does not say {part!r}: {err[-300:]}")
        with open(drawing, "rb") as file:
            s.expect(name, file.read() == original, "the input file changed")
        if status != 0:
            # The error names the line of the tag's group code, the value follows it.
            at = line_of(drawing, name) - 1
            s.expect(name, f"line {at}:" in err, f"the error does not name line {at} of the tag: {err}")
            s.expect(name, not os.path.exists(saved), "a drawing that failed was saved")
            error = next((line for line in err.splitlines() if f"line {at}:" in line), err)
            table.append((name, error.split(": ", 2)[-1], code, "nothing saved, input untouched"))
            continue
        s.expect(name, os.path.exists(picture), "no picture")
        findings = [f for f in audit(saved) if f not in LOOP_FINDINGS]
        s.expect(name, not findings, f"the saved drawing: {findings[:5]}")
        try:
            what_kept = kept(ezdxf.readfile(saved))
        except AssertionError as error:
            s.expect(name, False, f"lost: {error}")
            what_kept = f"LOST: {error}"
        happened = "; ".join(p for p in (said or [])) or "loaded, zoomed, plotted, saved"
        table.append((name, happened, code, what_kept))


# Dialog fields: script to open the dialog with the field set, and the lines that end the dialog
# when the field was accepted, or when it was refused with a message box.

def system_init(s):
    """Both fields read with atoi and kept in 16 bits, never refused."""
    for field in (209, 210):
        for text in BAD_NUMBERS:
            what = f"SYSTEMINIT {field} {text!r}"
            code, out, err = s.run(f"SYSTEMINIT\n@dialog 203\n@text {field} {text}\n@click 1\n", options=["-o", s.path("si.dxf")])
            s.expect(what, code == 0, f"exit status {code}: {err}")
            doc = ezdxf.readfile(s.path("si.dxf"))
            record = doc.rootdict.get("系统初始化").get("比例字高")
            values = [value for _, value in record.tags]
            expected = [int16(atoi(text)), 5] if field == 209 else [1000, int16(atoi(text))]
            s.expect(what, values == expected, f"stored {values}, expected {expected}")


# The custom sheet length of a new configuration, shown when the dialog first opens.
FIRST_LENGTH = 841


def draw_frame(s):
    """The custom length is a field of digits only, as a person types into it (other characters
    are refused, and text of none leaves the field as it was), read with atoi and not checked; the
    base point is refused unless it is a number, with "请输入一个数", and the dialog stays."""
    for text in BAD_NUMBERS:
        digits = "".join(c for c in text if "0" <= c <= "9")
        length = atoi(digits) if digits or not text else FIRST_LENGTH
        what = f"DRAWFRAME 206 {text!r}"
        code, out, err = s.run(f"DRAWFRAME\n@dialog 208\n@click 205\n@text 206 {text}\n@text 207 300\n@click 1\n",
                               options=["-o", s.path("fr.dxf")])
        s.expect(what, code == 0, f"exit status {code}: {err}")
        edge = ezdxf.readfile(s.path("fr.dxf")).modelspace().query("LWPOLYLINE")[0]
        xs = [point[0] for point in edge.get_points("xy")]
        s.expect(what, max(xs) - min(xs) == abs(length), f"sheet edge {min(xs)}..{max(xs)}, expected length {length}")
    for field in (215, 216, 217):
        for text in BAD_NUMBERS:
            what = f"DRAWFRAME {field} {text!r}"
            accepted = math.isfinite(atof(text)) and text.strip() not in ("", "nan", "，", "１", "abc")
            tail = "" if accepted else "@answer ok\n@click 2\n"
            code, out, err = s.run(f"DRAWFRAME\n@dialog 208\n@text {field} {text}\n@click 1\n{tail}", options=["-o", s.path("fb.dxf")])
            s.expect(what, code == 0, f"exit status {code}: {err}")
            s.expect(what, ("请输入一个数" in out) != accepted, "the refusal" + (" came" if accepted else " is missing"))
            edges = ezdxf.readfile(s.path("fb.dxf")).modelspace().query("LWPOLYLINE")
            s.expect(what, len(edges) == (2 if accepted else 0), f"{len(edges)} frame lines")
            if accepted and field != 217:
                low = min(point[field - 215] for point in edges[0].get_points("xy"))
                # The kit shows the number in its display form, to 16 digits.
                s.expect(what, math.isclose(low, atof(text), rel_tol=1e-15), f"the sheet starts at {low}, not {atof(text)}")


def set_coordinate(s):
    """The edit dialog refuses a field that is no number with "请输入一个数!" and keeps it open."""
    fields = {225: "100", 226: "200", 227: "10", 228: "20", 230: "30"}
    for field in fields:
        for text in BAD_NUMBERS:
            what = f"SETCOORDINATE {field} {text!r}"
            values = {**fields, field: text}
            typed = "".join(f"@text {f} {v}\n" for f, v in values.items())
            # Only "-0" and the 40 digits are numbers; the angle edit's range of 0 to 360 refuses
            # the 40 digits as well.
            accepted = text == "-0" or (text.isdigit() and text.isascii() and field != 230)
            tail = "@dialog 205\n@click 1\n" if accepted else "@answer ok\n@click 2\n@dialog 205\n@click 2\n"
            code, out, err = s.run(f"SETCOORDINATE\n@dialog 205\n@click 219\n@dialog 206\n{typed}@click 1\n{tail}",
                                   options=["-o", s.path("sc.dxf")])
            s.expect(what, code == 0, f"exit status {code}: {err}")
            s.expect(what, ("请输入一个数!" in out) != accepted, "the refusal" + (" came" if accepted else " is missing"))
            ucs = list(ezdxf.readfile(s.path("sc.dxf")).ucs)
            s.expect(what, len(ucs) == (1 if accepted else 0), f"{len(ucs)} systems stored")
            for system in ucs:
                s.expect(what, all(math.isfinite(c) for c in (*system.dxf.origin, *system.dxf.xaxis)), "a system not finite")


def coordinate_grid(s):
    """Every field read with atof; whatever it reads, the grid keeps to its range and its point
    limit, and a grid past the limit is refused with its count."""
    fields = {213: "50", 214: "0", 215: "0", 216: "400", 217: "300", 222: "0", 223: "0"}
    for field in fields:
        for text in BAD_NUMBERS + ["-1e400", "0.0000001"]:
            what = f"DRAWCOORNET {field} {text!r}"
            values = {**fields, field: text}
            typed = "".join(f"@text {f} {v}\n" for f, v in values.items())
            code, out, err = s.run(f"DRAWCOORNET\n@dialog 209\n{typed}@click 1\n", options=["-o", s.path("cn.dxf")], timeout=120)
            s.expect(what, code == 0, f"exit status {code}: {err}")
            numbers = {f: atof(v) for f, v in values.items()}
            xs, ys = sorted((numbers[214], numbers[216])), sorted((numbers[215], numbers[217]))
            doc = ezdxf.readfile(s.path("cn.dxf"))
            points = [e.dxf.insert for e in doc.modelspace().query("INSERT")]
            outside = [p for p in points if not (xs[0] <= p[0] <= xs[1] and ys[0] <= p[1] <= ys[1])]
            s.expect(what, not outside, f"crosses outside the range: {outside[:3]}")
            s.expect(what, len(points) <= 10_000_000, f"{len(points)} crosses")
            if text == "0.0000001" and field == 213:
                s.expect(what, "个网格点,超过 10000000 个" in out, "the refusal past the point limit is missing")


def dialog_input(s, table):
    for dialog in (system_init, draw_frame, set_coordinate, coordinate_grid):
        dialog(s)


def block_folder(s, table):
    """A title-bar drawing whose name holds "\\" is not offered, so DRAWFRAME cannot be led by it
    to a drawing outside the folder; the installed ones are."""
    home, install = s.path("bf-home"), s.path("install")
    code, out, err = s.run(None, options=["--setup", install], home=home)
    s.expect("setup", code == 0, f"exit status {code}: {err}")
    bars = os.path.join(install, "图框", "图签栏")
    doc = ezdxf.new("R2000")
    doc.modelspace().add_circle((0, 0), 99)
    doc.saveas(os.path.join(install, "outside.dwg"))
    hostile = ["..\\..\\outside.dwg", "sub\\..\\..\\..\\outside.dwg", "\\outside.dwg"]
    for name in hostile:
        doc.saveas(os.path.join(bars, name))
    installed = sorted(name for name in os.listdir(bars) if name not in hostile)
    s.expect("setup", installed, "no title bars installed")
    for name in hostile + installed[:1]:
        script = f"DRAWFRAME\n@dialog 208\n@check 209 on\n@choose 228 {name}\n@click 1\n"
        code, out, err = s.run(script, options=["-o", s.path("bf.dxf")], home=home)
        if name in hostile:
            s.expect(name, code == 1 and ":4:" in err, f"the name was offered: exit {code} {err[:200]}")
            continue
        s.expect(name, code == 0, f"an installed title bar was refused: {err[:200]}")
        circles = ezdxf.readfile(s.path("bf.dxf")).query("CIRCLE[radius==99]")
        s.expect(name, not circles, "the drawing outside the folder was inserted")


def script_limits(s, table):
    """A line of 10 MB is refused naming it; 100,000 lines run in the memory of their text."""
    code, out, err = s.run("ZOOM\nE\n# " + "x" * 10_000_000 + "\n", options=["-o", s.path("sl.dxf")])
    s.expect("10 MB line", code == 1 and "script " in err and ":3: the line is 10000002 bytes long" in err, f"{code}: {err[:300]}")
    s.expect("10 MB line", not os.path.exists(s.path("sl.dxf")) and len(out) < 10_000, "the line reached the output")
    lines = "".join(f"LINE\n{i},0\n{i},1\n\n" for i in range(25000))
    code, out, err = s.run(lines, options=["-o", s.path("sl.dxf")])
    s.expect("100,000 lines", code == 0, f"exit status {code}: {err[:300]}")
    s.expect("100,000 lines", len(ezdxf.readfile(s.path("sl.dxf")).modelspace()) == 25000, "not every line drawn")


def wait_for(condition, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.002)
    return False


def temporaries(folder):
    return [name for name in os.listdir(folder) if ".saving-" in name]


def crash_safety(s, table):
    """SIGKILL in the middle of a script and in the middle of a save leaves the drawing as it was;
    the next save leaves no temporary behind."""
    folder = s.path("crash")
    os.makedirs(folder)
    drawing = os.path.join(folder, "plan.dxf")
    doc = ezdxf.new("R2000")
    for index in range(100000):
        doc.modelspace().add_line((index, 0), (index, 1))
    doc.saveas(drawing)
    with open(drawing, "rb") as file:
        original = file.read()
    home = s.path("crash-home")

    def start(script):
        script_file = os.path.join(folder, "run.scr")
        with open(script_file, "w", encoding="utf-8") as file:
            file.write(script)
        return subprocess.Popen([s.program, "--home", home, "-s", script_file, "--save", drawing],
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)

    # Mid-script: killed once the commands have begun to run.
    process = start("".join(f"LINE\n{i},5\n{i},6\n\n" for i in range(200000)))
    process.stdout.read(4096)
    process.send_signal(signal.SIGKILL)
    process.wait()
    with open(drawing, "rb") as file:
        s.expect("killed mid-script", file.read() == original, "the drawing changed")

    # Mid-save: killed once the temporary has appeared and before it replaces the drawing.
    process = start("ERASE\n@select all\nLINE\n0,0\n9,9\n\n")
    seen = wait_for(lambda: temporaries(folder), 120)
    process.send_signal(signal.SIGKILL)
    process.wait()
    s.expect("killed mid-save", seen, "no temporary was seen; the save was not interrupted")
    with open(drawing, "rb") as file:
        s.expect("killed mid-save", file.read() == original, "the drawing changed")
    left = temporaries(folder)
    s.expect("killed mid-save", len(left) <= 1, f"temporaries {left}")

    # The next save completes and clears what the killed one left.
    process = start("LINE\n0,0\n9,9\n\n")
    s.expect("next save", process.wait(timeout=300) == 0, "the save failed")
    s.expect("next save", not temporaries(folder), f"temporaries left: {temporaries(folder)}")
    lines = ezdxf.readfile(drawing).modelspace().query("LINE")
    s.expect("next save", len(lines) == 100001, f"{len(lines)} lines saved")
    table.append(("killed mid-save", f"temporary {left} left, removed by the next save", -9, "previous file whole"))


GROUPS = {f.__name__: f for f in (hostile_files, dialog_input, block_folder, script_limits, crash_safety)}


def main(arguments):
    if len(arguments) not in (2, 3) or arguments[1] not in GROUPS:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    table = []
    with tempfile.TemporaryDirectory() as folder:
        session = Session(os.path.abspath(arguments[0]), folder)
        GROUPS[arguments[1]](session, table)
    if "--table" in arguments:
        for row in table:
            print(" | ".join(str(cell) for cell in row))
    for finding in session.findings:
        print(finding)
    return 1 if session.findings else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
