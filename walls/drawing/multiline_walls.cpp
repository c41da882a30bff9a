// The faces that get a multiline, their mitred lines and the pieces drawn between openings
// and pillars.
#include "walls/drawing/multiline_walls.h"

#include <cmath>

#include "adsapi.h"
#include "core/geometry/angles.h"
#include "core/geometry/collinear.h"
#include "core/geometry/host_points.h"
#include "core/geometry/point_in_polygon.h"
#include "core/geometry/points.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"
#include "walls/entity_names.h"
#include "walls/model/floor_walls_model.h"

namespace trlv {
namespace {

// Finds the wall faces that need an inner line, works out where it runs and draws it piece by
// piece. The search compares a waiting face with the other usable ones, marks it done and returns
// it when its nearest opposite lies within the thickness range. The shifted line is then mitred at
// both ends against neighbouring faces. The drawing step collects break points in order along the
// line and draws every other stretch between them. The marks map links the steps: pillar edges
// count neither as opposites nor as neighbours.
constexpr double kLargestFloat = 3.4028234663852886e38;
constexpr double kNearParallelSin = 0.4;  // within about 23.6 degrees of parallel

// A face already marked Done still serves as an opposite or a neighbour; only pillar edges, faces
// that are not straight and faces without a mark drop out. The lookup uses find because the map is
// const and must not gain entries.
bool usable(const WallFace* f, const FaceMarks& marks) {
  auto it = marks.find(f);
  return f->kind == kFaceStraight && it != marks.end() && it->second != FaceMark::PillarEdge;
}

bool near(const Point3& a, const Point3& b) { return distance3d(a, b) <= drawingTolerance; }

bool sharesAnEnd(const WallFace* a, const WallFace* b) {
  return near(a->start, b->start) || near(a->start, b->end) || near(a->end, b->start) || near(a->end, b->end);
}

// p on `onto` and q on `from` facing each other; false when no perpendicular foot lands.
bool facingPoints(const WallFace* f, const WallFace* c, Point3& p, Point3& q) {
  // The ends of c are tried on f first; the second loop catches a c that overhangs f on both
  // sides. With f from (0,0) to (4,0) and c from (-5,30) to (9,30), no end of c lands on f, but
  // the start of f lands on c at (0,30).
  for (const Point3* end : {&c->start, &c->end}) {
    perpendicularFoot(*end, f->start, f->end, p);
    if (isPointOnSegment(p, f->start, f->end)) {
      q = *end;
      return true;
    }
  }
  for (const Point3* end : {&f->start, &f->end}) {
    perpendicularFoot(*end, c->start, c->end, q);
    if (isPointOnSegment(q, c->start, c->end)) {
      p = *end;
      return true;
    }
  }
  return false;
}

// The other end of whichever face has an end at the point; false when neither has.
bool otherEnd(const Point3& p, const WallFace* f, const WallFace* c, Point3& out) {
  for (const WallFace* face : {f, c}) {
    if (samePoint(p, face->start, true)) return out = face->end, true;
    if (samePoint(p, face->end, true)) return out = face->start, true;
  }
  return false;
}

// The faces touch only at one end point: p and q are both ends and the faces run apart.
bool faceOnlyAtAnEnd(const WallFace* f, const WallFace* c, const Point3& p, const Point3& q) {
  Point3 pFar, qFar;
  if (!otherEnd(p, f, c, pFar) || !otherEnd(q, f, c, qFar)) return false;
  // A negative cosine means that the two faces run away from each other by more than 90 degrees.
  // With f from (0,0) to (10,0) and c from (0,30) to (-10,30), they face each other only at x = 0
  // and the cosine is -1, so they do not enclose a wall.
  return std::cos(angleBetween(p, pFar, q, qFar)) < 0.0;
}

// The first face other than the excluded ones, not collinear with f, that has an end at p.
const WallFace* faceAtEnd(const CFACCIATE& model, const FaceMarks& marks, const WallFace* f, const WallFace* other,
                          const Point3& p, Point3& joint, Point3& far) {
  for (const WallFace* n = model.faces; n != nullptr; n = n->next) {
    if (n == f || n == other || !usable(n, marks)) continue;
    // A collinear neighbour would give an offset line parallel to this one, with no crossing to
    // mitre at.
    if (collinear4(f->start, f->end, n->start, n->end, drawingTolerance)) continue;
    if (near(n->start, p)) return joint = n->start, far = n->end, n;
    if (near(n->end, p)) return joint = n->end, far = n->start, n;
  }
  return nullptr;
}

bool segmentsMeet(const Point3& a, const Point3& b, const Point3& c, const Point3& d) {
  Point3 x;
  return intersectHostLines(a, b, c, d, true, x);
}

// The mitre at one end: the crossing of the line moving-fixed with the neighbour's offset line;
// the other offset side when the first crosses back over the face or the neighbour.
void mitre(const WallFace* f, const WallFace* n, const Point3& joint, const Point3& far, double t,
           const Point3& fixed, Point3& moving) {
  const double b = planAngle(joint, far);
  // The neighbour's line is offset to its left first, then to its right, seen from the joint. When
  // neither side gives a crossing, moving keeps its plain offset position.
  for (double turn : {piValue / 2, -piValue / 2}) {
    Point3 l, h, x;
    polarPoint(joint, b + turn, t, l);
    polarPoint(far, b + turn, t, h);
    if (!intersectHostLines(l, h, moving, fixed, false, x)) continue;
    // Take a face from (0,0) to (100,0) with its line on y = 4, and a neighbour from (0,0) up to
    // (0,50). The left offset crosses at (-4,4), and the stretch from there to the fixed end cuts
    // the neighbour, so it is refused. The right offset then gives (4,4).
    const bool wrongWay = segmentsMeet(h, x, f->start, f->end) || segmentsMeet(x, fixed, n->start, n->end);
    // Only the first side can be refused for this reason; a crossing found on the second side is
    // taken as it is.
    if (wrongWay && turn > 0) continue;
    moving = x;
    return;
  }
}

void makeLine(const Point3& a, const Point3& b, const std::string& layer) {
  ads_point p = {a.x, a.y, a.z}, q = {b.x, b.y, b.z};
  ResbufPtr line(acutBuildList(RTDXF0, "LINE", 8, layer.c_str(), 10, p, 11, q, 39, 0.0, 0));
  // A refused piece leaves a gap in the line; the other pieces are still drawn.
  (void)acdbEntMake(line.get());
}

// The jamb profiles' first crossings with the line, and whether a corner object drops an end.
void openingPoints(const WallFace* face, const Point3& p, const Point3& q, std::vector<Point3>& points,
                   bool& dropStart, bool& dropEnd) {
  for (const OpeningRef* r = face->openings; r != nullptr; r = r->next) {
    const OpeningTag* t = r->tag;
    if (t == nullptr) continue;
    if (t->kind == kOpeningCorner) {
      dropStart = dropStart || samePoint(t->P2, face->start, false) || samePoint(t->P5, face->start, false);
      dropEnd = dropEnd || samePoint(t->P2, face->end, false) || samePoint(t->P5, face->end, false);
    }
    for (const PointNode* jamb : {t->jambA, t->jambB}) {
      for (const PointNode* v = jamb; v != nullptr && v->next != nullptr; v = v->next) {
        Point3 x;
        if (!intersectHostLines(v->point, v->next->point, p, q, true, x)) continue;
        // The crossing takes the z of the line because insertByDistance measures in three
        // dimensions, and a different height would upset the order.
        x.z = p.z;
        insertByDistance(x, points);
        // Each jamb adds at most one point, so an opening whose two jambs are both crossed adds a
        // pair and the drawn stretches and gaps keep alternating.
        break;
      }
    }
  }
}

void pillarPoints(const std::vector<PointList>& pillars, const Point3& p, const Point3& q, std::vector<Point3>& points) {
  for (const PointList& outline : pillars) {
    std::vector<Point3> crossings;
    for (const PointNode* v = outline.get(); v != nullptr; v = v->next) {
      // The last vertex is joined back to the first, so the closing side of the outline is tested
      // as well.
      const Point3& w = v->next != nullptr ? v->next->point : outline->point;
      Point3 x;
      if (intersectHostLines(v->point, w, p, q, true, x)) crossings.push_back({x.x, x.y, p.z});
    }
    // The list can be empty when both ends were dropped and no jamb was crossed; front and back
    // below need at least one point.
    if (crossings.empty() || points.empty()) continue;
    // However many times the outline is crossed, only the crossings nearest to each end of the
    // line are kept, so a pillar makes one gap.
    Point3 c1 = crossings[0], c2 = crossings[0];
    for (const Point3& x : crossings) {
      if (distance3d(x, p) < distance3d(c1, p)) c1 = x;
      if (distance3d(x, q) < distance3d(c2, q)) c2 = x;
    }
    // One crossing means that the line touches the outline or ends inside it, so an end inside is
    // pulled back to the crossing. Two crossings cut a gap: on a line from 0 to 100, a pillar from
    // 40 to 60 gives 0, 40, 60, 100.
    if (samePoint(c1, c2, true)) {
      PointNode* polygon = outline.get();
      if (pointInPolygonArea(points.front(), polygon, 0) != 0) points.front() = c1;
      if (pointInPolygonArea(points.back(), polygon, 0) != 0) points.back() = c1;
    } else {
      insertByDistance(c1, points);
      insertByDistance(c2, points);
    }
  }
}

}  // namespace

void insertByDistance(const Point3& point, std::vector<Point3>& points) {
  if (points.empty()) {
    points.push_back(point);
    return;
  }
  // Distances count from the first element, so the list must run outwards from it. Into 0, 40, 100
  // a point at 60 steps back over 100 and lands third. A point at an equal distance goes after the
  // one already there.
  const double d = distance3d(point, points.front());
  auto at = points.end();
  while (at != points.begin() && distance3d(*(at - 1), points.front()) > d) --at;
  points.insert(at, point);
}

FaceMarks initialFaceMarks(const CFACCIATE& model) {
  FaceMarks marks;
  for (const WallFace* f = model.faces; f != nullptr; f = f->next) {
    if (f->kind != kFaceStraight) continue;
    const FaceSegment* s = f->segments;
    const bool pillarEdge = s != nullptr && isNullEntityName(s->entity) && s->next == nullptr;
    marks[f] = pillarEdge ? FaceMark::PillarEdge : FaceMark::Waiting;
  }
  return marks;
}

WallFace* nextMultilineFace(double& crossAngle, double minimum, double maximum, const CFACCIATE& model,
                            FaceMarks& marks) {
  for (WallFace* f = model.faces; f != nullptr; f = f->next) {
    // The kind is tested first, because marks has no entry for faces that are not straight and
    // indexing would add one.
    if (f->kind != kFaceStraight || marks[f] != FaceMark::Waiting) continue;
    // Starting far above any usable maximum makes a face without an opposite fail the range test
    // at the end.
    double nearest = kLargestFloat;
    bool stopped = false;
    for (const WallFace* c = model.faces; c != nullptr && !stopped; c = c->next) {
      if (c == f || !usable(c, marks)) continue;
      // The sine is near zero for both equal and opposite directions, so the way a face was drawn
      // does not matter.
      if (std::fabs(std::sin(angleBetween(f->start, f->end, c->start, c->end))) > kNearParallelSin) continue;
      if (sharesAnEnd(f, c)) continue;
      Point3 p, q;
      if (!facingPoints(f, c, p, q) || faceOnlyAtAnEnd(f, c, p, q)) continue;
      const double d = distance3d(p, q);
      if (d < drawingTolerance) {
        stopped = true;
        break;
      }
      if (d < nearest) {
        nearest = d;
        crossAngle = planAngle(p, q);
      }
      // The nearest distance can only shrink from here, so an opposite closer than the minimum
      // settles the refusal and ends the scan.
      stopped = nearest < minimum;
    }
    // Refused faces are marked too, so they are not tried again and repeated calls come to an end.
    // crossAngle may have been written for such a face, so it is meaningful only when a face is
    // returned.
    marks[f] = FaceMark::Done;
    if (!stopped && nearest <= maximum + EPS) return f;
  }
  return nullptr;
}

void offsetFaceLine(const WallFace* face, Point3& start, Point3& end, const CFACCIATE& model, const FaceMarks& marks,
                    double crossAngle, double distance) {
  polarPoint(face->start, crossAngle, distance, start);
  polarPoint(face->end, crossAngle, distance, end);
  Point3 joint, far;
  const WallFace* n = faceAtEnd(model, marks, face, nullptr, face->start, joint, far);
  // The first mitre settles start, which the second then uses as its fixed end. The neighbour
  // found here is excluded from the search at the other end.
  if (n != nullptr) mitre(face, n, joint, far, distance, end, start);
  const WallFace* m = faceAtEnd(model, marks, face, n, face->end, joint, far);
  if (m != nullptr) mitre(face, m, joint, far, distance, start, end);
}

void drawMultilineFace(const Point3& end, const std::string& layer, const WallFace* face, const Point3& start,
                       const std::vector<PointList>& pillars) {
  std::vector<Point3> points = {start};
  bool dropStart = false, dropEnd = false;
  openingPoints(face, start, end, points, dropStart, dropEnd);
  // The start goes only after the jamb crossings are in, since they are ordered by distance from
  // it. With a start at 0, a jamb at 10 and an end at 100, dropping it leaves 10 and 100, so the
  // line begins at the jamb.
  if (dropStart) points.erase(points.begin());
  if (!dropEnd) insertByDistance(end, points);
  pillarPoints(pillars, start, end, points);
  // Points 0 and 1 bound a drawn piece, 1 and 2 a gap, 2 and 3 the next piece. Writing the bound
  // as i + 1 also covers an empty list, and a last point without a partner draws nothing.
  for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
    if (!samePoint(points[i], points[i + 1], true)) makeLine(points[i], points[i + 1], layer);
  }
}

}  // namespace trlv
