// The transient entities the object placement jigs draw: the preview of an object on a girder
// and of an object on its host, the dimension-text preview and the fixed-point preview. They
// are never added to a drawing; until the jigs are built they draw nothing.
#pragma once

#include "core/records/module_class.h"
#include "dbapi.h"

namespace trlv {

class TRLV_PRJTRAVE : public AcDbEntity {
 public:
  TRLV_DECLARE_MODULE_CLASS(TRLV_PRJTRAVE);
};

class TRLV_PRJ : public AcDbEntity {
 public:
  TRLV_DECLARE_MODULE_CLASS(TRLV_PRJ);
};

class TRLV_SQUOTAENT : public AcDbEntity {
 public:
  TRLV_DECLARE_MODULE_CLASS(TRLV_SQUOTAENT);
};

class TRLV_SPFISSIENT : public AcDbEntity {
 public:
  TRLV_DECLARE_MODULE_CLASS(TRLV_SPFISSIENT);
};

}  // namespace trlv
