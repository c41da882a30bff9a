// The transient entities the wall jigs draw while the user drags: the wall-model preview, the
// wall segment of the wall jig (walls/wall_segment.h) and the wall-side editing entity. They
// are never added to a drawing; the model preview and the side editor draw nothing yet.
#pragma once

#include "core/records/module_class.h"
#include "dbapi.h"
#include "walls/wall_segment.h"

namespace trlv {

class TRLV_MUROESTERNO : public AcDbEntity {
 public:
  TRLV_DECLARE_MODULE_CLASS(TRLV_MUROESTERNO);
};

class TRLV_EMUROENT : public AcDbEntity {
 public:
  TRLV_DECLARE_MODULE_CLASS(TRLV_EMUROENT);
};

}  // namespace trlv
