"""Writes the drawing of the floor hatch tests (R2000): a room of four wall lines from (0,0) to
(400,300) on the wall layer of the floor at 0, and lines carrying hatch islands (their
"TRLV5$_$ISOLTRATT-" points): one inside, one touching the room's left side from inside, one
reaching outside, and one inside on the floor at 300."""
import sys

import ezdxf

ISLANDS = "TRLV5$_$ISOLTRATT-"

doc = ezdxf.new("R2000")
doc.appids.add(ISLANDS)
for name in ("TRLV2DWALLS$0", "TRLVOBJECTS$0", "TRLVOBJECTS$300"):
    doc.layers.add(name)
msp = doc.modelspace()
room = [(0, 0), (400, 0), (400, 300), (0, 300)]
for a, b in zip(room, room[1:] + room[:1]):
    msp.add_line(a, b, dxfattribs={"layer": "TRLV2DWALLS$0"})


def island(layer, corners):
    marker = msp.add_line(corners[0], corners[1], dxfattribs={"layer": layer})
    marker.set_xdata(ISLANDS, [(1000, "island")] + [(1011, (x, y, 0)) for x, y in corners])


island("TRLVOBJECTS$0", [(100, 100), (150, 100), (150, 150), (100, 150)])
island("TRLVOBJECTS$0", [(0, 200), (50, 200), (50, 250), (0, 250)])
island("TRLVOBJECTS$0", [(350, 100), (450, 100), (450, 150), (350, 150)])
island("TRLVOBJECTS$300", [(200, 200), (250, 200), (250, 250), (200, 250)])
doc.saveas(sys.argv[1])
