# Prints the covering INSERTs of the drawing's model space as ezdxf reads them, one a line:
# the vertices of the covering data, contour by contour (outer first, "|" between them) with
# the edge code after each vertex when it is not 1, and the number of 3D faces of the block.
import sys

import ezdxf

APP = "TRLV5$_$VFALDA-"


def number(value):
    return f"{round(value, 3) + 0.0:g}"


doc = ezdxf.readfile(sys.argv[1])
for insert in doc.modelspace().query("INSERT"):
    if not insert.has_xdata(APP):
        continue
    contours = []
    tags = list(insert.get_xdata(APP))
    for i, (code, value) in enumerate(tags):
        if code == 1002 and value == "{":
            contours.append("")
        elif code == 1011:
            edge = tags[i + 1][1] if i + 1 < len(tags) and tags[i + 1][0] == 1070 else 1
            mark = "" if edge == 1 else f"/{edge}"
            contours[-1] += f"({number(value[0])},{number(value[1])},{number(value[2])}){mark}"
    faces = len(doc.blocks.get(insert.dxf.name).query("3DFACE"))
    print("|".join(contours), f"faces={faces}")
