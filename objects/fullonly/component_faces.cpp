// The faces of the frame components: each component's region with the holes of the regions
// inside it, triangulated at its front depth and, when it has a thickness, at its back depth
// too, joined by the side faces of its outlines.
#include <strings.h>

#include <cmath>
#include <vector>

#include "core/geometry/bridge_holes.h"
#include "core/geometry/matrix4.h"
#include "core/geometry/polygon_orientation.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/triangulate.h"
#include "objects/fullonly/definition_writer.h"
#include "objects/placement/host_fitting_services.h"
#include "objects/plan_polygon_services.h"

namespace trlv {
namespace {

// The numbers of a component's front and back depths; the back one only for a thickness.
struct Depths {
  int front = 0;
  int back = 0;
  bool hasBack = false;
};

// Calls through a service pointer that writeComponents has checked beforehand; the callers here
// count only a result of 1 as inside.
int inside(PointNode* a, PointNode* b) {
  return planPolygonServices().isPolygonInside(a, b);
}

// The outlines of the other components inside this one, none inside another taken, joined
// where they share edges.
std::vector<PointList> holesOf(CINFISSI& definition, const FrameComponent& component) {
  // Keeps only the outermost outlines, whatever the order of the components. If a small region A
  // comes before the region B that surrounds it, A is taken first, then erased when B arrives; if
  // B comes first, A is found covered and passed over.
  std::vector<PointList> holes;
  for (FrameComponent& other : definition.components) {
    if (&other == &component || inside(other.polygon.get(), component.polygon.get()) != 1) continue;
    bool covered = false;
    for (const PointList& hole : holes) covered = covered || inside(other.polygon.get(), hole.get()) == 1;
    if (covered) continue;
    std::erase_if(holes, [&](const PointList& hole) { return inside(hole.get(), other.polygon.get()) == 1; });
    // A copy, because the holes are merged below while the component must keep its own polygon for
    // its own faces.
    holes.emplace_back(copyPointList(other.polygon.get()));
  }
  mergeAdjacentPolygons(holes);
  return holes;
}

// The expression travels in the description field, which writeParameters prints for a record that
// is not scaled.
ParameterRecord computed(int number, const std::string& expression) {
  ParameterRecord fields;
  fields.number = number;
  fields.kind = kComputed;
  fields.typeLetter = 'R';
  fields.description = expression;
  return fields;
}

// A format with a single %d simply ignores b, as printf does with surplus arguments.
std::string formatted(const char* format, int a, int b = 0) {
  std::string text;
  appendFormat(text, format, a, b);
  return text;
}

Depths depthParameters(CINFISSI& definition, const FrameComponent& component, int t, int d) {
  // Reserves two numbers: with lastNumber 104 the back depth is 106, the front depth 108, and the
  // next new coordinate gets 110. The front number stays n + 4 without a thickness too, and n + 2
  // is then left unset.
  const int n = definition.lastNumber;
  Depths depths{n + 4, n + 2, component.thickness > 0.0};
  definition.lastNumber = n + 4;
  const bool inner = definition.relativeToInside;
  // d and t are parameter numbers, not measures. With d = 104 and t = 102 the front is "$104" and
  // the back "$104 + $102" when measured from the inside, else "$1 - $104" and "$1 - ($104 +
  // $102)", where $1 is the wall thickness.
  setParameter(computed(depths.front, formatted(inner ? "$%d" : "$1 - $%d", d)), definition.parameters);
  if (depths.hasBack)
    setParameter(computed(depths.back, formatted(inner ? "$%d + $%d" : "$1 - ($%d + $%d)", d, t)),
                 definition.parameters);
  return depths;
}

// The y number is asked before the x number.
void writeVertex(CINFISSI& definition, const Point3& p, int depth) {
  // Asking for a number can create a parameter, so swapping these two lines would change the
  // numbering in the file.
  const int y = coordinateParameter(definition, p.y);
  const int x = coordinateParameter(definition, p.x);
  appendFormat(definition.file, "($%d $%d $%d)\n", x, depth, y);
}

// Lists the m outline points at the front depth, then the same m at the back depth, so point b of
// the front has its partner at m + b.
void writeSides(CINFISSI& definition, const std::string& layer, const PointNode* outline, const Depths& depths) {
  const int m = countNodes(outline);
  appendFormat(definition.file, "PFACE\n%s\n%d %d\n", layer.c_str(), 2 * m, m);
  for (int depth : {depths.front, depths.back}) {
    for (const PointNode* p = outline; p != nullptr; p = p->next) writeVertex(definition, p->point, depth);
  }
  for (int b = 1; b <= m; ++b) {
    // The last side closes onto the first vertex: for m = 4 and b = 4 the face is (4 1 5 8).
    const int c = b == m ? 1 : b + 1;
    appendFormat(definition.file, "(%d %d %d %d)\n", b, c, m + c, m + b);
  }
}

// The outline and holes as contours of edge code 1 and their contour index.
ContourList contoursOf(const FrameComponent& component, const std::vector<PointList>& holes) {
  // Contour 0 is the component's outline and contour k is holes[k - 1]. All nodes are copies, so
  // the marks set here don't touch the originals.
  ContourList contours;
  ContourNode** tail = nullptr;
  for (std::size_t k = 0; k <= holes.size(); ++k) {
    PointNode* copy = copyPointList(k == 0 ? component.polygon.get() : holes[k - 1].get());
    for (PointNode* p = copy; p != nullptr; p = p->next) {
      p->edgeCode = kEdgeStraight;
      p->contourIndex = static_cast<std::int32_t>(k);
    }
    ContourNode* node = newContour(copy);
    // The first node is owned by contours; later ones hang on the next pointer that tail
    // addresses, which keeps the order of the indexes.
    if (tail == nullptr) {
      contours.reset(node);
    } else {
      *tail = node;
    }
    tail = &node->next;
  }
  return contours;
}

// The triangles of the region less its holes; null when the outlines cannot be bridged.
ContourList triangles(const FrameComponent& component, const std::vector<PointList>& holes) {
  // A null result makes writeFaces write no faces for the component, although its sides have
  // already been written.
  ContourList contours = contoursOf(component, holes);
  VertexRing ring(bridgeHoles(contours.get()));
  if (!ring) return nullptr;
  PointNode* polygon = ringToPolygon(ring.get());
  int index = 0;
  // Renumbers the bridged polygon from 0; index ends as the vertex count, so the call below passes
  // the last index, such as 5 for six vertices.
  for (PointNode* p = polygon; p != nullptr; p = p->next) p->vertexIndex = index++;
  polygon = orientPolygon(kOrientCounterClockwise, polygon, nullptr);
  Matrix4 identity;
  identityMatrix(identity);
  return ContourList(triangulatePolygon(polygon, index - 1, identity));
}

void writeFaces(CINFISSI& definition, const FrameComponent& component, const std::vector<PointList>& holes,
                const Depths& depths) {
  ContourList faces = triangles(component, holes);
  for (const ContourNode* t = faces.get(); t != nullptr; t = t->next) {
    const Point3* corners[4];
    // Bit k of the flags comes from the edge code of corner k: codes 1, 0, 1, 0 give 1 + 4 = 5.
    int flags = 0, k = 0;
    for (const PointNode* p = t->head; p != nullptr && k < 4; p = p->next, ++k) {
      corners[k] = &p->point;
      flags += p->edgeCode << k;
    }
    // A face with fewer than four nodes would leave corners unset, so it is passed over.
    if (k < 4) continue;
    writeFace3D(definition, component.layer, corners, depths.front, flags);
    if (depths.hasBack) writeFace3D(definition, component.layer, corners, depths.back, flags);
  }
}

void writeComponent(CINFISSI& definition, const FrameComponent& component) {
  // Both numbers are asked before depthParameters, which counts on from lastNumber and puts t and
  // d into its expressions. A thickness equal to the distance within the tolerance shares one
  // number with it.
  const int t = coordinateParameter(definition, component.thickness);
  const int d = coordinateParameter(definition, component.distance);
  const std::vector<PointList> holes = holesOf(definition, component);
  const Depths depths = depthParameters(definition, component, t, d);
  if (depths.hasBack) {
    writeSides(definition, component.layer, component.polygon.get(), depths);
    for (const PointList& hole : holes) writeSides(definition, component.layer, hole.get(), depths);
  }
  writeFaces(definition, component, holes, depths);
}

}  // namespace

int coordinateParameter(CINFISSI& definition, double value) {
  for (const ParameterRecord& p : definition.parameters) {
    // Computed depths are passed over here because their value is an expression, not a coordinate.
    if (p.scaled != 0 && std::fabs(p.value - value) < drawingTolerance) return p.number;
  }
  // Numbers advance by 2, and lastNumber is the one counter shared with depthParameters; giving
  // out numbers elsewhere without moving it would make parameters collide.
  definition.lastNumber += 2;
  ParameterRecord fields;
  fields.number = definition.lastNumber;
  fields.kind = kConstant;
  fields.important = 0;
  fields.typeLetter = 'R';
  fields.value = value;
  fields.scaled = 1;
  setParameter(fields, definition.parameters);
  return definition.lastNumber;
}

void writeFace3D(CINFISSI& definition, const std::string& layer, const Point3* corners[4],
                 int depthNumber, int flags) {
  int x[4], y[4];
  // The numbers are collected before the output call because C++ leaves the evaluation order of
  // arguments open, and each request may create a new number.
  for (int k = 3; k >= 0; --k) {
    y[k] = coordinateParameter(definition, corners[k]->y);
    x[k] = coordinateParameter(definition, corners[k]->x);
  }
  appendFormat(definition.file,
               "3DFACE\n%s\n($%d $%d $%d) ($%d $%d $%d) ($%d $%d $%d) ($%d $%d $%d) (%d)\n",
               layer.c_str(), x[0], depthNumber, y[0], x[1], depthNumber, y[1], x[2], depthNumber,
               y[2], x[3], depthNumber, y[3], flags);
}

void writeComponents(CINFISSI& definition) {
  // Checked once for all components, since holesOf calls the service without a test. Without it
  // the rest of the definition is still written, only without component faces.
  if (!planPolygonServices().isPolygonInside) {
    reportMissingService("The polygon containment");
    return;
  }
  for (const FrameComponent& component : definition.components) {
    // An empty component gets no faces of its own, but holesOf still sees it, so it cuts a hole in
    // the component around it.
    if (!isEmptyComponent(component)) writeComponent(definition, component);
  }
}

}  // namespace trlv
