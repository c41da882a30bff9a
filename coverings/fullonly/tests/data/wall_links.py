"""Prints the extended data of every LINE of a drawing's model space, as ezdxf reads it: one
line per application, "LAYER APPLICATION code:value ...", with each handle text replaced by
the covering it names ("PREFIX@x" of its data's first vertex) or by "?" for none."""
import sys

import ezdxf

COVERING = "TRLV5$_$VFALDA-"


def number(value):
    return f"{value:g}"


def label(insert):
    tags = insert.get_xdata(COVERING)
    prefix = next(value for code, value in tags if code == 1000)
    first = next(value for code, value in tags if code == 1011)
    return f"{prefix}@{number(first[0])}"


doc = ezdxf.readfile(sys.argv[1])
coverings = {e.dxf.handle: label(e) for e in doc.modelspace().query("INSERT") if e.has_xdata(COVERING)}
for line in doc.modelspace().query("LINE"):
    if not line.xdata:
        continue
    for application in line.xdata.data:
        values = []
        for code, value in line.get_xdata(application):
            if code == 1000 and "ASSOCFALDE" in application:
                value = coverings.get(value.upper(), "?")
            elif isinstance(value, float):
                value = number(value)
            values.append(f"{code}:{value}")
        print(f"{line.dxf.layer} {application} {' '.join(values)}")
