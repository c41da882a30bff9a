# Prints the parapets of the drawing's model space as ezdxf reads them, one entity a line:
# an INSERT with its layer, insertion point, the layers and z range of its block's faces and
# the segments of its parapet data (kind, base and height at both ends); a LINE or ARC with
# its layer and the values of its path data.
import sys
import ezdxf


def number(value):
    return f"{round(value, 6) + 0.0:g}"


def values(tags):
    return ",".join(number(value) for code, value in tags if code in (1040, 1070))


doc = ezdxf.readfile(sys.argv[1])
for entity in doc.modelspace():
    kind = entity.dxftype()
    if kind == "INSERT":
        faces = doc.blocks.get(entity.dxf.name).query("3DFACE")
        zs = [v.z for face in faces for v in face.wcs_vertices()]
        p = entity.dxf.insert
        parts = [kind, entity.dxf.layer, f"({number(p.x)},{number(p.y)},{number(p.z)})"]
        parts += sorted({f.dxf.layer for f in faces})
        if faces:
            parts.append(f"z:{number(min(zs))}..{number(max(zs))}")
        if entity.has_xdata("TRLV7$_$PARAPETTO"):
            tags = [(t.code, t.value) for t in entity.get_xdata("TRLV7$_$PARAPETTO")]
            header = [t for t in tags if t[0] != 1001][:4]
            rest = [t for t in tags if t[0] != 1001][4:]
            parts.append(f"layer:{header[0][1]} flags:{values(header[1:])}")
            for i in range(0, len(rest), 9):
                segment = rest[i:i + 9]
                parts.append(f"seg{segment[0][1]}:{values(segment[3:7])}")
        print(" ".join(parts))
    elif kind in ("LINE", "ARC"):
        parts = [kind, entity.dxf.layer]
        if entity.has_xdata("TRLV7$_$PARASEG"):
            parts.append("path:" + values(entity.get_xdata("TRLV7$_$PARASEG")))
        print(" ".join(parts))
