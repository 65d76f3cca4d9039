#!/usr/bin/python3
"""Checks that every script example of docs/guide.md is, line for line, the example file it names in
its Run line (so the guide shows what the tests run), and that every picture the guide shows exists.

Usage: guide_scripts.py
Exit status 0 when the guide agrees with examples/; otherwise 1, a finding a line.
"""
import os
import re
import sys

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
GUIDE = os.path.join(SOURCE, "docs", "guide.md")
SCRIPT_BLOCK = re.compile(r"^```scr\n(.*?)^```$", re.S | re.M)
RUN_LINE = re.compile(r"^# Run: .*-s (examples/\S+\.scr)", re.M)
PICTURE = re.compile(r"!\[[^\]]*\]\(([^)]+)\)")


def findings(guide):
    found = []
    blocks = SCRIPT_BLOCK.findall(guide)
    if not blocks:
        found.append("the guide shows no script example")
    for block in blocks:
        run = RUN_LINE.search(block)
        if run is None:
            found.append(f"a script example names no example file in a '# Run:' line: {block.splitlines()[0]!r}")
            continue
        path = os.path.join(SOURCE, run.group(1))
        if not os.path.exists(path):
            found.append(f"{run.group(1)}: the guide shows it, but there is no such file")
            continue
        with open(path, encoding="utf-8") as file:
            if file.read() != block:
                found.append(f"{run.group(1)}: the guide's copy differs from the file")
    for picture in PICTURE.findall(guide):
        if not os.path.exists(os.path.join(SOURCE, "docs", picture)):
            found.append(f"the guide shows {picture}, which is missing")
    return found


def main():
    with open(GUIDE, encoding="utf-8") as file:
        found = findings(file.read())
    for finding in found:
        print(finding)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
