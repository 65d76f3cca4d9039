#!/usr/bin/python3
"""tessora-cad checked from the outside, as its users see it: scripts in, transcript, exit status,
standard error and the saved DXF (read by ezdxf) out.

Usage: acceptance.py PROGRAM GROUP
PROGRAM is the tessora-cad to run, with the helper and the add-on beside it; GROUP one of the
groups below. Exit status 0 when every case of the group holds; otherwise 1, a finding a line.
"""
import fcntl
import os
import pty
import re
import select
import struct
import subprocess
import sys
import tempfile
import termios
import time

import ezdxf

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools")
sys.path.insert(0, TOOLS)
from ezdxf_check import check as audit  # noqa: E402

REFUSAL = ("[删除层] 不能删除下列图层:\n\n   1. 图层0和定义点\n   \t\t\t2. 当前图层\n"
           "   3. 依赖外部参照的图层\n   4. 包含对象的图层 [确定]确定")

# Layer name -> colour and flags (1 frozen, 4 locked, 16 | 32 a resolved xref's layer); a
# negative colour is a layer that is off. Current layer B.
LAYERS = [("A", 1, 0), ("B", 3, 0), ("FROZ", -2, 1), ("LOCK", -4, 4), ("OFFL", -5, 0), ("XR|WALL", 6, 48)]


def write_layers_drawing(path):
    """Lines one above the other, 5 apart, on A (two), B, FROZ, LOCK, OFFL and XR|WALL; a circle on
    0; and a block BLK whose line is on B. Returns the handle of each entity by a short name."""
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    for name, colour, flags in LAYERS:
        layer = doc.layers.add(name, color=abs(colour))
        layer.dxf.flags = flags
        if colour < 0:
            layer.off()
    doc.header["$CLAYER"] = "B"
    doc.blocks.new("BLK").add_line((0, 0), (1, 1), dxfattribs={"layer": "B"})
    handles = {}
    for index, (name, layer) in enumerate([("a1", "A"), ("a2", "A"), ("b", "B"), ("froz", "FROZ"),
                                           ("lock", "LOCK"), ("offl", "OFFL"), ("xref", "XR|WALL")]):
        handles[name] = msp.add_line((0, 5 * index), (10, 5 * index), dxfattribs={"layer": layer}).dxf.handle
    handles["zero"] = msp.add_circle((5, 40), 2).dxf.handle
    handles["a2_lower"] = handles["a2"].lower()
    doc.saveas(path)
    return handles


class Run:
    def __init__(self, status, out, err, saved):
        self.status, self.out, self.err, self.saved = status, out, err, saved


class Checker:
    def __init__(self, program, folder):
        self.program = program
        self.folder = folder
        self.findings = []
        self.drawing = os.path.join(folder, "layers.dxf")
        self.h = write_layers_drawing(self.drawing)
        self.runs = 0

    def run(self, script, arguments=None, drawing=True, save=True):
        """Runs the script, its {name}s replaced by the fixture's handles, on the fixture (when
        drawing), saved to a file of its own (when save) that is audited and read back."""
        self.runs += 1
        saved = os.path.join(self.folder, f"out{self.runs}.dxf")
        script_file = os.path.join(self.folder, f"run{self.runs}.scr")
        with open(script_file, "w", encoding="utf-8", newline="") as file:
            file.write(script.format(**self.h))
        command = [self.program, "--home", os.path.join(self.folder, "home"), "-s", script_file]
        command += arguments or []
        if save:
            command += ["-o", saved]
        if drawing:
            command.append(self.drawing)
        done = subprocess.run(command, capture_output=True, timeout=60)
        doc = None
        if os.path.exists(saved):
            for finding in audit(saved):
                self.fail(script, f"saved drawing: {finding}")
            doc = ezdxf.readfile(saved)
            self.expect(script, doc.dxfversion == "AC1015", f"saved as {doc.dxfversion}, not R2000")
        return Run(done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8"), doc)

    def fail(self, what, message):
        self.findings.append(f"{what!r}: {message}")

    def expect(self, what, condition, message):
        if not condition:
            self.fail(what, message)

    def expect_run(self, script, run, status=0, transcript=(), err=""):
        """The exit status, the parts of the transcript in their order, and the start of standard error."""
        self.expect(script, run.status == status, f"exit status {run.status}, expected {status}; stderr: {run.err}")
        at = 0
        for part in transcript:
            found = run.out.find(part, at)
            if found < 0:
                self.fail(script, f"transcript lacks {part!r} after offset {at}:\n{run.out}")
                return
            at = found + len(part)
        if err is not None:
            self.expect(script, run.err.startswith(err), f"stderr {run.err!r}, expected {err!r}")

    def expect_layers(self, script, run, expected, current=None):
        """expected: layer name -> (on, frozen, locked), or None for a deleted layer."""
        if run.saved is None:
            self.fail(script, "nothing was saved")
            return
        layers = run.saved.layers
        for name, state in expected.items():
            if state is None:
                self.expect(script, not layers.has_entry(name), f"layer {name} is still there")
                continue
            if not layers.has_entry(name):
                self.fail(script, f"layer {name} is gone")
                continue
            layer = layers.get(name)
            seen = (layer.is_on(), layer.is_frozen(), layer.is_locked())
            self.expect(script, seen == state, f"layer {name}: (on, frozen, locked) {seen}, expected {state}")
        if current is not None:
            self.expect(script, run.saved.header["$CLAYER"] == current,
                        f"current layer {run.saved.header['$CLAYER']}, expected {current}")

    def entity_layers(self, run):
        return [e.dxf.layer for e in run.saved.modelspace()] if run.saved else None


ON, OFF = (True, False, False), (False, False, False)
FROZEN_OFF, LOCKED_OFF = (False, True, False), (False, False, True)
AS_LOADED = {"0": ON, "A": ON, "B": ON, "FROZ": FROZEN_OFF, "LOCK": LOCKED_OFF, "OFFL": OFF, "XR|WALL": ON}
# What ONALLLAYER changes: frozen and locked layers come on and stay frozen and locked.
ALL_ON = {"OFFL": ON, "FROZ": (True, True, False), "LOCK": (True, False, True)}


def state(**changes):
    """The fixture's layer states with some changed: state(A=OFF, XR_WALL=None)."""
    layers = dict(AS_LOADED)
    for name, value in changes.items():
        layers[{"XR_WALL": "XR|WALL", "ZERO": "0"}.get(name, name)] = value
    return layers


def visibility_commands(c):
    """ONALLLAYER, SELONELAYER, ONONELAYER and OFFONELAYER: what each leaves, and that each prints
    its prompt line and nothing of its own after it."""
    cases = [
        ("ONALLLAYER\n", state(**ALL_ON), "B", ["\n命令: ONALLLAYER\n显示全部层:\n命令: "]),
        # The first picked entity's layer is turned on and made current; the others are ignored.
        ("SELONELAYER\n@select #{offl} #{a1} #{b}\n", state(OFFL=ON), "OFFL",
         ["\n命令: SELONELAYER\n设定当前层:\n选择对象:\n找到 3 个\n命令: "]),
        # The current layer and layer 0 go off like the others; two entities on A, A once.
        ("OFFONELAYER\n@select #{a1} #{b} #{a2} #{zero}\n", state(A=OFF, B=OFF, ZERO=OFF), "B",
         ["\n关闭指定层:\n选择对象:\n找到 4 个\n命令: "]),
        ("ONONELAYER\n@select #{offl} #{a1}\n",
         {"0": OFF, "A": ON, "B": OFF, "FROZ": FROZEN_OFF, "LOCK": LOCKED_OFF, "OFFL": ON, "XR|WALL": OFF,
          "Defpoints": OFF}, "B",
         ["\n显示指定层:\n选择对象:\n找到 2 个\n命令: "]),
        # Every selection form: all leaves out the frozen layer; window and crossing in the UCS.
        ("OFFONELAYER\n@select all\n", state(ZERO=OFF, A=OFF, B=OFF, XR_WALL=OFF), "B", ["找到 7 个"]),
        ("ONONELAYER\n@select layer froz\n",
         {"0": OFF, "A": OFF, "B": OFF, "FROZ": (True, True, False), "LOCK": LOCKED_OFF, "OFFL": OFF, "XR|WALL": OFF},
         "B", ["找到 1 个"]),
        ("UCS\n0,10\n\nOFFONELAYER\n@select window -1,-1 11,1\n", state(B=OFF), "B", ["找到 1 个"]),
        ("OFFONELAYER\n@select crossing 5,4 6,11\n", state(A=OFF, B=OFF), "B", ["找到 2 个"]),
        # The selection made before the command is its selection: no selection prompt.
        ("@preselect #{a2} #{xref}\nOFFONELAYER\n", state(A=OFF, XR_WALL=OFF), "B",
         ["\n命令: OFFONELAYER\n关闭指定层:\n命令: "]),
        # Typed with an apostrophe inside another command's selection, then that command goes on.
        ("OFFONELAYER\n'onalllayer\n@select #{a1}\n", state(**ALL_ON, A=OFF), "B",
         ["\n关闭指定层:\n选择对象:'onalllayer\n显示全部层:\n选择对象:\n找到 1 个\n命令: "]),
        # An empty or cancelled selection changes nothing; each prompt is printed all the same.
        ("SELONELAYER\n@select\nONONELAYER\n@esc\nOFFONELAYER\n@select\nDELETELAYER\n@select\n", AS_LOADED, "B",
         ["\n设定当前层:\n选择对象:\n找到 0 个\n命令: ONONELAYER\n显示指定层:\n选择对象:*取消*\n命令: OFFONELAYER\n"
          "关闭指定层:\n选择对象:\n找到 0 个\n命令: DELETELAYER\n删除指定层:\n选择对象:\n找到 0 个\n命令: "]),
    ]
    for script, layers, current, transcript in cases:
        run = c.run(script)
        c.expect_run(script, run, transcript=transcript)
        c.expect_layers(script, run, layers, current)


def layer_deletion(c):
    """DELETELAYER: the answers to its question, and the layers the helper refuses to delete."""
    kept = ["A", "A", "B", "FROZ", "LOCK", "OFFL", "XR|WALL", "0"]
    without_a = [name for name in kept if name != "A"]
    for answer, deleted in [("y", True), ("Y", True), ("", True), ("n", False), ("N", False), ("@esc", False)]:
        script = "DELETELAYER\n@select #{a1} #{a2}\n" + answer + "\n"
        run = c.run(script)
        echo = "*取消*" if answer == "@esc" else answer
        c.expect_run(script, run, transcript=["\n删除指定层:\n选择对象:\n找到 2 个\n是否真的删除该层(Y/N)<Y>:" + echo + "\n命令: "])
        c.expect_layers(script, run, state(A=None) if deleted else AS_LOADED)
        c.expect(script, c.entity_layers(run) == (without_a if deleted else kept), f"entities {c.entity_layers(run)}")

    script = "DELETELAYER\n@select #{a1} #{a2}\nyes\n"
    run = c.run(script)
    c.expect_run(script, run, status=1, transcript=["<Y>:yes\n无效的选项关键字。"], err=f"tessora-cad: {c.drawing}: script ")
    c.expect(script, run.saved is None, "a failed script saved the drawing")

    # Frozen and locked layers are deleted; the current layer B (its line erased, and a block
    # definition still uses it), layer 0 and the xref's layer are refused, one box each.
    script = ("DELETELAYER\n@select #{froz} #{b} #{lock} #{zero} #{xref}\n\n"
              "@answer ok\n@answer ok\n@answer ok\n")
    run = c.run(script)
    c.expect_run(script, run, transcript=["<Y>:\n" + REFUSAL + "\n" + REFUSAL + "\n" + REFUSAL + "\n命令: "])
    c.expect(script, run.out.count(REFUSAL) == 3, "three refusal boxes")
    c.expect_layers(script, run, state(FROZ=None, LOCK=None), "B")
    c.expect(script, c.entity_layers(run) == ["A", "A", "OFFL"], f"entities {c.entity_layers(run)}")


def add_on_loading(c):
    """The add-on without its helper registers nothing, not even when the helper comes later; it
    unloads its group and registers it again when loaded again."""
    unknown = "\n命令: ONALLLAYER\n未知命令“ONALLLAYER”。"
    script = "ONALLLAYER\nARX\nL\nKestArxBase.arx\nONALLLAYER\nARX\n?\n"
    run = c.run(script, ["--no-helper"], save=False)
    c.expect_run(script, run, transcript=[unknown, "KestArxBase.arx 已加载。", unknown,
                                          "已加载的应用程序:\n  tessoraInit.arx\n  KestArxBase.arx\n"])
    script = "ARX\nU\ntessoraInit.arx\nonalllayer\nARX\nL\ntessoraInit.arx\nonalllayer\n"
    run = c.run(script, save=False)
    c.expect_run(script, run, transcript=["tessoraInit.arx 已卸载。", "\n命令: onalllayer\n未知命令“ONALLLAYER”。",
                                          "tessoraInit.arx 已加载。", "\n命令: onalllayer\n显示全部层:\n命令: "])


def script_language(c):
    """Line ends, blanks and comments; and lines that do not fit stop the run with file and line."""
    script = "# turn A off\r\nOFFONELAYER   \r\n@select #{a2_lower}\t\r\n\r\n@select #{b}\r\n"
    run = c.run(script)
    c.expect_run(script, run, transcript=["\n命令: OFFONELAYER\n关闭指定层:\n选择对象:\n找到 1 个\n命令: \n关闭指定层:"])
    c.expect_layers(script, run, state(A=OFF, B=OFF))

    where = os.path.join(c.folder, "run{}.scr")
    failing = [
        ("OFFONELAYER\n@click 1\n", "2: expected a selection, got '@click 1'"),
        ("OFFONELAYER\n@select #FFFFF\n", "2: #FFFFF names no entity of the drawing"),
        ("DELETELAYER\n@select #{a1}\n\nOFFONELAYER\n@select #{a2}\n", "5: #{a2} names no entity of the drawing"),
        ("UCS\n1,2,x\n", "2: expected "),
        ("OFFONELAYER\n", "1: the script ended while the host expects a selection"),
    ]
    with open(c.drawing, "rb") as file:
        before = file.read()
    for script, message in failing:
        run = c.run(script, ["--save"], save=False)
        text = f"tessora-cad: {c.drawing}: script {where.format(c.runs)}:{message.format(**c.h)}"
        c.expect_run(script, run, status=1, err=text)
        with open(c.drawing, "rb") as file:
            c.expect(script, file.read() == before, "a failed script saved the drawing")


def host_commands(c):
    """Unknown names, Enter and Esc at the prompt, ZOOM E, UCS and system variables."""
    script = ("frob\nONALLLAYER\n\n@esc\nZOOM\nE\nVIEWCTR\nVIEWSIZE\n"
              "UCS\n100,50\n30\nUCS\nS\nsite\nUCS\nW\nUCSFOLLOW\n1\nUCS\nR\nSITE\nUCSNAME\nUCSORG\nVIEWTWIST\n"
              "LUPREC\n\nOSMODE\n\nCMDECHO\n\nCLAYER\nA\n")
    run = c.run(script)
    c.expect_run(script, run, transcript=[
        "\n命令: frob\n未知命令“FROB”。\n命令: ONALLLAYER\n显示全部层:\n命令: \n显示全部层:\n命令: ",
        # Extents of what is shown: the frozen and the off layer's lines do not count.
        "VIEWCTR = 5,21,0", "VIEWSIZE = 42",
        "UCSNAME = \"site\"", "UCSORG = 100,50,0", "VIEWTWIST = ",
        "<4>:", "<4133>:", "<1>:", "<\"B\">:A"])
    # With UCSFOLLOW 1 the view turns with the restored UCS.
    c.expect(script, "VIEWTWIST = 0 " not in run.out, "the view follows the UCS")
    if run.saved is not None:
        ucs = [u.dxf.name for u in run.saved.ucs]
        c.expect(script, ucs == ["site"], f"UCS table {ucs}")
        c.expect(script, run.saved.header["$CLAYER"] == "A", "CLAYER set A current")


def program_options(c):
    """Help, version, usage errors; several drawings in one run, a failing one among them."""
    for option in ("--help", "--version"):
        done = subprocess.run([c.program, option], capture_output=True)
        c.expect(option, done.returncode == 0 and done.stdout and not done.stderr, f"{option}: {done}")
    done = subprocess.run([c.program, "--frob"], capture_output=True)
    c.expect("--frob", done.returncode == 2 and b"--frob" in done.stderr and not done.stdout, f"{done}")

    first, second = (os.path.join(c.folder, name) for name in ("first.dxf", "second.dxf"))
    broken = os.path.join(c.folder, "broken.dxf")
    with open(broken, "w") as file:
        file.write("not a drawing\n")
    for path in (first, second):
        with open(c.drawing, "rb") as source, open(path, "wb") as copy:
            copy.write(source.read())
    script = "OFFONELAYER\n@select #{a1}\n"
    run = c.run(script, ["--save", first, broken, second], drawing=False, save=False)
    c.expect_run(script, run, status=1, err=None)
    c.expect(script, f"tessora-cad: {broken}:" in run.err, f"the broken drawing is reported: {run.err}")
    c.expect(script, run.out.count("\n关闭指定层:") == 2, "the script ran on both drawings")
    for path in (first, second):
        c.expect(script, not audit(path) and not ezdxf.readfile(path).layers.get("A").is_on(), f"{path} saved with A off")

    new = os.path.join(c.folder, "new.dxf")
    run = c.run("ONALLLAYER\n", ["--new", "--save", new], drawing=False, save=False)
    c.expect_run("--new", run)
    c.expect("--new", os.path.exists(new) and not audit(new), "--new saves a clean drawing")


def press_keys(command, keys, environment=None, timeout=20, columns=80, stderr_path=None, wait_for=None):
    """Runs the command on a pseudo-terminal of that width, with the environment given (else this
    one), and sends each group of key bytes when the program waits for input. Returns the exit
    status and all the terminal showed. With stderr_path, standard error goes to that file instead;
    with wait_for, no key is sent before the terminal has shown that text (a first prompt after a
    long load, which may fall silent for a while before it)."""
    pid, terminal = pty.fork()
    if pid == 0:
        if stderr_path is not None:
            os.dup2(os.open(stderr_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644), 2)
        if environment is None:
            os.execv(command[0], command)
        os.execve(command[0], command, environment)
    fcntl.ioctl(terminal, termios.TIOCSWINSZ, struct.pack("HHHH", 24, columns, 0, 0))
    shown = b""
    pending = list(keys)
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        ready, _, _ = select.select([terminal], [], [], 0.3)
        if ready:
            try:
                chunk = os.read(terminal, 4096)
            except OSError:
                break
            if not chunk:
                break
            shown += chunk
        elif pending and (wait_for is None or wait_for.encode("utf-8") in shown):
            os.write(terminal, pending.pop(0))
    else:
        os.kill(pid, 9)
    _, status = os.waitpid(pid, 0)
    return os.waitstatus_to_exitcode(status), shown.decode("utf-8", "replace")


def terminal_session(c):
    """A user at a terminal turns the picked entities' layers off, and the saved drawing has them
    off; the same session pictured."""
    saved, png, svg = (os.path.join(c.folder, name) for name in ("terminal.dxf", "terminal.png", "terminal.svg"))
    command = [c.program, "--home", os.path.join(c.folder, "home"), "-o", saved, "--png", png, "--svg", svg, c.drawing]
    # -o says where the drawing goes, so Ctrl-D saves it there without a question.
    status, shown = press_keys(command, keys("OFFONELAYER", "@select crossing 5,-1 6,11", CTRL_D))
    c.expect("terminal", status == 0, f"exit status {status}:\n{shown}")
    c.expect("terminal", "命令: OFFONELAYER" in shown and "找到 3 个" in shown, shown)
    if os.path.exists(saved):
        run = Run(status, shown, "", ezdxf.readfile(saved))
        for finding in audit(saved):
            c.fail("terminal", f"saved drawing: {finding}")
        c.expect_layers("terminal", run, state(A=OFF, B=OFF), "B")
    else:
        c.fail("terminal", "nothing was saved")
    with open(png, "rb") as picture:
        c.expect("terminal", picture.read(8) == b"\x89PNG\r\n\x1a\n", "--png writes a PNG picture")
    with open(svg, encoding="utf-8") as picture:
        c.expect("terminal", "<svg" in picture.read(), "--svg writes an SVG picture")


ESC, CTRL_C, CTRL_D, UP = b"\x1b", b"\x03", b"\x04", b"\x1b[A"


def keys(*typed):
    """Lines typed and ended with Enter, given as text; key bytes pass as they are."""
    return [k if isinstance(k, bytes) else k.encode("utf-8") + b"\r" for k in typed]


def screen_lines(shown):
    """What each line of the terminal ends up showing: the line editor draws a line again and again
    after a carriage return, and moves the cursor with escape sequences."""
    lines = []
    for line in shown.replace("\r\n", "\n").split("\n"):
        line = re.sub(r"\x1b\[[0-9;]*[A-Za-z]", "", line)
        lines.append(line.rsplit("\r", 1)[-1])
    return lines


def at_terminal(c, typed, extra=(), environment=None, drawing=True):
    """A session at a terminal on the fixture, saved to a file of its own; the run and the lines shown."""
    c.runs += 1
    saved = os.path.join(c.folder, f"out{c.runs}.dxf")
    command = [c.program, "--home", os.path.join(c.folder, "home"), "-o", saved, *extra]
    if drawing:
        command.append(c.drawing)
    status, shown = press_keys(command, keys(*typed), environment)
    doc = ezdxf.readfile(saved) if os.path.exists(saved) else None
    return Run(status, shown, "", doc), screen_lines(shown)


def system_init_record(doc):
    """The two integers SYSTEMINIT keeps in the drawing, or None."""
    try:
        record = doc.rootdict["系统初始化"]["比例字高"]
    except (KeyError, TypeError):
        return None
    return [value for code, value in record.tags if code == 70]


def terminal_keys(c):
    """The session under any locale; Esc and Ctrl-C cancel a point request, a keyword question and
    a dialog and do nothing at the prompt; Tab completes; Up recalls commands, not answers."""
    # Nothing of this environment but the sanitizers' settings, as under env -i.
    bare = {"PATH": "/usr/bin:/bin"} | {name: value for name, value in os.environ.items() if name.endswith("SAN_OPTIONS")}
    for lang in (None, "C", "xx_YY.UTF-8"):
        environment = bare | ({"LANG": lang} if lang else {})
        run, lines = at_terminal(c, ["ZOOM", "E", CTRL_D], environment=environment)
        c.expect(f"LANG={lang}", run.status == 0 and "命令: ZOOM" in lines, f"exit status {run.status}:\n{run.out}")

    cancelled = []
    for key in (ESC, CTRL_C):
        cancelled += ["ZOOM", key, "DELETELAYER", "@select #{a1} #{a2}".format(**c.h), key, "SYSTEMINIT", key, key]
    run, lines = at_terminal(c, [*cancelled, CTRL_D])
    c.expect("cancel", run.status == 0, f"exit status {run.status}:\n{run.out}")
    expected = ["指定窗口的角点或 [范围(E)/窗口(W)]:*取消*", "是否真的删除该层(Y/N)<Y>:*取消*",
                "对话框 (? 列出写法): *取消*", "命令: *取消*"] * 2
    shown_cancels = [line for line in lines if line.endswith("*取消*")]
    c.expect("cancel", shown_cancels == expected, f"cancelled lines {shown_cancels}:\n{run.out}")
    for line in shown_cancels:
        following = lines[lines.index(line) + 1:]
        c.expect("cancel", any(next_line.startswith("命令: ") for next_line in following[:2]), f"no prompt after {line!r}")
    c.expect_layers("cancel", run, AS_LOADED, "B")
    # Ctrl-D inside a command is Esc, and shows as one.
    run, lines = at_terminal(c, ["ZOOM", CTRL_D, "SYSTEMINIT", CTRL_D, CTRL_D])
    c.expect("Ctrl-D", run.status == 0 and [line for line in lines if line.endswith("*取消*")] == expected[:1] + expected[2:3],
             f"Ctrl-D inside commands:\n{lines}")
    c.expect("cancel", system_init_record(run.saved) is None, "a cancelled SYSTEMINIT stored its record")

    # A line wider than the terminal shows its part around the cursor.
    status, shown = press_keys([c.program, "--home", os.path.join(c.folder, "home"), c.drawing],
                               [b"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", b"\x1b[H", ESC, CTRL_D], columns=30)
    c.expect("wide line", status == 0 and "\r命令: NOPQRSTUVWXYZ0123456789\x1b[K" in shown
             and "\r命令: ABCDEFGHIJKLMNOPQRSTUVW\x1b[K\x1b[23D" in shown, repr(shown))

    # The line Esc drops was drawn completed; Up skips the answer E and recalls ZOOM.
    run, lines = at_terminal(c, [b"DRAWF\t", ESC, "ZOOM", "E", UP, b"\r", "W", ESC, CTRL_D])
    c.expect("Tab", "\r命令: DRAWFRAME\x1b[K" in run.out, f"DRAWF completed:\n{run.out!r}")
    c.expect("Up", lines.count("命令: ZOOM") == 2 and "指定第一个角点:*取消*" in lines, f"history:\n{lines}")


def terminal_dialogs(c):
    """A dialog drawn as text and filled with the short forms; DELETELAYER's question and its
    message box answered with Enter."""
    pictures = os.path.join(c.folder, "pictures")
    run, lines = at_terminal(c, ["SYSTEMINIT", "209=500", "210 = 3", "", CTRL_D], extra=["--dialog-png", pictures])
    c.expect("SYSTEMINIT", run.status == 0, f"exit status {run.status}:\n{run.out}")
    first_picture = os.path.join(pictures, "001-dialog-203.png")
    c.expect("--dialog-png", f"图片: {first_picture}" in lines and os.path.exists(first_picture), f"pictures told:\n{lines}")
    drawn = ["== 系统初始化 (dialog 203) ==", '  -     label   "系统比例"', '  209   edit    "1000"  (focus)',
             '  210   edit    "5"', '  1     button  "确定"  (default)', '  2     button  "取消"']
    at = lines.index(drawn[0]) if drawn[0] in lines else -1
    c.expect("SYSTEMINIT", at >= 0 and all(line in lines[at:at + 10] for line in drawn), f"dialog as text:\n{lines}")
    c.expect("SYSTEMINIT", '  209   edit    "500"  (focus)' in lines and '  210   edit    "3"  (focus)' in lines,
             f"the dialog after each action:\n{lines}")
    c.expect("SYSTEMINIT", run.saved is not None and system_init_record(run.saved) == [500, 3],
             f"record {system_init_record(run.saved) if run.saved else None}")

    # B is the current layer: Enter answers Yes, and the refusal box's OK with Enter too.
    run, lines = at_terminal(c, ["DELETELAYER", "@select #{a1} #{a2}".format(**c.h), "",
                                 "DELETELAYER", "@select #{b}".format(**c.h), "", "yes?", "", CTRL_D])
    c.expect("DELETELAYER", run.status == 0, f"exit status {run.status}:\n{run.out}")
    c.expect_layers("DELETELAYER", run, state(A=None), "B")
    box = "   4. 包含对象的图层 [确定]"
    c.expect("message box", '  1     button  "确定"  (default)' in lines and lines.count(box) == 2 and box + "yes?" in lines,
             f"the box drawn, its prompt shown again below and after a refused answer:\n{lines}")


    # A refusal's reason stands on a line of its own: below the prompt Esc left at a Yes/No box
    # (which Esc does not close), and after what the host printed about the answer.
    run, lines = at_terminal(c, ["SETCOORDINATE", "219", "225=1", "226=2", "", "220", ESC, "n", ESC,
                                 "DELETELAYER", "@select #{a1}".format(**c.h), "maybe", ESC, CTRL_D])
    refused = "the message box offers [是] [否]"
    c.expect("refusal", run.status == 0 and refused in lines and "expected one of the keywords Y/N, got 'maybe'" in lines
             and lines.index("无效的选项关键字。") < lines.index("expected one of the keywords Y/N, got 'maybe'"), f"refusals:\n{lines}")


def script_files(c):
    """Script files as editors save them, unknown commands, files named on the command line,
    what reaches a terminal, and transcripts."""
    def script_file(name, data):
        path = os.path.join(c.folder, name)
        with open(path, "wb") as file:
            file.write(data)
        return path

    def tessora(*arguments, stdin=subprocess.DEVNULL):
        return subprocess.run([c.program, "--home", os.path.join(c.folder, "home"), *arguments],
                              capture_output=True, stdin=stdin, timeout=60)

    saved = os.path.join(c.folder, "files.dxf")
    bom = script_file("bom.scr", "\ufeffONALLLAYER\n".encode("utf-8"))
    done = tessora("-s", bom, "-o", saved, c.drawing)
    c.expect("BOM", done.returncode == 0 and "显示全部层".encode() in done.stdout and "未知命令".encode() not in done.stdout, f"{done}")

    gbk = script_file("gbk.scr", "ONALLLAYER\n图层甲\n".encode("gbk"))
    done = tessora("-s", gbk, c.drawing, c.drawing)
    err = done.stderr.decode("utf-8")
    c.expect("GBK", done.returncode == 0 and "未知命令“图层甲”".encode() in done.stdout, f"{done}")
    c.expect("GBK", err.count(f"script {gbk} is not UTF-8; it was read as GBK") == 1, err)
    c.expect("GBK", f'script {gbk}:2: unknown command "图层甲"' in err, err)

    typo = script_file("typo.scr", b"ONALLLAYER\nfrob\nOFFONELAYER\n@select #" + c.h["a1"].encode() + b"\n")
    if os.path.exists(saved):
        os.remove(saved)
    done = tessora("--strict", "-s", typo, "-o", saved, c.drawing)
    c.expect("--strict", done.returncode == 1 and f'script {typo}:2: unknown command "frob"'.encode() in done.stderr
             and not os.path.exists(saved), f"{done}")
    inside = script_file("inside.scr", b"ZOOM\n'NOPE\nE\n")
    done = tessora("--strict", "-s", inside, "-o", saved, c.drawing)
    c.expect("--strict", done.returncode == 1 and f'script {inside}:2: unknown command "NOPE"'.encode() in done.stderr
             and not os.path.exists(saved), f"a transparent command: {done}")
    done = tessora("-s", typo, "-o", saved, c.drawing)
    c.expect("unknown command", done.returncode == 0 and done.stderr.decode().startswith(f'script {typo}:2: unknown command "frob"'), f"{done}")
    c.expect("unknown command", os.path.exists(saved) and not ezdxf.readfile(saved).layers.get("A").is_on(), "the run went on")

    missing = os.path.join(c.folder, "none.scr")
    done = tessora("-s", missing, c.drawing, c.drawing)
    c.expect("missing script", done.returncode == 2 and done.stderr.count(b"cannot open script") == 1 and not done.stdout, f"{done}")
    done = tessora("-s", c.folder, c.drawing)
    c.expect("script folder", done.returncode == 2 and b"cannot read script" in done.stderr and not done.stdout, f"{done}")

    with open(c.drawing, "rb") as file:
        before = file.read()
    done = tessora("--new", "-s", bom, c.drawing)
    with open(c.drawing, "rb") as file:
        c.expect("--new", done.returncode == 2 and b"exists" in done.stderr and file.read() == before, f"{done}")
    done = tessora("-s", bom, "-o", os.path.join(c.folder, "no-such-folder", "out.dxf"), c.drawing)
    c.expect("-o", done.returncode == 2 and b"no-such-folder does not exist" in done.stderr and not done.stdout, f"{done}")
    dwg = script_file("plan.dwg", b"AC1015\x00\x00\x00\x00\x06\x01")
    done = tessora("-s", bom, dwg)
    c.expect("DWG", done.returncode == 1 and b"DWG files are not read; save it as DXF" in done.stderr, f"{done}")

    # A layer or a command named with an escape sequence is shown escaped on a terminal; a long
    # name is cut.
    steering = os.path.join(c.folder, "steering.dxf")
    doc = ezdxf.new("R2000")
    doc.layers.add("A\x1b[31mRED")
    doc.header["$CLAYER"] = "A\x1b[31mRED"
    doc.saveas(steering)
    hostile = script_file("hostile.scr", b"CLAYER\n\nFOO\x1b]0;owned\x07BAR\n" + b"Q" * 300 + b"\n")
    status, shown = press_keys([c.program, "--home", os.path.join(c.folder, "home"), "-s", hostile, steering], [])
    c.expect("escapes", status == 0 and "\x1b" not in shown and "\x07" not in shown and "FOO\\e]0;OWNED\\x07BAR" in shown
             and '<"A\\e[31mRED">' in shown, repr(shown))
    c.expect("escapes", "未知命令“" + "Q" * 200 + "...”" in shown, repr(shown))

    done = tessora("-s", bom, "--transcript", "/dev/full", c.drawing)
    c.expect("/dev/full", done.returncode == 1 and b"cannot write the transcript /dev/full: No space left on device" in done.stderr, f"{done}")

    # A session at a terminal, written down and run again as a script, gives the same drawing.
    transcript = os.path.join(c.folder, "session.scr")
    run, lines = at_terminal(c, ["OFFONELAYER", "@select #{a1}".format(**c.h), "SYSTEMINIT", "209=250", "oops", "1",
                                 "DELETELAYER", "@select #{b}".format(**c.h), "", "", "ZOOM", "nowhere", ESC, CTRL_D],
                             extra=["--transcript", transcript])
    with open(transcript, encoding="utf-8") as file:
        recorded = file.read()
    c.expect("transcript", "\n@text 209 250\n@click 1\n" in recorded and "oops" not in recorded and "nowhere" not in recorded, recorded)
    replayed = os.path.join(c.folder, "replayed.dxf")
    done = tessora("-s", transcript, "-o", replayed, c.drawing)
    c.expect("replay", done.returncode == 0 and os.path.exists(replayed), f"{done}")
    if done.returncode == 0 and run.saved is not None:
        again = ezdxf.readfile(replayed)
        first_layers = {layer.dxf.name: (layer.is_on(), layer.is_frozen()) for layer in run.saved.layers}
        c.expect("replay", first_layers == {layer.dxf.name: (layer.is_on(), layer.is_frozen()) for layer in again.layers}
                 and system_init_record(again) == system_init_record(run.saved) == [250, 5], "the replayed drawing differs")


def dxf_round_trip(c):
    """A drawing converted through the host holds what it held before."""
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "convert-dxf.sh")
    converted = os.path.join(c.folder, "converted.dxf")
    environment = dict(os.environ, BUILD_DIR=os.path.dirname(os.path.dirname(c.program)),
                       TESSORA_HOME=os.path.join(c.folder, "home"))
    done = subprocess.run([source, c.drawing, converted], capture_output=True, env=environment)
    c.expect("convert-dxf.sh", done.returncode == 0, f"{done}")
    if done.returncode == 0:
        compared = subprocess.run(["/usr/bin/python3", os.path.join(TOOLS, "dxf_compare.py"), c.drawing, converted],
                                  capture_output=True, text=True)
        for finding in audit(converted) + compared.stdout.splitlines():
            c.fail("convert-dxf.sh", finding)
        c.expect("convert-dxf.sh", compared.returncode == 0, f"dxf_compare.py: {compared.stderr}")


def layer_command(c):
    """-LAYER: each option on name lists and wildcards; the database's refusals said per layer while
    the rest of the list changes; names, colours and layers that are not there told."""
    refused_freeze, refused_set = 'the current layer "B" cannot be frozen', 'layer "FROZ" is frozen and cannot be made current'
    refused_xref = 'layer "XR|WALL" depends on an external reference and cannot be made current'
    cases = [
        ("-LAYER\nN\nW1, W2\nM\nNEWCUR\nC\n1\nW*\n\n", state(), "NEWCUR", {"W1": 1, "W2": 1, "NEWCUR": 7},
         ["[生成(M)/设置(S)/新建(N)/开(ON)/关(OFF)/颜色(C)/冻结(F)/解冻(T)/锁定(LO)/解锁(U)]:N\n输入新图层的名称列表:W1, W2\n",
          "输入新图层的名称(成为当前图层) <B>:NEWCUR\n", "输入使用颜色 1 的图层名列表 <NEWCUR>:W*\n"]),
        ("-LAYER\nF\nB,A\n\n", state(A=(True, True, False)), "B", {}, [refused_freeze]),
        ("-LAYER\nS\nFROZ\nS\nA\n\n", state(), "A", {}, [refused_set]),
        ("-LAYER\nS\nXR|WALL\nM\nxr|wall\n\n", state(), "B", {}, [refused_xref, refused_xref]),
        ("-LAYER\nON\n*\nT\nFROZ\nU\nlock\nLO\nA\nOFF\nOFFL,0\n\n",
         state(FROZ=ON, LOCK=ON, A=(True, False, True), OFFL=OFF, ZERO=OFF, XR_WALL=ON), "B", {}, []),
        ("-LAYER\nON\nNOPE\nN\nBAD<NAME\nN\nA\nC\npurple\nC\n洋红\n\n\n", state(), "B", {"B": 6, "A": 1},
         ["找不到匹配“NOPE”的图层。", "图层名“BAD<NAME”无效", "图层“A”已存在。", "颜色“purple”无效",
          "输入使用颜色 6 的图层名列表 <B>:\n"]),
    ]
    for script, layers, current, colours, transcript in cases:
        run = c.run(script)
        c.expect_run(script, run, transcript=transcript)
        c.expect_layers(script, run, layers, current)
        for name, colour in colours.items():
            seen = run.saved.layers.get(name).color if run.saved and run.saved.layers.has_entry(name) else None
            c.expect(script, seen == colour, f"layer {name} has colour {seen}, expected {colour}")

    # A drawing saved with an external reference's layer current opens with it current.
    doc = ezdxf.readfile(c.drawing)
    doc.header["$CLAYER"] = "XR|WALL"
    xref_current = os.path.join(c.folder, "xref-current.dxf")
    doc.saveas(xref_current)
    drawing, c.drawing = c.drawing, xref_current
    run = c.run("ZOOM\nE\n")
    c.drawing = drawing
    c.expect("$CLAYER XR|WALL", run.saved is not None and run.saved.header["$CLAYER"] == "XR|WALL", f"{run.status}: {run.err}")


def copy_of_fixture(c, name):
    path = os.path.join(c.folder, name)
    with open(c.drawing, "rb") as source, open(path, "wb") as target:
        target.write(source.read())
    return path


def file_bytes(path):
    with open(path, "rb") as file:
        return file.read()


def file_commands(c):
    """SAVEAS (DXF only), QSAVE with its .bak, DBMOD, CLOSE and QUIT with the question answered by
    the next line, NEW and OPEN, and QUIT ending the runs still to come."""
    def tessora(script, *arguments):
        c.runs += 1
        script_file = os.path.join(c.folder, f"files{c.runs}.scr")
        with open(script_file, "w", encoding="utf-8") as file:
            file.write(script)
        done = subprocess.run([c.program, "--home", os.path.join(c.folder, "home"), "-s", script_file, *arguments],
                              capture_output=True, timeout=60)
        return Run(done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8"), None)

    saved = os.path.join(c.folder, "saved")
    run = tessora(f"DBMOD\n-LAYER\nN\nNEWL\n\nDBMOD\nSAVEAS\n{saved}.dwg\nSAVEAS\n{saved}\nDBMOD\n-LAYER\nOFF\nNEWL\n\nQSAVE\n",
                  c.drawing)
    c.expect_run("SAVEAS", run, transcript=["DBMOD = 0", "DBMOD = 1", "only DXF is written", f"已保存 {saved}.dxf。",
                                            "DBMOD = 0", f"已保存 {saved}.dxf。"])
    c.expect("SAVEAS", not os.path.exists(saved + ".dwg"), "a .dwg file was written")
    if os.path.exists(saved + ".dxf") and os.path.exists(saved + ".bak"):
        for finding in audit(saved + ".dxf"):
            c.fail("SAVEAS", f"saved drawing: {finding}")
        now, before = ezdxf.readfile(saved + ".dxf"), ezdxf.readfile(saved + ".bak")
        c.expect("QSAVE", not now.layers.get("NEWL").is_on() and before.layers.get("NEWL").is_on(),
                 "QSAVE wrote NEWL off and kept the SAVEAS file, NEWL on, as saved.bak")
    else:
        c.fail("SAVEAS", f"saved.dxf and saved.bak expected beside each other: {run.out}")

    # Commands that change entities in place mark the drawing changed too; LIST only reads it.
    for script, dbmod in [("MOVE\n@select #{a1}\n0,0\n5,0\n", 1), ("ROTATE\n@select #{a1}\n0,0\n90\n", 1),
                          ("SCALE\n@select #{a1}\n0,0\n2\n", 1), ("LIST\n@select #{a1}\n", 0)]:
        run = c.run(script + "DBMOD\n", save=False)
        c.expect_run(script, run, transcript=[f"DBMOD = {dbmod}"])

    question = "是否保存对 plan.dxf 的修改? [是(Y)/否(N)/取消(C)]"
    for answer, kept in [("N", True), ("Y", False)]:
        plan = copy_of_fixture(c, "plan.dxf")
        original = file_bytes(plan)
        run = tessora(f"-LAYER\nOFF\nA\n\nCLOSE\n{answer}\n", plan)
        c.expect_run(f"CLOSE {answer}", run, transcript=[question + answer])
        c.expect(f"CLOSE {answer}", (file_bytes(plan) == original) == kept, f"plan.dxf kept {not kept}")
        if not kept:
            c.expect("CLOSE Y", not ezdxf.readfile(plan).layers.get("A").is_on() and file_bytes(os.path.join(c.folder, "plan.bak")) == original,
                     "Yes saved A off and kept the old file as plan.bak")
    # Cancel goes back to the prompt; the script's end then saves as -o says, asking nothing.
    plan = copy_of_fixture(c, "plan.dxf")
    out = os.path.join(c.folder, "cancelled.dxf")
    run = tessora("-LAYER\nOFF\nA\n\nQUIT\nC\nZOOM\nE\n", "-o", out, plan)
    c.expect_run("QUIT C", run, transcript=[question + "C\n命令: ZOOM"])
    c.expect("QUIT C", run.out.count("是否保存") == 1 and os.path.exists(out) and not ezdxf.readfile(out).layers.get("A").is_on(),
             f"-o saved after the cancelled QUIT:\n{run.out}")

    # QUIT ends the drawings still to come, CLOSE only its own; an unchanged drawing asks nothing.
    second = copy_of_fixture(c, "second.dxf")
    for command, runs in [("QUIT", 1), ("CLOSE", 2)]:
        run = tessora(f"{command}\nZOOM\n", c.drawing, second)
        c.expect_run(command, run)
        c.expect(command, run.out.count(f"命令: {command}") == runs and "ZOOM" not in run.out and "是否保存" not in run.out,
                 f"{command} on two drawings:\n{run.out}")

    # NEW drops the changes when told No; OPEN reads a drawing in place of the present one.
    fresh, opened = os.path.join(c.folder, "fresh.dxf"), copy_of_fixture(c, "opened.dxf")
    run = tessora(f"-LAYER\nN\nGONE\n\nNEW\nN\n-LAYER\nN\nFRESH\n\nSAVEAS\n{fresh}\nOPEN\n{opened}\n-LAYER\nN\nOPENED\n\nQSAVE\n")
    c.expect_run("NEW OPEN", run, transcript=["是否保存对 Drawing1.dxf 的修改? [是(Y)/否(N)/取消(C)]N"])
    if os.path.exists(fresh):
        layers = {layer.dxf.name for layer in ezdxf.readfile(fresh).layers}
        c.expect("NEW", "FRESH" in layers and "GONE" not in layers, f"fresh.dxf layers {layers}")
    else:
        c.fail("NEW", f"fresh.dxf was not saved:\n{run.out}")
    reopened = ezdxf.readfile(opened)
    c.expect("OPEN", reopened.layers.has_entry("OPENED") and reopened.layers.has_entry("XR|WALL"), "QSAVE after OPEN wrote the opened file")
    run = tessora(f"OPEN\n{os.path.join(c.folder, 'missing.dxf')}\n")
    c.expect("OPEN missing", run.status == 1 and "missing.dxf" in run.err, f"{run.status}: {run.err}")


def unsaved_changes(c):
    """At a terminal, Ctrl-D on a changed drawing asks: No leaves the file untouched, Yes saves it,
    Cancel goes back to the prompt; an unchanged drawing asks nothing."""
    question = "是否保存对 plan.dxf 的修改? [是(Y)/否(N)/取消(C)]"
    change = ["-LAYER", "OFF", "A", "", CTRL_D]
    # Cancelled, the prompt comes back and takes ZOOM, and the next Ctrl-D asks again.
    for typed, saved, asked in [([*change, "N"], False, 1), ([*change, "Y"], True, 1),
                                ([*change, "C", "ZOOM", "E", CTRL_D, "N"], False, 2), (["ZOOM", "E", CTRL_D], False, 0)]:
        plan = copy_of_fixture(c, "plan.dxf")
        original = file_bytes(plan)
        status, shown = press_keys([c.program, "--home", os.path.join(c.folder, "home"), plan], keys(*typed))
        what = f"terminal {typed[-1]!r}"
        c.expect(what, status == 0 and sum(line.startswith(question) for line in screen_lines(shown)) == asked, f"exit status {status}, asked:\n{shown}")
        c.expect(what, (file_bytes(plan) != original) == saved, f"plan.dxf changed: {not saved}")
        if saved:
            c.expect(what, not ezdxf.readfile(plan).layers.get("A").is_on(), "Yes saved A off")

    # A drawing without a name asks for one when Yes is to save it.
    named = os.path.join(c.folder, "named")
    status, shown = press_keys([c.program, "--home", os.path.join(c.folder, "home")], keys("-LAYER", "N", "X", "", CTRL_D, "Y", named))
    lines = screen_lines(shown)
    c.expect("unnamed", status == 0 and "是否保存对 Drawing1.dxf 的修改? [是(Y)/否(N)/取消(C)]Y" in lines and f"输入文件名:{named}" in lines,
             f"exit status {status}:\n{shown}")
    c.expect("unnamed", os.path.exists(named + ".dxf") and ezdxf.readfile(named + ".dxf").layers.has_entry("X"), "saved as named.dxf")


GROUPS = {f.__name__: f for f in (visibility_commands, layer_deletion, add_on_loading, script_language,
                                   host_commands, program_options, terminal_session, terminal_keys, terminal_dialogs,
                                   script_files, dxf_round_trip, layer_command, file_commands, unsaved_changes)}


def check_program(usage, arguments, checks):
    """The main of a script of checks that takes the program as its one argument: every check
    runs with one Checker, and each finding is printed. Exit status as in this script's usage."""
    if len(arguments) != 1:
        print(usage.strip(), file=sys.stderr)
        return 2
    with tempfile.TemporaryDirectory() as folder:
        checker = Checker(os.path.abspath(arguments[0]), folder)
        for check in checks:
            check(checker)
        for finding in checker.findings:
            print(finding)
        return 1 if checker.findings else 0


def main(arguments):
    if len(arguments) != 2 or arguments[1] not in GROUPS:
        print(__doc__.strip() + "\nGroups: " + ", ".join(GROUPS), file=sys.stderr)
        return 2
    with tempfile.TemporaryDirectory() as folder:
        checker = Checker(os.path.abspath(arguments[0]), folder)
        GROUPS[arguments[1]](checker)
        for finding in checker.findings:
            print(finding)
        return 1 if checker.findings else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
