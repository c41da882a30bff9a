// WALL3D, W3DFACE and VARW3D: the 3D mesh of a whole floor between the walls' own heights, of
// single faces, and of faces up to the covering slabs or a plane the user gives.
#include <cmath>
#include <string>

#include "core/commands/command_handlers.h"
#include "core/floors/floor_table.h"
#include "core/geometry/planes.h"
#include "core/geometry/selection_helpers.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/layers/entity_floor.h"
#include "core/layers/floor_layer_names.h"
#include "core/records/setup_record.h"
#include "coverings/model/covering_model.h"
#include "edapi.h"
#include "walls/editing/wall_side_data.h"
#include "walls/wall_picker.h"
#include "walls3d/wall_mesh_regen.h"

namespace trlv {
namespace {

// Gives the three commands one common course: read the mesh settings, find the floor from a picked
// entity or the current floor, build that floor's face model, erase the old 3D faces and mesh
// again. Whole floors are erased by layer, single faces by their own geometry. A list of covering
// planes passed down decides the form of the top; a null list means the walls' own heights.
// Erasing has to come before meshing, because the new faces go onto the same layers and into the
// same planes as the old ones.
constexpr int kFloorElevationVar = 0;  // SQPAV
constexpr int kMissedPick = 7;         // ERRNO after a pick that found nothing
// Such a plane has no single height above a point of the plan, so no wall top can be taken from
// it.
constexpr double kVerticalPlane = 1.1920928955078125e-7;  // |c| below it: a vertical plane

constexpr const char* kFloorPrompt =
    "\nSelect an object on the floor that you want generate, Enter to generate the current floor:";
constexpr const char* kFacePrompt =
    "\nSelect a line or arc of the wall facade that you want generate, Enter to exit:";
constexpr const char* kNoWallEntity = "\nSelected entity is not a valid arc or valid line";
constexpr const char* kNoCoverings = "\nIn the drawing there are not valid covering slabs";

// The floor is 0.0 if getSetupReal stores nothing.
double currentFloor() {
  double elevation = 0.0;
  getSetupReal(kFloorElevationVar, elevation);
  return elevation;
}

// The model of the floor with its height and option from the floors table.
struct FloorModel {
  // Fills the model at once, so the faces can be walked as soon as it is constructed. The face
  // pointers are used only while this object is alive.
  explicit FloorModel(double elevation)
      : model(getFloorHeight(elevation), elevation, getFloorOption(elevation)) {
    buildMeshModel(model);
  }
  CFACCIATE model;
};

// Every 3DFACE on the floor layers of the wall layers' 3D layers.
void eraseFloorMesh(const MeshSettings& s, double elevation) {
  // Goes by layer and not by wall, so it also removes faces whose wall line has since gone. The
  // base name is copied because floorLayerName changes its argument into the name for this floor.
  for (const std::string& base : s.meshLayers()) {
    std::string layer = base;
    floorLayerName(layer, elevation);
    eraseOnLayer("3DFACE", layer.c_str());
  }
}

void meshOwnHeights(const MeshSettings& s, WallFace& face, const CFACCIATE& m) {
  std::string layer = faceMeshLayer(s, face, m.elevation);
  if (face.kind == kFaceCurved) {
    meshCurvedFace(face, layer.c_str(), false, s.chordLength, s.chordEdgesInvisible, m.elevation, m.floorHeight,
                   nullptr);
  } else {
    meshStraightFace(face, layer.c_str(), m.elevation, m.floorHeight);
  }
}

// The old mesh is found by the geometry of the face: the arc of a curved one, the two ends of a
// straight one.
void eraseFaceMesh(const MeshSettings& s, const WallFace& face, double elevation) {
  if (face.kind == kFaceCurved) {
    eraseCurvedFaceMesh(face.arc, elevation, s.meshLayers());
  } else {
    eraseStraightFaceMesh(face.start, face.end, elevation, s.meshLayers());
  }
}

// One marked segment is enough to keep the whole face at its own heights, since a face is meshed
// as a unit.
bool keepsHeight(const WallFace& face) {
  for (const FaceSegment* seg = face.segments; seg != nullptr; seg = seg->next) {
    if (seg->keepHeightUnderSlabs != 0.0) return true;
  }
  return false;
}

// The keepsHeight question is asked for straight faces only; a curved face goes straight to the
// planes.
void meshToPlanes(const MeshSettings& s, WallFace& face, const CFACCIATE& m, const CoveringPlane* planes) {
  std::string layer = faceMeshLayer(s, face, m.elevation);
  if (face.kind == kFaceCurved) {
    meshCurvedFace(face, layer.c_str(), true, s.chordLength, s.chordEdgesInvisible, m.elevation, m.floorHeight,
                   planes);
  } else if (keepsHeight(face)) {
    meshStraightFace(face, layer.c_str(), m.elevation, m.floorHeight);
  } else {
    meshStraightFaceToCoverings(face, layer.c_str(), m.elevation, m.floorHeight, planes);
  }
}

// The face of the entity on the floor meshed afresh, by its own heights or to the planes.
void meshOneFace(const MeshSettings& s, const ads_name entity, double elevation, const CoveringPlane* planes) {
  // The model is built anew for each entity, so it shows the drawing as it is now. An entity that
  // belongs to no face ends the call before anything is erased.
  FloorModel floor(elevation);
  WallFace* face = floor.model.findFace(entity);
  if (face == nullptr) return;
  eraseFaceMesh(s, *face, elevation);
  if (planes != nullptr) {
    meshToPlanes(s, *face, floor.model, planes);
  } else {
    meshOwnHeights(s, *face, floor.model);
  }
}

// Repeats the wall pick; each face found is meshed. With wantPlanes and no planes given, the
// coverings of the picked entity's floor.
void pickFacesToMesh(const MeshSettings& s, const CoveringPlane* planes, bool toCoverings) {
  // Runs until the pick ends it: Enter, a cancel, an entity that is no wall, or a floor without
  // coverings.
  for (;;) {
    ads_name entity;
    double elevation = 0.0;
    int status = pickWallEntity("TUTTO", kFacePrompt, entity, elevation, false, nullptr, nullptr);
    if (status == kPickNoWall) {
      acutPrintf(kNoWallEntity);
      return;
    }
    if (status != kPickFound) return;
    // Here planes may still be null, which makes meshOneFace use the wall's own heights; that is
    // the W3DFACE case.
    if (!toCoverings || planes != nullptr) {
      meshOneFace(s, entity, elevation, planes);
      continue;
    }
    // Looked up for every pick, because the next wall may stand on another floor.
    CoveringPlaneList found(floorCoverings(elevation));
    if (!found) {
      acutPrintf(kNoCoverings);
      return;
    }
    meshOneFace(s, entity, elevation, found.get());
  }
}

void meshFloorToCoverings(const MeshSettings& s, double elevation) {
  CoveringPlaneList planes(floorCoverings(elevation));
  // Checked before eraseFloorMesh, so a floor without coverings keeps the mesh it has.
  if (!planes) {
    acutPrintf(kNoCoverings);
    return;
  }
  FloorModel floor(elevation);
  eraseFloorMesh(s, elevation);
  for (WallFace* face = floor.model.faces; face != nullptr; face = face->next) {
    meshToPlanes(s, *face, floor.model, planes.get());
  }
  if (!s.meshPillars) return;
  std::string layer = commonMeshLayer(s, elevation);
  // Pillars go to the planes without the keepsHeight question and share one layer, while each wall
  // face gets a layer of its own choosing from faceMeshLayer.
  for (WallFace* face = floor.model.pillarFaces; face != nullptr; face = face->next) {
    meshStraightFaceToCoverings(*face, layer.c_str(), elevation, floor.model.floorHeight, planes.get());
  }
}

// The single plane without outline through three points the user gives; null after a cancel
// or for points that span no plane or a vertical one (said so).
CoveringPlane* askPlane() {
  // given is both the number of points held and the index of the next one. Undo lowers it by one,
  // and the point given next overwrites the old entry.
  Point3 points[3];
  int given = 0;
  while (given < 3) {
    ads_point answer;
    // The rubber band starts at the last point; the index is held at 0 while there is none.
    ads_point from = {points[given > 0 ? given - 1 : 0].x, points[given > 0 ? given - 1 : 0].y,
                      points[given > 0 ? given - 1 : 0].z};
    int status;
    if (given == 0) {
      acedInitGet(RSG_NONULL, nullptr);
      status = acedGetPoint(nullptr, "\nSpecify the first point of the plane:", answer);
    } else {
      // Undo is offered only from the second point on, so given cannot fall below 0.
      acedInitGet(RSG_NONULL, "Undo");
      status = acedGetPoint(from, "\nSpecify the next point of the plane or [Undo]:", answer);
    }
    if (status == RTKWORD) {
      --given;
      continue;
    }
    if (status != RTNORM) return nullptr;
    points[given++] = {answer[0], answer[1], answer[2]};
  }
  auto* plane = new CoveringPlane;
  // Three points on one line span no plane and end here too.
  if (!planeFromPoints(points, plane->a, plane->b, plane->c, plane->d) || std::fabs(plane->c) < kVerticalPlane) {
    delete plane;
    acutPrintf("\nThe specified points does not define a plane");
    return nullptr;
  }
  return plane;
}

// The plane of a slab's outer contour without outline; null (said so) when the pick is no
// slab with a plane that is not vertical.
CoveringPlane* slabPlane(bool& cancelled) {
  ads_name slab;
  ads_point at;
  // Lets the caller tell the two null results apart: after a cancel VARW3D ends, after an
  // unsuitable object it asks again.
  cancelled = acedEntSel("\nSelect a slab:", slab, at) == RTCAN;
  if (cancelled) return nullptr;
  CoveringPlane* head = nullptr;
  PointNode* contour = readSlabVertices(slab);
  if (contour == nullptr || !pushCoveringPlane(head, contour, 0.0, false, false)) {
    acutPrintf("\nThe selected object is not a slab");
    return nullptr;
  }
  // Without its outline the plane has no limits, so walls outside the slab's contour can be raised
  // to it as well.
  head->outline = freePoints(head->outline);
  return head;
}

}  // namespace

void cmd_WALL3D() {
  MeshSettings s = MeshSettings::read();
  ads_name picked;
  ads_point at;
  double elevation = 0.0;
  int status = acedEntSel(kFloorPrompt, picked, at);
  if (status == RTCAN) return;
  if (status == RTNORM) {
    if (!entityFloorElevation(picked, elevation, nullptr, true)) {
      acutPrintf("\nThe selected object does not identify a floor");
      return;
    }
  } else if (swapIntSysVar("ERRNO", -1) == kMissedPick) {
    // Enter and a click on empty space both fail the selection; ERRNO tells them apart. A missed
    // click ends the command and does not regenerate the current floor by mistake.
    return;
  } else {
    elevation = currentFloor();
  }
  FloorModel floor(elevation);
  eraseFloorMesh(s, elevation);
  for (WallFace* face = floor.model.faces; face != nullptr; face = face->next) meshOwnHeights(s, *face, floor.model);
  // Pillars and wall tops belong to no single wall side and share this layer.
  std::string common = commonMeshLayer(s, elevation);
  if (s.meshPillars) {
    for (WallFace* face = floor.model.pillarFaces; face != nullptr; face = face->next) {
      meshStraightFace(*face, common.c_str(), elevation, floor.model.floorHeight);
    }
  }
  if (s.closeTops) closeWallTops(common.c_str(), s.closingColour, elevation);
}

// With no planes and no coverings wanted, each picked face is meshed to its own heights.
void cmd_W3DFACE() { pickFacesToMesh(MeshSettings::read(), nullptr, false); }

void cmd_VARW3D() {
  MeshSettings s = MeshSettings::read();
  for (;;) {
    // Keywords hold for the next input call only, so they are set again on every turn of the loop.
    acedInitGet(0, "Alignment Slab One");
    ads_name picked;
    ads_point at;
    int status = acedEntSel(
        "\nSelect an object on the floor that you want generate, Enter to generate the current floor or "
        "[Alignment/Slab/One wall face]:",
        picked, at);
    if (status == RTCAN) return;
    if (status == RTNORM) {
      double elevation = 0.0;
      if (entityFloorElevation(picked, elevation, nullptr, true)) return meshFloorToCoverings(s, elevation);
      acutPrintf("\nIs impossible to trace to the floor elevation starting from the selected object");
      continue;
    }
    if (status == RTERROR) {
      if (swapIntSysVar("ERRNO", -1) == kMissedPick) continue;
      return meshFloorToCoverings(s, currentFloor());
    }
    if (status != RTKWORD) return;
    char keyword[32] = {};
    acedGetInput(keyword, sizeof keyword);
    // No plane is passed, but coverings are wanted, so each pick uses the slabs of its own floor.
    if (keyword[0] == 'O') return pickFacesToMesh(s, nullptr, true);
    if (keyword[0] == 'A') {
      CoveringPlaneList plane(askPlane());
      // The list stays owned here and is only lent to the pick loop, which uses this one plane for
      // every wall, whatever its floor.
      if (plane) pickFacesToMesh(s, plane.get(), true);
      return;
    }
    bool cancelled = false;
    CoveringPlaneList plane(slabPlane(cancelled));
    if (cancelled) return;
    // When the pick was no usable slab, the loop returns to the first prompt.
    if (plane) return pickFacesToMesh(s, plane.get(), true);
  }
}

}  // namespace trlv
