// The table of services the stair commands call.
#include "stairs/stair_services.h"

namespace trlv {

StairServices& stairServices() {
  static StairServices services;
  return services;
}

}  // namespace trlv
