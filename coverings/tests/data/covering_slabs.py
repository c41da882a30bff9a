# Writes a drawing of covering INSERTs for the girder and roof line tests: each block holds the soffit as
# 3D faces (so that a pick finds it) and the INSERT the covering data of its outline.
# sys.argv[1]: the drawing; sys.argv[2:]: one outline each, "x,y,z;x,y,z;..." with the flags
# word after a "|" when it is not 0.
import sys

import ezdxf

APP = "TRLV5$_$VFALDA-"

doc = ezdxf.new("R2000")
doc.appids.new(APP)
for index, spec in enumerate(sys.argv[2:]):
    outline, _, flags = spec.partition("|")
    points = [tuple(float(v) for v in p.split(",")) for p in outline.split(";")]
    block = doc.blocks.new(f"SLAB{index}")
    for i in range(1, len(points) - 1):
        block.add_3dface([points[0], points[i], points[i + 1], points[i + 1]])
    insert = doc.modelspace().add_blockref(block.name, (0, 0, 0), dxfattribs={"layer": "3DFLOORSLAB"})
    tags = [(1000, "FLOORSLAB"), (1000, "key_nes"), (1040, 25.0), (1070, int(flags or 0)), (1002, "{")]
    for p in points:
        tags += [(1011, p), (1070, 1)]
    tags.append((1002, "}"))
    insert.set_xdata(APP, tags)
doc.saveas(sys.argv[1])
