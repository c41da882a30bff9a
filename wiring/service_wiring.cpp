// Each subsystem that serves others installs its functions in their tables.
#include "wiring/service_wiring.h"

#include "wiring/covering_services.h"
#include "wiring/facade_services.h"
#include "wiring/view_services.h"
#include "wiring/wall_hatch_services.h"
#include "wiring/wall_services.h"

namespace trlv {

void installSubsystemServices() {
  installWallServices();
  installCoveringServices();
  installViewServices();
  installFacadeServices();
  installWallHatchServices();
}

}  // namespace trlv
