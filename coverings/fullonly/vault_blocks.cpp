// Vault panel blocks.
#include "coverings/fullonly/vault_blocks.h"

#include "core/geometry/host_services.h"
#include "core/layers/catalogue_layer.h"
#include "coverings/fullonly/vault_faces.h"
#include "edapi.h"

namespace trlv {
namespace {

// Turns the faces of one vault panel into an anonymous block and inserts it at the origin they
// were measured from, so the panel lands back at its world position. The definition must be
// complete before the INSERT is built, because the reference needs the name the host gave the
// block.
constexpr int kVaultBlockFlags = 65;
constexpr std::size_t kBlockNameSize = 256;
constexpr const char* kBlockLayer = "0";

// The block of the faces; name gets the host's name for it.
bool defineBlock(const std::vector<VaultFace>& faces, const AcGePoint3d& origin, const std::string& layer,
                 std::string& name) {
  const ads_point base = {0.0, 0.0, 0.0};
  ResbufPtr header(acutBuildList(RTDXF0, "BLOCK", 8, kBlockLayer, 70, kVaultBlockFlags, 2, "*U", 10, base, 0));
  if (acdbEntMake(header.get()) != RTNORM) return false;
  bool made = true;
  for (const VaultFace& face : faces) {
    // With origin (100, 50, 0), a corner at (110, 50, 0) is stored as (10, 0, 0).
    std::array<AcGePoint3d, 4> local;
    for (int i = 0; i < 4; ++i) local[i] = AcGePoint3d::kOrigin + (face.corners[i] - origin);
    // The call stands left of && so that a refused face does not skip the later ones; the failure
    // is kept in made.
    made = makeVaultFace(layer, local.data(), face.flags, nullptr) && made;
  }
  ResbufPtr end(acutBuildList(RTDXF0, "ENDBLK", 0));
  made = acdbEntMake(end.get()) == RTNORM && made;
  char answer[kBlockNameSize] = {};
  // The host hands back the generated name after ENDBLK.
  if (!made || acedGetInput(answer, sizeof answer) != RTNORM) return false;
  name = answer;
  return true;
}

}  // namespace

std::string vaultLayer(std::string key) {
  PXR_LAYERC catalogue;
  (void)catalogue.load(kLayerCatalogueFile);  // a missing catalogue makes the key the layer name
  makeCatalogueLayer(key, catalogue, false, 0.0, true, nullptr);
  return key;
}

bool writeVaultBlock(const std::vector<VaultFace>& faces, const AcGePoint3d& origin, const std::string& layer,
                     const AcGePoint3d* corners, int cornerCount) {
  std::string name;
  if (!defineBlock(faces, origin, layer, name)) return false;
  ads_point at;
  toAdsPoint(origin, at);
  ResbufPtr insert(acutBuildList(RTDXF0, "INSERT", 2, name.c_str(), 8, layer.c_str(), 10, at, 50, 0.0, 0));
  resbuf* tail = insert.get();
  while (tail->rbnext != nullptr) tail = tail->rbnext;
  // The extended data must follow the entity's ordinary groups.
  tail->rbnext = vaultXData(corners, cornerCount).release();
  return makeEntity(insert.get());
}

}  // namespace trlv
