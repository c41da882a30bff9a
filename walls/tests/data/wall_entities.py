# Prints each LINE and ARC of the drawing's model space as ezdxf reads it, one a line:
# LINE layer start end wall-type; ARC layer centre radius start-angle end-angle wall-type.
# Its formatting helpers serve the other readers of this folder.
import sys

import ezdxf

WALL_TYPE = "TRLV5$_$DATITIPOMURO-"


def number(value):
    # Rounded so that the last bits of a computed point read as the value meant.
    return f"{round(value, 4) + 0.0:.10g}"


def angle(degrees):
    return number(round(degrees % 360, 4) % 360)


def point(p):
    return f"({number(p.x)},{number(p.y)},{number(p.z)})"


def wall_type(entity):
    if not entity.has_xdata(WALL_TYPE):
        return "-"
    return [value for group, value in entity.get_xdata(WALL_TYPE) if group == 1000][0]


if __name__ == "__main__":
    for e in ezdxf.readfile(sys.argv[1]).modelspace():
        if e.dxftype() == "LINE":
            print("LINE", e.dxf.layer, point(e.dxf.start), point(e.dxf.end), wall_type(e))
        elif e.dxftype() == "ARC":
            print("ARC", e.dxf.layer, point(e.dxf.center), number(e.dxf.radius),
                  angle(e.dxf.start_angle), angle(e.dxf.end_angle), wall_type(e))
