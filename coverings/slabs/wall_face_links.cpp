// The wall-slab link services on the faces of the floor walls model.
#include "coverings/slabs/wall_links.h"
#include "walls/model/floor_walls_model.h"

namespace trlv {

// Lets a wall face of the floor walls model use the link services: its segments become pairs of
// link values and its ends a wall edge, which go to the overloads that do the work.
CoveringPlane* linkedCoveringPlanes(const WallFace& face, double elevation, bool& ruleOut,
                                    double& elevationOut, bool upper) {
  std::vector<SegmentLinks> segments;
  for (const FaceSegment* s = face.segments; s != nullptr; s = s->next) {
    // The handle lists are passed as pointers, so they must outlive the call.
    segments.push_back({{s->upperLinkValue, s->upperLinkKind, s->upperLinks},
                        {s->lowerLinkValue, s->lowerLinkKind, s->lowerLinks}});
  }
  return linkedCoveringPlanes(segments, elevation, ruleOut, elevationOut, upper);
}

PointNode* splitWallEdgeByCoverings(const WallFace& face, const CoveringPlane* planes) {
  return splitWallEdgeByCoverings(face.start, face.end, planes);
}

}  // namespace trlv
