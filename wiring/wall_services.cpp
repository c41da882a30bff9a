// Installing the walls subsystem's functions in the other subsystems' tables of services.
#include "wiring/wall_services.h"

#include <memory>
#include <string>

#include "core/floors/floor_table.h"
#include "objects/placement/host_fitting_services.h"
#include "stairs/stair_services.h"
#include "utilities/overlay/overlay_services.h"
#include "walls/model/face_walks.h"
#include "walls/model/faces_near.h"
#include "walls/model/floor_walls_model.h"
#include "walls/openings/opening_tags.h"
#include "walls/openings/wall_cuts.h"
#include "walls/wall_picker.h"
#include "walls3d/wall_mesh_regen.h"

namespace trlv {
namespace {

// The engine's picker answers: 1 found, 0 no wall, -1 keyword (left for acedGetInput), -2
// cancel, -3 Enter or an error; the walls picker gives the same codes.
int pickWallForEngine(const char* kind, const char* prompt, ads_name entity, double& elevation,
                      bool requireElevation, const char* keywords, Point3& picked) {
  // The walls picker takes the keywords as a pointer to a string, so it gets a local copy.
  // Whatever it leaves in the copy ends with this call; the caller learns of a keyword through the
  // return code.
  std::string typed = keywords != nullptr ? keywords : "";
  // Null keywords stay null for the picker, which keeps "no keywords" apart from an empty list.
  return pickWallEntity(kind, prompt, entity, elevation, requireElevation,
                        keywords != nullptr ? &typed : nullptr, &picked);
}

// The face of the floor at the elevation that holds the wall entity; null when none.
WallFace* faceOf(double elevation, const ads_name entity, bool curved) {
  // The model is local and ends with this call, while the face built from it goes to the caller,
  // who must release it with freeWallFaces.
  CFACCIATE model(getFloorHeight(elevation), elevation, getFloorOption(elevation));
  return curved ? model.buildArcFace(entity) : buildLineFaceNear(model, entity);
}

// Gives the ends of the whole face, not of the picked line: for a line from 150 to 300 between two
// openings, with further lines out to 0 and 500, the ends are 0 and 500. When no face is found,
// ends is left as it was.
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
  // The arc is copied by value before the face that holds it is freed.
  out = face->arc;
  freeWallFaces(face);
  return true;
}

// The services pass tags as untyped pointers, so this cast is right only for a tag that came from
// the readOpeningTag installed below. Null must not be passed, since the result is a reference.
const OpeningTag& tagOf(const void* tag) { return *static_cast<const OpeningTag*>(tag); }

// The wall cuts and heals the engine's placement and repairs call.
void installOpeningServices(HostFittingServices& fitting) {
  fitting.cutStraightWall = [](const ads_name opening, const ads_name first, const ads_name second) {
    // The service hands over a constant name where the cut wants one it may change, so it works on
    // a copy and no change gets back to the caller.
    ads_name sideA = {second[0], second[1]};
    cutStraightWallAtOpening(opening, first, sideA);
  };
  fitting.cutCurvedWall = cutCurvedWallAtOpening;
  // The engine keeps the four lines of a corner in one array and the walls take them one by one.
  // Finding, cutting and rejoining must spread them in the same order, or the lines would change
  // places between the steps.
  fitting.findCornerWallLines = [](const ads_name corner, ads_name lines[4]) {
    return findCornerWallLines(corner, lines[0], lines[1], lines[2], lines[3]);
  };
  fitting.cutCornerWall = [](const ads_name corner, const ads_name lines[4]) {
    cutCornerWallAtOpening(corner, lines[0], lines[1], lines[2], lines[3]);
  };
  fitting.cutWallsAtPillar = cutWallsAtPillar;
  fitting.readOpeningTag = [](const resbuf* data, const Point3& insertion, const char* layer,
                              const ads_name opening) -> OpeningTagHandle {
    OpeningTag* tag = readOpeningTagFromXData(data, insertion, layer, opening);
    if (tag == nullptr) return nullptr;
    // The deleter travels with the handle, so the engine can hold and drop the tag without knowing
    // its type.
    return std::shared_ptr<const OpeningTag>(tag, OpeningTagDeleter());
  };
  // The heals take the tag and not the entity, because the opening is already erased when they
  // run.
  fitting.healStraightWall = [](const void* tag) { healStraightWallAfterErase(tagOf(tag)); };
  fitting.healCurvedWall = [](const void* tag) { healCurvedWallAfterErase(tagOf(tag)); };
  fitting.healCornerWall = [](const void* tag) { healCornerWallAfterErase(tagOf(tag)); };
  fitting.healWallsAroundPillar = healWallsAroundPillar;
}

// The jamb outlines of an opening of a straight wall, copied out of its tag.
bool readStraightOpening(const ads_name entity, Point3& insertion, PointNode*& jamb1, PointNode*& jamb2) {
  // The tag is freed when this function returns, so the jamb lists are copied and the copies
  // belong to the caller. For a missing tag or another kind of opening the outputs stay untouched.
  OpeningTagPtr tag(readOpeningTag(entity));
  if (!tag || tag->kind != kOpeningStraight) return false;
  insertion = tag->insertion;
  jamb1 = copyPointList(tag->jambA);
  jamb2 = copyPointList(tag->jambB);
  return true;
}

}  // namespace

void installWallServices() {
  // The picker's codes go back to the engine unchanged, so the two sets must agree; a change on
  // the walls' side stops the build here.
  static_assert(kPickFound == 1 && kPickNoWall == 0 && kPickKeyword == -1 && kPickCancelled == -2 &&
                kPickError == -3);
  // A reference to the shared table: the assignments below must reach the one the engine reads,
  // not a copy.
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
  fitting.regenWallMesh = [](const ads_name a, const ads_name b, double elevation, const ads_name c,
                             const ads_name d) { regenWallMesh(a, b, elevation, c, d); };
  // This service takes the same untyped tag as the heals, so the handle kept for an erased opening
  // serves both the heal and the mesh.
  fitting.regenWallMeshAtOpening = [](const void* tag) { regenWallMeshAtOpening(&tagOf(tag)); };
  // Fills the cut, tag and heal entries of the same table.
  installOpeningServices(fitting);
  stairServices().drawContour = drawContour;
  overlayServices().readStraightOpening = readStraightOpening;
}

}  // namespace trlv
