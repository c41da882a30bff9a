// The services that turn a wall's links to coverings and stairs into covering planes for the
// 3D wall mesh: the planes of the linked entities, the one that bounds a stretch of wall, and
// the points where linked outlines split a wall edge.
#pragma once

#include <vector>

#include "core/geometry/string_list.h"
#include "coverings/model/covering_planes.h"

namespace trlv {

struct WallFace;

// The link values of one side of a stretch of wall, as the floor walls model reads them from
// the wall line's group: constant elevation, overlap rule, handles as stored.
struct LinkValues {
  double elevation = 0.0;
  int rule = 0;
  const StringNode* handles = nullptr;
};

// Both sides of one stretch (a face segment of the floor walls model).
struct SegmentLinks {
  LinkValues upper;
  LinkValues lower;
};

// [working drawing] The planes of the entities linked on the side (upper or lower) of the
// segments, in order, the last found first; null when none. elevationOut takes each
// segment's constant elevation (upper: when it is not 0; lower: always) and ruleOut each
// nonzero rule (rule > 0), the last such segment deciding. Covering polygons are the
// soffit (upper) or the top surface raised by the vertical thickness (lower); stair polygons
// need a vertex above elevation. Every outline is flattened to elevation; a covering linked
// twice is listed twice. Handles that no longer resolve, Z-profiles and entities with neither
// covering nor stair data are skipped.
CoveringPlane* linkedCoveringPlanes(const std::vector<SegmentLinks>& segments, double elevation,
                                    bool& ruleOut, double& elevationOut, bool upper);

// The same for a straight face of the floor walls model, from the link values its segments
// read from their wall lines.
CoveringPlane* linkedCoveringPlanes(const WallFace& face, double elevation, bool& ruleOut,
                                    double& elevationOut, bool upper);

// The node of planes (not a copy) that bounds the stretch p1-p2: the first node when it has no
// outline; else, among the outlines holding the midpoint (on an edge counts), the highest
// plane there when rule equals upper, the lowest otherwise, the first in list order among
// equal heights. Null when none holds it.
const CoveringPlane* nearestCovering(const CoveringPlane* planes, const Point3& p1,
                                     const Point3& p2, bool rule, bool upper);

// The wall edge start-end split where the planes' outline edges cross it in 3D: a new list of
// the end point, the crossings by increasing distance from it, then the start point (code 1).
// Crossings within drawingTolerance of either end are ignored, and a crossing that is
// samePoint with one listed is listed once.
PointNode* splitWallEdgeByCoverings(const Point3& start, const Point3& end,
                                    const CoveringPlane* planes);
// The same for the face's start and end points.
PointNode* splitWallEdgeByCoverings(const WallFace& face, const CoveringPlane* planes);

}  // namespace trlv
