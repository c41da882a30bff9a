# Prints the LINEs of the drawing's model space as ezdxf reads them, one a line: layer,
# start and end.
import sys

import ezdxf


def number(value):
    return f"{round(value, 3) + 0.0:g}"


def point(p):
    return f"({number(p[0])},{number(p[1])},{number(p[2])})"


doc = ezdxf.readfile(sys.argv[1])
for line in doc.modelspace().query("LINE"):
    print(line.dxf.layer, point(line.dxf.start), point(line.dxf.end))
