// The parameter-set choice record.
#include "objects/parameters/param_set_choice.h"

namespace trlv {

// Resets or releases a choice record; after freeParamSetChoice, count keeps its old value although
// the points are gone.
void initParamSetChoice(ParamSetChoice& record) {
  record.changed = false;
  record.setName.clear();
  record.count = 0;
  record.records.clear();
  record.points.reset();
  record.value = 0.0;
}

void freeParamSetChoice(ParamSetChoice& record) { record.points.reset(); }

}  // namespace trlv
