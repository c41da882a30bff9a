// The sweep of one closed profile along a path.
#include "coverings/profiles/profile_sweep.h"

#include <vector>

#include "core/geometry/matrix4.h"
#include "core/geometry/polygon_area.h"
#include "core/geometry/polygon_orientation.h"
#include "core/geometry/triangulate.h"

namespace trlv {

namespace {

// Turns a path and a profile into four-cornered faces handed to a FaceSink. The sections are built
// strictly in path order, because the shared SectionRules carries the up vector chosen at one bend
// on to the next. Each section is joined to the one before it; the ends are then capped, or the
// last section is joined to the first. A failed face is remembered in the result but does not stop
// the sweep.
constexpr int kAllVisible = 0;

const PointNode* nextAround(const PointNode* head, const PointNode* node) {
  return node->next != nullptr ? node->next : head;
}

// One face per point u of the first section and its match t of the second.
bool writeBand(const PointNode* from, const PointNode* to, FaceSink& sink) {
  bool made = true;
  for (const PointNode *u = from, *t = to; u != nullptr && t != nullptr; u = u->next, t = t->next) {
    const Point3 corners[4] = {u->point, t->point, nextAround(to, t)->point,
                               nextAround(from, u)->point};
    // The sink is called before made is tested, so an earlier failure does not skip the remaining
    // faces.
    made = sink.face(corners, kAllVisible) && made;
  }
  return made;
}

Matrix4 toMatrix4(const AcGeMatrix3d& m) {
  Matrix4 out;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) out[4 * i + j] = m(i, j);
  }
  return out;
}

// The neighbours of vertex i as the sweep sees them: around the loop when closed.
struct Neighbours {
  const Point3 *pp = nullptr, *p = nullptr, *n = nullptr, *nn = nullptr;
};

Neighbours neighboursOf(const std::vector<Point3>& points, std::size_t i, bool closed) {
  const std::size_t count = points.size();
  auto at = [&](std::size_t k) { return &points[k % count]; };
  Neighbours nb;
  if (closed) {
    // Adding multiples of count keeps the unsigned index from going below zero: with 4 points and
    // i = 0 the neighbours are 2, 3, 1 and 2.
    nb = {at(i + 2 * count - 2), at(i + count - 1), at(i + 1), at(i + 2)};
    return nb;
  }
  // On an open path a missing neighbour stays null, which is how sectionAtVertex recognises an
  // end.
  if (i >= 2) nb.pp = at(i - 2);
  if (i >= 1) nb.p = at(i - 1);
  if (i + 1 < count) nb.n = at(i + 1);
  if (i + 2 < count) nb.nn = at(i + 2);
  return nb;
}

PointList sectionAt(const std::vector<Point3>& points, std::size_t i, bool closed,
                    const PointNode* profile, SectionRules& rules) {
  const Neighbours nb = neighboursOf(points, i, closed);
  return PointList(sectionAtVertex(profile, nb.pp, nb.p, points[i], nb.n, nb.nn, rules));
}

}  // namespace

bool sweepAlongPath(const PointNode* path, bool closed, const PointNode* profile,
                    SectionRules& rules, FaceSink& sink) {
  std::vector<Point3> points;
  for (const PointNode* p = path; p != nullptr; p = p->next) points.push_back(p->point);
  if (points.size() < 2) return false;
  PointList first = sectionAt(points, 0, closed, profile, rules);
  bool made = closed || writeEndCap(first.get(), sink);
  // A copy, because previous is replaced at every step while a closed path still needs first for
  // its last band.
  PointList previous(copyPointList(first.get()));
  for (std::size_t i = 1; i < points.size(); ++i) {
    PointList current = sectionAt(points, i, closed, profile, rules);
    made = writeBand(previous.get(), current.get(), sink) && made;
    previous = std::move(current);
  }
  if (closed) return writeBand(previous.get(), first.get(), sink) && made;
  return writeEndCap(previous.get(), sink) && made;
}

bool writeEndCap(const PointNode* section, FaceSink& sink) {
  PointList points(copyPointList(section));
  double a = 0, b = 0, c = 0, d = 0;
  if (countNodes(points.get()) < 3 || !polygonPlane(points.get(), a, b, c, d)) return true;
  const Point3& through = points->next->point;
  const AcGePlane plane(AcGePoint3d(through.x, through.y, through.z), AcGeVector3d(a, b, c));
  const AcGeMatrix3d toPlane = plane.worldToPlane();
  PointNode* inPlane = nullptr;
  for (const PointNode* p = points.get(); p != nullptr; p = p->next) {
    const AcGePoint3d q = toPlane * AcGePoint3d(p->point.x, p->point.y, p->point.z);
    // Prepending reverses the points, which does no harm since the orientation is set afterwards.
    PointNode* node = newPointNode(q.x, q.y, 0.0, 0, 0, 0, 0);
    node->next = inPlane;
    inPlane = node;
  }
  inPlane = orientPolygon(kOrientCounterClockwise, inPlane, nullptr);
  int index = 0;
  for (PointNode* p = inPlane; p != nullptr; p = p->next) p->vertexIndex = index++;
  // Takes the highest vertex index, not the count (3 for a section of four points), and the matrix
  // leading from the plane back to the drawing.
  ContourNode* triangles = triangulatePolygon(inPlane, index - 1, toMatrix4(toPlane.inverse()));
  bool made = true;
  ContourList list(triangles);
  for (const ContourNode* t = list.get(); t != nullptr; t = t->next) {
    const PointNode* c0 = t->head;
    const PointNode* c1 = c0->next;
    const PointNode* c2 = c1->next;
    const PointNode* c3 = c2->next;
    const Point3 corners[4] = {c0->point, c1->point, c2->point, c3->point};
    // An edge code of 1 hides its edge: codes 0, 1, 0, 1 give 2 + 8 = 10, hiding the second and
    // fourth.
    const int invisible = c0->edgeCode + 2 * c1->edgeCode + 4 * c2->edgeCode + 8 * c3->edgeCode;
    made = sink.face(corners, invisible) && made;
  }
  return made;
}

}  // namespace trlv
