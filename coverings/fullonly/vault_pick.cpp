// Picking vault definition lines and profiles.
#include "coverings/fullonly/vault_pick.h"

#include <string>

#include "core/geometry/entity_access.h"
#include "docapi.h"
#include "edapi.h"

namespace trlv {
namespace {

// Repeats an entity pick until the type is accepted or the prompt ends otherwise. A pick on
// nothing comes back as RTERROR, so pickMissed reads ERRNO to tell it from other errors, which end
// the loop with -1.
constexpr const char* kNotLine = "\nThe selected entity must be a line!";
constexpr const char* kNotProfile = "\nThe selected entity must be either a line or an arc or an elliptic arc";
constexpr int kPickMissed = 7;  // ERRNO after a pick that found nothing

bool pickMissed() {
  resbuf value{};
  return acedGetVar("ERRNO", &value) == RTNORM && value.resval.rint == kPickMissed;
}

bool acceptedType(const std::string& type, bool lineOnly) {
  if (type == "LINE") return true;
  return !lineOnly && (type == "ARC" || type == "ELLIPSE");
}

}  // namespace

int selectVaultEntity(ads_name entity, const char* prompt, bool lineOnly) {
  const char* wrongType = lineOnly ? kNotLine : kNotProfile;
  for (;;) {
    ads_point picked;
    // The host applies these flags to the next input call only, so each pass sets them again.
    acedInitGet(RSG_NONULL, nullptr);
    int status = acedEntSel(prompt, entity, picked);
    if (status == RTERROR && pickMissed()) {
      acutPrintf("%s", wrongType);
      continue;
    }
    // Cancel ends here, as does an RTERROR with another ERRNO.
    if (status != RTNORM) return -1;
    std::string type;
    getEntityTypeColor(entity, type);
    if (acceptedType(type, lineOnly)) return 1;
    acutPrintf("%s", wrongType);
  }
}

}  // namespace trlv
