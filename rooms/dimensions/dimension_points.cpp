// Gathering the points of plan and room dimensions from the wall faces and the drawing.
#include "rooms/dimensions/dimension_points.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/floors/floor_table.h"
#include "core/geometry/angles.h"
#include "core/geometry/collinear.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/host_points.h"
#include "core/geometry/layer_helpers.h"
#include "core/geometry/points.h"
#include "core/geometry/polygon_input.h"
#include "core/geometry/segments.h"
#include "core/geometry/selection_helpers.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/wall_entity.h"
#include "edapi.h"
#include "utilities/common/picks.h"
#include "walls/editing/wall_line_edits.h"
#include "rooms/dimensions/dimension_line.h"
#include "rooms/dimensions/dimension_variables.h"
#include "walls/openings/opening_tags.h"

namespace trlv {
namespace {

// Gathers the points that dimensions run between, in three ways: crossings of a drawn fence with
// lines, a walk along facade faces from a first to a last picked line, and a walk around a room
// between the two faces a section line cuts. Both walks step from face to face through shared
// ends, remember the faces already used, and let AddFaceDimensionPoints contribute face ends and
// openings. The collectors return an unprojected list that the caller owns, or null when the user
// gives up or nothing usable is found.
constexpr double kStraightOpeningCos = 0.1;  // jambs at less than about 84 degrees to the line
constexpr double kCornerLegCos = 0.8;
constexpr double kFenceLineCos = 0.707;      // lines within 45 degrees of the line are skipped
// Reached at about 87.4 degrees, so a face within some 2.6 degrees of the perpendicular is
// refused.
constexpr double kPerpendicularSin = 0.999;
constexpr int kLayerGroup = 8;

// The absolute value makes the drawing direction of a line irrelevant: 10 and 190 degrees compare
// alike.
double cosBetween(double a, double b) { return std::fabs(std::cos(a - b)); }

PointNode* addMiddle(PointNode* list, const Point3& a, const Point3& b) {
  Point3 middle;
  midPoint(a, b, middle);
  return addUniquePoint(list, middle, true);
}

PointNode* addStraightOpening(PointNode* list, const OpeningTag& tag, int option, double angle) {
  // An opening almost perpendicular to the dimension line is left out, as its two jambs would
  // project onto nearly the same place.
  if (cosBetween(planAngle(tag.P1, tag.P2), angle) < kStraightOpeningCos) return list;
  // For an opening from (100,0) to (190,0) the midline option gives the single point (145,0), any
  // other option both jambs.
  if (option == dimvar::kMidline) return addMiddle(list, tag.P1, tag.P2);
  return addUniquePoint(addUniquePoint(list, tag.P1, true), tag.P2, true);
}

// The corner's legs run from the first point of each jamb (P4, P6) to the second corner point
// (P5); P2 is the first corner point, P1 and P3 the jambs' last points.
PointNode* addCornerOpening(PointNode* list, const WallFace& face, const OpeningTag& tag, int option,
                            double angle) {
  // Only legs within about 37 degrees of the dimension line count. With a square corner that is
  // one leg at most; at 45 degrees the cosine is 0.707 and neither leg adds a middle.
  if (option == dimvar::kMidline) {
    for (const Point3* first : {&tag.P4, &tag.P6}) {
      if (cosBetween(planAngle(*first, tag.P5), angle) > kCornerLegCos) list = addMiddle(list, *first, tag.P5);
    }
    return list;
  }
  Point3 ends[2];
  faceEnds(face, ends);
  // A corner opening touches two faces, so the jamb point lying on this face is wanted: P1 when P1
  // and P2 are both in line with the face ends, otherwise P3.
  const bool onFirstJamb = collinear3(ends[0], ends[1], tag.P1, drawingTolerance) &&
                           collinear3(ends[0], ends[1], tag.P2, drawingTolerance);
  return addUniquePoint(list, onFirstJamb ? tag.P1 : tag.P3, true);
}

}  // namespace

// Any kind other than straight is read as an arc, whose ends are computed from centre, radius and
// angles; ends[0] is the start and ends[1] the end.
void faceEnds(const WallFace& face, Point3 ends[2]) {
  if (face.kind == kFaceStraight) {
    ends[0] = face.start;
    ends[1] = face.end;
    return;
  }
  polarPoint(face.arc.centre, face.arc.startAngle, face.arc.radius, ends[0]);
  polarPoint(face.arc.centre, face.arc.endAngle, face.arc.radius, ends[1]);
}

// The list may be null to begin a new one, but face must not be. Points already listed are not
// added twice, so neighbouring faces share their common corner. Openings of other kinds than
// straight and corner add nothing.
PointNode* AddFaceDimensionPoints(PointNode* list, const WallFace* face, int openingsOption, double angle) {
  Point3 ends[2];
  faceEnds(*face, ends);
  list = addUniquePoint(addUniquePoint(list, ends[0], true), ends[1], true);
  if (openingsOption == dimvar::kOnlyWalls) return list;
  for (const OpeningRef* ref = face->openings; ref != nullptr; ref = ref->next) {
    const OpeningTag& tag = *ref->tag;
    if (tag.kind == kOpeningStraight) list = addStraightOpening(list, tag, openingsOption, angle);
    if (tag.kind == kOpeningCorner) list = addCornerOpening(list, *face, tag, openingsOption, angle);
  }
  return list;
}

namespace {

constexpr const char* kFenceFirstPrompt = "\nFirst point of the intersecting sequence:";
constexpr const char* kFenceLabel = "[Undo]Point number";
constexpr const char* kNotEnoughPoints = "\nI cannot draw dimensions. There are not enough points";

// The crossings of one visible line, not within 45 degrees of the angle, with the sequence.
PointNode* addLineCrossings(PointNode* list, const ads_name line, const PointNode* fence, double angle,
                            double elevation) {
  Point3 ends[2];
  if (!getLinePoints(line, ends) || !isLayerVisible(entityText(line, kLayerGroup).c_str())) return list;
  // For a dimension line at 0 degrees, a line at 30 degrees (0.866) is skipped and one at 60
  // degrees (0.5) is kept.
  if (cosBetween(planAngle(ends[0], ends[1]), angle) > kFenceLineCos) return list;
  for (const PointNode* p = fence; p != nullptr && p->next != nullptr; p = p->next) {
    Point3 crossing;
    if (!intersectHostLines(ends[0], ends[1], p->point, p->next->point, true, crossing)) continue;
    crossing.z = elevation;
    // A line passing through a fence vertex meets both neighbouring legs there; the point is kept
    // once.
    list = addUniquePoint(list, crossing, true);
  }
  return list;
}

}  // namespace

PointNode* CollectFenceIntersections(int intersectionOption, double elevation, double angle) {
  std::string keyword;
  PointNode* drawn = nullptr;
  bool closed = false;
  const int count = inputPolygonPoints("Undo", kFenceFirstPrompt, kFenceLabel, keyword, drawn, closed, true, false);
  // Owned from here on, so each return below frees the fence.
  PointList fence(drawn);
  if (count <= 0 || !fence) return nullptr;
  if (count == 1) {
    acutPrintf(kNotEnoughPoints);
    return nullptr;
  }
  // The fence takes the floor's elevation before it is crossed with lines, whatever height its
  // points were given at.
  for (PointNode* p = fence.get(); p != nullptr; p = p->next) p->point.z = elevation;
  ads_name lines;
  // Option 0 limits the lines to the wall layers; any other value takes LINE entities regardless
  // of layer, and addLineCrossings then drops those on layers not visible.
  const bool found = intersectionOption == 0 ? selectOnWallLayers("LINE", lines, elevation, true)
                                             : selectAllOfType("LINE", true, lines);
  if (!found) return nullptr;
  PointNode* points = nullptr;
  std::int32_t length = 0;
  // With an unreadable length the loop is skipped, but the selection set is still freed.
  if (acedSSLength(lines, &length) != RTNORM) length = 0;
  for (std::int32_t i = 0; i < length; ++i) {
    ads_name line;
    if (acedSSName(lines, i, line) == RTNORM) points = addLineCrossings(points, line, fence.get(), angle, elevation);
  }
  acedSSFree(lines);
  if (points == nullptr) acutPrintf(kNotConsistentMessage);  // a fence beside every line
  return points;
}

namespace {

constexpr const char* kFirstFacadePrompt = "\nSelect the first line of the front facade:";
constexpr const char* kLastFacadePrompt = "\nSelect the last line of the front facade:";
constexpr const char* kPerpendicularMessage = "\nThe selected line is perpendicular to the dimension line angle";
constexpr const char* kNotValidLine = "\nThe selected object is not a valid line";

bool isEndOf(const WallFace& face, const Point3& point) {
  Point3 ends[2];
  faceEnds(face, ends);
  return samePoint(ends[0], point, true) || samePoint(ends[1], point, true);
}

// The end of the face that is not point.
Point3 otherEnd(const WallFace& face, const Point3& point) {
  // The point must be one of the face's ends, otherwise ends[0] comes back; the walks ensure this
  // by passing faces that continuingFace found at that point.
  Point3 ends[2];
  faceEnds(face, ends);
  return samePoint(ends[0], point, true) ? ends[1] : ends[0];
}

bool listed(const std::vector<const WallFace*>& faces, const WallFace* face) {
  for (const WallFace* f : faces) {
    if (f == face) return true;
  }
  return false;
}

// A face not yet walked (nor excluded) with an end at the point; null when none.
const WallFace* continuingFace(const WallFace* faces, const Point3& point, const std::vector<const WallFace*>& walked) {
  // Where several faces meet, the first in list order wins. Each face is walked once at most,
  // which is what makes the walks end.
  for (const WallFace* f = faces; f != nullptr; f = f->next) {
    if (!listed(walked, f) && isEndOf(*f, point)) return f;
  }
  return nullptr;
}

// The first facade line's face, with the model built for its floor; null on cancel.
WallFace* pickFirstFace(CFACCIATE& model, double angle, double& elevation) {
  for (;;) {
    ads_name entity;
    Point3 at;
    if (pickEntity(kFirstFacadePrompt, entity, at) != RTNORM) return nullptr;
    if (!checkWallEntity(entity, "LINE", true, elevation, false, false)) continue;
    // A refused pick leads to another turn, perhaps on another floor, so the old model is emptied
    // and the floor values are set before build.
    model.clear();
    model.elevation = elevation;
    model.floorHeight = getFloorHeight(elevation);
    model.floorOption = getFloorOption(elevation);
    model.build(false, false, nullptr);
    model.addPillars();
    model.splitFacesAtJunctions();
    // Looked up only after pillars and junction splits, so that the pointer belongs to the final
    // set of faces.
    WallFace* face = model.findFace(entity);
    if (face == nullptr) continue;
    Point3 ends[2];
    faceEnds(*face, ends);
    // A perpendicular face would project to a single point and cannot start the facade.
    if (std::fabs(std::sin(planAngle(ends[0], ends[1]) - angle)) < kPerpendicularSin) return face;
    acutPrintf(kPerpendicularMessage);
  }
}

// The last facade line's face and line; false on cancel.
bool pickLastFace(const CFACCIATE& model, const WallFace*& face, Point3 line[2]) {
  for (;;) {
    ads_name entity;
    Point3 at;
    if (pickEntity(kLastFacadePrompt, entity, at) != RTNORM) return false;
    // A line outside the model built for the first pick has no face here, so the user is asked
    // again.
    face = model.findFace(entity);
    if (face != nullptr && getLinePoints(entity, line)) return true;
    acutPrintf(kNotValidLine);
  }
}

}  // namespace

// The model lives only in this call, so face pointers must not leave it. A first face that is also
// the last skips the walk and gives just its own points.
PointNode* CollectFacadePoints(const Point3 line[2], double& elevation, int openingsOption) {
  const double angle = planAngle(line[0], line[1]);
  CFACCIATE model;
  const WallFace* first = pickFirstFace(model, angle, elevation);
  const WallFace* last = nullptr;
  Point3 lastLine[2];
  if (first == nullptr || !pickLastFace(model, last, lastLine)) return nullptr;
  Point3 ends[2];
  faceEnds(*first, ends);
  Point3 current;
  // The walk leaves the first face by the end nearer to the last line's start. With a first face
  // from (0,0) to (400,0) and a last line starting at (1000,300), it begins at (400,0).
  nearerPoint(lastLine[0], ends[0], ends[1], current);
  PointList points(AddFaceDimensionPoints(nullptr, first, openingsOption, angle));
  std::vector<const WallFace*> walked{first};
  for (const WallFace* face = first; face != last;) {
    face = continuingFace(model.faces, current, walked);
    // At a gap in the walls the points gathered so far are returned, although the last face was
    // not reached.
    if (face == nullptr) return points.release();
    walked.push_back(face);
    current = otherEnd(*face, current);
    // release hands the list over before reset takes the new head, so the old nodes are not freed
    // while still in use.
    points.reset(AddFaceDimensionPoints(points.release(), face, openingsOption, angle));
    // Back at the first face: the facade is a closed ring, and a ring has no dimension.
    if (face != last && isEndOf(*first, current)) return nullptr;
  }
  return points.release();
}

namespace {

// A null face means that no crossing was found.
struct Crossing {
  const WallFace* face = nullptr;
  Point3 point;
};

// The crossing of the line with a straight face that lies between from and the middle,
// nearest to the middle.
Crossing nearestCrossing(const WallFace* faces, const Point3 line[2], const Point3& from, const Point3& middle) {
  Crossing best;
  double bestDistance = 0.0;
  for (const WallFace* f = faces; f != nullptr; f = f->next) {
    Point3 at;
    if (f->kind != kFaceStraight || !intersectHostLines(line[0], line[1], f->start, f->end, true, at)) continue;
    // Looking only from one end to the middle separates the two sides. On a line from 0 to 1000
    // with crossings at 100, 300 and 800, the first half yields 300 and the second 800: the faces
    // around the middle.
    if (!isPointOnSegment2d(at, from, middle, drawingTolerance)) continue;
    const double d = distance2d(at, middle);
    if (best.face == nullptr || d < bestDistance) {
      best = {f, at};
      bestDistance = d;
    }
  }
  return best;
}

// The end of the face nearer to the point, and its distance.
double nearerEnd(const WallFace& face, const Point3& point, Point3& end) {
  Point3 ends[2];
  faceEnds(face, ends);
  nearerPoint(point, ends[0], ends[1], end);
  return distance2d(end, point);
}

}  // namespace

// Needs a straight face cut on each side of the line's middle; without both, the result is null.
PointNode* CollectRoomSectionPoints(const WallFace* faces, const Point3 line[2], int openingsOption) {
  Point3 middle;
  midPoint(line[0], line[1], middle);
  const Crossing first = nearestCrossing(faces, line, line[0], middle);
  if (first.face == nullptr) return nullptr;
  const Crossing second = nearestCrossing(faces, line, line[1], middle);
  if (second.face == nullptr) return nullptr;
  // The two cut points go in first, so they are returned even if the walk finds no further face.
  PointList points(addUniquePoint(addUniquePoint(nullptr, first.point, true), second.point, true));
  Point3 current, firstEnd;
  const double secondDistance = nearerEnd(*second.face, second.point, current);
  // The walk starts at the cut face whose end is closer to its crossing: with 150 on the first and
  // 90 on the second it starts from the second, which also wins a tie.
  if (nearerEnd(*first.face, first.point, firstEnd) < secondDistance) current = firstEnd;
  const double angle = planAngle(line[0], line[1]);
  // Both cut faces count as walked from the outset, so the walk cannot turn back along them.
  std::vector<const WallFace*> walked{first.face, second.face};
  for (;;) {
    const WallFace* face = continuingFace(faces, current, walked);
    if (face == nullptr) break;
    walked.push_back(face);
    current = otherEnd(*face, current);
    points.reset(AddFaceDimensionPoints(points.release(), face, openingsOption, angle));
    // Arriving at an end of either cut face completes this side of the room; a gap in the faces
    // ends the walk earlier with what it has.
    if (isEndOf(*first.face, current) || isEndOf(*second.face, current)) break;
  }
  return points.release();
}

}  // namespace trlv
