"""ezdxf reading a drawing whole, as a user's script opens one: the peer of the host's loader.

Usage: ezdxf_load.py DRAWING.dxf. Prints one "measurement" line (seconds, bytes) for bench/run.
"""
import os
import sys
import time

import ezdxf


def main():
    path = sys.argv[1]
    start = time.perf_counter()
    doc = ezdxf.readfile(path)
    seconds = time.perf_counter() - start
    if len(doc.modelspace()) == 0:
        sys.exit("ezdxf found no entity in " + path)
    print(f"measurement seconds={seconds:.6f} bytes={os.path.getsize(path)}")


if __name__ == "__main__":
    main()
