// The transient slab-contour entity the covering jigs draw. It is never added to a drawing;
// until the slab commands are built it draws nothing.
#pragma once

#include "core/records/module_class.h"
#include "dbapi.h"

namespace trlv {

class TRLV_COPJ : public AcDbEntity {
 public:
  TRLV_DECLARE_MODULE_CLASS(TRLV_COPJ);
};

}  // namespace trlv
