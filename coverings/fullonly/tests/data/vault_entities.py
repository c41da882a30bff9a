# Prints the vault entities of the drawing's model space as ezdxf reads them, one a line.
# INSERT: layer, insertion point, the number of vault data corners, whether those corners are
# the block's first face moved to the insertion point, the block's flags and the invisible-edge
# flags of its faces in order. 3DFACE: layer, the number of vault data corners, whether they
# are the face's own corners, its flags and its lowest and highest z.
import sys

import ezdxf

VAULT = "TRLV6$_$VBOTTE_OBJ-"


def number(value):
    return f"{round(value, 6) + 0.0:g}"


def point(p):
    return f"({number(p[0])},{number(p[1])},{number(p[2])})"


def corners_of(entity):
    if not entity.has_xdata(VAULT):
        return []
    return [value for code, value in entity.get_xdata(VAULT) if code == 1011]


def face_points(face):
    return [face.dxf.get(f"vtx{i}") for i in range(4)]


def same(points, others):
    return len(points) <= len(others) and all(
        max(abs(a - b) for a, b in zip(p, q)) < 1e-6 for p, q in zip(points, others))


doc = ezdxf.readfile(sys.argv[1])
for entity in doc.modelspace():
    kind = entity.dxftype()
    corners = corners_of(entity)
    if kind == "INSERT":
        block = doc.blocks.get(entity.dxf.name)
        faces = block.query("3DFACE")
        at = entity.dxf.insert
        first = [(p[0] + at[0], p[1] + at[1], p[2] + at[2]) for p in face_points(faces[0])]
        print("INSERT", entity.dxf.layer, point(at), len(corners), "yes" if same(corners, first) else "no",
              block.block.dxf.flags, ",".join(str(f.dxf.invisible) for f in faces))
    elif kind == "3DFACE":
        zs = [p[2] for p in face_points(entity)]
        print("3DFACE", entity.dxf.layer, len(corners), "yes" if same(corners, face_points(entity)) else "no",
              entity.dxf.invisible, number(min(zs)), number(max(zs)))
