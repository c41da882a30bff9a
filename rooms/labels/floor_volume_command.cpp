// TRLVVFLOOR: the area and volume of a floor or room outlined by wall lines joined end to
// end, from a picked wall line or arc.
#include <string>

#include "core/commands/command_handlers.h"
#include "core/floors/floor_table.h"
#include "core/geometry/polygon_area.h"
#include "core/geometry/wall_entity.h"
#include "core/layers/floor_layer_names.h"
#include "core/records/setup_record.h"
#include "edapi.h"
#include "rooms/labels/room_pick.h"
#include "walls/model/face_walks.h"
#include "walls/model/floor_walls_model.h"

namespace trlv {
namespace {

constexpr int kUnitRatioIndex = 13;  // SRAPPORTO_UM
constexpr const char* kNotAWall = "\nThe selected object is not a line or arc representing a wall";

// A wall LINE or ARC and its floor; false when the pick ended.
bool pickWallOutline(ads_name picked, double& elevation) {
  for (;;) {
    if (pickRoomEntity("\nSelect the external perimeter of the floor or of the room:", picked) !=
        RoomPick::Picked) {
      return false;
    }
    if (checkWallEntity(picked, "LINE", false, elevation, false, false) ||
        checkWallEntity(picked, "ARC", false, elevation, false, false)) {
      return true;
    }
    acutPrintf(kNotAWall);
  }
}

std::string inUnits(double value) {
  char text[64];
  acdbRToS(value, -1, -1, text);
  return text;
}

}  // namespace

void cmd_VFLOOR() {
  ads_name picked;
  double elevation = 0.0;
  if (!pickWallOutline(picked, elevation)) return;
  const double height = getFloorHeight(elevation);
  CFACCIATE model(height, elevation, getFloorOption(elevation));
  model.build(false, false, nullptr);
  model.addPillars();
  WallFace* face = model.findFace(picked);
  if (face == nullptr) {
    acutPrintf(kNotAWall);
    return;
  }
  double correction = 0.0;
  PointList chain(model.traceFaceChain(face, correction, 0, false, -1.0));
  // A chain that does not close gives its faces back to the model.
  if (model.chainScratch == nullptr) {
    drawContour(chain.get(), 1, true);
    return;
  }
  drawContour(chain.get(), 0, false);
  const double u = setupReal(kUnitRatioIndex);
  const double area = polygonArea(chain.get()) + correction;
  acutPrintf("\nFLOOR ELEVATION:%s\nAREA=%s\nVOLUME=%s (AVERAGE FLOOR HEIGHT=%.2f)",
             formatRealTrim(elevation).c_str(), inUnits(area * u * u).c_str(),
             inUnits(area * height * u * u * u).c_str(), height);
}

}  // namespace trlv
