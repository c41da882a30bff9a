// Installing the walls subsystem's functions in the other subsystems' tables of services.
#include "walls/wall_services.h"

#include <string>

#include "core/floors/floor_table.h"
#include "objects/host_fitting_services.h"
#include "stairs/stair_services.h"
#include "walls/face_walks.h"
#include "walls/floor_walls_model.h"
#include "walls/wall_cuts.h"
#include "walls/wall_picker.h"

namespace trlv {
namespace {

// The engine's picker answers: 1 found, 0 no wall, -1 keyword (left for acedGetInput), -2
// cancel, -3 Enter or an error; the walls picker gives the same codes.
int pickWallForEngine(const char* kind, const char* prompt, ads_name entity, double& elevation,
                      bool requireElevation, const char* keywords, Point3& picked) {
  std::string typed = keywords != nullptr ? keywords : "";
  return pickWallEntity(kind, prompt, entity, elevation, requireElevation,
                        keywords != nullptr ? &typed : nullptr, &picked);
}

// The face of the floor at the elevation that holds the wall entity; null when none.
WallFace* faceOf(double elevation, const ads_name entity, bool curved) {
  CFACCIATE model(getFloorHeight(elevation), elevation, getFloorOption(elevation));
  return curved ? model.buildArcFace(entity) : model.buildLineFace(entity);
}

bool lineFace(double elevation, const ads_name line, Point3 ends[2]) {
  WallFace* face = faceOf(elevation, line, false);
  if (face == nullptr) return false;
  ends[0] = face->start;
  ends[1] = face->end;
  freeWallFaces(face);
  return true;
}

bool arcFace(double elevation, const ads_name arc, ArcData& out) {
  WallFace* face = faceOf(elevation, arc, true);
  if (face == nullptr) return false;
  out = face->arc;
  freeWallFaces(face);
  return true;
}

}  // namespace

void installWallServices() {
  static_assert(kPickFound == 1 && kPickNoWall == 0 && kPickKeyword == -1 && kPickCancelled == -2 &&
                kPickError == -3);
  HostFittingServices& fitting = hostFittingServices();
  fitting.pickWallEntity = pickWallForEngine;
  fitting.lineFace = lineFace;
  fitting.arcFace = arcFace;
  fitting.rejoinStraightWall = [](const ads_name opening, ads_name first, ads_name second) {
    rejoinStraightWallAtOpening(opening, first, second);
  };
  fitting.rejoinCurvedWall = [](const ads_name opening, ads_name inner, ads_name outer) {
    rejoinCurvedWallAtOpening(opening, inner, outer);
  };
  fitting.rejoinCornerWall = [](const ads_name corner, ads_name lines[4]) {
    rejoinCornerWallAtOpening(corner, lines[0], lines[1], lines[2], lines[3]);
  };
  fitting.rejoinWallsAtPillar = rejoinWallsAtPillar;
  stairServices().drawContour = drawContour;
}

}  // namespace trlv
