// The contour input the profile commands call.
#include "coverings/profile_input_services.h"

namespace trlv {

const char* const kInputNotAvailable = "\nThe contour input is not available";

ProfileInputServices& profileInputServices() {
  static ProfileInputServices services;
  return services;
}

}  // namespace trlv
