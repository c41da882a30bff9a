# Prints what the labels made under the roof pitches hold, as an outside reader sees them: per
# label its layer and the measures 60 (area), 63 (perimeter), 68 (volume), 69 (surface), 70
# (height) and the height flag; per row its attributes; the triangle blocks summed (count,
# numbers, area, volume) with the layers of the blocks and of what they hold; and the layer
# table's rows of the triangle layers.
import sys

import ezdxf

LABEL = "TRLV5$_$ETICHETTEVANI-"
ROW = "TRLV5$_$RECORDVANI-"
TRIANGLE = "TRLV13CAD$_$TRIANGSOTTOTETTO-"


def number(v):
    return ("%.6f" % v).rstrip("0").rstrip(".")


def label(e):
    tags = e.get_xdata(LABEL)
    values = dict(zip(range(60, 86), [t.value for t in tags[1:] if t.code in (1000, 1040)]))
    flag = [t.value for t in tags if t.code == 1070]
    shown = " ".join("%d=%s" % (n, number(values[n])) for n in (60, 63, 68, 69, 70))
    return "LABEL %s %s h=%s" % (e.dxf.layer, shown, flag[0] if flag else "-")


def row(e):
    return "ROW " + " ".join("%s=%s" % (a.dxf.tag, a.dxf.text) for a in e.attribs)


def triangles(doc, found):
    if not found:
        return []
    numbers = sorted(e.get_xdata(TRIANGLE)[3].value for e in found)
    area = sum(e.get_xdata(TRIANGLE)[8].value for e in found)
    volume = sum(e.get_xdata(TRIANGLE)[9].value for e in found)
    inside = sorted({"%s %s" % (b.dxftype(), b.dxf.layer)
                     for e in found for b in doc.blocks[e.dxf.name]})
    counted = numbers == list(range(1, len(found) + 1))
    layers = " ".join(sorted({e.dxf.layer for e in found}))
    return ["TRIANGLES %d numbers=%s area=%s volume=%s"
            % (len(found), counted, number(area), number(volume)),
            "  on %s holding %s" % (layers, ", ".join(inside))]


doc = ezdxf.readfile(sys.argv[1])
lines, found = [], []
for e in doc.modelspace().query("INSERT"):
    if e.has_xdata(LABEL):
        lines.append(label(e))
    if e.has_xdata(ROW):
        lines.append(row(e))
    if e.has_xdata(TRIANGLE):
        found.append(e)
lines.sort()
lines += triangles(doc, found)
for layer in doc.layers:
    if "ROOMTRIANGLE" in layer.dxf.name.upper():
        lines.append("LAYER %s colour=%d %s"
                     % (layer.dxf.name, layer.dxf.color, layer.dxf.linetype))
for line in lines:
    print(line)
