// The hatch outline of a straight wall face: the face polygon between the bottom and the top
// split and cut at the face's openings, each piece with the openings that lie wholly inside it
// as holes. The floor walls model does the cutting in the face's plane frame; the face here is
// what the walls give of it.
#pragma once

#include <memory>
#include <vector>

#include "core/geometry/contour_list.h"
#include "core/geometry/matrix4.h"
#include "core/geometry/point3.h"
#include "utilities/hatch/curved_wall_facets.h"

namespace trlv {

// A wall face of the floor walls model as the wall-face hatch reads it. The operations work in
// the face's plane frame (x along the face, y up it) into which mapOpeningOutlines took the
// outlines; the model behind it lives as long as the object.
class HatchedWallFace {
 public:
  virtual ~HatchedWallFace() = default;
  bool curved = false;
  Point3 start, end;        // straight
  CurvedWallFace curvedFace;  // curved
  // Maps the cut outlines of the face's openings in place by m.
  virtual void mapOpeningOutlines(const Matrix4& m) = 0;
  // Splits the polygons (taken) where an opening crosses them; the new list.
  virtual ContourNode* splitAtOpenings(ContourNode* polygons) = 0;
  // Works into the polygon (taken) the openings that cross its boundary; the new polygon.
  virtual PointNode* cutOpenings(PointNode* polygon) = 0;
  // The cut outlines of the openings the face still refers to (the face's own lists).
  virtual std::vector<const PointNode*> openingOutlines() const = 0;
};

// The pieces of the face polygon (taken, in world coordinates): each the outer loop first,
// then its holes (the outlines whose first point lies inside it or on its edge, in reverse
// order, edge code 0), in world coordinates. None when the face spans no frame.
std::vector<ContourList> straightFacePieces(HatchedWallFace& face, PointList polygon);

}  // namespace trlv
