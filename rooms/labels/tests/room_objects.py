# Prints the room labels, table headers, rows and totals of a drawing, one line each, sorted:
# the outside reader's view of what the room commands saved.
import sys

import ezdxf

APPS = {
    "TRLV5$_$ETICHETTEVANI-": "LABEL",
    "TRLV5$_$TABELLEVANI-": "HEADER",
    "TRLV5$_$RECORDVANI-": "ROW",
    "TRLV5$_$TOTABVANI-": "TOTAL",
}


def number(v):
    return ("%.4f" % v).rstrip("0").rstrip(".")


def point(p):
    return "%s,%s" % (number(p[0]), number(p[1]))


def label_values(tags):
    values = [t.value for t in tags[1:] if t.code in (1000, 1040)]
    points = [t.value for t in tags if t.code == 1011]
    flag = [t.value for t in tags if t.code == 1070]
    shown = []
    for n, v in zip(list(range(60, 85)) + [85], values):
        if n in (60, 63, 64, 66, 68, 75, 78, 79, 85):
            shown.append("%d=%s" % (n, number(v) if isinstance(v, float) else v))
    text = "%s %s h=%s" % (tags[0].value, " ".join(shown), flag[0] if flag else "-")
    if len(points) == 2:
        text += " room=%s at=%s" % (point(points[0]), point(points[1]))
    return text


def describe(e, app, kind):
    tags = e.get_xdata(app)
    head = "%s %s %s r=%s s=%s" % (kind, e.dxf.layer, point(e.dxf.insert),
                                   number(e.dxf.rotation), number(e.dxf.xscale))
    if kind == "LABEL":
        body = label_values(tags)
        if e.has_xdata("TRLV5$_$POLILINE-"):
            link = e.get_xdata("TRLV5$_$POLILINE-")
            body += " poly=%s" % link[0].value
    else:
        body = " ".join(str(t.value) for t in tags)
    attributes = " ".join("%s=%s" % (a.dxf.tag, a.dxf.text) for a in e.attribs
                          if kind in ("TOTAL", "ROW"))
    return ("%s | %s %s" % (head, body, attributes)).rstrip()


doc = ezdxf.readfile(sys.argv[1])
lines = []
for e in doc.modelspace().query("INSERT"):
    for app, kind in APPS.items():
        if e.has_xdata(app):
            lines.append(describe(e, app, kind))
for line in sorted(lines):
    print(line)
