# Writes a drawing of a straight wall (two sides 30 apart, each with a wall type) holding a
# window whose jambs lie at x 400 and 500 and a pillar whose square spans x 700-760 across
# the wall, and a plain LINE on another layer at y 200:
# python3 window_and_pillar.py DRAWING [cut]
# With "cut" the wall sides are already cut at the window and the pillar.
import sys

import ezdxf

doc = ezdxf.new("R2000")
for app in ("TRLV5$_$DATITIPOMURO-", "TRLV5$_$PARAMETRI-", "TRLV5$_$TAG3DISTR-", "TRLV5$_$PILASTROSTR-"):
    doc.appids.new(app)
for name in ("TRLV2DWALLS$0", "TRLV2DOBJECTS$0", "NOTES"):
    doc.layers.add(name)
block = doc.blocks.new("OBJECT")
block.add_line((0, 0), (1, 0))
msp = doc.modelspace()
pieces = ((0, 400), (500, 700), (760, 1000)) if sys.argv[2:] == ["cut"] else ((0, 1000),)
for y in (0, 30):
    for a, b in pieces:
        line = msp.add_line((a, y, 0), (b, y, 0), dxfattribs={"layer": "TRLV2DWALLS$0"})
        line.set_xdata("TRLV5$_$DATITIPOMURO-", [(1000, "Brick 30")])
window = msp.add_blockref("OBJECT", (450, 15, 0), dxfattribs={"layer": "TRLV2DOBJECTS$0"})
window.set_xdata("TRLV5$_$PARAMETRI-", [(1000, "window"), (1070, 11)])
window.set_xdata("TRLV5$_$TAG3DISTR-", [
    (1070, 11), (1070, 1), (1040, 1.2), (1040, 1.2), (1040, 0.0), (1070, 0), (1040, 30.0), (1040, 1.2),
    (1011, (0, 0, 0)), (1011, (0, 0, 0)),
    (1002, "{"), (1011, (400, 0, 0)), (1011, (400, 30, 0)), (1002, "}"),
    (1002, "{"), (1011, (500, 0, 0)), (1011, (500, 30, 0)), (1002, "}")])
pillar = msp.add_blockref("OBJECT", (700, -15, 0), dxfattribs={"layer": "TRLV2DOBJECTS$0"})
pillar.set_xdata("TRLV5$_$PARAMETRI-", [(1000, "pillar"), (1070, 17)])
pillar.set_xdata("TRLV5$_$PILASTROSTR-", [(1011, p) for p in ((700, -15, 0), (760, -15, 0), (760, 45, 0), (700, 45, 0))])
msp.add_line((0, 200, 0), (100, 200, 0), dxfattribs={"layer": "NOTES"})
doc.saveas(sys.argv[1])
