// The transient entity the stair definition jig draws. It is never added to a drawing; until
// the stair commands are built it draws nothing.
#pragma once

#include "core/records/module_class.h"
#include "dbapi.h"

namespace trlv {

class TRLV_OBJ_SCALAJ : public AcDbEntity {
 public:
  TRLV_DECLARE_MODULE_CLASS(TRLV_OBJ_SCALAJ);
};

}  // namespace trlv
