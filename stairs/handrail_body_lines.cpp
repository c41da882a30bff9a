// The faces of the body's line segments at one level: each segment's quad squared off at its
// ends, the triangles of the corners cut off at the joints, the vertical faces of steps, and
// the points of the side polylines.
#include <cmath>
#include <optional>
#include <vector>

#include "core/geometry/points.h"
#include "core/geometry/tolerance.h"
#include "stairs/handrail_body_internal.h"
#include "stairs/stair_faces.h"

namespace trlv {

namespace {

constexpr int kEdge1 = 1, kEdge3 = 4, kEdge4 = 8;

// One end of a squared quad: its two corners (path side, offset side) and, when the joint
// cut a corner off, that corner at the joint's height and the side it lies on.
struct QuadEnd {
  Point3 pathCorner, offsetCorner;
  bool cut = false;
  bool cutOnPath = false;
  Point3 cutCorner;
};

struct Quad {
  QuadEnd start, end;
  double heightStart = 0, heightEnd = 0;  // the level at the path's two points
  Point3 normal;                          // of the quad's plane
};

double levelAt(const PathSegment& s, bool top, bool atEnd) {
  return atEnd ? s.baseEnd + (top ? s.heightEnd : 0.0) : s.baseStart + (top ? s.heightStart : 0.0);
}

// The level at a plan point, linear along the segment P0 -> P1.
double heightAlong(const Quad& q, const Point3& p0, const Point3& u, double length, const Point3& p) {
  double t = ((p.x - p0.x) * u.x + (p.y - p0.y) * u.y) / length;
  return q.heightStart + (q.heightEnd - q.heightStart) * t;
}

// The squared end at path point p with offset point o: the perpendicular through p meets the
// offset line at f; on the offset segment [o, far] the end runs p-f with o cut off, else it
// runs from o's foot g on the path line to o with p cut off.
QuadEnd squareEnd(const Point3& p, const Point3& o, const Point3& far, const Point3& u) {
  QuadEnd e{p, o, false, false, {}};
  double along = (p.x - o.x) * u.x + (p.y - o.y) * u.y;
  Point3 f{o.x + along * u.x, o.y + along * u.y, 0.0};
  if (samePoint(f, o, false)) return e;
  e.cut = true;
  double offsetLength = distance2d(o, far);
  double fromO = distance2d(f, o), fromFar = distance2d(f, far);
  if (std::fabs(fromO + fromFar - offsetLength) <= drawingTolerance) {
    e.offsetCorner = f;
    e.cutCorner = o;
    return e;
  }
  Point3 g{p.x - along * u.x, p.y - along * u.y, 0.0};
  e.pathCorner = g;
  e.cutOnPath = true;
  e.cutCorner = p;
  return e;
}

Point3 cross(const Point3& a, const Point3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

std::optional<Quad> squaredQuad(const PathSegment& s, bool top) {
  const Point3 &p0 = s.geometry[0], &p1 = s.geometry[1];
  const Point3 &o0 = s.offsetGeometry[0], &o1 = s.offsetGeometry[1];
  double length = distance2d(p0, p1);
  if (length < drawingTolerance || distance2d(o0, o1) < drawingTolerance) return std::nullopt;
  Point3 u{(p1.x - p0.x) / length, (p1.y - p0.y) / length, 0.0};
  Quad q;
  q.heightStart = levelAt(s, top, false);
  q.heightEnd = levelAt(s, top, true);
  q.start = squareEnd(p0, o0, o1, u);
  q.end = squareEnd(p1, o1, o0, u);
  Point3 pp0{p0.x, p0.y, 0};
  for (QuadEnd* e : {&q.start, &q.end}) {
    e->pathCorner.z = heightAlong(q, pp0, u, length, e->pathCorner);
    e->offsetCorner.z = heightAlong(q, pp0, u, length, e->offsetCorner);
  }
  q.start.cutCorner.z = q.heightStart;
  q.end.cutCorner.z = q.heightEnd;
  // The level is linear along u and constant across it: the plane holds u's slope and the
  // horizontal perpendicular.
  double slope = (q.heightEnd - q.heightStart) / length;
  q.normal = cross({u.x, u.y, slope}, {-u.y, u.x, 0.0});
  return q;
}

bool inPlane(const Quad& q, const Point3& p) {
  const Point3& o = q.start.pathCorner;
  double n = std::sqrt(q.normal.x * q.normal.x + q.normal.y * q.normal.y + q.normal.z * q.normal.z);
  double d = (p.x - o.x) * q.normal.x + (p.y - o.y) * q.normal.y + (p.z - o.z) * q.normal.z;
  return std::fabs(d) / n <= drawingTolerance;
}

bool coplanar(const Quad& a, const Quad& b) {
  for (const Point3* p : {&b.start.pathCorner, &b.start.offsetCorner, &b.end.offsetCorner, &b.end.pathCorner}) {
    if (!inPlane(a, *p)) return false;
  }
  return true;
}

// The triangle of a cut corner: the joint corner of the squared edge, the cut corner, the
// other squared corner; the joint edge hidden when the neighbour meets at the same height, the
// squared edge when the triangle lies in the quad's plane.
void writeCutTriangle(const CCorrimano& body, const Quad& q, const QuadEnd& e, bool sameHeight) {
  const Point3& joint = e.cutOnPath ? e.offsetCorner : e.pathCorner;
  const Point3& other = e.cutOnPath ? e.pathCorner : e.offsetCorner;
  int flags = kEdge4 | (sameHeight ? kEdge1 : 0) | (inPlane(q, e.cutCorner) ? kEdge3 : 0);
  writeQuadFace(joint, e.cutCorner, other, joint, body.layer3D, flags);
}

// The vertical face between the previous quad's end and this quad's start at a joint.
void writeStepFace(const CCorrimano& body, const Quad& prev, const Quad& q) {
  auto jointPoints = [](const QuadEnd& e, Point3& cutSide, Point3& otherSide) {
    if (!e.cut) {
      cutSide = e.pathCorner;
      otherSide = e.offsetCorner;
    } else {
      cutSide = e.cutCorner;
      otherSide = e.cutOnPath ? e.offsetCorner : e.pathCorner;
    }
  };
  Point3 a, b, c, d;
  jointPoints(q.start, a, d);
  jointPoints(prev.end, b, c);
  writeQuadFace(withHeight(a, q.heightStart), withHeight(b, prev.heightEnd), withHeight(c, prev.heightEnd),
                withHeight(d, q.heightStart), body.layer3D, 0);
}

void appendSidePoints(PointNode** pathSide, PointNode** offsetSide, const QuadEnd& e, bool atEnd) {
  auto add = [](PointNode** list, const Point3& p) { appendPoint(list, p, 0, 0, 0); };
  if (e.cut && !atEnd) add(e.cutOnPath ? pathSide : offsetSide, e.cutCorner);
  add(pathSide, e.pathCorner);
  add(offsetSide, e.offsetCorner);
  if (e.cut && atEnd) add(e.cutOnPath ? pathSide : offsetSide, e.cutCorner);
}

void writeOutline(const CCorrimano& body, const Quad& q, bool startHidden, bool endHidden) {
  writeOutlineLine(body, q.start.pathCorner, q.end.pathCorner);
  writeOutlineLine(body, q.start.offsetCorner, q.end.offsetCorner);
  if (!startHidden) writeOutlineLine(body, q.start.pathCorner, q.start.offsetCorner);
  if (!endHidden) writeOutlineLine(body, q.end.offsetCorner, q.end.pathCorner);
}

}  // namespace

Point3 withHeight(const Point3& p, double z) { return {p.x, p.y, z}; }

void writeOutlineLine(const CCorrimano& body, const Point3& a, const Point3& b) {
  Point3 p{a.x, a.y, 0}, q{b.x, b.y, 0};
  ResbufPtr line(acutBuildList(RTDXF0, "LINE", 8, body.layer2D.c_str(), 62, 256, 10, &p.x, 11, &q.x, 0));
  (void)acdbEntMake(line.get());  // a refused outline line leaves the faces as they are
}

void writeLineLevel(CCorrimano& body, PathSegment* path, bool top) {
  std::vector<const PathSegment*> segments;
  std::vector<std::optional<Quad>> quads;
  for (const PathSegment* s = path; s != nullptr; s = s->next) {
    segments.push_back(s);
    quads.push_back(s->kind == kPathLine ? squaredQuad(*s, top) : std::nullopt);
  }
  auto& pathLists = top ? body.pathTop : body.pathBottom;
  auto& offsetLists = top ? body.offsetTop : body.offsetBottom;
  bool pairOpen = false;
  for (std::size_t k = 0; k < segments.size(); ++k) {
    if (segments[k]->kind == kPathArc) {
      pairOpen = false;
      continue;
    }
    if (!quads[k]) continue;
    const Quad& q = *quads[k];
    const Quad* prev = k > 0 && quads[k - 1] ? &*quads[k - 1] : nullptr;
    const Quad* next = k + 1 < quads.size() && quads[k + 1] ? &*quads[k + 1] : nullptr;
    bool sameStart = prev != nullptr && std::fabs(prev->heightEnd - q.heightStart) <= drawingTolerance;
    bool sameEnd = next != nullptr && std::fabs(next->heightStart - q.heightEnd) <= drawingTolerance;
    bool hideStart = q.start.cut ? inPlane(q, q.start.cutCorner) : prev != nullptr && coplanar(*prev, q);
    bool hideEnd = q.end.cut ? inPlane(q, q.end.cutCorner) : next != nullptr && coplanar(q, *next);
    writeQuadFace(q.start.pathCorner, q.start.offsetCorner, q.end.offsetCorner, q.end.pathCorner,
                  body.layer3D, (hideStart ? kEdge1 : 0) | (hideEnd ? kEdge3 : 0));
    if (prev != nullptr && !coplanar(*prev, q) && !sameStart) writeStepFace(body, *prev, q);
    if (q.start.cut) writeCutTriangle(body, q, q.start, sameStart);
    if (q.end.cut) writeCutTriangle(body, q, q.end, sameEnd);
    if (!pairOpen) {
      pathLists.emplace_back();
      offsetLists.emplace_back();
      pairOpen = true;
    }
    PointNode* pathSide = pathLists.back().release();
    PointNode* offsetSide = offsetLists.back().release();
    appendSidePoints(&pathSide, &offsetSide, q.start, false);
    appendSidePoints(&pathSide, &offsetSide, q.end, true);
    pathLists.back().reset(pathSide);
    offsetLists.back().reset(offsetSide);
    if (top && body.draw2D) writeOutline(body, q, hideStart, hideEnd);
  }
}

}  // namespace trlv
