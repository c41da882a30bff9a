// Installing the coverings' functions in the other subsystems' tables of services.
#include "wiring/covering_services.h"

#include "coverings/model/covering_model.h"
#include "coverings/slabs/slab_holes.h"
#include "objects/placement/host_fitting_services.h"
#include "stairs/stair_services.h"

namespace trlv {

void installCoveringServices() {
  StairServices& stairs = stairServices();
  stairs.cutSlabHole = &cutSlabHole;
  stairs.eraseHoleObject = &eraseHoleObject;
  HostFittingServices& fitting = hostFittingServices();
  fitting.readSlabContours = &readSlabContours;
  fitting.planeSlopePercent = [](const PointNode* contour, int& kind) {
    // The plane is only read: the list is walked, never changed.
    return planeSlopePercent(const_cast<PointNode*>(contour), kind);
  };
  fitting.eraseHoleObject = &eraseHoleObject;
  fitting.cutSlabHole = &cutSlabHole;
  fitting.readHolePolygon = &readHolePolygon;
  fitting.removeSlabHole = [](const PointNode* polygon, bool notch) {
    PointList own(copyPointList(polygon));
    removeSlabHole(own.get(), nullptr, notch);
  };
}

}  // namespace trlv
