// Each subsystem that serves others installs its functions in their tables.
#include "core/lifecycle/service_wiring.h"

#include "coverings/covering_services.h"
#include "walls/wall_services.h"

namespace trlv {

void installSubsystemServices() {
  installWallServices();
  installCoveringServices();
}

}  // namespace trlv
