// The table of the services the contour input borrows from other subsystems.
#include "coverings/covering_services.h"

namespace trlv {

const char* const kNoHoleObjects = "\nThe hole polygons of objects are not available";
const char* const kNoCoveringModel = "\nThe covering model is not available";

CoveringServices& coveringServices() {
  static CoveringServices services;
  return services;
}

}  // namespace trlv
