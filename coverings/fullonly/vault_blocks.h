// Vault panels as anonymous blocks: the faces of one panel relative to its insertion point,
// inserted once on the vault layer with the vault data of the panel's corners.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "geapi.h"

namespace trlv {

struct VaultFace {
  std::array<AcGePoint3d, 4> corners;  // world coordinates
  int flags = 0;                       // invisible edges
};

// [in a command] The vault layer of the catalogue key, made when missing (not a floor layer).
std::string vaultLayer(std::string key);

// [in a command] An anonymous block (flags 65) of the faces moved by -origin, on the layer,
// and its INSERT at origin on the layer with the vault data of the corners. False when the
// host refused the block or the reference.
bool writeVaultBlock(const std::vector<VaultFace>& faces, const AcGePoint3d& origin, const std::string& layer,
                     const AcGePoint3d* corners, int cornerCount);

}  // namespace trlv
