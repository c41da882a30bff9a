"""Writes support/TRLVPDTM.DWG, the block of a terrain survey point that TRLVDTMPNT inserts:
a cross of unit arms with a circle at the point, and the attribute definition TRLVDTMPOINT
(the elevation) beside it. The block is drawn as DXF with ezdxf and saved in the host's own
drawing format by the shell, which opens the DXF without a module.

Usage (from the root of the tree): python3 support/make_terrain_point.py PATH_TO_TRALVO
"""
import os
import subprocess
import sys
import tempfile

import ezdxf

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TARGET = os.path.join(ROOT, "support", "TRLVPDTM.DWG")


def write_dxf(path):
    doc = ezdxf.new("R2000")
    space = doc.modelspace()
    space.add_line((-1, 0), (1, 0))
    space.add_line((0, -1), (0, 1))
    space.add_circle((0, 0), 0.5)
    space.add_attdef("TRLVDTMPOINT", (0.75, 0.25), text="0.00",
                     dxfattribs={"height": 1.0, "prompt": "Elevation"})
    doc.saveas(path)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with tempfile.TemporaryDirectory() as folder:
        drawing = os.path.join(folder, "TRLVPDTM.dxf")
        script = os.path.join(folder, "empty.scr")
        write_dxf(drawing)
        open(script, "w").close()
        subprocess.run([sys.argv[1], "--module", "none", "--script", script, "--config", folder,
                        "--save", TARGET, drawing], check=True)


main()
