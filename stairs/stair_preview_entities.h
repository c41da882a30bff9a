// The transient entity the stair definition jig draws: the pieces of the path drawn so far
// with their riser lines. It is never added to a drawing.
#pragma once

#include "core/records/module_class.h"
#include "dbapi.h"
#include "stairs/stair_path.h"

namespace trlv {

class TRLV_OBJ_SCALAJ : public AcDbEntity {
 public:
  TRLV_DECLARE_MODULE_CLASS(TRLV_OBJ_SCALAJ);

  // In colour 1: the sides of every piece (arcs through their start, middle and end) and the
  // riser lines; nothing when the draw flag is off.
  bool worldDraw(AcGiWorldDraw* mode) override;

  bool drawFlag = true;
  StairPath segments;
};

}  // namespace trlv
