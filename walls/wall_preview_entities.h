// The transient entities the wall jigs draw while the user drags: the wall-model preview, the
// wall segment of the wall jig (walls/wall_segment.h) and the wall-side editing entity. They
// are never added to a drawing; the model preview draws nothing yet.
#pragma once

#include "core/records/module_class.h"
#include "dbapi.h"
#include "walls/wall_segment.h"

namespace trlv {

class TRLV_MUROESTERNO : public AcDbEntity {
 public:
  TRLV_DECLARE_MODULE_CLASS(TRLV_MUROESTERNO);
};

// The stretch of a wall side being moved: a and b its ends on the old side (a nearer to the
// face's start), c and d their new positions. Draws a-c, c-d and d-b in yellow.
class TRLV_EMUROENT : public AcDbEntity {
 public:
  TRLV_DECLARE_MODULE_CLASS(TRLV_EMUROENT);
  bool worldDraw(AcGiWorldDraw* mode) override;

  Point3 a, b, c, d;
};

}  // namespace trlv
