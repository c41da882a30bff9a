// Writing a covering made by a command, and its hatch.
#include "coverings/new_covering.h"

#include <cstdio>

#include "core/geometry/host_services.h"
#include "core/geometry/points.h"
#include "core/layers/floor_layer_names.h"
#include "coverings/covering_services.h"
#include "utilities/hatch/hatch_engine.h"

namespace trlv {

// Passes a command's covering on to whichever covering model is installed in the covering
// services, and hatches it through the hatch engine. Both paths work on a temporary copy of the
// contours with negative edge codes set to 0, so the caller's list stays as it was. Writing the
// covering depends on the installed service; the hatch does not use it.
ContourList clearedContours(const ContourNode* contours) {
  ContourNode* head = nullptr;
  ContourNode** tail = &head;
  for (const ContourNode* c = contours; c != nullptr; c = c->next) {
    PointNode* points = copyPointList(c->head);
    for (PointNode* v = points; v != nullptr; v = v->next) {
      if (v->edgeCode < 0) v->edgeCode = 0;
    }
    *tail = newContour(points);
    tail = &(*tail)->next;
  }
  return ContourList(head);
}

bool insertNewCovering(const NewCovering& covering, const ContourNode* contours, double elevation) {
  // Checked before anything is copied: with no model installed the user gets a message and the
  // command gets false.
  if (!coveringServices().insertCovering) {
    printMessage(kNoCoveringModel);
    return false;
  }
  ContourList cleared = clearedContours(contours);
  return coveringServices().insertCovering(covering, cleared.get(), elevation);
}

double verticalThickness(const NewCovering& covering) { return slopeLength(covering.thickness, covering.slope); }

void hatchNewCovering(const NewCovering& covering, const ContourNode* contours, const char* floorLayerFormat,
                      double elevation, double zOffset, HatchKind kind) {
  std::string layer = covering.layerPrefix;
  if (covering.floorLinked) {
    char name[300];
    std::snprintf(name, sizeof name, floorLayerFormat, covering.layerPrefix.c_str());
    layer = name;
    floorLayerName(layer, elevation);
  }
  // The copy lives until the function returns, so the pointer lent to the hatching stays valid
  // throughout the call.
  ContourList cleared = clearedContours(contours);
  createHatch3D(cleared.get(), layer.c_str(), &covering.hatchAngle, &covering.hatchScale, &zOffset,
                covering.hatchPattern.c_str(), kind);
}

}  // namespace trlv
