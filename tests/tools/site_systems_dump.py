#!/usr/bin/python3
"""Prints what ezdxf reads of a drawing's site coordinate systems: the header's current UCS,
each UCS table entry with its origin and X-axis angle, and the naming counter's xrecord."""
import math
import sys

import ezdxf


def main(path):
    doc = ezdxf.readfile(path)
    print("UCSNAME", doc.header.get("$UCSNAME", ""))
    for ucs in doc.ucs:
        origin = ucs.dxf.origin
        xaxis = ucs.dxf.xaxis
        angle = math.degrees(math.atan2(xaxis.y, xaxis.x)) % 360
        print(f"UCS {ucs.dxf.name} {origin.x:.4f} {origin.y:.4f} {origin.z:.4f} {angle:.4f}")
    counter = "none"
    dictionary = doc.rootdict.get("jy_zbx_dict")
    if dictionary is not None:
        record = dictionary.get("jy_zbx_num_xrec")
        if record is not None:
            counter = " ".join(f"{tag.code}={tag.value}" for tag in record.tags)
    print("COUNTER", counter)


if __name__ == "__main__":
    main(sys.argv[1])
