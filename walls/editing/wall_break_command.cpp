// WALLBRK: cuts the walls at a picked opening or pillar, again and again, or at every opening
// and pillar of the current floor.
#include <cmath>
#include <vector>

#include "core/commands/command_handlers.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/selection_helpers.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/xdata_names.h"
#include "core/records/setup_record.h"
#include "edapi.h"
#include "walls/editing/wall_line_edits.h"
#include "walls/entity_names.h"
#include "walls/openings/wall_cuts.h"

namespace trlv {
namespace {

constexpr int kFloorElevationVar = 0;  // SQPAV
constexpr int kMissedPick = 7;         // ERRNO after a pick that found nothing

// The object's type (the first 1070 of its parameters) and insertion point; false without.
bool objectTypeAndPoint(const ads_name object, int& type, double& z) {
  ResbufPtr data = readWithAllXData(object);
  if (!data) return false;
  const resbuf* app = findXDataApp(data.get(), xdata::kParameters);
  const resbuf* insertion = findGroup(data.get(), 10);
  if (app == nullptr || insertion == nullptr) return false;
  for (const resbuf* g = app->rbnext; g != nullptr && g->restype != 1001; g = g->rbnext) {
    if (g->restype != 1070) continue;
    type = g->resval.rint;
    z = insertion->resval.rpoint[2];
    return true;
  }
  return false;
}

// The points the opening's wall lines hold: the jambs' ends, and a corner's two corners.
std::vector<Point3> jambPoints(const OpeningTag& tag, int type) {
  if (type == kOpeningCorner) return {tag.P1, tag.P2, tag.P3, tag.P4, tag.P5, tag.P6};
  return {tag.P1, tag.P2, tag.P3, tag.P4};
}

// The floor's wall entities that may be cut at the opening: its arcs, or the lines that may
// hold its jamb points (the cut looks for no other). False when there is none, with the
// host's message unless quiet when the floor has none of the type.
bool wallsAtOpening(const OpeningTag& tag, int type, double z, bool quiet, HeldSelection& walls) {
  if (type == kOpeningCurved) {
    walls.hold(selectOnWallLayers("ARC", walls.fill(), z, !quiet));
    return !walls.empty();
  }
  walls.hold(selectWallLinesAt(jambPoints(tag, type), walls.fill(), z));
  if (!walls.empty()) return true;
  if (!quiet) {
    HeldSelection floor;  // only for the message when the floor has no wall line at all
    floor.hold(selectOnWallLayers("LINE", floor.fill(), z, true));
  }
  return false;
}

void breakAtOpening(const ads_name object, int type, double z, bool quiet) {
  OpeningTagPtr tag(readOpeningTag(object));
  HeldSelection walls;
  if (!tag || !wallsAtOpening(*tag, type, z, quiet, walls)) return;
  ads_name a, b, c, d;
  if (type == kOpeningStraight) {
    findOpeningWallLines(walls.set(), *tag, b, a);
    cutStraightWallAtOpening(object, b, a);
  } else if (type == kOpeningCurved) {
    findOpeningWallArcs(walls.set(), *tag, a, b);
    cutCurvedWallAtOpening(object, a, b);
  } else {
    findCornerWallLinesInSelection(walls.set(), *tag, a, b, c, d);
    cutCornerWallAtOpening(object, a, b, c, d);
  }
}

void breakEveryTagged(const char* app, double elevation) {
  HeldSelection objects;
  selectCarrying(app, objects);
  for (std::int32_t i = 0, n = objects.length(); i < n; ++i) {
    ads_name e;
    if (objects.name(i, e)) breakWallsAtObject(e, elevation, true);
  }
}

}  // namespace

void breakWallsAtObject(const ads_name object, double elevation, bool wholeFloor) {
  int type = 0;
  double z = 0.0;
  if (!objectTypeAndPoint(object, type, z) || type == 0) {
    if (!wholeFloor) acutPrintf("\nThe selected object is neither an opening neither a pilaster");
    return;
  }
  if (wholeFloor && std::fabs(z - elevation) >= EPS) return;
  switch (type) {
    case kOpeningStraight:
    case kOpeningCurved:
    case kOpeningCorner:
      breakAtOpening(object, type, z, wholeFloor);
      break;
    case kOpeningPillar:
      cutWallsAtPillar(object);
      break;
    default:
      break;
  }
}

void cmd_WALLBRK() {
  for (;;) {
    acedInitGet(RSG_NONULL, "Whole");
    ads_name picked;
    ads_point at;
    const int status = acedEntSel("\nSelect an opening or an pilaster [Whole current floor]:", picked, at);
    if (status == RTNORM) {
      double elevation = 0.0;
      getSetupReal(kFloorElevationVar, elevation);
      breakWallsAtObject(picked, elevation, false);
      continue;
    }
    if (status == RTKWORD) {
      double elevation = 0.0;
      getSetupReal(kFloorElevationVar, elevation);
      breakEveryTagged(xdata::kCutProfiles, elevation);
      breakEveryTagged(xdata::kPillarOutline, elevation);
      return;
    }
    if (status != RTERROR || swapIntSysVar("ERRNO", -1) != kMissedPick) return;
  }
}

}  // namespace trlv
