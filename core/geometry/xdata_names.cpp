// Comparing and registering extended data application names.
#include "core/geometry/xdata_names.h"

#include <strings.h>

#include "adsapi.h"

namespace trlv::xdata {

bool sameApplication(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

void registerApplication(const char* name) {
  if (ResbufPtr found{acdbTblSearch("APPID", name, 0)}) return;
  // A refused name stays unregistered; the host then refuses the writer's data, and says so.
  (void)acdbRegApp(name);
}

}  // namespace trlv::xdata
