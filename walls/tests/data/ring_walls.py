# Writes a closed ring of eight wall LINEs on TRLV2DWALLS$0 around the centre rectangle
# (0,0)-(600,400): argv 1 the drawing, argv 2 the wall thickness, argv 3 "window" for a
# window between x 200 and 300 in the bottom wall (its faces broken at the jambs).
import sys

import ezdxf

path, thickness = sys.argv[1], float(sys.argv[2])
window = len(sys.argv) > 3 and sys.argv[3] == "window"
h = thickness / 2
doc = ezdxf.new("R2000")
for app in ("TRLV5$_$DATITIPOMURO-", "TRLV5$_$PARAMETRI-", "TRLV5$_$TAG3DISTR-"):
    doc.appids.new(app)
for name in ("TRLV2DWALLS$0", "TRLV2DOBJECTS$0"):
    doc.layers.add(name)
msp = doc.modelspace()


def wall_line(a, b):
    msp.add_line(a, b, dxfattribs={"layer": "TRLV2DWALLS$0"})


for d in (-h, h):
    corners = [(-d, -d, 0), (600 + d, -d, 0), (600 + d, 400 + d, 0), (-d, 400 + d, 0)]
    for i in range(4):
        a, b = corners[i], corners[(i + 1) % 4]
        if window and i == 0:
            wall_line(a, (200, a[1], 0))
            wall_line((300, a[1], 0), b)
        else:
            wall_line(a, b)
if window:
    block = doc.blocks.new("OBJECT")
    block.add_line((0, 0), (1, 0))
    tag = msp.add_blockref("OBJECT", (250, 0, 0), dxfattribs={"layer": "TRLV2DOBJECTS$0"})
    tag.set_xdata("TRLV5$_$PARAMETRI-", [(1000, "window"), (1070, 11)])
    tag.set_xdata("TRLV5$_$TAG3DISTR-", [
        (1070, 11), (1070, 1), (1040, 1.2), (1040, 1.2), (1040, 0.0), (1070, 0), (1040, thickness), (1040, 1.2),
        (1011, (0, 0, 0)), (1011, (0, 0, 0)),
        (1002, "{"), (1011, (200, -h, 0)), (1011, (200, h, 0)), (1002, "}"),
        (1002, "{"), (1011, (300, -h, 0)), (1011, (300, h, 0)), (1002, "}")])
doc.saveas(path)
