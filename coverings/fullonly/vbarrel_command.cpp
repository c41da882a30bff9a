// The command VBARREL: a barrel vault between two definition lines from one or two profiles.
#include <array>

#include "core/fullonly/full_command_handlers.h"
#include "core/geometry/entity_access.h"
#include "coverings/fullonly/barrel_vault.h"
#include "coverings/fullonly/vault_pick.h"
#include "edapi.h"

namespace trlv {
namespace {

// Takes the highlight off every entity picked for the vault when the command ends.
class Highlights {
 public:
  ~Highlights() {
    for (int i = 0; i < m_count; ++i) highlightEntity(m_names[i], true);
  }
  // Picks with selectVaultEntity and highlights the pick; false on cancel.
  bool pick(ads_name entity, const char* prompt, bool lineOnly) {
    if (selectVaultEntity(entity, prompt, lineOnly) != 1) return false;
    highlightEntity(entity, false);
    m_names[m_count][0] = entity[0];
    m_names[m_count][1] = entity[1];
    ++m_count;
    return true;
  }

 private:
  std::array<ads_name, 4> m_names{};
  int m_count = 0;
};

Point3 toPoint(const ads_point p) { return {p[0], p[1], p[2]}; }

// A positive distance; Enter keeps 0. False on cancel.
bool askThickness(double& thickness) {
  acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
  int status = acedGetDist(nullptr, "\nThickness <0.0>:", &thickness);
  if (status == RTNONE) thickness = 0.0;
  return status == RTNORM || status == RTNONE;
}

// Degrees; Enter gives 0. False on cancel.
bool askRotation(const char* prompt, double& rotation) {
  int status = acedGetReal(prompt, &rotation);
  if (status == RTNONE) rotation = 0.0;
  return status == RTNORM || status == RTNONE;
}

// The profiles, their application points and the cut plane rotations; false on cancel.
bool askSections(CVOLTEBOTTE& vault, Highlights& picks) {
  if (!picks.pick(vault.firstProfile, "\nSelect the first profile:", false)) return false;
  ads_point point;
  int status = acedGetPoint(nullptr, "\nSpecify the point where to apply the first profile, or Enter in case of only one profile:", point);
  if (status == RTNONE) {
    vault.oneProfile = true;
    return true;
  }
  if (status != RTNORM) return false;
  vault.applyPoints[0] = toPoint(point);
  if (!askRotation("\nRotation of the first cut plane <0.0>:", vault.rotation1)) return false;
  if (!picks.pick(vault.secondProfile, "\nSelect the second profile:", false)) return false;
  acedInitGet(RSG_NONULL, nullptr);
  if (acedGetPoint(nullptr, "\nSpecify the point where to apply the second profile:", point) != RTNORM) return false;
  vault.applyPoints[1] = toPoint(point);
  return askRotation("\nRotation of the second cut plane <0.0>:", vault.rotation2);
}

}  // namespace

void cmd_VBARREL() {
  CVOLTEBOTTE vault;
  if (vault.segmentCount < 1) {
    acutPrintf("\nThe number of segments of a vault section (SETBOT_NUMSAMP) must be at least 1");
    return;
  }
  if (!askThickness(vault.thickness)) return;
  Highlights picks;
  if (!picks.pick(vault.firstLine, "\nSelect the first definition line:", true) ||
      !picks.pick(vault.secondLine, "\nSelect the second definition line:", true) || !askSections(vault, picks)) {
    return;
  }
  Point3 first[2], second[2];
  if (!getLinePoints(vault.firstLine, first) || !getLinePoints(vault.secondLine, second)) return;
  vault.line1 = {first[0], first[1]};
  vault.line2 = {second[0], second[1]};
  if (!vault.setAxis() || !vault.placeSections()) {
    acutPrintf("\nError: the two definition lines are not correct");
    return;
  }
  vault.writePanels();
}

}  // namespace trlv
