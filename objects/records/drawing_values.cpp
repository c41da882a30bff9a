// Reading drawing variables as numbers.
#include "objects/records/drawing_values.h"

#include "core/records/setup_record.h"

namespace trlv {

double setupNumber(int index) {
  int integer = 0;
  if (getSetupInt(index, integer)) return integer;
  double real = 0.0;
  getSetupReal(index, real);
  return real;
}

}  // namespace trlv
