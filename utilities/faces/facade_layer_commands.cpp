// TRLVXLW3D (the 3D faces standing on a wall face, or on the whole external perimeter of a
// floor, moved to a 3D wall layer) and TRLVWALLML (the wall lines and arcs of a face, or of
// the perimeter, moved to a 2D wall layer).
#include <strings.h>

#include <string>
#include <vector>

#include "core/commands/command_handlers.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/selection_helpers.h"
#include "core/layers/catalogue_layer.h"
#include "core/layers/layer_catalogue.h"
#include "edapi.h"
#include "utilities/common/entity_changes.h"
#include "utilities/common/selection_set.h"
#include "utilities/faces/facade_entities.h"
#include "utilities/faces/floor_walls_services.h"

namespace trlv {
namespace {

constexpr const char* kNotAWall = "\nThe selected entity is neither a line neither an arc representing a wall";

struct FacadeKind {
  bool list2D;        // the picker lists the wall layers' own names, not their 3D names
  bool moves3dFaces;  // the 3D faces on the faces move, not the faces' own entities
};

// A facade pick; outside tells that the keyword asked for the external perimeter.
int pickFacadeEntity(ads_name entity, double& elevation, bool& outside) {
  FloorWallsServices& walls = floorWallsServices();
  std::string keywords = "Outside";
  outside = false;
  const int picked =
      walls.pickWallEntity("TUTTO", "\nSelect a line or arc of a facade or [Outside]:", entity, elevation, &keywords);
  if (picked != kWallKeyword) return picked;
  outside = true;
  return walls.pickWallEntity("TUTTO", "\nSelect a line or arc of the external perimeter:", entity, elevation, nullptr);
}

// The layer of the key on the floor, made from the catalogue; a name starting with "TRLV"
// already names a floor layer, which the 2D walls take as it is.
std::string facadeLayer(const FacadeKind& kind, const std::string& key, double elevation) {
  std::string layer = key;
  if (!kind.moves3dFaces && strncasecmp(key.c_str(), "TRLV", 4) == 0) return layer;
  PXR_LAYERC catalogue;
  (void)catalogue.load(kLayerCatalogueFile);  // without it the key names its own layer
  (void)makeCatalogueLayer(layer, catalogue, true, elevation, false, nullptr);
  return layer;
}

void putOnLayer(const std::vector<EntityName>& entities, const std::string& layer) {
  for (const EntityName& e : entities) {
    ResbufPtr data = entityDataWithXData(e.name);
    if (!data) continue;
    data.reset(replaceGroup(data.release(), 8, layer.c_str()));
    (void)acdbEntMod(data.get());  // an entity on a locked layer stays where it is
  }
}

enum class Step { Again, End };

// One facade picked and moved; End when the command ends.
Step moveOneFacade(const FacadeKind& kind, const std::string& key) {
  ads_name entity;
  double elevation = 0.0;
  bool outside = false;
  const int picked = pickFacadeEntity(entity, elevation, outside);
  if (picked == kWallNone) {
    acutPrintf(kNotAWall);
    return Step::Again;
  }
  if (picked != kWallFound) return Step::End;
  SelectionSet faces3d;
  if (kind.moves3dFaces) {
    if (!selectAllOfType("3DFACE", true, faces3d.fill())) return Step::End;
    faces3d.held();
  }
  std::vector<FacadeFace> faces;
  if (!floorWallsServices().facadeFaces(entity, elevation, outside, faces)) {
    acutPrintf(kNotAWall);
    return Step::End;
  }
  std::vector<EntityName> moved;
  for (const FacadeFace& face : faces) {
    if (kind.moves3dFaces)
      selectFacadeFaces(moved, face, elevation, faces3d.name());
    else
      addWallFaceEntities(face, moved);
  }
  putOnLayer(moved, facadeLayer(kind, key, elevation));
  return Step::Again;
}

void moveFacades(const FacadeKind& kind) {
  FloorWallsServices& walls = floorWallsServices();
  if (!walls.chooseWallLayer || !walls.pickWallEntity || !walls.facadeFaces) {
    (void)reportMissingWallService("The floor walls model");
    return;
  }
  std::string key;
  if (!walls.chooseWallLayer(kind.list2D, key)) return;
  while (moveOneFacade(kind, key) == Step::Again) {
  }
}

}  // namespace

void cmd_XLW3D() { moveFacades({false, true}); }

void cmd_WALLML() { moveFacades({true, false}); }

}  // namespace trlv
