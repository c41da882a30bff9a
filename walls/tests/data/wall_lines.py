# Prints each LINE of the drawing's model space as ezdxf reads it, one a line:
# layer, start, end, and the wall type and rectangle number it carries ("-" for none).
import sys

import ezdxf

WALL_TYPE = "TRLV5$_$DATITIPOMURO-"
RECTANGLE = "TRLV13CAD$_$RECTANGLINE-"


def xdata_value(entity, app, code):
    if not entity.has_xdata(app):
        return "-"
    values = [value for group, value in entity.get_xdata(app) if group == code]
    return f"{values[0]:g}" if code == 1040 else values[0]


def number(value):
    # Rounded to what the drawing holds exactly, so that a cosine's 1e-16 reads as 0.
    return f"{round(value, 9) + 0.0:g}"


def point(p):
    return f"({number(p.x)},{number(p.y)},{number(p.z)})"


for line in ezdxf.readfile(sys.argv[1]).modelspace().query("LINE"):
    print(line.dxf.layer, point(line.dxf.start), point(line.dxf.end), line.dxf.color,
          xdata_value(line, WALL_TYPE, 1000), xdata_value(line, RECTANGLE, 1040))
