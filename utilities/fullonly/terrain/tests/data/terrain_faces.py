"""Prints what a drawing's terrain model is, as ezdxf reads its 3DFACEs: per layer the number
of faces, their plan area and their lowest z; the distinct plan corners of the model faces
(3DDTMODEL); how many model edges more than two faces share; and, for each edge given as
x1,y1,x2,y2 after the file name, whether a model face has it."""
import sys
from collections import Counter

import ezdxf


def key(p):
    return (round(p.x, 6), round(p.y, 6))


def area(corners):
    """The plan area of the face's four corners (a repeated corner adds nothing)."""
    twice = sum(corners[i][0] * corners[(i + 1) % 4][1] - corners[(i + 1) % 4][0] * corners[i][1] for i in range(4))
    return abs(twice) / 2.0


doc = ezdxf.readfile(sys.argv[1])
faces = Counter()
areas = Counter()
lowest = {}
edges = Counter()
corners = set()
for face in doc.modelspace().query("3DFACE"):
    layer = face.dxf.layer
    points = [face.dxf.vtx0, face.dxf.vtx1, face.dxf.vtx2, face.dxf.vtx3]
    faces[layer] += 1
    corners_2d = [key(p) for p in points]
    areas[layer] += area(corners_2d)
    lowest[layer] = min([lowest.get(layer, float("inf"))] + [p.z for p in points])
    if layer == "3DDTMODEL":
        corners.update(corners_2d[:3])
        for i in range(3):
            edges[tuple(sorted((corners_2d[i], corners_2d[(i + 1) % 3])))] += 1
for layer in sorted(faces):
    print(f"{layer} faces={faces[layer]} area={areas[layer]:.3f} lowest={lowest[layer]:g}")
print(f"corners={len(corners)}")
print(f"edges_over_two={sum(1 for n in edges.values() if n > 2)}")
for spec in sys.argv[2:]:
    x1, y1, x2, y2 = (float(v) for v in spec.split(","))
    edge = tuple(sorted(((round(x1, 6), round(y1, 6)), (round(x2, 6), round(y2, 6)))))
    print(f"edge {spec} {'yes' if edges[edge] else 'no'}")
