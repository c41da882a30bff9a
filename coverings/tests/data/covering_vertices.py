# Prints the covering INSERTs of the drawing's model space as ezdxf reads them, one a line:
# the vertices of the covering data, outer contour first, and the number of 3D faces of the
# block.
import sys

import ezdxf

APP = "TRLV5$_$VFALDA-"


def number(value):
    return f"{round(value, 3) + 0.0:g}"


doc = ezdxf.readfile(sys.argv[1])
for insert in doc.modelspace().query("INSERT"):
    if not insert.has_xdata(APP):
        continue
    vertices = [value for code, value in insert.get_xdata(APP) if code == 1011]
    faces = len(doc.blocks.get(insert.dxf.name).query("3DFACE"))
    print("".join(f"({number(v[0])},{number(v[1])},{number(v[2])})" for v in vertices), f"faces={faces}")
