// The transient entities the object placement jigs draw: the preview of an object on its
// host (its DRAG outline with a reference and a position mark), the preview of an object on
// a girder, the dimension-text arrowheads and the fixed-point square. They are never added
// to a drawing.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/geometry/point3.h"
#include "core/records/module_class.h"
#include "dbapi.h"

namespace trlv {

class TRLV_PRJTRAVE : public AcDbEntity {
 public:
  TRLV_DECLARE_MODULE_CLASS(TRLV_PRJTRAVE);
  // Each pair of the third array as a segment joined to the same pair of the second array,
  // the closing segment of their last points, then in green the two segments and the
  // segment of their first points.
  bool worldDraw(AcGiWorldDraw* mode) override;

  std::vector<Point3> first;  // not drawn
  std::vector<Point3> second;
  std::vector<Point3> third;
  std::array<Point3, 4> segments{};
};

// [working drawing] Made while the user drags: the current layer is turned on for its life
// (and off again after, when it was off) so that the preview shows.
class TRLV_PRJ : public AcDbEntity {
 public:
  TRLV_DECLARE_MODULE_CLASS(TRLV_PRJ);
  TRLV_PRJ();
  ~TRLV_PRJ() override;
  TRLV_PRJ(const TRLV_PRJ&) = delete;
  TRLV_PRJ& operator=(const TRLV_PRJ&) = delete;

  // The outline as separate segments (points 0-1, 2-3, ...; an odd last point is not drawn),
  // the reference mark as a green cross and the position mark as a red one when flagged.
  bool worldDraw(AcGiWorldDraw* mode) override;
  // Moves the outline, and the position mark when flagged, by the displacement.
  void translate(const Point3& by);
  // Turns the outline, and the position mark when flagged, about the point around z.
  void rotate(double angle, const Point3& about);

  std::vector<Point3> outline;
  Point3 referenceMark;
  Point3 positionMark;
  bool referenceMarkShown = false;
  bool positionMarkShown = false;
  bool layerWasOff = false;
  std::string layerName;
  double unitFactor = 0.0;
  double markSize = 0.0;  // half an arm of each cross: 20 x the unit factor
};

// The arrowheads of the dimension-text jig, in yellow.
class TRLV_SQUOTAENT : public AcDbEntity {
 public:
  TRLV_DECLARE_MODULE_CLASS(TRLV_SQUOTAENT);
  // [working drawing] The arrow size is scale value 1 of the current plot scale.
  TRLV_SQUOTAENT();
  bool worldDraw(AcGiWorldDraw* mode) override;

  double arrowSize = 0.0;
  bool secondArrowShown = false;
  std::array<Point3, 3> firstTriangle{};
  std::array<Point3, 3> secondTriangle{};
};

// The square with its diagonals on the current fixed point, in yellow.
class TRLV_SPFISSIENT : public AcDbEntity {
 public:
  TRLV_DECLARE_MODULE_CLASS(TRLV_SPFISSIENT);
  // [working drawing] The size is drawing variable 256.
  TRLV_SPFISSIENT();
  bool worldDraw(AcGiWorldDraw* mode) override;

  double size = 0.0;
  std::array<Point3, 4> corners{};
  Point3 centre;
};

}  // namespace trlv
