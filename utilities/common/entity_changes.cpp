// Changes to the entities of a selection through their data lists.
#include "utilities/common/entity_changes.h"

#include "edapi.h"

namespace trlv {

bool selectObjects(SelectionSet& set) {
  if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set.fill()) != RTNORM) return false;
  set.held();
  return true;
}

ResbufPtr entityDataWithXData(const ads_name entity) {
  ResbufPtr apps(acutBuildList(RTSTR, "*", 0));
  return ResbufPtr(acdbEntGetX(entity, apps.get()));
}

void changeEach(const SelectionSet& set, const std::function<bool(resbuf* data)>& change) {
  for (std::int32_t i = 0; i < set.size(); ++i) {
    ads_name entity;
    if (!set.at(i, entity)) continue;
    ResbufPtr data = entityDataWithXData(entity);
    // An entity the host refuses to change keeps its values; the others change all the same.
    if (data && change(data.get())) (void)acdbEntMod(data.get());
  }
}

}  // namespace trlv
