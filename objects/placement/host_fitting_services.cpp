// The table of services other subsystems install for host fitting and the pickers.
#include "objects/placement/host_fitting_services.h"

#include "edapi.h"

namespace trlv {

HostFittingServices& hostFittingServices() {
  static HostFittingServices services;
  return services;
}

bool reportMissingService(const char* name) {
  acutPrintf("\n%s is not available yet.", name);
  return false;
}

}  // namespace trlv
