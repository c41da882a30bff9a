// The pick-first selection and acedSSSetFirst / acedSSGetFirst.
#include "ed/pickfirst.h"

#include "db/drawing_memory.h"
#include "docapi.h"
#include "edapi.h"

namespace trlvhost {
namespace {

// Each drawing has its own pick-first set, which ends with the drawing.
struct PickfirstMemory {
  std::optional<SelectionName> set;
};

// Looked up through acdbCurDwg() on each call, so the reference belongs to the drawing that is
// current at that moment.
std::optional<SelectionName>& held() { return DrawingMemory<PickfirstMemory>::of(acdbCurDwg()).set; }

}  // namespace

const std::optional<SelectionName>& pickfirst() { return held(); }

void setPickfirst(const std::optional<SelectionName>& set) {
  // Compared before the assignment below overwrites the old set. The names are read only when both
  // sides hold one, since a difference in has_value has already settled the result.
  const bool changed = held().has_value() != set.has_value() ||
                       (set && (held()->name[0] != set->name[0] || held()->name[1] != set->name[1]));
  held() = set;
  if (changed) firePickfirstModified();
}

}  // namespace trlvhost

int acedSSSetFirst(const ads_name pset, const ads_name /*unused*/) {
  if (pset == nullptr) {
    trlvhost::setPickfirst(std::nullopt);
    return RTNORM;
  }
  trlvhost::setPickfirst(trlvhost::SelectionName{{pset[0], pset[1]}});
  return RTNORM;
}

// Succeeds with a null pset when nothing is held; otherwise the caller owns the new RTPICKS buffer
// and must release it.
int acedSSGetFirst(resbuf** gset, resbuf** pset) {
  if (gset != nullptr) *gset = nullptr;
  if (pset == nullptr) return RTNORM;
  *pset = nullptr;
  if (const auto& set = trlvhost::pickfirst()) {
    *pset = acutNewRb(RTPICKS);
    (*pset)->resval.rlname[0] = set->name[0];
    (*pset)->resval.rlname[1] = set->name[1];
  }
  return RTNORM;
}
