// Reading drawing variables as numbers and texts.
#include "objects/drawing_values.h"

#include "core/records/setup_record.h"

namespace trlv {

double setupNumber(int index) {
  int integer = 0;
  if (getSetupInt(index, integer)) return integer;
  double real = 0.0;
  getSetupReal(index, real);
  return real;
}

std::string setupText(int index) {
  std::string text;
  getSetupText(index, text);
  return text;
}

}  // namespace trlv
