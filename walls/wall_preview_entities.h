// The transient entities the wall jigs draw while the user drags: the wall-model preview, the
// wall segment of the wall jig and the wall-side editing entity. They are never added to a
// drawing; until the wall commands are built they draw nothing.
#pragma once

#include "core/records/module_class.h"
#include "dbapi.h"

namespace trlv {

class TRLV_MUROESTERNO : public AcDbEntity {
 public:
  TRLV_DECLARE_MODULE_CLASS(TRLV_MUROESTERNO);
};

class TRLV_MUROJ : public AcDbEntity {
 public:
  TRLV_DECLARE_MODULE_CLASS(TRLV_MUROJ);
};

class TRLV_EMUROENT : public AcDbEntity {
 public:
  TRLV_DECLARE_MODULE_CLASS(TRLV_EMUROENT);
};

}  // namespace trlv
