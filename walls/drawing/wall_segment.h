// A wall segment: one straight or curved piece of a wall while the wall drawing command runs.
// It keeps the geometry of the wall's two sides (side 1 always on the right of the drawing
// direction), the entities written for them, and the head and closing flags. It is drawn by
// the wall jig as its preview and never added to a drawing.
#pragma once

#include <string>

#include "adsapi.h"
#include "core/geometry/point3.h"
#include "core/layers/catalogue_layer.h"
#include "core/records/module_class.h"
#include "dbapi.h"

namespace trlv {

// Where the wall's sides lie about the line the user draws (drawing variable ALLINMURO).
enum class WallJustification { Left = 0, Centre = 1, Right = 2 };

// One side of a segment: start and end of a straight one; centre, radius and the two angles
// of a curved one (read anticlockwise, the arc runs from the first angle to the second).
struct SegmentSide {
  Point3 start;
  Point3 end;
  Point3 centre;
  double radius = 0.0;
  double firstAngle = 0.0;
  double secondAngle = 0.0;
};

class TRLV_MUROJ : public AcDbEntity {
 public:
  TRLV_DECLARE_MODULE_CLASS(TRLV_MUROJ);

  enum Kind { kStraight = 0, kCurved = 1 };

  // Takes the previous segment's sides, layer, type, thicknesses and start as this one's,
  // straight, anticlockwise and without head or close flags; no side entities yet.
  void continueFrom(const TRLV_MUROJ& previous);
  bool isCurved() const { return kind == kCurved; }
  // The point where the side begins in the drawing direction.
  void sideStart(const SegmentSide& side, Point3& out) const;
  // The preview: both sides in colour 2 and, with a head at the start, the line across it.
  bool worldDraw(AcGiWorldDraw* mode) override;

  int kind = kStraight;
  ads_name side1Entity = {0, 0};
  ads_name side2Entity = {0, 0};
  SegmentSide side1;
  SegmentSide side2;
  bool anticlockwise = true;  // clockwise: the segment runs from the second angle to the first
  bool headAtStart = false;
  bool headAtEnd = false;
  bool closeWall = false;
  std::string layerName;
  std::string typeName;
  Point3 axisStart;
  double startThickness = 0.0;
  double endThickness = 0.0;
};

// The sides of a straight segment from its axisStart to end, at the elevation.
void setStraightSides(const Point3& end, TRLV_MUROJ& segment, WallJustification justification,
                      double elevation);
// The radii and angles of a curved segment drawn from start to end, whose centre is already
// set in both sides; the thickness is the start thickness.
void setArcSides(const Point3& start, const Point3& end, TRLV_MUROJ& segment,
                 WallJustification justification);
// Mitres the start of the newer segment with the end of the older one; two curved segments
// are left alone (an arc never follows an arc).
void JoinWallSegments(TRLV_MUROJ& newer, TRLV_MUROJ& older);

// [working drawing] Writes both sides (at the elevation) on the segment's layer with its wall
// type, sets up and empties the pending layers, and with a head at the start writes the line
// across it into head (cleared otherwise). False when the host refused an entity.
bool makeWallSides(TRLV_MUROJ& segment, double elevation, LayerRecordList& pendingLayers,
                   ads_name head);
// [working drawing] Rewrites the geometry of both side entities from the segment, keeping
// every other group and all extended data. False when a side cannot be read or written.
bool updateSideEntities(const TRLV_MUROJ& segment);

}  // namespace trlv
