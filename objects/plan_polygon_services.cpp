// The table of plan polygon tests the opening definitions call.
#include "objects/plan_polygon_services.h"

namespace trlv {

PlanPolygonServices& planPolygonServices() {
  static PlanPolygonServices services;
  return services;
}

}  // namespace trlv
