// Choosing the faces to mesh, their layer and kind, and keeping the mesh in step when walls,
// openings or floors change: the regeneration entry points and what the 3D wall commands
// share with them.
#pragma once

#include <string>

#include "adsapi.h"
#include "core/geometry/string_arrays.h"
#include "core/layers/layer_catalogue.h"
#include "walls/model/floor_walls_model.h"
#include "walls/openings/opening_tags.h"
#include "walls3d/wall_mesh.h"

namespace trlv {

// What meshing a floor's faces reads once: the drawing variables, the chord length, the wall
// layer list and the layer catalogue.
struct MeshSettings {
  bool useWallLayer = false;        // SETM3D_LDIP2D
  bool chordEdgesInvisible = false;  // not VIS_MUROCURVO
  bool meshPillars = true;          // GEN3DPIL
  bool closeTops = false;           // CHIUSURA_SUP
  int closingColour = 1;            // M3D_CLOSECOL
  double chordLength = 0.0;
  StringArray wallLayers;
  PXR_LAYERC catalogue;
  // [working drawing] Reads every setting.
  static MeshSettings read();
  // The base names of the layers the meshers write.
  MeshLayerBases meshLayers() const;
};

// [working drawing] The floor walls model of the floor with its height and option from the
// floors table: straight and curved faces, the opening tags of all floors, the pillars.
void buildMeshModel(CFACCIATE& model);

// [working drawing] The layer of the face's mesh on the model's floor, made when missing.
std::string faceMeshLayer(const MeshSettings& settings, const WallFace& face, double elevation);
// [working drawing] The floor layer of "3DWALLS".
std::string commonMeshLayer(const MeshSettings& settings, double elevation);

// [working drawing] The covering planes over the floor for meshing to coverings; null when
// none. The caller frees them.
CoveringPlane* floorCoverings(double elevation);

// [working drawing] Erases the face's old mesh and regenerates it by its automatic kind.
void regenFaceMesh(const MeshSettings& settings, WallFace& face, const CFACCIATE& model);

// How much of the floor the model of a regeneration reads: the walls near the entities or
// the opening, which gives the faces there as the whole floor's model does, or the whole floor.
enum class ModelReach { NearWalls, WholeFloor };

// [working drawing] Every meshed face of the floor, whatever SETOPZM3DAUTO says.
void regenFloorWallMesh(double elevation, double floorHeight, int floorOption);
// [working drawing] The meshed faces holding up to four wall entities (null names skipped)
// on the floor; nothing when SETOPZM3DAUTO is 0.
void regenWallMesh(const ads_name a, const ads_name b, double elevation, const ads_name c, const ads_name d,
                   ModelReach reach = ModelReach::NearWalls);
// [working drawing] The meshed faces holding a jamb point of the opening; nothing for a null
// tag or when SETOPZM3DAUTO is 0.
void regenWallMeshAtOpening(const OpeningTag* tag, ModelReach reach = ModelReach::NearWalls);

}  // namespace trlv
