#!/usr/bin/python3
"""Compares two DXF files as ezdxf reads them: what a save must keep of a drawing.

Usage: dxf_compare.py BEFORE.dxf AFTER.dxf
Exit status 0 when both hold the same drawing; otherwise 1, with one difference a line.

Compared: the entities of every block and layout (type and handle, in order), the layer table
(colour, on, frozen, locked, linetype), block names, group members, texts (decoded), extended
data, and the dictionaries below the named-object dictionary and the extension dictionaries
with their xrecords' data. Files of any release and code page compare by content. Blocks ezdxf
makes while loading (the arrow blocks of R13 and R14 files) are not the drawing's and are left
out; handles are compared when the first file has them.
"""
import re
import sys

import ezdxf

from ezdxf_check import read_records

TEXT_TYPES = ("TEXT", "MTEXT", "ATTRIB", "ATTDEF")
UNICODE_ESCAPE = re.compile(r"\\U\+([0-9A-Fa-f]{4})")


def decoded(text):
    """The text with its "\\U+XXXX" escapes (UTF-16 units) replaced by their characters."""
    if "\\U+" not in text:
        return text
    units = UNICODE_ESCAPE.sub(lambda m: chr(int(m.group(1), 16)), text)
    return units.encode("utf-16", "surrogatepass").decode("utf-16", "surrogateescape")


def entity_text(entity):
    if entity.dxftype() == "MTEXT":
        return decoded(entity.text)
    return decoded(entity.dxf.text)


def tags_of(tags):
    return [(tag.code, decoded(tag.value) if isinstance(tag.value, str) else tag.value) for tag in tags]


def object_tree(obj, seen):
    """A comparable form of a dictionary and what it holds, without handles of objects ezdxf may create."""
    handle = obj.dxf.handle
    if handle in seen:
        return "(cycle)"
    seen.add(handle)
    kind = obj.dxftype()
    if kind == "XRECORD":
        # ezdxf reads the cloning flag (280) of files before R2000 as data.
        data = tags_of(obj.tags)
        return ("XRECORD", data[1:] if data and data[0][0] == 280 else data)
    if kind in ("DICTIONARY", "ACDBDICTIONARYWDFLT"):
        return (kind, {decoded(name): object_tree(value, seen) if hasattr(value, "dxftype") else ("handle", value)
                       for name, value in obj.items()})
    return (kind,)


def extension_dictionary(entity):
    if not entity.has_extension_dict:
        return None
    return object_tree(entity.get_extension_dict().dictionary, set())


def entity_summary(entity):
    summary = {"type": entity.dxftype(), "layer": decoded(entity.dxf.get("layer", "0"))}
    if entity.dxftype() in TEXT_TYPES:
        summary["text"] = entity_text(entity)
    if entity.xdata:
        summary["xdata"] = {decoded(appid): tags_of(tags) for appid, tags in entity.xdata.data.items()}
    xdict = extension_dictionary(entity)
    if xdict is not None:
        summary["extension dictionary"] = xdict
    return summary


def written_handles(path):
    """Handles the file writes; None for a binary file, which is taken to hold them all."""
    with open(path, "rb") as file:
        if file.read(18) == b"AutoCAD Binary DXF":
            return None
    _, records = read_records(path)
    return {record.handle for record in records if record.handle}


def summary(path, written, with_handles):
    doc = ezdxf.readfile(path)
    result = {}
    for block in doc.blocks:
        if written and block.block.dxf.handle.upper() not in written:
            continue
        name = decoded(block.name)
        result[f"block {name!r}"] = [(e.dxf.handle if with_handles else None, entity_summary(e)) for e in block]
    for layer in doc.layers:
        result[f"layer {decoded(layer.dxf.name)!r}"] = {
            "colour": layer.color,
            "on": layer.is_on(),
            "frozen": layer.is_frozen(),
            "locked": layer.is_locked(),
            "linetype": layer.dxf.get("linetype", "Continuous").lower(),
        }
    for name, group in doc.groups:
        result[f"group {decoded(name)!r}"] = {
            "members": [e.dxf.handle if with_handles else e.dxftype() for e in group],
            "description": decoded(group.dxf.get("description", "")),
        }
    result["named objects"] = object_tree(doc.rootdict, set())
    return result


def describe(value, limit=300):
    text = repr(value)
    return text if len(text) <= limit else text[:limit] + "..."


def differences(before, after):
    found = []
    for key in sorted(set(before) | set(after)):
        if key not in after:
            found.append(f"{key}: lost")
        elif key not in before:
            found.append(f"{key}: added")
        elif before[key] != after[key]:
            found += item_differences(key, before[key], after[key])
    return found


def item_differences(key, before, after):
    if isinstance(before, list) and isinstance(after, list):
        found = []
        if len(before) != len(after):
            found.append(f"{key}: {len(before)} items before, {len(after)} after")
        for index, (old, new) in enumerate(zip(before, after)):
            if old != new:
                found.append(f"{key}[{index}]: {describe(old)} became {describe(new)}")
                if len(found) > 10:
                    break
        return found
    if isinstance(before, dict) and isinstance(after, dict):
        return [f"{key}.{field}: {describe(before.get(field))} became {describe(after.get(field))}"
                for field in sorted(set(before) | set(after), key=str) if before.get(field) != after.get(field)]
    return [f"{key}: {describe(before)} became {describe(after)}"]


def main(arguments):
    if len(arguments) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    before, after = arguments
    written_before = written_handles(before)
    with_handles = written_before != set()
    found = differences(summary(before, written_before, with_handles), summary(after, written_handles(after), with_handles))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
