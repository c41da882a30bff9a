# Writes a drawing for the model collection tests: a block INNER holding a 3D face (x 0 to
# 100 at y 0, z 0 to 100) and a line on 3DWALLS at y -5, z 50 in front of it; a block OUTER
# holding INNER inserted at (10, 0); OUTER inserted at (100, 0). A taller face (z 0 to 300)
# stands on the frozen layer 3DFROZEN behind them.
import sys

import ezdxf

doc = ezdxf.new("R2000")
doc.layers.add("3DWALLS")
doc.layers.add("3DFROZEN").freeze()
inner = doc.blocks.new("INNER")
inner.add_3dface([(0, 0, 0), (100, 0, 0), (100, 0, 100), (0, 0, 100)], dxfattribs={"layer": "3DWALLS"})
inner.add_line((0, -5, 50), (100, -5, 50), dxfattribs={"layer": "3DWALLS"})
outer = doc.blocks.new("OUTER")
outer.add_blockref("INNER", (10, 0))
msp = doc.modelspace()
msp.add_blockref("OUTER", (100, 0))
msp.add_3dface([(110, 20, 0), (210, 20, 0), (210, 20, 300), (110, 20, 300)], dxfattribs={"layer": "3DFROZEN"})
doc.saveas(sys.argv[1])
