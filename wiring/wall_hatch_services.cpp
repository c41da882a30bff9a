// The wall faces and covering planes of a floor as the wall-face hatch reads them.
#include "wiring/wall_hatch_services.h"

#include "core/floors/floor_table.h"
#include "core/geometry/matrix4.h"
#include "coverings/model/covering_planes.h"
#include "utilities/faces/floor_walls_services.h"
#include "walls/model/floor_walls_model.h"
#include "walls/openings/opening_outlines.h"
#include "walls3d/wall_mesh.h"

namespace trlv {
namespace {

// Copies the values out of the tag, so the result does not point into it. A missing jamb leaves
// that point at its default, and hasZRange tells whether zMin and zMax were found.
CurvedOpening curvedOpeningOf(const OpeningTag& tag) {
  CurvedOpening o;
  o.startAngle = openingFirstAngle(tag);
  o.endAngle = openingSecondAngle(tag);
  if (tag.jambA != nullptr) o.startJamb = tag.jambA->point;
  if (tag.jambB != nullptr) o.endJamb = tag.jambB->point;
  o.hasZRange = openingZRange(tag, o.zMin, o.zMax);
  return o;
}

// Turns the face's linked lists into vectors in the same order. References without a tag and
// openings of other kinds are skipped.
CurvedWallFace curvedFaceOf(const WallFace& face) {
  CurvedWallFace out;
  out.arc = face.arc;
  for (const FaceArc* a = face.arcs; a != nullptr; a = a->next)
    out.arcs.push_back({a->arc.startAngle, a->arc.endAngle, a->keepHeightUnderSlabs != 0.0});
  for (const OpeningRef* r = face.openings; r != nullptr; r = r->next) {
    if (r->tag != nullptr && r->tag->kind == kOpeningCurved) out.openings.push_back(curvedOpeningOf(*r->tag));
  }
  return out;
}

// The face of a model built for it, the openings cut by the walls' own routines.
class ModelWallFace : public HatchedWallFace {
 public:
  // Builds the whole floor at the elevation, pillars included, so each object of this class pays
  // for a full model.
  explicit ModelWallFace(double elevation)
      : m_model(getFloorHeight(elevation), elevation, getFloorOption(elevation)) {
    m_model.build(false, false, nullptr);
    m_model.addPillars();
  }

  // Must return true before the other methods are called, since they use m_face without a check.
  // On failure start, end and curved keep their old values.
  bool find(const ads_name entity) {
    m_face = m_model.findFace(entity);
    if (m_face == nullptr) return false;
    curved = m_face->kind == kFaceCurved;
    start = m_face->start;
    end = m_face->end;
    if (curved) curvedFace = curvedFaceOf(*m_face);
    return true;
  }

  // Moves the points in place, in the outlines the tags hold, so a second call applies the matrix
  // on top of the first. The start and end of the face are not moved.
  void mapOpeningOutlines(const Matrix4& m) override {
    for (PointNode* outline : outlines()) {
      for (PointNode* p = outline; p != nullptr; p = p->next) {
        // The point is both source and target, so its old value is copied before the result is
        // written over it.
        const Point3 from = p->point;
        transformPoint(m, from, p->point);
      }
    }
  }

  ContourNode* splitAtOpenings(ContourNode* polygons) override { return splitFacePolygonsAtOpenings(polygons, m_face); }
  PointNode* cutOpenings(PointNode* polygon) override { return cutOpeningsFromFace(polygon, m_face); }

  // The pointers are borrowed from the face's tags and must not be freed or kept longer than this
  // object.
  std::vector<const PointNode*> openingOutlines() const override {
    const std::vector<PointNode*> found = outlines();
    return {found.begin(), found.end()};
  }

 private:
  // The tags' own cut outlines on the face line.
  std::vector<PointNode*> outlines() const {
    std::vector<PointNode*> found;
    const Point3 line[2] = {m_face->start, m_face->end};
    for (const OpeningRef* r = m_face->openings; r != nullptr; r = r->next) {
      // A tag that yields no outline on this line is left out, so the result can be shorter than
      // the list of openings.
      if (PointNode* outline = openingOutlineOnFace(line, r->tag)) found.push_back(outline);
    }
    return found;
  }

  CFACCIATE m_model;
  // Points into m_model and is not freed separately.
  WallFace* m_face = nullptr;
};

// Keeps the list of planes for as long as the walk lives, so the caller can ask for many segments
// with one collection.
class PlaneWalk : public CoveringWalk {
 public:
  explicit PlaneWalk(CoveringPlane* planes) : m_planes(planes) {}
  PointList split(const Point3& start, const Point3& end) const override {
    return PointList(splitSegmentAtOutlines(start, end, m_planes.get()));
  }
  // The points a and b choose the plane, the lowest covering there, and its height is then taken
  // at p. z is written only when the result is true.
  bool heightOver(const Point3& a, const Point3& b, const Point3& p, double& z) const override {
    const CoveringPlane* plane = lowestCoveringAt(a, b, m_planes.get());
    if (plane == nullptr) return false;
    z = planeHeightAt(*plane, p);
    return true;
  }

 private:
  CoveringPlaneList m_planes;
};

}  // namespace

void installWallHatchServices() {
  FloorWallsServices& services = floorWallsServices();
  services.hatchedWallFace = [](const ads_name entity, double elevation) -> std::unique_ptr<HatchedWallFace> {
    auto face = std::make_unique<ModelWallFace>(elevation);
    // An entity that belongs to no face gives null, and the model just built is dropped with it.
    if (!face->find(entity)) return nullptr;
    return face;
  };
  services.coveringsAbove = [](double elevation) -> std::unique_ptr<CoveringWalk> {
    // No planes over the floor is answered with null instead of an empty walk, so callers must
    // test the pointer.
    CoveringPlane* planes = collectCoveringPlanes(elevation, true, true, false, true);
    if (planes == nullptr) return nullptr;
    return std::make_unique<PlaneWalk>(planes);
  };
}

}  // namespace trlv
