# Prints each LINE of the model space with its 3D wall settings as ezdxf reads them, one a
# line: start point, then the values of "TRLV5$_$DDMURO-" in order ("-" without the group).
import sys

import ezdxf

SETTINGS = "TRLV5$_$DDMURO-"


def number(value):
    # Rounded so that the last bits of a computed value read as the value meant.
    return f"{round(value, 4) + 0.0:.10g}"


for e in ezdxf.readfile(sys.argv[1]).modelspace():
    if e.dxftype() != "LINE":
        continue
    start = f"({number(e.dxf.start.x)},{number(e.dxf.start.y)})"
    if not e.has_xdata(SETTINGS):
        print("LINE", e.dxf.layer, start, "-")
        continue
    values = [number(v) if code == 1040 else str(v) for code, v in e.get_xdata(SETTINGS)]
    print("LINE", e.dxf.layer, start, " ".join(f"{code}:{v}" for (code, _), v in zip(e.get_xdata(SETTINGS), values)))
