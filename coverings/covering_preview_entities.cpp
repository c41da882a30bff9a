// Runtime class of the slab-contour preview entity.
#include "coverings/covering_preview_entities.h"

namespace trlv {

TRLV_DEFINE_MODULE_CLASS(TRLV_COPJ, AcDbEntity)

}  // namespace trlv
