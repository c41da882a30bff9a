"""Prints a structural grid as ezdxf reads it: the floor grid layers with their colour and lock,
the grid lines counted by direction with the span they cover, the block references
counted, then each tag (a block
reference with a LABEL attribute) in drawing order with its point and its label's style."""
import sys

import ezdxf


def num(v):
    return f"{round(v, 4):g}"


doc = ezdxf.readfile(sys.argv[1])
for layer in doc.layers:
    if layer.dxf.name.upper().startswith("TRLV2DMESH"):
        print(f"layer {layer.dxf.name} colour={abs(layer.dxf.color)} locked={int(layer.is_locked())}")
space = doc.modelspace()
lines = [e for e in space if e.dxftype() == "LINE" and e.dxf.layer.upper().startswith("TRLV2DMESH")]
vertical = [e for e in lines if e.dxf.start[0] == e.dxf.end[0]]
horizontal = [e for e in lines if e.dxf.start[1] == e.dxf.end[1]]
for name, group, axis in (("vertical", vertical, 1), ("horizontal", horizontal, 0)):
    if not group:
        print(f"{name} 0")
        continue
    low = min(min(e.dxf.start[axis], e.dxf.end[axis]) for e in group)
    high = max(max(e.dxf.start[axis], e.dxf.end[axis]) for e in group)
    print(f"{name} {len(group)} from {num(low)} to {num(high)}")
references = [e for e in space if e.dxftype() == "INSERT"]
print(f"references {len(references)}")
for e in references:
    for a in e.attribs:
        if a.dxf.tag == "LABEL":
            print(f"tag {a.dxf.text} ({num(e.dxf.insert[0])},{num(e.dxf.insert[1])}) style={a.dxf.style}")
