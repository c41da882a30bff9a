"""Prints what ezdxf reads of each block reference in the model space of a DXF file: the
reference, then one line per entity of its block, then its object parameters:
python3 placed_objects.py DRAWING"""
import sys

import ezdxf


def point(p):
    return "(%s)" % ",".join("%g" % round(v, 6) for v in (p[0], p[1], p[2]))


def value(tag):
    v = tag.value
    if isinstance(v, float):
        return "%g" % round(v, 6)
    if isinstance(v, (tuple, list)) or hasattr(v, "x"):
        return point(v)
    return str(v)


def main():
    doc = ezdxf.readfile(sys.argv[1])
    for ref in doc.modelspace().query("INSERT"):
        d = ref.dxf
        print("INSERT %s %s rotation %g" % (d.layer, point(d.insert), round(d.rotation, 6)))
        for e in doc.blocks[d.name]:
            line = "  %s %s" % (e.dxftype(), e.dxf.layer)
            if e.dxftype() == "LINE":
                line += " %s %s" % (point(e.dxf.start), point(e.dxf.end))
            print(line)
        if ref.has_xdata("TRLV5$_$PARAMETRI-"):
            tags = ref.get_xdata("TRLV5$_$PARAMETRI-")
            print("  parameters " + " ".join(value(t) for t in tags))


main()
