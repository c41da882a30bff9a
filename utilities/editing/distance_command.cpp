// TRLVDISTANCE: distances with their dx, dy, dz from a first point (Origin) or from point to
// point (Multiple), and their totals.
#include <cmath>
#include <cstring>

#include "core/commands/command_handlers.h"
#include "edapi.h"

namespace trlv {
namespace {

// Measures from a base point to each next point until the input ends, prints every measurement and
// adds it to running totals. The totals are printed only when there is more than one measurement.
struct Totals {
  int count = 0;
  double distance = 0.0, dx = 0.0, dy = 0.0, dz = 0.0;
};

}  // namespace

void cmd_ADISTANCE() {
  acedInitGet(0, "Origin Multiple");
  char kind[32] = "";
  const int status = acedGetKword("\nKind of measurement [Origin/Multiple]<Origin>:", kind, sizeof kind);
  // Enter gives RTNONE and takes the Origin default.
  if (status != RTNORM && status != RTNONE) return;
  const bool multiple = status == RTNORM && std::strcmp(kind, "Multiple") == 0;
  ads_point base, next;
  acedInitGet(RSG_NONULL, nullptr);
  if (acedGetPoint(nullptr, "\nSpecify first point:", base) != RTNORM) return;
  Totals totals;
  while (acedGetPoint(base, "\nSpecify next point:", next) == RTNORM) {
    const double dx = next[0] - base[0], dy = next[1] - base[1], dz = next[2] - base[2];
    const double distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    acutPrintf("\nDistance:%.4lf   dx:%.4lf    dy:%.4lf    dz:%.4lf", distance, dx, dy, dz);
    // dx, dy and dz are added with their signs, so opposite moves cancel while the distances still
    // add up.
    totals = {totals.count + 1, totals.distance + distance, totals.dx + dx, totals.dy + dy, totals.dz + dz};
    // For (0,0), (3,4) and (3,10), Multiple measures 5 and 6; Origin keeps its base and measures 5
    // and about 10.44.
    if (multiple) std::memcpy(base, next, sizeof base);
  }
  if (totals.count <= 1) return;
  acutPrintf("\nThe overall amount of %d distances is:", totals.count);
  acutPrintf("\nTot. Dist:%.4lf  Tot. dx:%.4lf   Tot. dy:%.4lf   Tot. dz:%.4lf", totals.distance, totals.dx, totals.dy,
             totals.dz);
}

}  // namespace trlv
