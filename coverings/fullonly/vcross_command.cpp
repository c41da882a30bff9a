// The command VCROSS: a cross vault over four vertices picked in plan.
#include <array>

#include "core/fullonly/full_command_handlers.h"
#include "core/records/scale_table.h"
#include "core/records/setup_record.h"
#include "coverings/fullonly/cross_vault.h"
#include "coverings/fullonly/cross_vault_dialog.h"
#include "coverings/fullonly/vault_blocks.h"
#include "coverings/fullonly/vault_faces.h"
#include "coverings/fullonly/vault_settings.h"
#include "edapi.h"

namespace trlv {
namespace {

constexpr const char* kVertexPrompts[4] = {
    "\nFirst projected vertex on plane:", "\nSecond projected vertex on plane:",
    "\nThird projected vertex on plane:", "\nLast projected vertex on plane:"};

// The four vertices at z = 0, each rubber-banded from the previous; false on cancel.
bool askVertices(std::array<Point3, 4>& vertices) {
  ads_point previous = {0.0, 0.0, 0.0};
  for (int i = 0; i < 4; ++i) {
    ads_point point;
    acedInitGet(RSG_NONULL, nullptr);
    if (acedGetPoint(i == 0 ? nullptr : previous, kVertexPrompts[i], point) != RTNORM) return false;
    vertices[i] = {point[0], point[1], 0.0};
    for (int k = 0; k < 3; ++k) previous[k] = point[k];
  }
  return true;
}

bool reportInvalid(CrossVertices check) {
  if (check == CrossVertices::SamePoints) acutPrintf("\nAt least two points have the same values. Invalid vertices!");
  if (check == CrossVertices::Butterfly) {
    acutPrintf("\nGeometry of the given points is like a 'butterfly'. Invalid vertices!!");
  }
  return check != CrossVertices::Valid;
}

}  // namespace

void cmd_VCROSS() {
  CrossVaultShape shape;
  if (!askCrossVaultShape(shape)) return;
  std::array<Point3, 4> vertices;
  if (!askVertices(vertices) || reportInvalid(checkCrossVertices(vertices))) return;
  std::string key;
  getSetupText(kVaultLayerVar, key);
  const std::string layer = vaultLayer(key);
  for (const CrossFace& face : crossVaultFaces(vertices, shape, getScaleValue(0))) {
    // A face the host refuses leaves a gap in the web; the other faces are still made.
    (void)makeVaultFace(layer, face.corners.data(), face.flags, vaultXData(face.corners.data(), face.cornerCount));
  }
}

}  // namespace trlv
