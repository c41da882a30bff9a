"""Prints what ezdxf reads of the last INSERT of a DXF file's model space: the reference, its
extended data one group per line in file order, its attributes and whether a SEQEND closes them:
python3 insert_values.py DRAWING"""
import sys

import ezdxf


def number(v):
    v = 0.0 if abs(v) < 1e-9 else v
    return "%g" % round(v, 6)


def point(p):
    return "(" + ",".join(number(v) for v in (p[0], p[1], p[2])) + ")"


def value(tag):
    if tag.code in (1010, 1011):
        return point(tag.value)
    if tag.code == 1040:
        return number(tag.value)
    return str(tag.value)


def main():
    doc = ezdxf.readfile(sys.argv[1])
    inserts = doc.modelspace().query("INSERT")
    if len(inserts) == 0:
        print("no insert")
        return 1
    e = inserts[-1]
    d = e.dxf
    print("INSERT %s layer %s at %s rotation %s scale %s,%s,%s attribs %d" % (
        d.name, d.layer, point(d.insert), number(d.rotation), number(d.xscale),
        number(d.yscale), number(d.zscale), d.get("attribs_follow", 0)))
    for app, tags in e.xdata.data.items():
        print(" ".join([app] + ["%d:%s" % (t.code, value(t)) for t in tags if t.code != 1001]))
    for a in e.attribs:
        ad = a.dxf
        print("ATTRIB %s '%s' layer %s at %s rotation %s height %s style %s flags %d" % (
            ad.tag, ad.text, ad.layer, point(ad.insert), number(ad.rotation),
            number(ad.height), ad.style, ad.flags))
    print("SEQEND" if e.seqend is not None else "no SEQEND")
    return 0


if __name__ == "__main__":
    sys.exit(main())
