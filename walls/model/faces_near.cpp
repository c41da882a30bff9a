// Reading the floor walls model near a place, and the checks that the faces read there are
// the whole floor's.
#include "walls/model/faces_near.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/geometry/collinear.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/points.h"
#include "core/geometry/selection_helpers.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/entity_floor.h"
#include "core/geometry/tolerance.h"
#include "walls/entity_names.h"
#include "walls/model/face_walks.h"

namespace trlv {
namespace {

PlanBox grown(const PlanBox& box, double by) {
  PlanBox out;
  out.add({box.minX - by, box.minY - by, 0.0});
  out.add({box.maxX + by, box.maxY + by, 0.0});
  return out;
}

bool within(const PlanBox& inner, const PlanBox& outer) {
  return inner.minX >= outer.minX && inner.maxX <= outer.maxX && inner.minY >= outer.minY && inner.maxY <= outer.maxY;
}

// The points by which an opening bridges a straight face; none for a curved wall's.
std::vector<const Point3*> bridgePoints(const OpeningTag& tag) {
  if (tag.kind == kOpeningStraight) return {&tag.P1, &tag.P2, &tag.P3, &tag.P4};
  if (tag.kind == kOpeningCorner) return {&tag.P1, &tag.P2, &tag.P3, &tag.P4, &tag.P5, &tag.P6};
  return {};
}

void addTagPoints(const OpeningTag& tag, PlanBox& box) {
  for (const Point3* p : bridgePoints(tag)) box.add(*p);
}

// Every point a straight face's growth can have stood at (its ends, its lines' ends, the
// points of the openings that bridge it), grown by the reach of a growth step.
PlanBox reachOf(const WallFace& face, double by) {
  PlanBox box;
  box.add(face.start);
  box.add(face.end);
  for (const FaceSegment* s = face.segments; s != nullptr; s = s->next) {
    box.add(s->start);
    box.add(s->end);
  }
  for (const OpeningRef* r = face.openings; r != nullptr; r = r->next) addTagPoints(*r->tag, box);
  return grown(box, by);
}

bool touchesCollinearly(const FaceSegment& a, const FaceSegment& b, double tolerance) {
  return collinearTouching(a.start, a.end, b.start, b.end, tolerance) ||
         collinearTouching(a.end, a.start, b.start, b.end, tolerance);
}

// An opening the face does not hold with a point at one of its lines' ends.
bool touchedByOtherOpening(const WallFace& face, const OpeningTag* tags, double tolerance) {
  for (const OpeningTag* tag = tags; tag != nullptr; tag = tag->next) {
    if (faceHasOpening(&face, tag)) continue;
    for (const Point3* p : bridgePoints(*tag)) {
      for (const FaceSegment* s = face.segments; s != nullptr; s = s->next) {
        if (distance2d(*p, s->start) <= tolerance || distance2d(*p, s->end) <= tolerance) return true;
      }
    }
  }
  return false;
}

// A read line outside the face that touches one of its lines collinearly, or an opening
// outside it at one of its lines' ends: where wall lines overlap or fold back, which face takes
// a line depends on the order of all the floor's lines, which a part of the floor does not
// tell.
bool touchedFromOutside(const WallFace& face, const std::vector<const FaceSegment*>& others, const OpeningTag* tags,
                        double tolerance) {
  if (touchedByOtherOpening(face, tags, tolerance)) return true;
  const PlanBox reach = reachOf(face, tolerance);
  for (const FaceSegment* other : others) {
    PlanBox box;
    box.add(other->start);
    box.add(other->end);
    if (!box.meets(reach)) continue;
    for (const FaceSegment* s = face.segments; s != nullptr; s = s->next) {
      if (touchesCollinearly(*s, *other, tolerance)) return true;
    }
  }
  return false;
}

// The read lines of the model outside the face.
std::vector<const FaceSegment*> linesOutside(const CFACCIATE& model, const WallFace* face) {
  std::vector<const FaceSegment*> out;
  for (const FaceSegment* s = model.readSegments; s != nullptr; s = s->next) out.push_back(s);
  for (const WallFace* f = model.faces; f != nullptr; f = f->next) {
    if (f == face) continue;
    for (const FaceSegment* s = f->segments; s != nullptr; s = s->next) out.push_back(s);
  }
  return out;
}

// A pillar of the model's floor whose outline meets the box: it may join the faces there
// to others.
bool pillarMeets(const CFACCIATE& model, const PlanBox& box) {
  HeldSelection pillars;
  pillars.hold(selectCarryingNear(xdata::kPillarOutline, box, pillars.fill()));
  for (std::int32_t i = 0, n = pillars.length(); i < n; ++i) {
    ads_name e;
    double floor = 0.0;
    if (!pillars.name(i, e) || !entityFloorElevation(e, floor, nullptr, false)) continue;
    if (std::fabs(floor - model.elevation) > drawingTolerance) continue;
    PointList outline(readPillarOutline(e));
    PlanBox outlineBox;
    for (const PointNode* v = outline.get(); v != nullptr; v = v->next) outlineBox.add(v->point);
    if (!outlineBox.empty && outlineBox.meets(box)) return true;
  }
  return false;
}

// Reads the model with `read` (which answers the faces that must come out whole) with the
// readers kept to a region round the place, grown until those faces lie within it with the
// reach of a growth step to spare. The region read; none when a line or an opening outside
// one of those faces touches it.
template <class Read>
std::optional<PlanBox> readNear(CFACCIATE& model, const PlanBox& place, Read read) {
  const double reach = 2.0 * model.jointTolerance;
  double margin = std::max(model.maxWallThickness, reach);
  PlanBox region = grown(place, margin);
  for (;;) {
    model.clear();
    model.readRegion = region;
    const std::vector<const WallFace*> faces = read(model);
    model.readRegion.reset();
    PlanBox wider = region;
    for (const WallFace* face : faces) {
      const PlanBox needed = reachOf(*face, reach);
      if (within(needed, region)) continue;
      wider.add({needed.minX, needed.minY, 0.0});
      wider.add({needed.maxX, needed.maxY, 0.0});
    }
    if (within(wider, region)) {
      for (const WallFace* face : faces) {
        if (touchedFromOutside(*face, linesOutside(model, face), model.openingTags, model.jointTolerance)) {
          return std::nullopt;
        }
      }
      return region;
    }
    // Each round reads at least twice as far round the faces: a long wall costs a few rounds.
    margin *= 2.0;
    region = grown(wider, margin);
  }
}

std::vector<const WallFace*> straightFacesMeeting(const WallFace* faces, const PlanBox& place, double reach) {
  std::vector<const WallFace*> out;
  for (const WallFace* f = faces; f != nullptr; f = f->next) {
    if (f->kind == kFaceStraight && reachOf(*f, reach).meets(place)) out.push_back(f);
  }
  return out;
}

}  // namespace

void buildFacesNear(CFACCIATE& model, const PlanBox& place) {
  const std::optional<PlanBox> region = readNear(model, place, [&](CFACCIATE& m) {
    m.build(true, true, nullptr);
    return straightFacesMeeting(m.faces, place, 2.0 * m.jointTolerance);
  });
  // Without a pillar near, the pillars of the floor change none of the faces read.
  if (region && !pillarMeets(model, *region)) return;
  model.clear();
  model.build(false, true, nullptr);
  model.addPillars();
}

WallFace* buildLineFaceNear(CFACCIATE& model, const ads_name line) {
  Point3 ends[2];
  if (!getLinePoints(line, ends)) return model.buildLineFace(line);
  PlanBox place;
  place.add(ends[0]);
  place.add(ends[1]);
  WallFace* face = nullptr;
  const std::optional<PlanBox> region = readNear(model, place, [&](CFACCIATE& m) {
    freeWallFaces(face);
    face = m.buildLineFace(line);
    return face != nullptr ? std::vector<const WallFace*>{face} : std::vector<const WallFace*>{};
  });
  if (region) return face;
  freeWallFaces(face);
  model.clear();
  return model.buildLineFace(line);
}

}  // namespace trlv
