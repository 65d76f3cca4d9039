#!/usr/bin/python3
"""Opens a DXF file in LibreCAD, the second independent reader, and checks that it draws something.

Usage: librecad_check.py FILE.dxf OUTDIR
Writes OUTDIR/FILE.pdf (LibreCAD's print) and OUTDIR/FILE.png (its first page, for a person to look at).
Exit status 0 when the page shows a drawing; otherwise 1, with the reason.
"""
import os
import subprocess
import sys

# LibreCAD hangs on a file it cannot read instead of failing.
LIBRECAD_SECONDS = 60
RESOLUTION = "60"
# A pixel darker than this counts as drawn; a blank page is white throughout.
INK_LEVEL = 200
MIN_INK_PIXELS = 20


def run(command, env=None):
    try:
        result = subprocess.run(command, env=env, capture_output=True, text=True, timeout=LIBRECAD_SECONDS + 10)
    except subprocess.TimeoutExpired:
        return f"{command[0]} did not finish"
    if result.returncode != 0:
        return f"{' '.join(command)} failed with status {result.returncode}: {result.stderr.strip()[-500:]}"
    return None


def read_pgm(path):
    """The pixels of a binary greyscale PGM (P5) file of 8-bit depth."""
    with open(path, "rb") as file:
        data = file.read()
    fields = []
    position = 0
    while len(fields) < 4:
        while data[position : position + 1].isspace():
            position += 1
        start = position
        while not data[position : position + 1].isspace():
            position += 1
        fields.append(data[start:position])
    if fields[0] != b"P5" or fields[3] != b"255":
        raise ValueError(f"{path}: not an 8-bit binary PGM file")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[position + 1 : position + 1 + width * height]


def check(dxf_path, out_dir):
    os.makedirs(out_dir, exist_ok=True)
    stem = os.path.splitext(os.path.basename(dxf_path))[0]
    pdf = os.path.join(out_dir, stem + ".pdf")
    if os.path.exists(pdf):
        os.remove(pdf)
    # LibreCAD keeps settings under HOME; the check must not touch the user's.
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=out_dir, XDG_RUNTIME_DIR=out_dir)
    failure = run(["timeout", str(LIBRECAD_SECONDS), "librecad", "dxf2pdf", "-a", "-t", out_dir, dxf_path], env)
    if failure:
        return failure
    if not os.path.exists(pdf) or os.path.getsize(pdf) == 0:
        return f"LibreCAD made no PDF of {dxf_path}"
    picture = os.path.join(out_dir, stem)
    for kind in ("-png", "-gray"):
        failure = run(["pdftoppm", "-r", RESOLUTION, kind, "-singlefile", pdf, picture])
        if failure:
            return failure
    width, height, pixels = read_pgm(picture + ".pgm")
    os.remove(picture + ".pgm")
    ink = sum(1 for value in pixels if value < INK_LEVEL)
    if ink < MIN_INK_PIXELS:
        return f"LibreCAD's page of {dxf_path} is blank ({width}x{height} pixels, {ink} drawn)"
    return None


def main(arguments):
    if len(arguments) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    failure = check(*arguments)
    if failure:
        print(failure)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
