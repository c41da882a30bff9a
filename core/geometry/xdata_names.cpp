// Comparing extended data application names.
#include "core/geometry/xdata_names.h"

#include <strings.h>

namespace trlv::xdata {

bool sameApplication(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace trlv::xdata
