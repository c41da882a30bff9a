// The jigs that place an opening in a wall: along a straight wall by the distance of its
// fixed point from a corner of the wall line or face, and in a curved wall by its angle
// about the centre of the wall arcs. Both drag the object preview.
#pragma once

#include <array>
#include <memory>

#include "edapi.h"
#include "objects/object_context.h"
#include "objects/object_preview_entities.h"

namespace trlv {

class AJIG_PRJ_APP : public AcEdJig {
 public:
  enum State {
    kDone = 0, kCancelled = 1, kDistance = 2, kSwitchSide = 3, kNextReference = 4,
    kModify = 5, kChangeFixedPoint = 6, kEnter = 7,
  };

  // [working drawing] With its preview made, both marks shown.
  AJIG_PRJ_APP();

  DragStatus sampler() override;
  bool update() override;
  AcDbEntity* entity() const override { return preview.get(); }

  // The corner of the kind on the side measured from (face or line).
  const Point3& referenceCorner() const;
  // The direction in which the distance runs from the corner of the kind.
  double directionOf(int cornerKind) const;
  // The outline again from the DRAG outline, its fixed point f on the reference corner.
  void rebuild(const ObjectContext& context, double elevation, const Point3& f);

  int state = kDistance;
  bool fromFace = false;
  std::array<Point3, 4> faceCorners{};
  std::array<Point3, 4> lineCorners{};
  double distance = 0.0;
  double lastDistance = 0.0;
  double insideAngle = 0.0;
  double otherAngle = 0.0;
  double direction = 0.0;
  int kind = 0;
  std::unique_ptr<TRLV_PRJ> preview;
  Point3 move;
};

class AJIG_PRJ_APA : public AcEdJig {
 public:
  enum State { kDone = 0, kCancelled = 1, kAngle = 2, kModify = 3, kEnter = 4 };

  // [working drawing] With its preview made, without marks.
  AJIG_PRJ_APA();

  DragStatus sampler() override;
  bool update() override;
  AcDbEntity* entity() const override { return preview.get(); }

  int state = kAngle;
  double angle = 0.0;
  double lastAngle = 0.0;
  double angleChange = 0.0;
  Point3 centre;
  std::unique_ptr<TRLV_PRJ> preview;
};

// [in a command] The distance of the opening along the straight wall that the picker found.
// 1 placed (insertionPoint and hostPoints[8] on the inside line), or kept by Enter in modify
// mode; -1 cancelled, Enter in other modes or the parameter dialog cancelled.
// fixedPointIndex may change.
int jigWallDistance(ObjectContext& context, double elevation, double unitFactor);

// [in a command] The angle of the opening about the centre of the wall arcs (insertionPoint).
// 1 placed (rotation set), or kept by Enter in modify mode; -1 otherwise.
int jigArcAngle(ObjectContext& context, double elevation, double unitFactor);

}  // namespace trlv
