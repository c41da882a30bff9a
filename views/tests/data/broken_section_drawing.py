# Writes a drawing for the broken section tests: a "TMS_SEZ2" section object at (50, 0)
# whose user parameter 42 (the depth between the section's two planes) is argv[2], and a
# ramp face on the layer 3DSLAB rising from z -50 at y -100 to z 150 at y 100 (z = y + 50).
# With a third argument "none" the object is left out, for the test to place it.
import sys, ezdxf
doc = ezdxf.new("R2000")
doc.appids.new("TRLV5$_$PARAMETRI-")
block = doc.blocks.new("SECTIONMARK")
block.add_line((-5, 0), (5, 0))
msp = doc.modelspace()
if sys.argv[3:] != ["none"]:
    mark = msp.add_blockref("SECTIONMARK", (50, 0))
    mark.set_xdata("TRLV5$_$PARAMETRI-", [(1000, "TMS_SEZ2"), (1000, ""), (1070, 20), (1070, 0), (1010, (0, 0, 0)),
                                          (1070, 0), (1010, (0, 0, 0)), (1010, (0, 0, 0)), (1070, 42), (1040, float(sys.argv[2]))])
doc.layers.add("3DSLAB")
msp.add_3dface([(0, -100, -50), (100, -100, -50), (100, 100, 150), (0, 100, 150)], dxfattribs={"layer": "3DSLAB"})
doc.saveas(sys.argv[1])
