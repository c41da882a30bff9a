"""Writes the drawing of the camera view tests (R2000): photo cameras, block references of the
object "TMS_PROS" carrying the parameters 35 (height), 40 (opening angle) and 41 (tilt) in
their "TRLV5$_$PARAMETRI-" data, on the layer PERSP_SEC, which is off, and a line.

Usage: camera_drawing.py OUT.dxf X,Y,Z,ROTATION,HEIGHT,OPENING,TILT..."""
import sys

import ezdxf

PARAMETERS = "TRLV5$_$PARAMETRI-"

doc = ezdxf.new("R2000")
doc.appids.add(PARAMETERS)
doc.layers.add("PERSP_SEC").off()
camera = doc.blocks.new("CAMERA")
camera.add_line((-5, 0), (5, 0))
msp = doc.modelspace()
msp.add_line((0, -500), (100, -500))
for spec in sys.argv[2:]:
    x, y, z, rotation, height, opening, tilt = (float(v) for v in spec.split(","))
    ref = msp.add_blockref("CAMERA", (x, y, z), dxfattribs={"layer": "PERSP_SEC", "rotation": rotation})
    head = [(1000, "TMS_PROS"), (1000, ""), (1070, 20), (1070, 0), (1010, (0, 0, 0)), (1070, 0),
            (1010, (0, 0, 0)), (1010, (0, 0, 0))]
    pairs = [(1070, 35), (1040, height), (1070, 40), (1040, opening), (1070, 41), (1040, tilt)]
    ref.set_xdata(PARAMETERS, head + pairs)
doc.saveas(sys.argv[1])
