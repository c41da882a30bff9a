// The services of the walls and coverings subsystems that the floor and wall hatches and the
// facade layer commands call: the wall picker, the room outlines and the wall faces of a
// floor, the covering planes over it, and the display of a traced contour. Each member stays
// empty until its subsystem installs it when the module loads; a caller that finds one empty
// says so ("\n<name> is not available yet.") and takes its failure path.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "adsapi.h"
#include "core/geometry/point3.h"
#include "core/geometry/point_list.h"
#include "utilities/hatch/covering_walk.h"
#include "utilities/hatch/straight_wall_face.h"

namespace trlv {

// The answers of the wall picker.
enum WallPick : int { kWallFound = 1, kWallNone = 0, kWallKeyword = -1, kWallCancelled = -2, kWallError = -3 };

// The outline of the room around a point of the floor.
struct RoomOutline {
  enum class Kind {
    NoRoom,  // no wall face bounds the point
    Open,    // the trace did not close: the open trace
    Closed,  // the room's polygon
  };
  Kind kind = Kind::NoRoom;
  PointList points;
};

// The rooms of one floor, its walls model built once for the command.
class FloorRooms {
 public:
  virtual ~FloorRooms() = default;
  virtual double elevation() const = 0;
  // [in a command] The outline of the room the point lies in (plan; the point's z unused).
  virtual RoomOutline outlineAt(const Point3& point) = 0;
};

struct EntityName {
  ads_name name = {0, 0};
};

// A wall face of a floor: the side of a wall along one line (its LINEs) or one circle (its
// ARCs).
struct FacadeFace {
  bool curved = false;
  Point3 start, end;  // straight
  ArcData arc;        // curved
  std::vector<EntityName> entities;
};

struct FloorWallsServices {
  // [in a command] The wall picker of kind "LINE", "ARC" or "TUTTO": a wall entity with its
  // floor elevation, or another answer of WallPick (keywords: in, the prompt's list; out,
  // the keyword typed).
  std::function<int(const char* kind, const char* prompt, ads_name entity, double& elevation, std::string* keywords)>
      pickWallEntity;
  // [working drawing] The rooms of the current floor, its walls model built with pillars,
  // faces split at their junctions and functional lines.
  std::function<std::unique_ptr<FloorRooms>()> currentFloorRooms;
  // [working drawing] The wall face of the floor at the elevation that holds the wall entity
  // (built with pillars), or with wholePerimeter every face of the external perimeter chained
  // from it. False when the entity is on no face.
  std::function<bool(const ads_name entity, double elevation, bool wholePerimeter, std::vector<FacadeFace>& faces)>
      facadeFaces;
  // [working drawing] The face of the floor at the elevation that holds the wall entity, the
  // model built with pillars; null when the entity is on no face.
  std::function<std::unique_ptr<HatchedWallFace>(const ads_name entity, double elevation)> hatchedWallFace;
  // [working drawing] The covering planes above the elevation that bound the walls; null when
  // there is none.
  std::function<std::unique_ptr<CoveringWalk>(double elevation)> coveringsAbove;
  // [in a command] The wall layer picker with the module's resources: the wall layers' own
  // names (list2D) or their 3D names. False unless a layer was chosen with OK.
  std::function<bool(bool list2D, std::string& chosen)> chooseWallLayer;
  // [in a command] Shows the points with temporary vectors: mode >= 1 red and open, with the
  // message of an open contour when asked.
  std::function<void(const PointNode* points, int mode, bool message)> drawContour;
};

// The one table of the module.
FloorWallsServices& floorWallsServices();

// [in a command] Prints that the named service is missing; false.
bool reportMissingWallService(const char* name);

}  // namespace trlv
