// The services of other subsystems that host fitting, the host pickers, the placement jigs,
// the placement driver and the repair reactors call: wall picking, the floor walls model, the
// wall cuts, rejoins and heals and 3D wall regeneration of the walls subsystem, and the slab
// contours and holes of the coverings subsystem. Each member stays empty until its owner installs it at load; a caller that finds a
// member empty prints "\n<name> is not available yet." and takes its own failure path.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "adsapi.h"
#include "core/geometry/contour_list.h"
#include "core/geometry/point3.h"
#include "core/geometry/point_list.h"

namespace trlv {

// The walls subsystem's record of an erased opening (its wall lines, jambs and cut outlines),
// opaque here: made by readOpeningTag, handed back to the heals, freed with the last holder.
using OpeningTagHandle = std::shared_ptr<const void>;

struct HostFittingServices {
  // The wall picker: 1 found (entity, floor elevation and snapped point), 0 not a wall entity
  // of the kind ("LINE" or "ARC"), -1 a keyword (read it with acedGetInput), -2 cancel, -3
  // Enter. Missed picks are asked again inside.
  std::function<int(const char* kind, const char* prompt, ads_name entity, double& elevation,
                    bool requireElevation, const char* keywords, Point3& picked)>
      pickWallEntity;
  // The floor walls model at the elevation: the ends of the straight face that holds the wall
  // line, or the curved face (centre, radius, angles) that holds the wall arc. False: no face.
  std::function<bool(double elevation, const ads_name line, Point3 ends[2])> lineFace;
  std::function<bool(double elevation, const ads_name arc, ArcData& face)> arcFace;
  // Each erases the object and rejoins its wall lines, giving them (names cleared first; left
  // empty when a line is not found).
  std::function<void(const ads_name opening, ads_name first, ads_name second)> rejoinStraightWall;
  std::function<void(const ads_name opening, ads_name first, ads_name second)> rejoinCurvedWall;
  std::function<void(const ads_name corner, ads_name lines[4])> rejoinCornerWall;
  std::function<void(const ads_name pillar)> rejoinWallsAtPillar;
  // Regenerates the automatic 3D faces of the given walls (c and d may be null).
  std::function<void(const ads_name a, const ads_name b, double elevation, const ads_name c,
                     const ads_name d)>
      regenWallMesh;
  // The slab's contours from its covering data, outer contour first; the caller frees them.
  std::function<ContourNode*(const resbuf* coveringData)> readSlabContours;
  // The contour plane's slope in percent; kind 1 sloped, 2 horizontal, -1 vertical or none.
  std::function<double(const PointNode* contour, int& kind)> planeSlopePercent;
  // Erases the object and takes its hole out of its slab: 1 with the slab, 0 without one.
  std::function<int(const ads_name object, ads_name slab)> eraseHoleObject;

  // Cut the two wall lines (arcs) at the jambs of the opening's cut data.
  std::function<void(const ads_name opening, const ads_name first, const ads_name second)>
      cutStraightWall;
  std::function<void(const ads_name opening, const ads_name first, const ads_name second)>
      cutCurvedWall;
  // The four wall lines that hold the corner object's jamb points: 1, or 0 without cut data
  // or wall lines (names cleared first; one stays empty when no line holds its point).
  std::function<int(const ads_name corner, ads_name lines[4])> findCornerWallLines;
  std::function<void(const ads_name corner, const ads_name lines[4])> cutCornerWall;
  std::function<void(const ads_name pillar)> cutWallsAtPillar;
  // Adds the object's hole polygon to the slab (nothing for an empty slab name).
  std::function<void(const ads_name object, const ads_name slab)> cutSlabHole;

  // The record of an opening being erased, from its cut data, insertion point, layer and
  // name; null when a side has fewer than two points.
  std::function<OpeningTagHandle(const resbuf* cutData, const Point3& insertion,
                                 const char* layer, const ads_name opening)>
      readOpeningTag;
  // Rejoin the wall lines across an erased opening of a straight wall, a curved wall, a
  // corner; then the 3D faces of the walls at its jambs.
  std::function<void(const void* tag)> healStraightWall;
  std::function<void(const void* tag)> healCurvedWall;
  std::function<void(const void* tag)> healCornerWall;
  std::function<void(const void* tag)> regenWallMeshAtOpening;
  // Rejoins the wall lines cut along an erased pillar's outline on the floor.
  std::function<void(const PointNode* outline, double elevation)> healWallsAroundPillar;
  // The hole polygon of an object's hole data (its entity data with that group), and its
  // notch flag when asked.
  std::function<PointNode*(const resbuf* holeData, bool* notch)> readHolePolygon;
  // Takes the hole (or notch) of the polygon out of the slab that holds it.
  std::function<void(const PointNode* polygon, bool notch)> removeSlabHole;
};

// The one table of the module; its members are installed by their owners at load.
HostFittingServices& hostFittingServices();

// Prints that the named service is missing; false, for the caller's failure path.
bool reportMissingService(const char* name);

// Calls the service when it is installed; otherwise says it is missing (name as above).
template <class Service, class... Args>
void callHostService(const Service& service, const char* name, Args&&... args) {
  if (service) {
    service(std::forward<Args>(args)...);
  } else {
    reportMissingService(name);
  }
}

// Entity names as the host gives them: all-zero is no entity.
inline bool hasEntity(const ads_name name) { return name[0] != 0 || name[1] != 0; }
inline bool sameEntity(const ads_name a, const ads_name b) { return a[0] == b[0] && a[1] == b[1]; }
inline void copyEntity(ads_name destination, const ads_name source) {
  destination[0] = source[0];
  destination[1] = source[1];
}
inline void clearEntity(ads_name name) { name[0] = name[1] = 0; }

}  // namespace trlv
