// Installing the views subsystem's functions in the other subsystems' tables of services.
#include "wiring/view_services.h"

#include "objects/plan_polygon_services.h"
#include "views/shadow_polygons.h"

namespace trlv {

void installViewServices() {
  PlanPolygonServices& polygons = planPolygonServices();
  polygons.samePointXY = samePointXY;
  polygons.isPolygonInside = isPolygonInside;
}

}  // namespace trlv
