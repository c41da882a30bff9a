// The blocks of a barrel vault: a planar panel as one block, any other as two triangle blocks.
#include <cmath>
#include <vector>

#include "core/geometry/tolerance.h"
#include "coverings/fullonly/barrel_vault.h"
#include "coverings/fullonly/vault_blocks.h"

namespace trlv {
namespace {

constexpr int kNoEdgeHidden = 0;
constexpr int kDiagonalHidden = 12;  // the third (degenerate) and fourth (closing) edges

struct PanelPlace {
  bool first = false;
  bool last = false;
  bool thick = false;
  // The end faces hide their edges at the joints with the neighbouring panels: the second
  // edge towards the next panel, the fourth towards the previous.
  int jointFlags() const { return (last ? 0 : 2) | (first ? 0 : 8); }
};

using Corners = std::array<AcGePoint3d, 4>;

void addFace(std::vector<VaultFace>& faces, const AcGePoint3d& p, const AcGePoint3d& q, const AcGePoint3d& r,
             const AcGePoint3d& s, int flags) {
  faces.push_back({{p, q, r, s}, flags});
}

std::vector<VaultFace> planarPanel(const Corners& in, const Corners& ex, const PanelPlace& place) {
  const auto& [a, b, c, d] = in;
  const auto& [a1, b1, c1, d1] = ex;
  std::vector<VaultFace> faces;
  addFace(faces, a, b, c, d, kNoEdgeHidden);
  if (!place.thick) return faces;
  addFace(faces, a1, b1, c1, d1, kNoEdgeHidden);
  if (place.first) addFace(faces, a1, b1, b, a, kNoEdgeHidden);
  if (place.last) addFace(faces, c1, d1, d, c, kNoEdgeHidden);
  addFace(faces, a1, d1, d, a, place.jointFlags());
  addFace(faces, b1, c1, c, b, place.jointFlags());
  return faces;
}

// The triangle A, B, C with the end face in cut plane 2, whose corners run C', B', B, C: its
// second edge meets the previous panel, its fourth the next.
std::vector<VaultFace> firstTriangle(const Corners& in, const Corners& ex, const PanelPlace& place) {
  const auto& [a, b, c, d] = in;
  const auto& [a1, b1, c1, d1] = ex;
  std::vector<VaultFace> faces;
  addFace(faces, a, b, c, c, kDiagonalHidden);
  if (!place.thick) return faces;
  addFace(faces, a1, b1, c1, c1, kDiagonalHidden);
  if (place.first) addFace(faces, a1, b1, b, a, kNoEdgeHidden);
  addFace(faces, c1, b1, b, c, (place.first ? 0 : 2) | (place.last ? 0 : 8));
  return faces;
}

// The triangle C, D, A with the end face in cut plane 1.
std::vector<VaultFace> secondTriangle(const Corners& in, const Corners& ex, const PanelPlace& place) {
  const auto& [a, b, c, d] = in;
  const auto& [a1, b1, c1, d1] = ex;
  std::vector<VaultFace> faces;
  addFace(faces, c, d, a, a, kDiagonalHidden);
  if (!place.thick) return faces;
  addFace(faces, c1, d1, a1, a1, kDiagonalHidden);
  if (place.last) addFace(faces, c1, d1, d, c, kNoEdgeHidden);
  addFace(faces, a1, d1, d, a, place.jointFlags());
  return faces;
}

bool isPlanar(const Corners& in) {
  const AcGePlane plane(in[0], in[1], in[2]);
  return plane.isValid() && std::fabs(plane.signedDistanceTo(in[3])) <= drawingTolerance;
}

}  // namespace

void CVOLTEBOTTE::writePanels() {
  const std::string layer = vaultLayer(layerKey);
  const BarrelCutPlanes cut = cutPlanes();
  const std::vector<BarrelPanel> list = panels(cut);
  const bool thick = thickness > EPS;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Corners& in = list[i].corners;
    const Corners ex = thick ? offsetPanel(list, i, thickness, cut) : in;
    const PanelPlace place{i == 0, i + 1 == list.size(), thick};
    // A block the host refuses leaves that panel out; the others are still made.
    if (isPlanar(in)) {
      (void)writeVaultBlock(planarPanel(in, ex, place), in[0], layer, in.data(), 4);
      continue;
    }
    const AcGePoint3d secondCorners[3] = {in[2], in[3], in[0]};
    (void)writeVaultBlock(firstTriangle(in, ex, place), in[0], layer, in.data(), 3);
    (void)writeVaultBlock(secondTriangle(in, ex, place), in[0], layer, secondCorners, 3);
  }
}

}  // namespace trlv
