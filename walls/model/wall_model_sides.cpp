// Wall sides from the faces of the floor walls model: collinear faces of one type (or one top
// height) merged across gaps up to the largest wall thickness unless a pillar or a wall line
// lies in the gap, and sides split where a separator crosses them.
#include <strings.h>

#include <cmath>
#include <vector>

#include "core/geometry/collinear.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/entity_floor.h"
#include "walls/editing/wall_side_data.h"
#include "walls/entity_names.h"
#include "walls/model/face_lists.h"
#include "walls/model/face_walks.h"
#include "walls/model/floor_walls_model.h"
#include "walls/model/wall_model.h"

namespace trlv {
namespace {

// Turns the model's faces into wall sides: the first face seeds a side, the side grows by the
// faces that may join it, and the result is linked at the head of sides. The build by type then
// cuts that head side at the separators, so linking has to come before cutting. Pillars and
// separators are read from the extended data of entities on the same floor. Faces leave the
// model's list as they are used, which is what ends the build loops, and the pieces of a cut side
// share one face list.
constexpr double kWallCrossingShare = 0.1;  // of maxThickness: a crossing this near an end only touches

struct Segment2 {
  Point3 a, b;
};

void pointOf(const resbuf* rb, Point3& out) { out = {rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]}; }

bool isGeneric(const std::string& name) { return strcasecmp(name.c_str(), kGenericWallType) == 0; }

// The type and flag a face carries: the last segment naming a type other than "Generic wall"
// gives the type (else `fallback`), any flagged segment sets the flag.
WallTypeData faceType(const WallFace* face, const std::string& fallback) {
  // The fallback decides how unnamed faces merge: mergeFaces passes the side's own type, so a
  // generic face can join a side of a named type, while a side that began as generic takes no face
  // of a named type.
  WallTypeData result{fallback, false};
  for (const FaceSegment* s = face->segments; s != nullptr; s = s->next) {
    if (isNullEntityName(s->entity)) continue;
    const WallTypeData data = readWallTypeXData(s->entity);
    if (!isGeneric(data.description)) result.description = data.description;
    if (data.external) result.external = true;
  }
  return result;
}

// [working drawing] The entities carrying the application on the floor.
template <class Each>
void eachOnFloor(const char* app, double elevation, Each each) {
  HeldSelection carrying;
  selectCarrying(app, carrying);
  for (std::int32_t i = 0, n = carrying.length(); i < n; ++i) {
    ads_name e;
    double floor = 0.0;
    if (!carrying.name(i, e) || !entityFloorElevation(e, floor, nullptr, false)) continue;
    if (std::fabs(floor - elevation) <= EPS) each(e);
  }
}

std::vector<PointList> floorPillars(double elevation) {
  std::vector<PointList> outlines;
  eachOnFloor(xdata::kPillarOutline, elevation, [&](const ads_name e) {
    PointList outline(readPillarOutline(e));
    if (outline) outlines.push_back(std::move(outline));
  });
  return outlines;
}

std::vector<Segment2> floorSeparators(double elevation) {
  std::vector<Segment2> out;
  eachOnFloor(xdata::kSeparator, elevation, [&](const ads_name e) {
    ResbufPtr data = getAppXData(e, xdata::kSeparator);
    // The first 1011 group is one end of the separator and the node right after it is read as the
    // other end, so the two points must stay adjacent in the data. An entity without them is
    // skipped.
    const resbuf* rb = findXDataApp(data.get(), xdata::kSeparator);
    while (rb != nullptr && rb->restype != 1011) rb = rb->rbnext;
    if (rb == nullptr || rb->rbnext == nullptr) return;
    Segment2 separator;
    pointOf(rb, separator.a);
    pointOf(rb->rbnext, separator.b);
    out.push_back(separator);
  });
  return out;
}

bool crossesPillar(const std::vector<PointList>& pillars, const Point3& p, const Point3& q) {
  Point3 x;
  for (const PointList& outline : pillars) {
    for (const PointNode* v = outline.get(); v != nullptr; v = v->next) {
      // The last vertex is joined back to the first, so an outline of four vertices is tested as
      // four edges.
      const Point3& w = v->next != nullptr ? v->next->point : outline->point;
      if (intersectHostLines(v->point, w, p, q, true, x)) return true;
    }
  }
  return false;
}

// Whether the wall line g crosses p-q away from the ends of both.
bool crossesInside(const FaceSegment* g, const Point3& p, const Point3& q, double d) {
  Point3 x;
  if (!intersectHostLines(g->start, g->end, p, q, true, x)) return false;
  Point3 nearG, nearPq;
  nearerPoint(x, g->start, g->end, nearG);
  nearerPoint(x, p, q, nearPq);
  return distance3d(x, nearG) > d && distance3d(x, nearPq) > d;
}

bool listCrosses(const WallFace* faces, const Point3& p, const Point3& q, double d) {
  for (const WallFace* f = faces; f != nullptr; f = f->next) {
    for (const FaceSegment* g = f->segments; g != nullptr; g = g->next) {
      if (crossesInside(g, p, q, d)) return true;
    }
  }
  return false;
}

// The ends of `face` nearer to a and to b.
void nearEnds(const WallFace* face, const Point3& a, const Point3& b, Point3& nearA, Point3& nearB) {
  nearerPoint(a, face->start, face->end, nearA);
  nearerPoint(b, face->start, face->end, nearB);
}

}  // namespace

bool DEFMURI::crossesWalls(const WallFace* faces, const Point3& p, const Point3& q) const {
  // With maxThickness at 60, d is 6: a wall line crossing 5 from one of its ends only touches,
  // while one crossing more than 6 from the ends of both lines blocks the merge.
  const double d = kWallCrossingShare * maxThickness;
  if (listCrosses(faces, p, q, d)) return true;
  for (const WallSide* s = sides; s != nullptr; s = s->next) {
    if (listCrosses(s->faces, p, q, d)) return true;
  }
  return false;
}

// Grows the side face by face until a full pass over the model's list adds nothing. The side is
// not yet in sides here, so crossesWalls tests the waiting faces and the finished sides, but not
// the faces this side already holds.
void DEFMURI::mergeFaces(CFACCIATE& model, WallSide* side, bool byHeight) {
  const std::vector<PointList> pillars = byHeight ? std::vector<PointList>{} : floorPillars(floorElevation);
  for (WallFace* h = model.faces; h != nullptr;) {
    Point3 x1, x2, span[2];
    nearEnds(h, side->start, side->end, x1, x2);
    // The gap is measured from each end of the side to the nearest end of the face. With a side
    // from 0 to 400, a face from 450 to 700 and maxThickness 60, the gap is 50 and the face may
    // join.
    bool joins = collinear4(side->start, side->end, h->start, h->end, drawingTolerance) &&
                 (distance3d(side->start, x1) <= maxThickness || distance3d(side->end, x2) <= maxThickness);
    if (joins && byHeight) {
      joins = h->segments != nullptr && std::fabs(h->segments->topZ - side->topZ) <= drawingTolerance;
    } else if (joins) {
      const WallTypeData type = faceType(h, side->typeName);
      joins = strcasecmp(type.description.c_str(), side->typeName.c_str()) == 0 &&
              type.external == (side->external != 0);
    }
    if (joins) {
      farthestPair(side->start, side->end, h->start, h->end, span);
      // The whole merged span is tested, not just the gap, so an obstacle anywhere along the new
      // side keeps the face out.
      joins = !crossesPillar(pillars, span[0], span[1]) && !crossesWalls(model.faces, span[0], span[1]);
    }
    if (!joins) {
      h = h->next;
      continue;
    }
    side->start = span[0];
    side->end = span[1];
    unlinkNode(model.faces, h);
    h->next = side->faces;
    side->faces = h;
    // The face's next now leads into the side's list, so the walk cannot go on from it. Starting
    // over also picks up faces that were too far away before: with a limit of 60, a side from 0 to
    // 100 first passes over 300 to 400, takes 150 to 250, and then reaches 300.
    h = model.faces;
  }
}

WallSide* DEFMURI::sideFromFirstFace(CFACCIATE& model) const {
  while (WallFace* f = model.faces) {
    unlinkNode(model.faces, f);
    if (f->segments == nullptr) {
      freeWallFaces(f);
      continue;
    }
    // The side is returned unlinked, with one face that has at least one segment; the caller has
    // to put it into sides.
    WallSide* side = newSide();
    side->faces = f;
    side->start = f->start;
    side->end = f->end;
    return side;
  }
  return nullptr;
}

void DEFMURI::buildSides(CFACCIATE& model) {
  while (WallSide* side = sideFromFirstFace(model)) {
    const WallTypeData type = faceType(side->faces, kGenericWallType);
    side->typeName = type.description;
    side->external = type.external ? 1 : 0;
    // Type and flag must be set before mergeFaces, which compares each candidate face with them.
    lookUpType(side);
    mergeFaces(model, side, false);
    side->next = sides;
    sides = side;
    splitAtSeparators();
  }
}

void DEFMURI::buildSidesByHeight(CFACCIATE& model) {
  while (WallSide* side = sideFromFirstFace(model)) {
    // Reading the first segment needs no null check, because sideFromFirstFace only returns sides
    // whose face has segments.
    side->topZ = side->faces->segments->topZ;
    mergeFaces(model, side, true);
    side->next = sides;
    sides = side;
  }
}

// After a cut each piece still holds the whole face list, so the type is taken from the first
// segment with both ends on this piece. If that segment is generic or has no entity, the side
// keeps the type it had.
void DEFMURI::retype(WallSide* side) {
  for (const WallFace* f = side->faces; f != nullptr; f = f->next) {
    for (const FaceSegment* s = f->segments; s != nullptr; s = s->next) {
      if (!isPointOnSegment(s->start, side->start, side->end) || !isPointOnSegment(s->end, side->start, side->end)) {
        continue;
      }
      const std::string name =
          isNullEntityName(s->entity) ? std::string(kGenericWallType) : readWallTypeXData(s->entity).description;
      if (!isGeneric(name)) {
        side->typeName = name;
        lookUpType(side);
      }
      return;
    }
  }
}

void DEFMURI::splitAtSeparators() {
  WallSide* side = sides;
  if (side == nullptr) return;
  const std::vector<Segment2> separators = floorSeparators(floorElevation);
  for (;;) {
    // Each round cuts at the crossing nearest to the start and moves the start there. For a side
    // from 0 to 10 with separators at 3 and 7, the pieces are 0 to 3 and 3 to 7, and the side
    // keeps 7 to 10.
    double best = distance3d(side->end, side->start);
    bool found = false;
    Point3 at;
    for (const Segment2& s : separators) {
      Point3 x;
      if (!intersectHostLines(s.a, s.b, side->start, side->end, true, x)) continue;
      // A crossing at an end would give a piece of no length. This also passes over the separator
      // just used, which now meets the side at its new start, so the loop ends.
      if (samePoint(x, side->start, true) || samePoint(x, side->end, true)) continue;
      const double d = distance3d(x, side->start);
      if (d < best) {
        best = d;
        at = x;
        found = true;
      }
    }
    if (!found) return;
    WallSide* piece = newSide();
    piece->faces = side->faces;
    piece->start = side->start;
    piece->end = at;
    side->start = at;
    retype(side);
    retype(piece);
    appendNode(sides, piece);
  }
}

}  // namespace trlv
