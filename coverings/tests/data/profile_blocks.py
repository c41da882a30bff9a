# Prints each INSERT of the drawing's model space as ezdxf reads it, one a line: layer,
# insertion point, its block's flags, then what the block holds: the 3DFACEs by layer with how many have hidden
# edges and their z range, and the INSERTs by block name.
import sys
from collections import Counter

import ezdxf


def number(value):
    # Rounded to what the drawing holds exactly, so that a cosine's 1e-16 reads as 0.
    return f"{round(value, 6) + 0.0:g}"


def point(p):
    return f"({number(p.x)},{number(p.y)},{number(p.z)})"


doc = ezdxf.readfile(sys.argv[1])
for insert in doc.modelspace().query("INSERT"):
    block = doc.blocks.get(insert.dxf.name)
    faces = block.query("3DFACE")
    zs = [v.z for face in faces for v in face.wcs_vertices()]
    hidden = sum(1 for face in faces if face.dxf.invisible)
    layers = Counter(face.dxf.layer for face in faces)
    placed = Counter(inner.dxf.name for inner in block.query("INSERT"))
    parts = [insert.dxf.layer, point(insert.dxf.insert), f"flags:{block.block.dxf.flags}"]
    parts += [f"{layer}:{count}" for layer, count in sorted(layers.items())]
    if faces:
        parts += [f"hidden:{hidden}", f"z:{number(min(zs))}..{number(max(zs))}"]
    parts += [f"{name}x{count}" for name, count in sorted(placed.items())]
    print(" ".join(parts))
