// The wall drawing commands: WALL shows the options first, WALLD draws with the current ones.
#include <strings.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/commands/command_handlers.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/line_index.h"
#include "core/geometry/points.h"
#include "core/geometry/selection_helpers.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/geometry/tolerance.h"
#include "core/records/setup_record.h"
#include "walls/drawing/wall_jig.h"
#include "walls/drawing/wall_lines.h"

namespace trlv {

namespace {

// Runs the wall jig for both drawing commands, then deletes the wall lines of no length among
// those the run made. Object snaps are switched off meanwhile when the setup asks for it. The
// watch must exist before the jig starts, because the clean-up goes only through the lines it has
// gathered.
constexpr int kSnapsOffVar = 214;  // OSDISABMURO

// The entity lies on one of the layers (names matched case-insensitively).
bool onAnyLayer(AcDbObjectId id, const std::vector<std::string>& layers) {
  AcDbEntity* entity = nullptr;
  // An entity that cannot be opened counts as being on none of the layers, so the clean-up leaves
  // it alone.
  if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return false;
  std::string layer = entity->layer();
  entity->close();
  return std::any_of(layers.begin(), layers.end(),
                     [&](const std::string& l) { return strcasecmp(l.c_str(), layer.c_str()) == 0; });
}

void drawWalls(bool showOptions) {
  int snapsOff = 0;
  getSetupInt(kSnapsOffVar, snapsOff);
  // The -1 marks snaps that were left alone, so the restore at the end is skipped.
  int savedSnaps = snapsOff != 0 ? swapIntSysVar("OSMODE", 0) : -1;
  LineChangeWatch made;
  {
    // The jig has a block of its own, so its destructor has restored the angle variables before
    // the clean-up runs.
    AJIG_MURO jig;
    jig.run(showOptions);
  }
  DeleteZeroLengthWalls(made);
  if (savedSnaps >= 0) swapIntSysVar("OSMODE", savedSnaps);
}

}  // namespace

void DeleteZeroLengthWalls(const LineChangeWatch& made) {
  double elevation = 0.0;
  getSetupReal(kFloorElevationIndex, elevation);
  const std::vector<std::string> wallLayers = floorWallLayers(elevation);
  for (AcDbObjectId id : made.lines()) {
    ads_name line;
    Point3 ends[2];
    // The order matters: an erased line is passed over before it is opened, and line must hold a
    // valid name before its ends are read.
    if (!id.isErased() && onAnyLayer(id, wallLayers) && acdbGetAdsName(line, id) == Acad::eOk &&
        getLinePoints(line, ends) && distance3d(ends[0], ends[1]) < EPS) {
      acdbEntDel(line);
    }
  }
}

void cmd_WALL() { drawWalls(true); }
void cmd_WALLD() { drawWalls(false); }

}  // namespace trlv
