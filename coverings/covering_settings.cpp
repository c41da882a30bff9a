// Reading the covering commands' drawing variables.
#include "coverings/covering_settings.h"

#include "core/records/setup_record.h"

namespace trlv {

// A variable that cannot be read (no settings record) keeps the value 0 or empty: the
// commands then work with their defaults of nothing.
double setupReal(int index) {
  double value = 0.0;
  if (!getSetupReal(index, value)) value = 0.0;
  return value;
}

int setupInt(int index) {
  int value = 0;
  if (!getSetupInt(index, value)) value = 0;
  return value;
}

std::string setupText(int index) {
  std::string value;
  if (!getSetupText(index, value)) value.clear();
  return value;
}

}  // namespace trlv
