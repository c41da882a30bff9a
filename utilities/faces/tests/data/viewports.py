"""Prints the layout viewports of a drawing as ezdxf reads them, one a line: perspective bit of
the status flags, view target, view direction, view centre, lens length and view height
(rounded to 4 decimals); then the on state of the layer PERSP_SEC."""
import sys

import ezdxf


def num(v):
    return f"{round(v, 4) + 0.0:g}"


def pt(p):
    return "(" + ",".join(num(c) for c in p) + ")"


doc = ezdxf.readfile(sys.argv[1])
for layout in doc.layouts:
    if layout.name == "Model":
        continue
    for vp in layout.query("VIEWPORT"):
        d = vp.dxf
        if d.get("id", 0) == 1:
            continue
        print(f"VIEWPORT perspective={d.get('flags', 0) & 1} target={pt(d.view_target_point)} "
              f"direction={pt(d.view_direction_vector)} centre={pt(d.view_center_point)} "
              f"lens={num(d.perspective_lens_length)} height={num(d.view_height)}")
print(f"PERSP_SEC on={int(doc.layers.get('PERSP_SEC').is_on())}")
