"""Prints what ezdxf reads in one block of a DXF file, one line per entity:
python3 block_values.py DRAWING BLOCK"""
import sys

import ezdxf


def point(p):
    return ",".join("%g" % round(v, 6) for v in (p[0], p[1], p[2]))


def describe(e):
    t = e.dxftype()
    d = e.dxf
    head = "%s %s colour %d" % (t, d.layer, d.color)
    if t == "LINE":
        return "%s %s %s" % (head, point(d.start), point(d.end))
    if t == "3DFACE":
        return "%s %s invisible %d" % (head, " ".join(point(v) for v in e.wcs_vertices()),
                                       d.get("invisible", 0))
    if t == "TEXT":
        return "%s '%s' at %s height %g style %s" % (head, d.text, point(d.insert), d.height,
                                                     d.style)
    if t == "HATCH":
        return "%s pattern %s type %d paths %d" % (head, d.pattern_name, d.pattern_type,
                                                   len(e.paths))
    if t == "DIMENSION":
        return "%s block %s style %s type %d" % (head, d.geometry, d.dimstyle,
                                                 d.dimtype & 7)
    return head


def main():
    doc = ezdxf.readfile(sys.argv[1])
    block = doc.blocks.get(sys.argv[2])
    if block is None:
        print("no block", sys.argv[2])
        return 1
    for e in block:
        print(describe(e))
    return 0


if __name__ == "__main__":
    sys.exit(main())
