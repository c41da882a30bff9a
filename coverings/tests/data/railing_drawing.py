# Writes the drawing of the railing script test: the block POST (one upright line) and a
# closed four-sided polyline 2 wide and 1 high to serve as the profile.
import sys

import ezdxf

doc = ezdxf.new("R2000")
post = doc.blocks.new("POST")
post.add_line((0, 0, 0), (0, 0, 90))
doc.modelspace().add_lwpolyline([(500, 0), (502, 0), (502, 1), (500, 1)], close=True)
doc.saveas(sys.argv[1])
