// TRLVOFFSETCL: lines, arcs and circles offset by a distance onto the current layer.
#include <strings.h>

#include <cmath>
#include <string>

#include "core/commands/command_handlers.h"
#include "core/floors/entity_copy.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/tolerance.h"
#include "core/records/setup_record.h"
#include "edapi.h"
#include "utilities/common/picks.h"

namespace trlv {
namespace {

// Asks once for a distance, then loops over picks, making a shifted copy of each picked entity on
// the layer that was current at the start. The copy is made by editing the entity's data list in
// memory and creating a new entity from it, so the picked one stays as it is. The distance is kept
// in the setup record as the next default.
constexpr int kOffsetVariable = 107;  // OFFSETCLVAL

bool askOffset(double& distance) {
  distance = setupReal(kOffsetVariable);
  char prompt[128];
  std::snprintf(prompt, sizeof prompt, "\nSpecify the offset distance<%.2f>:", distance);
  // Only positive distances are accepted, because the side point alone decides the direction.
  // Enter stays allowed and keeps the stored value.
  acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
  double answer = 0.0;
  const int status = acedGetDist(nullptr, prompt, &answer);
  if (status == RTNONE) return true;
  if (status != RTNORM) return false;
  distance = answer;
  setSetupReal(kOffsetVariable, distance);
  return true;
}

// Moves a circle's or arc's radius by the distance, inward when the point is nearer its centre.
bool offsetCurve(resbuf* data, const ads_point side, double distance) {
  resbuf* centre = findGroup(data, 10);
  resbuf* radius = findGroup(data, 40);
  if (centre == nullptr || radius == nullptr) return false;
  const double r = radius->resval.rreal;
  const double toSide = std::hypot(side[0] - centre->resval.rpoint[0], side[1] - centre->resval.rpoint[1]);
  // With radius 5 and distance 2, a side point 3 from the centre gives 3 and one 8 away gives 7. A
  // point exactly on the curve counts as outside.
  const double made = toSide < r ? r - distance : r + distance;
  // An inward offset as large as the radius leaves no curve to make.
  if (made <= EPS) return false;
  radius->resval.rreal = made;
  return true;
}

// Moves a line by the distance at right angles, toward the point's side.
bool offsetLine(resbuf* data, const ads_point side, double distance) {
  resbuf* start = findGroup(data, 10);
  resbuf* end = findGroup(data, 11);
  if (start == nullptr || end == nullptr) return false;
  double* a = start->resval.rpoint;
  double* b = end->resval.rpoint;
  const double dx = b[0] - a[0], dy = b[1] - a[1];
  const double length = std::hypot(dx, dy);
  // The length is measured in plan, so a line parallel to z is refused here before the division.
  if (length <= EPS) return false;
  double nx = -dy / length, ny = dx / length;
  // The normal starts on the left of the line. From (0,0) to (10,0) it is (0,1); a side point
  // (4,-3) gives -3, so it flips to (0,-1).
  if ((side[0] - a[0]) * nx + (side[1] - a[1]) * ny < 0.0) {
    nx = -nx;
    ny = -ny;
  }
  for (double* p : {a, b}) {
    p[0] += nx * distance;
    p[1] += ny * distance;
  }
  return true;
}

bool offsetEntity(const ads_name entity, const ads_point side, double distance, const std::string& layer) {
  ResbufPtr data = copyableEntityData(entity);
  resbuf* type = data ? findGroup(data.get(), 0) : nullptr;
  if (type == nullptr) return false;
  const char* name = type->resval.rstring;
  const bool curve = strcasecmp(name, "ARC") == 0 || strcasecmp(name, "CIRCLE") == 0;
  const bool line = strcasecmp(name, "LINE") == 0;
  if (!(curve && offsetCurve(data.get(), side, distance)) && !(line && offsetLine(data.get(), side, distance))) return false;
  // Ownership is released for the edit and taken back with the returned head, so reset does not
  // free the list being edited.
  resbuf* head = replaceGroup(data.release(), 8, layer.c_str());
  data.reset(head);
  return acdbEntMake(data.get()) == RTNORM;
}

}  // namespace

void cmd_OFFSETCL() {
  double distance = 0.0;
  if (!askOffset(distance)) return;
  const std::string layer = currentLayer();
  for (;;) {
    PickedEntity picked;
    if (pickEntity("\nSelect object to offset:", PickMode::TopLevel, picked) != PickOutcome::Picked) return;
    ads_point side;
    if (acedGetPoint(nullptr, "\nSpecify point on side to offset:", side) != RTNORM) return;
    if (!offsetEntity(picked.name, side, distance, layer)) acutPrintf("\nCannot offset that object");
  }
}

}  // namespace trlv
