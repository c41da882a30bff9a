"""Prints what ezdxf reads of each block reference in the model space of a DXF file: the
reference, then one line per entity of its block, then its object parameters; with --groups
also its block's name and the values of the groups an opening stores beside its parameters:
python3 placed_objects.py DRAWING [--groups]"""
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


# The groups printed with --groups, each on a line of its label.
OTHER_GROUPS = (("TRLV5$_$PARASPEC-", "type values"),
                ("TRLV5$_$TAG3DISTR-", "cuts"),
                ("TRLV6$_$ABINFISSI_OBJ-", "schedule"))


def print_other_groups(ref):
    print("  block " + ref.dxf.name)
    for application, label in OTHER_GROUPS:
        if ref.has_xdata(application):
            tags = ref.get_xdata(application)
            print("  %s %s" % (label, " ".join(value(t) for t in tags)))


def main():
    doc = ezdxf.readfile(sys.argv[1])
    groups = "--groups" in sys.argv[2:]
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
        if groups:
            print_other_groups(ref)


main()
