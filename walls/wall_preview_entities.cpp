// Runtime classes of the wall preview entities.
#include "walls/wall_preview_entities.h"

namespace trlv {

TRLV_DEFINE_MODULE_CLASS(TRLV_MUROESTERNO, AcDbEntity)
TRLV_DEFINE_MODULE_CLASS(TRLV_MUROJ, AcDbEntity)
TRLV_DEFINE_MODULE_CLASS(TRLV_EMUROENT, AcDbEntity)

}  // namespace trlv
