// Selecting the entities that carry an application's data, and reading that data.
#include "coverings/model/application_entities.h"

#include "core/geometry/entity_access.h"
#include "core/geometry/resbuf_helpers.h"

namespace trlv {

// Finds the entities that carry one application's extended data through a host selection filter,
// and fetches that data for a single entity as an owned list with a pointer into it. The names are
// copied out of the selection set before it is freed, so the result outlives the set.
std::vector<HeldEntityName> entitiesWithApplication(const char* application, bool insertsOnly) {
  ResbufPtr filter(insertsOnly ? acutBuildList(RTDXF0, "INSERT", -3, 1001, application, 0)
                               : acutBuildList(-3, 1001, application, 0));
  ads_name set;
  std::vector<HeldEntityName> found;
  if (acedSSGet("X", nullptr, nullptr, filter.get(), set) != RTNORM) return found;
  std::int32_t length = 0;
  acedSSLength(set, &length);
  for (std::int32_t i = 0; i < length; ++i) {
    HeldEntityName ref;
    if (acedSSName(set, i, ref.name.data()) == RTNORM) found.push_back(ref);
  }
  acedSSFree(set);
  return found;
}

ResbufPtr applicationData(const ads_name entity, const char* application, const resbuf*& app) {
  ResbufPtr data = getAppXData(entity, application);
  app = data ? findXDataApp(data.get(), application) : nullptr;
  // Data and app become null together, so a caller may test either; app is usable just as long as
  // the returned list lives.
  if (app == nullptr) data.reset();
  return data;
}

}  // namespace trlv
