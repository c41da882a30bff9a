"""Prints each block reference of a drawing's model space, one a line, as ezdxf reads it:
name, layer, insertion point, the three scale factors, the symbol tag's scale ("-" without
it) and the attributes as TAG=value; then the count of the other entities by type ("tagged" after the
type for those that carry the symbol tag)."""
import sys
from collections import Counter

import ezdxf

SYMBOL = "TRLV5$_$SIMBOLI-"


def number(value):
    return f"{value:g}"


doc = ezdxf.readfile(sys.argv[1])
others = Counter()
for entity in doc.modelspace():
    if entity.dxftype() != "INSERT":
        others[entity.dxftype() + (" tagged" if entity.has_xdata(SYMBOL) else "")] += 1
        continue
    at = entity.dxf.insert
    tag = "-"
    if entity.has_xdata(SYMBOL):
        tag = number([value for code, value in entity.get_xdata(SYMBOL) if code == 1040][0])
    attributes = " ".join(f"{a.dxf.tag}={a.dxf.text}" for a in entity.attribs)
    scales = ",".join(number(entity.dxf.get(k, 1.0)) for k in ("xscale", "yscale", "zscale"))
    print(f"{entity.dxf.name} {entity.dxf.layer} ({number(at.x)},{number(at.y)},{number(at.z)}) "
          f"{scales} {tag} [{attributes}]")
for kind in sorted(others):
    print(f"{kind} {others[kind]}")
