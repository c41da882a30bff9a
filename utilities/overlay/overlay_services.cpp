// The overlay's table of services.
#include "utilities/overlay/overlay_services.h"

namespace trlv {

OverlayServices& overlayServices() {
  static OverlayServices services;
  return services;
}

}  // namespace trlv
