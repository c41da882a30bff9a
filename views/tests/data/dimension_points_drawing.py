# Writes a drawing for the dimension point tests: a block holding a 3D face on 3DWALLS at
# y 50 (x 0 to 100, z 0 to 100), inserted at the origin with "TRLVP$_$PUNTIQUOTE-" data as
# an earlier view carries it: 600 points at y 100 with x 0, 0.1 ... 59.9, and one at
# (90, -50, 0), south of any section line at y -10.
import sys

import ezdxf

doc = ezdxf.new("R2000")
doc.appids.new("TRLVP$_$PUNTIQUOTE-")
doc.layers.add("3DWALLS")
block = doc.blocks.new("EARLIER")
block.add_3dface([(0, 50, 0), (100, 50, 0), (100, 50, 100), (0, 50, 100)], dxfattribs={"layer": "3DWALLS"})
view = doc.modelspace().add_blockref("EARLIER", (0, 0))
points = [(1011, (i / 10.0, 100.0, 0.0)) for i in range(600)] + [(1011, (90.0, -50.0, 0.0))]
view.set_xdata("TRLVP$_$PUNTIQUOTE-", points)
doc.saveas(sys.argv[1])
