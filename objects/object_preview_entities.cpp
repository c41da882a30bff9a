// Runtime classes of the object preview entities.
#include "objects/object_preview_entities.h"

namespace trlv {

TRLV_DEFINE_MODULE_CLASS(TRLV_PRJTRAVE, AcDbEntity)
TRLV_DEFINE_MODULE_CLASS(TRLV_PRJ, AcDbEntity)
TRLV_DEFINE_MODULE_CLASS(TRLV_SQUOTAENT, AcDbEntity)
TRLV_DEFINE_MODULE_CLASS(TRLV_SPFISSIENT, AcDbEntity)

}  // namespace trlv
