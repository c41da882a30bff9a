// Runtime class of the stair definition preview entity.
#include "stairs/stair_preview_entities.h"

namespace trlv {

TRLV_DEFINE_MODULE_CLASS(TRLV_OBJ_SCALAJ, AcDbEntity)

}  // namespace trlv
