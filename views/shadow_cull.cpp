// The faces hidden behind the outlines of shadow face groups, taken out before hidden lines
// are computed so that fewer faces are compared there.
#include "core/geometry/tolerance.h"
#include "views/shadow_groups.h"
#include "views/shadow_polygons.h"
#include "views/view_vectors.h"

namespace trlv {
namespace {

const AcGePlane kSectionPlane(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis);

bool withinRange(const std::array<int, 6>& face, const std::int32_t outline[6]) {
  for (int axis : {kLowI, kLowJ})
    if (face[axis] < outline[axis] || face[axis + 3] > outline[axis + 3]) return false;
  return true;
}

// Every corner lies behind the group's plane, the side away from the viewer.
bool behindPlane(const FaceNode& face, const ShadowGroup& group) {
  const int n = face.triangle ? 3 : 4;
  for (int i = 0; i < n; ++i)
    if (group.plane.signedDistanceTo(toGe(face.corners[i])) > -drawingTolerance) return false;
  return true;
}

bool insideInPlan(const FaceNode& face, PointNode* outline) {
  PointList plan;
  for (int i = (face.triangle ? 3 : 4) - 1; i >= 0; --i) {
    PointNode* v = newPointNode(face.corners[i].x, face.corners[i].y, 0.0, 0, 0, 0, 0);
    v->next = plan.release();
    plan.reset(v);
  }
  return isPolygonInside(plan.get(), outline) == 1;
}

bool hides(const ContourNode& outline, const ShadowGroup& group, const FaceNode& face) {
  return withinRange(face.cellRange, outline.values.ints) && behindPlane(face, group) &&
         insideInPlan(face, outline.head);
}

}  // namespace

FaceNode* cullHiddenFaces(ShadowGroup* groups, FaceNode* faces) {
  for (ShadowGroup* g = groups; g != nullptr; g = g->next) {
    if (g->plane.isPerpendicularTo(kSectionPlane, drawingGeTol)) continue;
    for (ContourNode* outline = g->outlines; outline != nullptr; outline = outline->next) {
      FaceNode** link = &faces;
      while (*link != nullptr && (*link)->cellRange[kHighK] >= outline->values.ints[kLowK]) {
        FaceNode* face = *link;
        if (!hides(*outline, *g, *face)) {
          link = &face->next;
          continue;
        }
        *link = face->next;
        delete face;
      }
    }
  }
  return faces;
}

}  // namespace trlv
