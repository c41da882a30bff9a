"""Prints what ezdxf reads of the schedule objects and openings of a DXF file, one line per
block reference: its kind, layer, insertion point and data, then one line per attribute."""
import sys

import ezdxf

KINDS = [
    ("opening", "TRLV6$_$ABINFISSI_OBJ-"),
    ("table", "TRLV6$_$ABINFISSI_TAB-"),
    ("record", "TRLV6$_$ABINFISSI_ETI-"),
    ("total", "TRLV6$_$ABINFISSI_TOT-"),
]


def number(value):
    return f"{value:g}" if isinstance(value, float) else str(value)


def main():
    doc = ezdxf.readfile(sys.argv[1])
    for insert in doc.modelspace().query("INSERT"):
        for kind, app in KINDS:
            if not insert.has_xdata(app):
                continue
            point = ",".join(number(v) for v in insert.dxf.insert)
            items = " ".join(number(tag.value) for tag in insert.get_xdata(app))
            print(f"{kind} {insert.dxf.layer} ({point}) [{items}]")
            for attrib in insert.attribs:
                at = ",".join(number(v) for v in attrib.dxf.insert)
                print(f"  {attrib.dxf.tag}={attrib.dxf.text} ({at}) h{number(attrib.dxf.height)}"
                      f" {attrib.dxf.style} j{attrib.dxf.halign},{attrib.dxf.valign}")


main()
