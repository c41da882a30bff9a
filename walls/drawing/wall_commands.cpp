// The wall drawing commands: WALL shows the options first, WALLD draws with the current ones.
#include "core/commands/command_handlers.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/points.h"
#include "core/geometry/selection_helpers.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/geometry/tolerance.h"
#include "core/records/setup_record.h"
#include "walls/drawing/wall_jig.h"
#include "walls/drawing/wall_lines.h"

namespace trlv {

namespace {

constexpr int kSnapsOffVar = 214;  // OSDISABMURO

void drawWalls(bool showOptions) {
  int snapsOff = 0;
  getSetupInt(kSnapsOffVar, snapsOff);
  int savedSnaps = snapsOff != 0 ? swapIntSysVar("OSMODE", 0) : -1;
  {
    AJIG_MURO jig;
    jig.run(showOptions);
  }
  DeleteZeroLengthWalls();
  if (savedSnaps >= 0) swapIntSysVar("OSMODE", savedSnaps);
}

}  // namespace

void DeleteZeroLengthWalls() {
  double elevation = 0.0;
  getSetupReal(kFloorElevationIndex, elevation);
  ads_name set;
  if (!selectOnWallLayers("LINE", set, elevation, false)) return;
  std::int32_t count = 0;
  acedSSLength(set, &count);
  for (std::int32_t i = 0; i < count; ++i) {
    ads_name line;
    Point3 ends[2];
    if (acedSSName(set, i, line) == RTNORM && getLinePoints(line, ends) && distance3d(ends[0], ends[1]) < EPS) {
      acdbEntDel(line);
    }
  }
  acedSSFree(set);
}

void cmd_WALL() { drawWalls(true); }
void cmd_WALLD() { drawWalls(false); }

}  // namespace trlv
