// Vault data and vault faces.
#include "coverings/fullonly/vault_faces.h"

#include "core/geometry/host_services.h"
#include "core/geometry/xdata_names.h"

namespace trlv {
namespace {

// Builds the result-buffer chains for vault faces and their extended data. Corner points are
// appended at the tail to keep their order, and a finished data chain can be joined to a face's
// list before the host makes the entity. lastOf needs at least one node, since it dereferences
// chain at once.
resbuf* lastOf(resbuf* chain) {
  while (chain->rbnext != nullptr) chain = chain->rbnext;
  return chain;
}

}  // namespace

void toAdsPoint(const AcGePoint3d& p, ads_point out) {
  out[0] = p.x;
  out[1] = p.y;
  out[2] = p.z;
}

ResbufPtr vaultXData(const AcGePoint3d* corners, int count) {
  xdata::registerApplication(xdata::kVault);
  ResbufPtr chain(acutBuildList(-3, 1001, xdata::kVault, 0));
  resbuf* tail = lastOf(chain.get());
  for (int i = 0; i < count; ++i) {
    ads_point p;
    toAdsPoint(corners[i], p);
    tail->rbnext = acutBuildList(1011, p, 0);
    tail = tail->rbnext;
  }
  return chain;
}

bool makeVaultFace(const std::string& layer, const AcGePoint3d corners[4], int flags, ResbufPtr xdata) {
  ads_point p[4];
  for (int i = 0; i < 4; ++i) toAdsPoint(corners[i], p[i]);
  ResbufPtr face(acutBuildList(RTDXF0, "3DFACE", 8, layer.c_str(), 62, 256, 10, p[0], 11, p[1], 12, p[2],
                               13, p[3], 70, flags, 0));
  // release() leaves the joined nodes with one owner, the face list.
  if (xdata) lastOf(face.get())->rbnext = xdata.release();
  return makeEntity(face.get());
}

}  // namespace trlv
