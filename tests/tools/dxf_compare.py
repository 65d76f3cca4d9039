#!/usr/bin/python3
"""Compares two DXF files as ezdxf reads them: what a save must keep of a drawing.

Usage: dxf_compare.py BEFORE.dxf AFTER.dxf
Exit status 0 when both hold the same drawing; otherwise 1, with one difference a line.

Compared: the entities of every block and layout (type and handle, in order), the layer table
(colour, on, frozen, locked, linetype), linetype patterns element by element, block names, group
members, texts (decoded), dimensions' block, type and definition points, extended data, and the
dictionaries below the named-object dictionary and the extension dictionaries with their
xrecords' data; and the OBJECTS section of the second file holds at least as many records of
each type as the first's. Files of any release and code page compare by content. Blocks ezdxf
makes while loading (the arrow blocks of R13 and R14 files) are not the drawing's and are left
out; handles are compared when the first file has them.
"""
import collections
import re
import sys

import ezdxf

from ezdxf_check import read_records

TEXT_TYPES = ("TEXT", "MTEXT", "ATTRIB", "ATTDEF")
DIMENSION_POINTS = ("defpoint", "defpoint2", "defpoint3", "defpoint4", "defpoint5")
# Dash lengths and the groups of complex elements; "74 0" only marks a plain dash, which R12 leaves out.
PATTERN_CODES = (49, 74, 75, 340, 46, 50, 44, 45, 9)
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
    if entity.dxftype() == "DIMENSION":
        summary["dimension"] = (entity.dxf.get("geometry"), entity.dxf.get("dimtype"),
                                [tuple(entity.dxf.get(point)) for point in DIMENSION_POINTS if entity.dxf.hasattr(point)])
    xdict = extension_dictionary(entity)
    if xdict is not None:
        summary["extension dictionary"] = xdict
    return summary


def written_handles(path):
    """Handles the file writes once; None for a binary file, which is taken to hold them all. A
    handle written twice is a fault of the file, which a loader repairs by giving the later object
    a new handle."""
    with open(path, "rb") as file:
        if file.read(18) == b"AutoCAD Binary DXF":
            return None
    _, records = read_records(path)
    counts = collections.Counter(record.handle for record in records if record.handle)
    return {handle for handle, count in counts.items() if count == 1}


def summary(path, written, compared_handles):
    """compared_handles: the handles entities are compared by (None: all of them; empty: none)."""
    doc = ezdxf.readfile(path)
    result = {}

    def handle_of(entity):
        handle = entity.dxf.handle
        return handle if compared_handles is None or handle.upper() in compared_handles else None

    for block in doc.blocks:
        if written and block.block.dxf.handle.upper() not in written:
            continue
        name = decoded(block.name)
        result[f"block {name!r}"] = [(handle_of(e), entity_summary(e)) for e in block]
    for layer in doc.layers:
        result[f"layer {decoded(layer.dxf.name)!r}"] = {
            "colour": layer.color,
            "on": layer.is_on(),
            "frozen": layer.is_frozen(),
            "locked": layer.is_locked(),
            "linetype": layer.dxf.get("linetype", "Continuous").lower(),
        }
    for linetype in doc.linetypes:
        tags = getattr(linetype, "pattern_tags", None)
        pattern = [(tag.code, tag.value) for tag in (tags.tags if tags is not None else [])
                   if tag.code in PATTERN_CODES and (tag.code, tag.value) != (74, 0)]
        result[f"linetype {decoded(linetype.dxf.name).upper()!r}"] = pattern
    for name, group in doc.groups:
        result[f"group {decoded(name)!r}"] = {
            "members": [handle_of(e) or e.dxftype() for e in group],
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


def object_counts(path):
    _, records = read_records(path)
    return collections.Counter(record.kind for record in records if record.section == "OBJECTS")


def lost_objects(before, after):
    counts_before, counts_after = object_counts(before), object_counts(after)
    return [f"OBJECTS: {kind} {count} before, {counts_after[kind]} after"
            for kind, count in sorted(counts_before.items()) if counts_after[kind] < count]


def main(arguments):
    if len(arguments) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    before, after = arguments
    written_before = written_handles(before)
    found = differences(summary(before, written_before, written_before), summary(after, written_handles(after), written_before))
    if written_before is not None:
        found += lost_objects(before, after)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
