# Prints each 3DFACE of the model space (layer, four corners, invisible-edge flags, colour) and each
# LINE with its automatic 3D kind ("-" without one), one a line.
import sys

import ezdxf

KIND = "TRLV12CAD$_$TIPOM3DAUTOMATICO-"


def number(value):
    # Rounded so that the last bits of a computed point read as the value meant.
    return f"{round(value, 4) + 0.0:.10g}"


def point(p):
    return f"({number(p[0])},{number(p[1])},{number(p[2])})"


def kind(entity):
    if not entity.has_xdata(KIND):
        return "-"
    return str([value for group, value in entity.get_xdata(KIND) if group == 1070][0])


for e in ezdxf.readfile(sys.argv[1]).modelspace():
    if e.dxftype() == "3DFACE":
        print("3DFACE", e.dxf.layer, " ".join(point(v) for v in e.wcs_vertices()), e.dxf.invisible, e.dxf.color)
    elif e.dxftype() == "LINE":
        print("LINE", e.dxf.layer, point(e.dxf.start), point(e.dxf.end), kind(e))
